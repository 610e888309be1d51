// The tables the oscillator reads, built from a rendered cycle: the pyramid of halved levels and,
// for every level sample, 32 Catmull-Rom interpolation steps towards the next sample.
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

/** The ways the segment tables can be computed. All give bit-identical tables: the same double
    operations in the same order, only more of them per instruction. */
enum class SegmentKernel
{
    Generic,    // SSE2, two doubles per instruction
    Avx2,       // four doubles per instruction
    Avx512      // eight doubles per instruction
};

/** True when this processor can run the kernel. */
bool isSegmentKernelAvailable (SegmentKernel kernel) noexcept;

/** The 32 x length segment entries of one periodic level, whose length must be a power of two
    (as every pyramid level's is), with the fastest kernel this processor runs. */
void buildSegmentTable (const float* level, int length, float* segments) noexcept;

/** The same with a chosen kernel, which must be available. */
void buildSegmentTable (const float* level, int length, float* segments, SegmentKernel kernel) noexcept;

} // namespace tl
