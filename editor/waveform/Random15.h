// A small pseudo-random generator of 15-bit values (0..32767) that each waveform view owns, so
// randomizing never depends on the C library's RAND_MAX nor disturbs the process-wide rand().
#pragma once

#include <cstdint>

namespace tl
{

class Random15
{
public:
    static constexpr int maxValue = 32767;

    explicit Random15 (std::uint32_t seed) noexcept : state (seed) {}

    /** A seed from the clock, different from run to run. */
    static std::uint32_t seedFromClock() noexcept;

    /** The next value, 0..32767 (a linear congruential step; its upper bits). */
    int next() noexcept
    {
        state = state * 1103515245u + 12345u;
        return (int) ((state >> 16) & (std::uint32_t) maxValue);
    }

private:
    std::uint32_t state;
};

} // namespace tl
