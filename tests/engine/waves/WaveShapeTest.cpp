// The waveform that points of each type and arrangement give: flat lines, smooth curves, straight
// runs, the wrap-around of the cycle, and the order of the gathered control points.
#include "tests/engine/waves/WaveTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace tl::test
{
namespace
{
    constexpr int P = 32768;

    float controlLevel (float level) { return 2.0f * level - 1.0f; }

    void expectAll (const float* data, int count, float expected, float tolerance, const char* what)
    {
        for (int i = 0; i < count; ++i)
            ASSERT_NEAR (data[i], expected, tolerance) << what << " at " << i;
    }

    void expectFlatEverywhere (const WaveRig& rig, float expected)
    {
        constexpr float tolerance = 1.0e-6f;
        expectAll (rig.rendered(), kRenderedLength, expected, tolerance, "rendered");
        expectAll (rig.levels(), kLevelsLength, expected, tolerance, "levels");
        expectAll (rig.segments(), kSegmentsLength, expected, tolerance, "segments");

        const auto table = rig.publicTable();
        expectAll (table.data(), (int) table.size(), expected, tolerance, "public table");
    }

    /** The waveform between two control positions (in samples) lies on the straight line
        between the two levels, each sample within one unit of its position: a curve sample is
        taken at the first step that reaches its position, the first sample of a straight run
        repeats the run's start level, and sample 0 may come from up to one unit before the
        cycle (its position truncates to 0). */
    void expectStraight (const float* r, int from, float fromLevel, int to, float toLevel)
    {
        const auto line = [=] (int x) { return fromLevel + (toLevel - fromLevel) * (float) (x - from) / (float) (to - from); };

        for (int x = from; x <= to; ++x)
        {
            const float value = r[x & (P - 1)];
            const float before = line (x - 1), after = line (x + 1);
            ASSERT_GE (value, std::min (before, after) - 1.0e-5f) << "sample " << x;
            ASSERT_LE (value, std::max (before, after) + 1.0e-5f) << "sample " << x;
        }
    }

    float largestStep (const float* r)
    {
        float largest = 0.0f;

        for (int i = 0; i < P; ++i)
            largest = std::max (largest, std::abs (r[(i + 1) & (P - 1)] - r[i]));

        return largest;
    }
}

//==============================================================================
TEST (WaveShape, NoActivePointIsFlatZeroInEveryTable)
{
    WaveRig rig;
    rig.setPoints ({ { 100, 0.9f, 0 }, { 5000, 0.1f, 0 } });   // present but switched off
    rig.render();

    expectFlatEverywhere (rig, 0.0f);
}

TEST (WaveShape, SinglePositionIsFlatAtTheFirstGatheredLevel)
{
    struct Case
    {
        const char* name;
        std::vector<PointSpec> points;
        float level;   // of the first control point gathered, in slot order
    };

    const Case cases[] = {
        { "one type-1 point", { { 3000, 0.8f, 1 } }, 0.8f },
        { "one type-2 point", { { 0, 0.25f, 2 } }, 0.25f },
        { "one type-3 point", { { 8191, 1.0f, 3 } }, 1.0f },
        { "two type-1 points at one position", { { 700, 0.9f, 1 }, { 700, 0.1f, 1 } }, 0.9f },
        { "type 1 and type 2 at one position", { { 4096, 0.3f, 1 }, { 4096, 0.7f, 2 } }, 0.3f },
        { "three type-1 points at one position", { { 10, 0.6f, 1 }, { 10, 0.2f, 1 }, { 10, 0.0f, 1 } }, 0.6f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        WaveRig rig;
        rig.setPoints (c.points);
        rig.render();
        expectFlatEverywhere (rig, controlLevel (c.level));
    }
}

TEST (WaveShape, TwoTypeOnePointsSwingSmoothlyBetweenTheirLevelsWithoutReachingThem)
{
    WaveRig rig;
    rig.setPoints ({ { 1024, 0.0f, 1 }, { 5120, 1.0f, 1 } });
    rig.render();

    const float* r = rig.rendered();
    const auto [low, high] = std::minmax_element (r, r + P);

    // Alternating control levels -1 and 1 pull the curve a third of the way to each.
    EXPECT_NEAR (*low, -1.0f / 3.0f, 1.0e-5f);
    EXPECT_NEAR (*high, 1.0f / 3.0f, 1.0e-5f);

    // Lowest near the low point, highest near the high point.
    EXPECT_NEAR ((double) (low - r), 4 * 1024, 400.0);
    EXPECT_NEAR ((double) (high - r), 4 * 5120, 400.0);

    // Smooth: small steps, across the end of the cycle too.
    EXPECT_LT (largestStep (r), 0.001f);
}

TEST (WaveShape, TwoTypeThreePointsGiveTwoStraightRamps)
{
    WaveRig rig;
    rig.setPoints ({ { 6000, 0.1f, 3 }, { 2000, 0.9f, 3 } });
    rig.render();

    expectStraight (rig.rendered(), 4 * 2000, 0.8f, 4 * 6000, -0.8f);
    expectStraight (rig.rendered(), 4 * 6000, -0.8f, 4 * 2000 + P, 0.8f);
}

TEST (WaveShape, TypeThreePointIsPassedExactlyAmongSmoothPoints)
{
    WaveRig rig;
    rig.setPoints ({ { 500, 0.2f, 1 }, { 3000, 0.75f, 3 }, { 4200, 0.0f, 1 }, { 7000, 1.0f, 2 } });
    rig.render();

    EXPECT_EQ (rig.rendered()[4 * 3000], controlLevel (0.75f));
}

TEST (WaveShape, StraightRunsJoinNeighbouringTypeThreePoints)
{
    WaveRig rig;
    rig.setPoints ({ { 1000, 0.5f, 3 }, { 4000, 1.0f, 3 }, { 4100, 0.0f, 3 } });
    rig.render();

    expectStraight (rig.rendered(), 4 * 1000, 0.0f, 4 * 4000, 1.0f);
    expectStraight (rig.rendered(), 4 * 4000, 1.0f, 4 * 4100, -1.0f);
    expectStraight (rig.rendered(), 4 * 4100, -1.0f, 4 * 1000 + P, 0.0f);
}

TEST (WaveShape, PointsAtTheEndsOfTheCycleAreNeighboursAcrossTheBoundary)
{
    {
        SCOPED_TRACE ("straight run from 8191 to 0");
        WaveRig rig;
        rig.setPoints ({ { 0, 1.0f, 3 }, { 8191, 0.0f, 3 }, { 4000, 0.5f, 3 } });
        rig.render();

        expectStraight (rig.rendered(), 4 * 8191, -1.0f, P, 1.0f);
    }

    {
        SCOPED_TRACE ("smooth curve through the boundary");
        WaveRig rig;
        rig.setPoints ({ { 0, 1.0f, 1 }, { 8191, 0.0f, 1 }, { 4000, 0.5f, 1 } });
        rig.render();

        const float* r = rig.rendered();
        EXPECT_LT (std::abs (r[0] - r[P - 1]), 0.01f);
        EXPECT_LT (largestStep (r), 0.01f);
    }
}

TEST (WaveShape, LastStepsOfPositionAndTypeAreReadAsPosition8191AndTypeThree)
{
    WaveRig rig;
    rig.clearPoints();
    auto& point = rig.wave->getWavePorts().points[0];
    point.x.setCell (1.0f);
    point.y.setCell (0.5f);
    point.type.setCell (1.0f);
    rig.wave->collectPoints();

    ASSERT_EQ (rig.wave->getEvaluation().getPointCount(), 6);   // one position: the flat extension
    EXPECT_EQ (rig.wave->getEvaluation().getPointLevel (0), 0.0f);

    auto& other = rig.wave->getWavePorts().points[1];
    other.x.setStep (100);
    other.y.setCell (1.0f);
    other.type.setStep (1);
    rig.wave->collectPoints();

    // Three copies at 4 x 8191 and one at 400, continued periodically.
    ASSERT_EQ (rig.wave->getEvaluation().getPointCount(), 10);
    EXPECT_EQ (rig.wave->getEvaluation().getPointPosition (3), 400);

    for (int entry = 4; entry < 7; ++entry)
        EXPECT_EQ (rig.wave->getEvaluation().getPointPosition (entry), 4 * 8191);
}

//==============================================================================
TEST (WaveShape, ControlPointsAreGatheredInPositionOrderWithEqualPositionsInSlotOrder)
{
    WaveRig rig;
    rig.setPoints ({
        { 900, 0.0f, 1 },    // slot 0
        { 300, 0.25f, 2 },   // slot 1
        { 900, 0.5f, 1 },    // slot 2: same position as slot 0, after it
        { 300, 1.0f, 1 },    // slot 3: after slot 1's two copies
    });
    rig.wave->collectPoints();

    // Gathered: 1200 (slot 1, twice), 1200 (slot 3), 3600 (slot 0), 3600 (slot 2).
    struct Entry { int x; float y; };
    const Entry expected[] = {
        { 1200 - P, 1.0f }, { 3600 - P, -1.0f }, { 3600 - P, 0.0f },     // the last three, a cycle early
        { 1200, -0.5f }, { 1200, -0.5f }, { 1200, 1.0f }, { 3600, -1.0f }, { 3600, 0.0f },
        { 1200 + P, -0.5f }, { 1200 + P, -0.5f }, { 1200 + P, 1.0f },    // the first three, a cycle late
    };

    ASSERT_EQ (rig.wave->getEvaluation().getPointCount(), 11);

    for (int i = 0; i < 11; ++i)
    {
        EXPECT_EQ (rig.wave->getEvaluation().getPointPosition (i), expected[i].x) << "entry " << i;
        EXPECT_EQ (rig.wave->getEvaluation().getPointLevel (i), expected[i].y) << "entry " << i;
    }
}

TEST (WaveShape, PeriodicExtensionOfEachCase)
{
    struct Case
    {
        const char* name;
        std::vector<PointSpec> points;
        std::vector<int> positions;
        std::vector<float> levels;
    };

    const Case cases[] = {
        { "no point", {}, { 0, 0, 0, P, P, P }, { 0, 0, 0, 0, 0, 0 } },
        { "one point", { { 50, 1.0f, 1 } }, { 0, 0, 0, P, P, P }, { 1, 1, 1, 1, 1, 1 } },
        { "two positions",
          { { 100, 0.0f, 1 }, { 200, 1.0f, 1 } },
          { 800 - 2 * P, 400 - P, 800 - P, 400, 800, 400 + P, 800 + P, 400 + 2 * P },
          { 1, -1, 1, -1, 1, -1, 1, -1 } },
        { "three positions",
          { { 30, 0.0f, 1 }, { 10, 0.5f, 1 }, { 20, 1.0f, 1 } },
          { 40 - P, 80 - P, 120 - P, 40, 80, 120, 40 + P, 80 + P, 120 + P },
          { 0, 1, -1, 0, 1, -1, 0, 1, -1 } },
        { "four control points at one position",
          { { 7, 0.0f, 2 }, { 7, 1.0f, 2 } },
          { 28 - P, 28 - P, 28 - P, 28, 28, 28, 28, 28 + P, 28 + P, 28 + P },
          { -1, 1, 1, -1, -1, 1, 1, -1, -1, 1 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        WaveRig rig;
        rig.setPoints (c.points);
        rig.wave->collectPoints();

        ASSERT_EQ (rig.wave->getEvaluation().getPointCount(), (int) c.positions.size());

        for (int i = 0; i < rig.wave->getEvaluation().getPointCount(); ++i)
        {
            EXPECT_EQ (rig.wave->getEvaluation().getPointPosition (i), c.positions[(size_t) i]) << "entry " << i;
            EXPECT_EQ (rig.wave->getEvaluation().getPointLevel (i), c.levels[(size_t) i]) << "entry " << i;
        }
    }
}

TEST (WaveShape, FortyTypeThreePointsAtOnePositionFillTheLargestSequence)
{
    WaveRig rig;
    rig.clearPoints();

    for (int slot = 0; slot < kNumWavePoints; ++slot)
        rig.setPoint (slot, { 8191, (float) slot / 39.0f, 3 });

    rig.render();

    EXPECT_EQ (rig.wave->getEvaluation().getPointCount(), 126);

    for (int i = 0; i < kRenderedLength; ++i)
        ASSERT_TRUE (rig.rendered()[i] >= -1.0f && rig.rendered()[i] <= 1.0f) << i;
}

} // namespace tl::test
