// The window's undo histories across banks the host restores from a thread of its own: while the
// window is closed, while it is open, and with the restore's notice taken by the window before
// the host's call has returned. Each restore empties every history once; no later edit is lost.
#include "editor/toolkit/InfoLabel.h"
#include "editor/waveform/WaveControl.h"
#include "editor/window/AudioEditor.h"
#include "engine/events/EventId.h"
#include "engine/events/EventResponder.h"
#include "engine/waves/WaveProcessor.h"
#include "tests/editor/support/SyntheticMouse.h"
#include "tests/support/ProductWithoutDevices.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace tl::test
{
namespace
{

constexpr int firstWavePointIndex = 24;     // "Wave1.1 X", one of the wave control's indexes

/** The product's window on a processor, opened and closed as a host does, its two timers
    ticked by hand on this (the message) thread. */
struct Window
{
    explicit Window (ProductWithoutDevices& p) : processor (p)    { open(); }

    void open()
    {
        editor = std::make_unique<AudioEditor> (processor);
        tick();
    }

    void close()    { editor.reset(); }

    void tick()
    {
        editor->getDispatcher()->deliverQueued();
        editor->timerCallback();
    }

    /** A tool button's click: its event, then the window's next tick. */
    void click (int id)
    {
        editor->postAction (id);
        tick();
    }

    WaveComponent& view() const
    {
        return dynamic_cast<WaveControl&> (*editor->getControls (firstWavePointIndex).front()).getView();
    }

    /** A right-click on the shown wave's first point steps its type: a mouse edit. */
    void rightClickFirstPoint()
    {
        auto& v = view();
        const auto& wave = processor.getWaveProcessor().getWavePointStore()->waves[v.getCurrentWave()];
        int slot = 0;
        while (slot < kNumWavePoints - 1 && wave.mode[slot] == 0)
            ++slot;

        const juce::Point<int> at (v.getGeometry().handleX (wave.position[slot]), v.getGeometry().handleY (wave.level[slot]));
        v.mouseDown (mouseEvent (v, at, rightButton));
        v.mouseUp (mouseEvent (v, at, {}));
    }

    juce::String infoLine() const   { return editor->getInfoLabel()->getText(); }

    ProductWithoutDevices& processor;
    std::unique_ptr<AudioEditor> editor;
};

/** The host's own thread restoring a bank, as a host reopening a project does. */
void restoreOnHostThread (ProductWithoutDevices& processor, const juce::MemoryBlock& bank)
{
    std::thread host ([&] { processor.setStateInformation (bank.getData(), (int) bank.getSize()); });
    host.join();
}

/** Holds the host's thread in the engine's delivery of a restore's notice: by then the notice is
    in the window's queue, and the engine's other subscribers may not have been called yet. */
class NoticeHold : public EventResponder
{
public:
    explicit NoticeHold (EventDispatcher* engine) : EventResponder (engine)
    {
        subscribe (EventType::String, EventId::BankLoaded);
    }

    void handleEvent (const Event&) override
    {
        reached.set_value();
        released.wait();
    }

    std::promise<void> reached, release;
    std::shared_future<void> released = release.get_future().share();
};

} // namespace

TEST (RestoredBankHistoryTest, ARestoredBankLeavesNoEditToUndoWhetherTheWindowWasOpenOrNot)
{
    for (const bool openDuringRestore : { false, true })
    {
        ProductWithoutDevices processor;
        const auto bank = processor.saveBank();         // saved by the host before the edit
        const auto saved = processor.parameterValues();

        Window window (processor);
        window.click (EventId::SineShape);
        window.tick();
        ASSERT_NE (processor.parameterValues(), saved);

        if (! openDuringRestore)
            window.close();

        restoreOnHostThread (processor, bank);

        if (! openDuringRestore)
            window.open();

        window.tick();
        ASSERT_EQ (processor.parameterValues(), saved) << "open: " << openDuringRestore;

        window.click (EventId::Undo);
        window.tick();
        EXPECT_EQ (processor.parameterValues(), saved) << "open: " << openDuringRestore;
        EXPECT_EQ (window.infoLine(), "There is no edit to undo.") << "open: " << openDuringRestore;
    }
}

TEST (RestoredBankHistoryTest, AnEditAfterTheNoticeCanBeUndoneWhileTheHostsCallIsStillUnderWay)
{
    ProductWithoutDevices processor;
    const auto bank = processor.saveBank();
    const auto saved = processor.parameterValues();
    Window window (processor);
    window.click (EventId::SineShape);
    window.tick();

    // The host restores on its thread and is held with the notice in the window's queue; the
    // window takes it there, and the user edits the restored wave with the mouse.
    NoticeHold hold (processor.getDispatcher());
    std::thread host ([&] { processor.setStateInformation (bank.getData(), (int) bank.getSize()); });
    const bool held = hold.reached.get_future().wait_for (std::chrono::seconds (10)) == std::future_status::ready;

    if (held)
    {
        window.tick();
        window.rightClickFirstPoint();
    }

    hold.release.set_value();
    host.join();
    ASSERT_TRUE (held);

    window.tick();
    const auto edited = processor.parameterValues();
    ASSERT_NE (edited, saved);

    // The lists were emptied once, by the notice: the state before the edit is all they hold.
    const auto& store = *processor.getWaveProcessor().getWavePointStore();
    EXPECT_EQ (store.undoStates[window.view().getCurrentWave()].size(), 1u);

    window.click (EventId::Undo);
    window.tick();
    EXPECT_EQ (processor.parameterValues(), saved);
    EXPECT_NE (window.infoLine(), "There is no edit to undo.");

    window.click (EventId::Undo);
    EXPECT_EQ (window.infoLine(), "There is no edit to undo.");

    window.click (EventId::Redo);
    window.tick();
    EXPECT_EQ (processor.parameterValues(), edited);
}

} // namespace tl::test
