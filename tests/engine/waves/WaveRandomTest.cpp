// Random point sets, duplicates and extremes included, and cells written around the registry:
// every render ends, writes every sample, equals the plain step-by-step evaluation, and stays
// finite and within range.
#include "tests/engine/waves/WaveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace tl::test
{
namespace
{
    constexpr float sentinel = 7.0f;

    // The waveform stays within its control levels, -1..1, up to the rounding of float arithmetic.
    constexpr float levelLimit = 1.000001f;

    void expectWithin (const float* data, int count, float limit, const char* what)
    {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE (std::isfinite (data[i]) && std::abs (data[i]) <= limit) << what << " " << i << ": " << data[i];
    }

    /** Evaluates the points after filling the waveform with a value no evaluation writes. */
    void evaluateAndCheck (WaveRig& rig)
    {
        float* rendered = rig.root.getPorts()->rendered.data;
        std::fill (rendered, rendered + kRenderedLength, sentinel);
        rig.wave->collectPoints();
        rig.wave->renderSpline();

        ASSERT_LE (rig.wave->getEvaluation().getPointCount(), 126);
        expectWithin (rendered, kRenderedLength, levelLimit, "rendered");

        // The same floats as the plain step-by-step evaluation, which writes every sample itself.
        std::vector<float> expected (kRenderedLength, -sentinel);
        ASSERT_EQ (referenceWaveform (*rig.wave, expected.data()), kRenderedLength);
        ASSERT_EQ (std::memcmp (expected.data(), rendered, sizeof (float) * kRenderedLength), 0);
    }

    /** Both halves of a render, then every table. */
    void renderAndCheck (WaveRig& rig)
    {
        ASSERT_NO_FATAL_FAILURE (evaluateAndCheck (rig));
        rig.render();

        expectWithin (rig.levels(), kLevelsLength, levelLimit, "levels");
        expectWithin (rig.segments(), kSegmentsLength, 1.25f, "segments");

        const auto table = rig.publicTable();
        expectWithin (table.data(), (int) table.size(), levelLimit, "public table");
    }

    struct PointSetGenerator
    {
        std::mt19937 random { 20240613 };

        int pick (int count) { return std::uniform_int_distribution<int> (0, count - 1) (random); }
        float unit()         { return std::uniform_real_distribution<float> (0.0f, 1.0f) (random); }

        int position (int shared)
        {
            const int edges[] = { 0, 1, 8190, 8191, 4096 };

            switch (pick (4))
            {
                case 0:  return edges[pick (5)];
                case 1:  return shared;
                default: return pick (8192);
            }
        }

        float level()
        {
            const float extremes[] = { 0.0f, 1.0f, 0.5f, std::numeric_limits<float>::min() };
            return pick (3) == 0 ? extremes[pick (4)] : unit();
        }

        std::vector<PointSpec> next()
        {
            const int style = pick (4);
            const int count = style == 0 ? kNumWavePoints : pick (kNumWavePoints + 1);
            const int shared = pick (8192);
            std::vector<PointSpec> points;

            for (int i = 0; i < count; ++i)
            {
                if (style == 1)         // everything at one position
                    points.push_back ({ shared, level(), pick (4) });
                else if (style == 2)    // runs of type-3 points
                    points.push_back ({ position (shared), level(), pick (5) == 0 ? 1 : 3 });
                else
                    points.push_back ({ position (shared), level(), pick (4) });
            }

            return points;
        }
    };
}

TEST (WaveRandom, AnyPointSetRendersCompletelyWithinRange)
{
    WaveRig rig;
    PointSetGenerator generator;

    for (int round = 0; round < 300; ++round)
    {
        const auto points = generator.next();
        SCOPED_TRACE (testing::Message() << "round " << round << ", " << points.size() << " points");
        rig.setPoints (points);

        // The tables follow from the waveform alone: building them for some of the sets is enough.
        if (round % 10 == 0)
            ASSERT_NO_FATAL_FAILURE (renderAndCheck (rig));
        else
            ASSERT_NO_FATAL_FAILURE (evaluateAndCheck (rig));
    }
}

TEST (WaveRandom, CellsWrittenAroundTheRegistryAreReadSafely)
{
    const float wild[] = { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity(), -5.0f, 7.0f, 3.0e38f, -3.0e38f };
    WaveRig rig;

    for (float value : wild)
    {
        SCOPED_TRACE (value);
        rig.setPoints ({ { 100, 0.5f, 1 }, { 3000, 0.2f, 3 }, { 6000, 0.9f, 2 } });

        // One wild component in each of the first three points, all three in the fourth.
        for (int c = 0; c < kNumWavePointComponents; ++c)
            getWavePointComponentPort (rig.wave->getWavePorts().points[c], c).setCell (value);

        auto& extra = rig.wave->getWavePorts().points[3];
        extra.x.setCell (value);
        extra.y.setCell (value);
        extra.type.setCell (value);

        ASSERT_NO_FATAL_FAILURE (renderAndCheck (rig));
    }
}

} // namespace tl::test
