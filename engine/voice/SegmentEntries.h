// The oscillator's read of a wave's table pyramid: the Catmull-Rom cubic between neighbouring
// samples of a level at 32 steps per sample, computed from the level at the moment it is read.
#pragma once

#include <cstring>

namespace tl
{

/** Interpolation steps per level sample: entry index i of a level is sample i / 32, moved
    (i % 32) / 32 of the way towards the next sample. */
constexpr int kSegmentSteps = 32;

/** Entry `index` of a periodic level of `length` samples (a power of two), from the four samples
    around it: p0..p3 are the samples k - 1 .. k + 2 (k = index / 32, wrapping around the level) and
    t = (index % 32) / 32. It is the cubic ((a t + b) t + c) t + d with a = (3 (p1 - p2) - p0 + p3) / 2,
    b = 2 p2 + p0 - (5 p1 + p3) / 2, c = (p2 - p0) / 2 and d = p1, through p1 at t = 0 towards p2
    at t = 1. Every operation is in double, in this order and without fused multiply-adds, and only
    the result is rounded to float: whoever computes an entry gets the same bits. */
[[gnu::always_inline]] inline float segmentEntryOf (double p0, double p1, double p2, double p3, int index) noexcept
{
    const double a = (3.0 * (p1 - p2) - p0 + p3) * 0.5;
    const double b = 2.0 * p2 + p0 - (5.0 * p1 + p3) * 0.5;
    const double c = (p2 - p0) * 0.5;
    const double d = p1;

    const double t = (index & (kSegmentSteps - 1)) * 0.03125;   // i / 32, exact in binary
    return (float) (((a * t + b) * t + c) * t + d);
}

/** The four samples of a level around entry `index`, wrapping around the level; any index is safe. */
struct SegmentSamples
{
    [[gnu::always_inline]] SegmentSamples (const float* level, int length, int index) noexcept
    {
        const int wrap = length - 1;
        const int k = (index >> 5) & wrap;
        p0 = level[(k - 1) & wrap];
        p1 = level[k];
        p2 = level[(k + 1) & wrap];
        p3 = level[(k + 2) & wrap];
    }

    float p0, p1, p2, p3;
};

/** Entry `index` of a level, computed from the level: see segmentEntryOf. */
[[gnu::always_inline]] inline float segmentEntry (const float* level, int length, int index) noexcept
{
    const SegmentSamples s (level, length, index);
    return segmentEntryOf (s.p0, s.p1, s.p2, s.p3, index);
}

/** A run of up to 512 entries to compute: each one's index and the four samples around it, one
    entry after the other, so that the entries can be computed many at a time without gathering
    from the level. */
struct SegmentRun
{
    static constexpr int capacity = 512;

    /** Audio thread: slot j of the run is entry `entryIndex` of the level. */
    [[gnu::always_inline]] void set (int j, const float* level, int length, int entryIndex) noexcept
    {
        const int k = (entryIndex >> 5) & (length - 1);

        if (k >= 1 && k + 2 < length)
        {
            // Away from the level's ends the four samples lie side by side: one copy.
            std::memcpy (samples[j], level + k - 1, sizeof (samples[j]));
        }
        else
        {
            const SegmentSamples s (level, length, entryIndex);
            samples[j][0] = s.p0;
            samples[j][1] = s.p1;
            samples[j][2] = s.p2;
            samples[j][3] = s.p3;
        }

        index[j] = entryIndex;
    }

    alignas (16) float samples[capacity][4];    // p0..p3 of each slot's entry
    int index[capacity];
};

/** The ways the entries of a run can be computed. All give the same bits as segmentEntryOf, one
    entry at a time: they run the same double operations, only more entries per instruction. */
enum class SegmentKernel
{
    Generic,    // SSE2, two doubles per instruction
    Avx2,       // four doubles per instruction
    Avx512      // eight doubles per instruction
};

/** True when this processor can run the kernel. */
bool isSegmentKernelAvailable (SegmentKernel kernel) noexcept;

/** out[j] = the entry of run slot j, for j = 0 .. count - 1 (count <= 512), with the fastest kernel
    this processor runs. Real-time safe. */
void computeSegmentEntries (const SegmentRun& run, int count, float* out) noexcept;

/** The same with a chosen kernel, which must be available. */
void computeSegmentEntries (const SegmentRun& run, int count, float* out, SegmentKernel kernel) noexcept;

} // namespace tl
