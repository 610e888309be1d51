// The pyramid the oscillator reads, built from a rendered cycle: level 0 of 8192 samples, then
// each level half as long as the one above it, down to 4 samples.
#pragma once

namespace tl
{

/** Samples of pyramid level 0, which is also the public table the editor shows. */
constexpr int kWaveTableLength = 8192;

/** Level 0 (8192 samples) from a rendered cycle of 32768: each sample the mean of four, in float,
    summed in order. */
void buildFirstLevel (const float* rendered, float* level) noexcept;

/** A level of `length` samples from the level above it (2 x length samples): means of pairs. */
void buildHalvedLevel (const float* above, float* level, int length) noexcept;

} // namespace tl
