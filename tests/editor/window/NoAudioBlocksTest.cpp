// The window in a host that runs no audio blocks (a stopped transport): the wave view still draws
// the shown wave exactly as the engine will render it, when it opens and after an edit command.
#include "editor/waveform/WaveControl.h"
#include "editor/window/AudioEditor.h"
#include "engine/events/EventId.h"
#include "engine/waves/WaveProcessor.h"
#include "tests/editor/support/EditorTestSupport.h"
#include "tests/editor/support/ScreenDifference.h"
#include "tests/support/ProductWithoutDevices.h"

#include <gtest/gtest.h>

#include <functional>

namespace tl::test
{
namespace
{

/** The product with its window open; blocks run only when the test asks. */
struct OpenWindow
{
    OpenWindow()
    {
        // The traces would show the blocks' audio: only the wave line and the handles count here.
        auto& store = *processor.getWaveProcessor().getWavePointStore();
        store.scopeInput = store.scopeOutput = false;
        editor = std::make_unique<AudioEditor> (processor);
    }

    /** The wave control is the second control of "Visible Wave", after the wave selector. */
    WaveComponent& view() const
    {
        return dynamic_cast<WaveControl&> (*editor->getControls (processor.visibleWavePort->index).at (1)).getView();
    }

    /** The editor's two timers: events, then the parameter queue. */
    void tick()
    {
        editor->getDispatcher()->deliverQueued();
        editor->timerCallback();
    }

    /** A tool button's click: its event through the editor's bus. */
    void click (int eventId)
    {
        editor->postAction (eventId);
        tick();
    }

    /** Two blocks render and publish every changed wave; a tick brings the notice. */
    void processTwoBlocks()
    {
        juce::AudioBuffer<float> buffer (2, 512);
        juce::MidiBuffer midi;

        for (int block = 0; block < 2; ++block)
        {
            buffer.clear();
            processor.processBlock (buffer, midi);
        }

        tick();
    }

    juce::Image paintView() const    { return paintToImage (view()); }

    ProductWithoutDevices processor;
    std::unique_ptr<AudioEditor> editor;
};

/** The fraction of the pixels in which two pictures differ at all. */
double differentPixels (const juce::Image& a, const juce::Image& b)
{
    return compareScreens (a, b, 0).fractionDifferent;
}

constexpr double anotherLine = 0.004;   // about 500 pixels of the view: a line of another shape

/** The view of a window whose engine has rendered everything: what the line must look like. */
juce::Image renderedView (const std::function<void (OpenWindow&)>& edit = {})
{
    OpenWindow window;

    if (edit)
        edit (window);

    window.processTwoBlocks();
    return window.paintView();
}

} // namespace

TEST (NoAudioBlocksTest, TheWindowOpenedBeforeAnyBlockShowsTheWaveOfTheProgram)
{
    OpenWindow stopped;
    const auto shown = stopped.paintView();
    const auto expected = renderedView();

    EXPECT_EQ (differentPixels (shown, expected), 0.0);

    // The factory wave is no flat line: a view without its table would differ.
    OpenWindow flat;
    flat.click (EventId::ClearShape);
    flat.processTwoBlocks();
    EXPECT_GT (differentPixels (shown, flat.paintView()), anotherLine);

    if (HasFailure())
        savePicture (shown, "no-blocks-program-1", 2);
}

TEST (NoAudioBlocksTest, AnEditCommandShowsItsWaveWithoutABlock)
{
    const auto sine = [] (OpenWindow& w) { w.click (EventId::SineShape); };
    const auto expected = renderedView (sine);

    OpenWindow stopped;
    const auto before = stopped.paintView();
    sine (stopped);
    const auto shown = stopped.paintView();

    EXPECT_EQ (differentPixels (shown, expected), 0.0);
    EXPECT_GT (differentPixels (shown, before), anotherLine);

    // Blocks that start later publish the same table: nothing moves.
    stopped.processTwoBlocks();
    EXPECT_EQ (differentPixels (stopped.paintView(), shown), 0.0);

    if (HasFailure())
        savePicture (shown, "no-blocks-sine", 2);
}

} // namespace tl::test
