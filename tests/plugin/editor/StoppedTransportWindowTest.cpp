// A host that calls no audio while its transport is stopped: the VST deliverable's window, never
// processed, shows the program's wave and, after a click on Sine, the sine, each as the engine
// will render it. Runs under Xvfb with the host's own window and the real pointer.
#include "editor/window/WindowLayout.h"
#include "engine/events/EventId.h"
#include "tests/editor/support/EditorTestSupport.h"
#include "tests/platform/Vst2Loader.h"
#include "tests/plugin/editor/EditorScreens.h"
#include "tests/plugin/editor/X11ParentWindow.h"

#include <gtest/gtest.h>

namespace tl::test
{
namespace
{

constexpr int width = 874, height = 274;
const juce::Rectangle<int> waveArea { 29, 16, 657, 183 };     // the wave view in the window
constexpr int threshold = 24;               // per colour channel, for a pixel to count as different
constexpr double sameWave = 0.002;          // of the wave view's pixels, at most
constexpr double anotherWave = 0.004;       // at least: a line of another shape

juce::Point<int> centreOfToolButton (int clickId)
{
    for (const auto& row : layout::toolbarRows())
        if (row.clickId == clickId)
            return { row.x + 8, row.y + 8 };

    return {};
}

} // namespace

TEST (StoppedTransportWindowTest, TheVstWindowDrawsItsWavesWithoutAnyAudioBlock)
{
    X11ParentWindow parent { width, height };
    ASSERT_TRUE (parent.isOpen()) << "needs an X display: run under xvfb-run -a -s \"-screen 0 1280x1024x24\"";
    parent.movePointerTo ({ width + 100, height + 100 });

    Vst2Plugin plugin { TL_VST_PLUGIN_FILE };
    ASSERT_TRUE (plugin.isLoaded()) << plugin.getError();
    ASSERT_TRUE (plugin.openEditor (parent.getHandle()));

    const auto idle = [&] (int milliseconds) { runMessages (milliseconds, [&] { plugin.idleEditor(); parent.sync(); }); };
    const auto shownWave = [&] { return parent.grab().getClippedImage (waveArea); };
    idle (600);

    const auto program = shownWave();
    EXPECT_LT (compareScreens (program, paintProductEditor().getClippedImage (waveArea), threshold).fractionDifferent, sameWave);

    // A click on Sine, as a user makes it, and the pointer away again.
    parent.movePointerTo (centreOfToolButton (EventId::SineShape));
    idle (100);
    parent.pressLeftButton();
    idle (50);
    parent.releaseLeftButton();
    parent.movePointerTo ({ width + 100, height + 100 });
    idle (600);

    const auto sine = shownWave();
    EXPECT_LT (compareScreens (sine, paintProductEditor ({ EventId::SineShape }).getClippedImage (waveArea), threshold).fractionDifferent,
               sameWave);
    EXPECT_GT (compareScreens (sine, program, threshold).fractionDifferent, anotherWave);

    plugin.closeEditor();

    if (HasFailure())
    {
        savePicture (program, "stopped-transport-program", 2);
        savePicture (sine, "stopped-transport-sine", 2);
    }
}

} // namespace tl::test
