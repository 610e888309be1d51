/*
 * Mixes the tick counter, its high half folded onto its low, with the wall clock's milliseconds
 * into a 32-bit seed.
 */
#include "editor/waveform/Random15.h"

#include <juce_core/juce_core.h>

namespace tl
{

std::uint32_t Random15::seedFromClock() noexcept
{
    const auto ticks = (std::uint64_t) juce::Time::getHighResolutionTicks();
    const auto millis = (std::uint64_t) juce::Time::currentTimeMillis();
    return (std::uint32_t) (ticks ^ (ticks >> 32) ^ millis);
}

} // namespace tl
