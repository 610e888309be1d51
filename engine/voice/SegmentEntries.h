// The oscillator's read of a wave's table pyramid: the Catmull-Rom cubic between neighbouring
// samples of a level at 32 steps per sample, computed from the level at the moment it is read.
#pragma once

namespace tl
{

/** Interpolation steps per level sample: entry index i of a level is sample i / 32, moved
    (i % 32) / 32 of the way towards the next sample. */
constexpr int kSegmentSteps = 32;

/** Entry `index` of a periodic level of `length` samples (a power of two). With p0..p3 the samples
    k - 1 .. k + 2 (k = index / 32, wrapping around the level) and t = (index % 32) / 32, it is the
    cubic ((a t + b) t + c) t + d with a = (3 (p1 - p2) - p0 + p3) / 2, b = 2 p2 + p0 - (5 p1 + p3) / 2,
    c = (p2 - p0) / 2 and d = p1, through p1 at t = 0 towards p2 at t = 1. Every operation is in
    double, in this order and without fused multiply-adds, and only the result is rounded to float:
    whoever computes an entry gets the same bits. Any index is safe: it wraps around 32 x length. */
[[gnu::always_inline]] inline float segmentEntry (const float* level, int length, int index) noexcept
{
    const int wrap = length - 1;
    const int k = (index >> 5) & wrap;

    const double p0 = level[(k - 1) & wrap];
    const double p1 = level[k];
    const double p2 = level[(k + 1) & wrap];
    const double p3 = level[(k + 2) & wrap];

    const double a = (3.0 * (p1 - p2) - p0 + p3) * 0.5;
    const double b = 2.0 * p2 + p0 - (5.0 * p1 + p3) * 0.5;
    const double c = (p2 - p0) * 0.5;
    const double d = p1;

    const double t = (index & (kSegmentSteps - 1)) * 0.03125;   // i / 32, exact in binary
    return (float) (((a * t + b) * t + c) * t + d);
}

/** The ways a run of entries can be read. All give the same bits as segmentEntry, one entry at a
    time: they run the same double operations, only more entries per instruction. */
enum class SegmentKernel
{
    Generic,    // SSE2, two doubles per instruction
    Avx2,       // four doubles per instruction
    Avx512      // eight doubles per instruction
};

/** True when this processor can run the kernel. */
bool isSegmentKernelAvailable (SegmentKernel kernel) noexcept;

/** out[j] = segmentEntry (level, length, indexes[j]) for j = 0 .. count - 1, with the fastest kernel
    this processor runs. Real-time safe. */
void readSegmentEntries (const float* level, int length, const int* indexes, int count, float* out) noexcept;

/** The same with a chosen kernel, which must be available. */
void readSegmentEntries (const float* level, int length, const int* indexes, int count, float* out,
                         SegmentKernel kernel) noexcept;

} // namespace tl
