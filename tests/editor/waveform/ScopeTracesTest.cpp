// The view's trace copies report only the columns that changed since the last scope tick.
#include "tests/editor/waveform/WaveViewRig.h"

#include <gtest/gtest.h>

namespace tl
{

using test::WaveViewRig;

TEST (ScopeTraces, ATickReportsOnlyTheColumnsThatChanged)
{
    WaveViewRig rig;
    auto& scope = rig.product.processor->getOscilloscopeProcessor();
    ScopeTraces traces ({ scope.getInputLeftData(), scope.getInputRightData(), scope.getOutputLeftData(), scope.getOutputRightData() });
    const ScopeSwitches all;

    WaveViewRig::fillTrace (*scope.getInputLeftData(), -0.25f, 0.25f);
    EXPECT_EQ (traces.refresh (513, all), juce::Range<int> (0, 513));
    EXPECT_TRUE (traces.refresh (513, all).isEmpty());     // frozen, say: nothing new

    WaveViewRig::fillTrace (*scope.getInputLeftData(), [] (int c) { return c >= 100 && c < 120 ? std::make_pair (-0.5f, 0.5f)
                                                                                              : std::make_pair (-0.25f, 0.25f); });
    EXPECT_EQ (traces.refresh (513, all), juce::Range<int> (100, 120));

    // A change of a trace that is switched off repaints nothing.
    WaveViewRig::fillTrace (*scope.getOutputRightData(), 0.5f, 0.5f);
    ScopeSwitches noRight;
    noRight.right = false;
    EXPECT_TRUE (traces.refresh (513, noRight).isEmpty());
}

TEST (ScopeTraces, AZoomChangeRepaintsEveryColumn)
{
    WaveViewRig rig;
    auto& scope = rig.product.processor->getOscilloscopeProcessor();
    ScopeTraces traces ({ scope.getInputLeftData(), nullptr, nullptr, nullptr });

    traces.refresh (513, {});
    rig.product.set (14, 1.0f);     // "Oscilloscope Zoom"
    EXPECT_EQ (traces.refresh (513, {}), juce::Range<int> (0, 513));
}

} // namespace tl
