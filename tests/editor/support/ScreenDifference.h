// How far two pictures of the same screen differ, for comparisons within a tolerance (text and
// edges may be rendered a shade apart from one run or renderer to another).
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace tl::test
{

struct ScreenDifference
{
    double meanDifference;      // per colour channel, 0..255
    double fractionDifferent;   // of the pixels with a channel off by more than the threshold
};

/** Pictures of different sizes, or a null one, differ completely. */
ScreenDifference compareScreens (const juce::Image& a, const juce::Image& b, int threshold);

} // namespace tl::test
