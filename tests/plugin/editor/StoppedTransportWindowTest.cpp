// A host that calls no audio while its transport is stopped: the VST deliverable's window, never
// processed, shows the program's wave and, after a click on Sine, the sine, each as the engine
// will render it. Runs under Xvfb with the host's own window and the real pointer.
#include "engine/events/EventId.h"
#include "tests/editor/support/EditorTestSupport.h"
#include "tests/plugin/editor/EditorScreens.h"
#include "tests/plugin/editor/VstWindowRig.h"

#include <gtest/gtest.h>

namespace tl::test
{
namespace
{

const juce::Rectangle<int> waveArea { 29, 16, 657, 183 };     // the wave view in the window
constexpr int threshold = 24;               // per colour channel, for a pixel to count as different
constexpr double sameWave = 0.002;          // of the wave view's pixels, at most
constexpr double anotherWave = 0.004;       // at least: a line of another shape

} // namespace

TEST (StoppedTransportWindowTest, TheVstWindowDrawsItsWavesWithoutAnyAudioBlock)
{
    VstWindowRig host;
    ASSERT_EQ (host.getProblem(), "");

    const auto shownWave = [&] { return host.parent.grab().getClippedImage (waveArea); };
    host.idle (600);

    const auto program = shownWave();
    EXPECT_LT (compareScreens (program, paintProductEditor().getClippedImage (waveArea), threshold).fractionDifferent, sameWave);

    // A click on Sine, as a user makes it, and the pointer away again.
    host.parent.movePointerTo (centreOfToolButton (EventId::SineShape));
    host.idle (100);
    host.parent.pressLeftButton();
    host.idle (50);
    host.parent.releaseLeftButton();
    host.movePointerAway();
    host.idle (600);

    const auto sine = shownWave();
    EXPECT_LT (compareScreens (sine, paintProductEditor ({ EventId::SineShape }).getClippedImage (waveArea), threshold).fractionDifferent,
               sameWave);
    EXPECT_GT (compareScreens (sine, program, threshold).fractionDifferent, anotherWave);

    if (HasFailure())
    {
        savePicture (program, "stopped-transport-program", 2);
        savePicture (sine, "stopped-transport-sine", 2);
    }
}

} // namespace tl::test
