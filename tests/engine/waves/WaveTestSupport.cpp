/*
 * Gives the wave tests two ways to drive waves, plus reference recomputations to compare against.
 * WaveRig holds a lone Wave on its own root node: points go straight into the wave's ports, and
 * render() runs the wave's updates itself, then rebuilds every level's segment entries with
 * segmentEntry. WaveTestProcessor instead builds a full processor, so that tests set points
 * through indexed parameters and advance the wave work one host block at a time, while
 * RenderedCounter counts the notices those blocks send. The reference functions recompute the
 * waveform, the pyramid levels and the Catmull-Rom entries one value at a time.
 */
#include "tests/engine/waves/WaveTestSupport.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventId.h"
#include "engine/node/AudioMath.h"

#include <algorithm>

namespace tl::test
{

WaveRig::WaveRig()
    : wave (std::make_unique<Wave> (&root, root.getPorts()->waves[0]))
{
}

// Writes the same level into both the port's value and its cell, so code reading either one sees
// the new level.
void WaveRig::setPoint (int slot, const PointSpec& point)
{
    auto& ports = wave->getWavePorts().points[slot];
    ports.x.setStep (point.position);
    ports.y.value = point.level;
    ports.y.setCell (point.level);
    ports.type.setStep (point.type);
}

// Type 0 is what turns a slot off, as the timing tests show. Position and level are zeroed as
// well, so a cleared slot holds no leftover values.
void WaveRig::clearPoints()
{
    for (int slot = 0; slot < kNumWavePoints; ++slot)
        setPoint (slot, { 0, 0.0f, 0 });
}

// Clears first, so that slots filled by an earlier, longer list do not linger. The list must not
// be longer than kNumWavePoints.
void WaveRig::setPoints (const std::vector<PointSpec>& points)
{
    clearPoints();

    for (size_t i = 0; i < points.size(); ++i)
        setPoint ((int) i, points[i]);
}

// Marking dirty makes the next update evaluate again even when the points have not changed since
// the last render.
void WaveRig::render()
{
    wave->markDirty();

    // A new wave may still hold its first evaluation: publish it before evaluating again.
    if (wave->hasPendingTables())
        wave->update();

    // Matching the block timing the processor tests show, the first update evaluates the points
    // and the second builds and publishes the tables.
    wave->update();
    wave->update();

    const auto& math = *root.getMath();
    // assign both sizes the buffer and zeroes it, so no entries from an earlier render remain.
    segmentEntries.assign ((size_t) kSegmentsLength, 0.0f);

    // Each level writes its levelSegmentLength entries starting at its levelSegmentOffset, and
    // reads the level's samples starting at levelOffset.
    for (int level = 0; level < kNumTableLevels; ++level)
        for (int i = 0; i < math.levelSegmentLength[level]; ++i)
            segmentEntries[(size_t) (math.levelSegmentOffset[level] + i)]
                = segmentEntry (levels() + math.levelOffset[level], math.levelLength[level], i);
}

std::vector<float> WaveRig::publicTable() const
{
    // The fill of -9 lies outside the wave's range, so any entry that copyTable leaves unwritten
    // fails both the range test and the bit comparison.
    std::vector<float> table ((size_t) wave->getTableLength(), -9.0f);
    wave->copyTable (table.data());
    return table;
}

//==============================================================================
WaveTestProcessor::WaveTestProcessor()
{
    // The raw pointer is taken before the move, because after std::move the local unique_ptr no
    // longer holds the object.
    auto processor = std::make_unique<WaveProcessor> (*this);
    waves = processor.get();
    waveProcessor = std::move (processor);

    // The order matters: 24 reserved parameters come before the wave parameters, so that point
    // parameters start at index 24 as expectedIndex assumes.
    waves->createWaves();
    addReservedParameters (24);
    waves->addWaveParameters();
}

void WaveTestProcessor::runBlock()
{
    // Each call processes the fixed 64-frame stereo buffer with the empty MIDI buffer, so blocks
    // differ only in the parameter changes made between them.
    processBlock (buffer, midi);
}

void WaveTestProcessor::setPoint (int wave, int point, const PointSpec& spec)
{
    // Position and type are converted to the values the editor sends, and the level is passed
    // unchanged.
    setParameterValue (expectedIndex (wave, point, WavePointComponent::X), positionValue (spec.position), false);
    setParameterValue (expectedIndex (wave, point, WavePointComponent::Y), spec.level, false);
    setParameterValue (expectedIndex (wave, point, WavePointComponent::Type), typeValue (spec.type), false);
}

//==============================================================================
RenderedCounter::RenderedCounter (EventDispatcher* dispatcher) : EventResponder (dispatcher)
{
    subscribe (EventType::Action, EventId::WaveRendered);
}

// The top step maps to exactly 1.0 instead of 8191/8192. For example, 4096 gives 0.5. Likewise
// type 3 gives 1.0, while types 1 and 2 give 0.25 and 0.5.
float positionValue (int position)  { return position == 8191 ? 1.0f : (float) position / 8192.0f; }
float typeValue (int type)          { return type == 3 ? 1.0f : (float) type / 4.0f; }

int expectedIndex (int wave, int point, int component)
{
    // Points come in blocks of 20, and each block of 600 parameters holds 60 for each of ten
    // waves. Example: wave 1, point 39, component 2 gives 24 + 600 + 60 + 57 + 2 = 743.
    return 24 + (point / 20) * 600 + wave * 60 + (point % 20) * 3 + component;
}

// Slides a window of four consecutive gathered points along the list. It writes at most 32768
// samples and returns how many it wrote.
int referenceWaveform (const Wave& wave, float* out)
{
    const auto& points = wave.getEvaluation();
    int j = 0;

    for (int i = 0; i + 3 < points.getPointCount() && j < 32768; ++i)
    {
        const int X0 = points.getPointPosition (i), X1 = points.getPointPosition (i + 1);
        const int X2 = points.getPointPosition (i + 2), X3 = points.getPointPosition (i + 3);
        const float Y0 = points.getPointLevel (i), Y1 = points.getPointLevel (i + 1);
        const float Y2 = points.getPointLevel (i + 2), Y3 = points.getPointLevel (i + 3);

        // A window whose first and last positions coincide has zero width, so it writes nothing.
        if (X3 == X0)
            continue;

        // Three coincident points with equal levels form a straight run. It starts at Y0 and rises
        // by (Y3 - Y0)/6 over (X3 - X0)/6 steps: with X0 = 0 and X3 = 600, t is 100, and sample 50
        // gets w = 0.5.
        if (X0 == X1 && X1 == X2 && Y0 == Y1 && Y1 == Y2)
        {
            const float t = (float) (X3 - X0) / 6.0f;
            const float slope = (Y3 - Y0) / 6.0f;

            // Positions may lie before the cycle's start. A run that ends at or before sample 0
            // (X0 = -700, t = 100) is skipped while nothing has been written yet.
            if (j == 0 && t <= (float) -X0)
                continue;

            float w = 0.0f;

            // The do-while always writes at least one sample. The first sample is Y0 with w = 0,
            // however far j lies from X0.
            do
            {
                out[j] = Y0 + w * slope;
                j += 1;
                w = (float) (j - X0) / t;
            }
            while (w < 1.0f && j < 32768);

            continue;
        }

        // These are the uniform cubic B-spline coefficients, applied to position and to level
        // alike, with the parameter s running from 0 to 1.
        const float xc3 = (float) (3 * X1 - X0 - 3 * X2 + X3) / 6.0f;
        const float xc2 = (float) (3 * X0 - 6 * X1 + 3 * X2) / 6.0f;
        const float xc1 = (float) (3 * X2 - 3 * X0) / 6.0f;
        const float xc0 = (float) (X0 + 4 * X1 + X2) / 6.0f;
        const float yc3 = (3.0f * Y1 - Y0 - 3.0f * Y2 + Y3) / 6.0f;
        const float yc2 = (3.0f * Y0 - 6.0f * Y1 + 3.0f * Y2) / 6.0f;
        const float yc1 = (3.0f * Y2 - 3.0f * Y0) / 6.0f;
        const float yc0 = (Y0 + 4.0f * Y1 + Y2) / 6.0f;
        // The number of steps equals the widest gap between the four positions. For example, gaps
        // of 100, 300 and 50 give ds = 1/300.
        const float ds = 1.0f / (float) std::max ({ X1 - X0, X2 - X1, X3 - X2 });

        for (float s = 0.0f; s <= 1.0f && j < 32768; s += ds)
        {
            const float x = ((xc3 * s + xc2) * s + xc1) * s + xc0;

            // An index is written only once x has reached it, which gives one sample per step at
            // most. Each index takes the first level whose position truncates to it or beyond.
            if ((int) x >= j)
                out[j++] = ((yc3 * s + yc2) * s + yc1) * s + yc0;
        }
    }

    return j;
}

// Each sample is the mean of four consecutive rendered samples, 32768 in all. The left-to-right
// grouping and the final multiply fix the rounding order that the bit comparisons depend on.
std::vector<float> referenceFirstLevel (const float* r)
{
    std::vector<float> level (8192);

    for (int k = 0; k < 8192; ++k)
        level[(size_t) k] = (((r[4 * k] + r[4 * k + 1]) + r[4 * k + 2]) + r[4 * k + 3]) * 0.25f;

    return level;
}

// The caller must supply 2 * length samples above; each output is the mean of one adjacent pair.
std::vector<float> referenceHalvedLevel (const float* above, int length)
{
    std::vector<float> level ((size_t) length);

    for (int k = 0; k < length; ++k)
        level[(size_t) k] = (above[2 * k] + above[2 * k + 1]) * 0.5f;

    return level;
}

// The GCC optimize attribute keeps this loop scalar, so the reference cannot share a vectorised
// path with the kernels it checks.
__attribute__ ((optimize ("no-tree-vectorize")))
std::vector<float> referenceSegments (const float* T, int n)
{
    std::vector<float> entries ((size_t) (32 * n));

    for (int k = 0; k < n; ++k)
    {
        // Neighbours wrap around the cycle: for k = 0, p0 is T[n - 1], and for k = n - 1, p2 and
        // p3 are T[0] and T[1].
        const double p0 = T[(k - 1 + n) % n];
        const double p1 = T[k];
        const double p2 = T[(k + 1) % n];
        const double p3 = T[(k + 2) % n];

        // The Catmull-Rom cubic written as a, b, c, d for Horner's form. At t = 0 it gives p1
        // exactly.
        const double a = (3.0 * (p1 - p2) - p0 + p3) * 0.5;
        const double b = 2.0 * p2 + p0 - (5.0 * p1 + p3) * 0.5;
        const double c = (p2 - p0) * 0.5;
        const double d = p1;

        for (int i = 0; i < 32; ++i)
        {
            // i / 32 is exact in double, so i = 16 gives 0.5. Each value is rounded to float only
            // once, at the end.
            const double t = i * 0.03125;
            entries[(size_t) (32 * k + i)] = (float) (((a * t + b) * t + c) * t + d);
        }
    }

    return entries;
}

} // namespace tl::test
