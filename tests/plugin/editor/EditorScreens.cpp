/*
 * Runs this process's JUCE message loop and builds a reference picture of the product's editor
 * without any display. paintProductEditor creates the processor with fake MIDI inputs and a hosted
 * editor, posts the requested tool clicks, drains the window's dispatcher, runs its timer once and
 * drains again before taking a snapshot. runMessages repeats a message drain and the caller's tick
 * until its deadline passes.
 */
#include "tests/plugin/editor/EditorScreens.h"

#include "editor/window/WindowLayout.h"
#include "platform/HostedEditor.h"
#include "plugin/ProcessorWithEditor.h"
#include "tests/support/FakeMidiInputDevices.h"
#include "tools/snapshot/MessagePump.h"

#include <thread>

namespace tl::test
{

void runMessages (int milliseconds, const std::function<void()>& tick)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;

    while (juce::Time::getMillisecondCounter() < end)
    {
        snapshot::dispatchPendingMessages();

        if (tick)
            tick();

        std::this_thread::sleep_for (std::chrono::milliseconds (20));
    }
}

juce::Image paintProductEditor (std::initializer_list<int> toolClicks)
{
    ProcessorWithEditor processor (std::make_unique<FakeMidiInputDevices> (std::make_shared<FakeMidiSystem>()));
    const auto editor = createHostedEditor (processor);
    auto& window = dynamic_cast<AudioEditorBase&> (*editor);

    for (int clickId : toolClicks)
        window.postAction (clickId);

    // Events, parameter queue, then what that drain posted.
    window.getDispatcher()->deliverQueued();
    window.timerCallback();
    window.getDispatcher()->deliverQueued();
    return editor->createComponentSnapshot (editor->getLocalBounds(), true);
}

juce::Point<int> centreOfToolButton (int clickId)
{
    for (const auto& row : layout::toolbarRows())
        if (row.clickId == clickId)
            return { row.x + 8, row.y + 8 };

    // An unknown click id gives the default point, which is the editor's top-left corner.
    return {};
}

} // namespace tl::test
