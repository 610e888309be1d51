// The oscillator's read of a wave's table pyramid: the Catmull-Rom cubic between neighbouring
// samples of a level at 32 steps per sample, computed from the level at the moment it is read.
#pragma once

#include "engine/voice/NearestInt.h"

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

/** The entry of a level of `length` samples read at `phase` (in cycles): the nearest of its
    32 x length entries, ties to even, wrapped around the level. A phase that is not a number or
    is out of the integers' range reads entry 0. */
[[gnu::always_inline]] inline int segmentIndexAt (double phase, int length) noexcept
{
    const int entries = kSegmentSteps * length;
    return nearestInt (phase * (double) entries) & (entries - 1);
}

/** A run of up to 512 entries of one level to compute, each given by its index, so that the
    entries can be computed many at a time. */
struct SegmentRun
{
    static constexpr int capacity = 512;

    /** Audio thread: the level every slot of the run reads. */
    void setLevel (const float* newLevel, int newLength) noexcept
    {
        level = newLevel;
        length = newLength;
    }

    /** Slot j of the run is entry `entryIndex` of the level, which becomes the run's level. */
    void set (int j, const float* newLevel, int newLength, int entryIndex) noexcept
    {
        setLevel (newLevel, newLength);
        index[j] = entryIndex;
    }

    const float* level = nullptr;   // the level's samples
    int length = 0;                 // its samples, a power of two
    int index[capacity];            // the entry of each slot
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

/** Slots first .. first + count - 1 of the run (those within its capacity) read the entries at the
    phases start + j x step, j = 0 .. count - 1, computed in that order: see segmentIndexAt. With
    the fastest kernel this processor runs; real-time safe. */
void setSegmentPhases (SegmentRun& run, int first, int count, double start, double step) noexcept;

/** The same with a chosen kernel, which must be available. */
void setSegmentPhases (SegmentRun& run, int first, int count, double start, double step, SegmentKernel kernel) noexcept;

} // namespace tl
