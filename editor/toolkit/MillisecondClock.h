// The millisecond clock the editor times its rhythms by (the info line's scrolling, the wave view's
// echo window): juce::Time::getMillisecondCounter, or a test's own in its place.
#pragma once

#include <cstdint>

namespace tl
{

using MillisecondClock = std::uint32_t (*)();

} // namespace tl
