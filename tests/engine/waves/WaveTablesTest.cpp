// The pyramid and the interpolation entries read from it, recomputed independently from their
// definitions, and every read kernel against a plain scalar computation of the same formula.
#include "tests/engine/waves/WaveTestSupport.h"

#include "engine/node/AudioMath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <numeric>
#include <random>

namespace tl::test
{
namespace
{
    /** A wave with curves, a straight run and a point at the cycle's start. */
    void drawKnownWave (WaveRig& rig)
    {
        rig.setPoints ({ { 0, 0.9f, 1 }, { 1500, 0.05f, 2 }, { 2600, 1.0f, 3 }, { 4100, 0.0f, 3 },
                         { 6000, 0.6f, 1 }, { 7900, 0.3f, 1 } });
        rig.render();
    }

    bool sameBits (const float* a, const float* b, size_t count)
    {
        return std::memcmp (a, b, count * sizeof (float)) == 0;
    }
}

TEST (WaveTables, PyramidLevelsAreMeansOfTheLevelAbove)
{
    WaveRig rig;
    drawKnownWave (rig);
    const auto& math = *rig.root.getMath();

    const auto first = referenceFirstLevel (rig.rendered());
    EXPECT_TRUE (sameBits (rig.levels(), first.data(), first.size()));

    for (int level = 1; level < kNumTableLevels; ++level)
    {
        SCOPED_TRACE (level);
        const auto expected = referenceHalvedLevel (rig.levels() + math.levelOffset[level - 1], math.levelLength[level]);
        EXPECT_TRUE (sameBits (rig.levels() + math.levelOffset[level], expected.data(), expected.size()));
    }

    // The last level holds four samples, the means of the cycle's quarters.
    EXPECT_EQ (math.levelOffset[11], 16376);
    EXPECT_NE (rig.levels()[16376], rig.levels()[16378]);
}

TEST (WaveTables, SegmentEntriesFollowTheCatmullRomFormulaAtEveryLevel)
{
    WaveRig rig;
    drawKnownWave (rig);
    const auto& math = *rig.root.getMath();

    for (int level = 0; level < kNumTableLevels; ++level)
    {
        SCOPED_TRACE (level);
        const auto expected = referenceSegments (rig.levels() + math.levelOffset[level], math.levelLength[level]);
        EXPECT_TRUE (sameBits (rig.segments() + math.levelSegmentOffset[level], expected.data(), expected.size()));
    }
}

TEST (WaveTables, SegmentEntriesSpotChecks)
{
    WaveRig rig;
    drawKnownWave (rig);
    const float* T = rig.levels() + 14336;          // level 3: 1024 samples
    const float* S = rig.segments() + 458752;

    // Entry i of sample k starts at the sample itself and interpolates towards the next one.
    for (int k : { 0, 1, 511, 1022, 1023 })
    {
        EXPECT_EQ (S[32 * k], T[k]) << k;

        const double p0 = T[(k + 1023) % 1024], p1 = T[k], p2 = T[(k + 1) % 1024], p3 = T[(k + 2) % 1024];
        const double t = 17.0 / 32.0;
        const double value = p1 + 0.5 * t * (p2 - p0 + t * (2.0 * p0 - 5.0 * p1 + 4.0 * p2 - p3
                                                            + t * (3.0 * (p1 - p2) + p3 - p0)));
        EXPECT_NEAR (S[32 * k + 17], value, 1.0e-6) << k;
    }

    // The last level (four samples) is built too: its entries continue the one run of tables.
    const float* lastLevel = rig.levels() + 16376;
    EXPECT_EQ (rig.segments()[524032 + 32 * 2], lastLevel[2]);
    EXPECT_NE (rig.segments()[524159], 0.0f);
}

TEST (WaveTables, EveryKernelGivesTheSameBitsAsThePlainFormula)
{
    std::mt19937 random (1234);
    std::uniform_real_distribution<float> level (-1.0f, 1.0f);

    for (int length : { 4, 8, 16, 1024, 8192 })
    {
        std::vector<float> samples ((size_t) length);

        for (auto& s : samples)
            s = level (random);

        // Extremes and repeated values among the random ones.
        samples[0] = 1.0f;
        samples[1] = -1.0f;
        samples[2] = 1.0e-30f;
        samples[(size_t) length - 1] = samples[(size_t) length - 2];

        const auto expected = referenceSegments (samples.data(), length);

        // Every entry, in runs of up to 512 as the oscillator reads them: in order, as a slow wave
        // reads them, and in a shuffled order.
        std::vector<int> indexes ((size_t) (32 * length));
        std::iota (indexes.begin(), indexes.end(), 0);
        auto shuffled = indexes;
        std::shuffle (shuffled.begin(), shuffled.end(), random);

        for (auto kernel : { SegmentKernel::Generic, SegmentKernel::Avx2, SegmentKernel::Avx512 })
        {
            if (! isSegmentKernelAvailable (kernel))
                continue;

            SCOPED_TRACE (testing::Message() << "length " << length << ", kernel " << (int) kernel);

            for (const auto* order : { &indexes, &shuffled })
            {
                std::vector<float> entries (order->size(), 99.0f);
                auto run = std::make_unique<SegmentRun>();

                for (size_t first = 0; first < order->size(); first += SegmentRun::capacity)
                {
                    const int count = (int) std::min (order->size() - first, (size_t) SegmentRun::capacity);

                    for (int j = 0; j < count; ++j)
                        run->set (j, samples.data(), length, (*order)[first + (size_t) j]);

                    computeSegmentEntries (*run, count, entries.data() + first, kernel);
                }

                for (size_t j = 0; j < order->size(); ++j)
                    ASSERT_TRUE (sameBits (&entries[j], &expected[(size_t) (*order)[j]], 1)) << (*order)[j];
            }
        }
    }
}

TEST (WaveTables, PublicTableIsLevelZero)
{
    WaveRig rig;
    drawKnownWave (rig);

    const auto table = rig.publicTable();
    ASSERT_EQ ((int) table.size(), kWaveTableLength);
    EXPECT_TRUE (sameBits (table.data(), rig.levels(), table.size()));
}

TEST (WaveTables, RenderedPyramidAndPublicTableStayWithinRange)
{
    WaveRig rig;
    drawKnownWave (rig);

    for (int i = 0; i < kRenderedLength; ++i)
        ASSERT_TRUE (std::abs (rig.rendered()[i]) <= 1.0f) << i;

    for (int i = 0; i < kLevelsLength; ++i)
        ASSERT_TRUE (std::abs (rig.levels()[i]) <= 1.0f) << i;

    // Catmull-Rom may overshoot where the wave turns sharply, never by more than a quarter.
    for (int i = 0; i < kSegmentsLength; ++i)
        ASSERT_TRUE (std::abs (rig.segments()[i]) <= 1.25f) << i;
}

} // namespace tl::test
