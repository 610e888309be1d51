#include "engine/node/AudioMath.h"
#include "engine/scope/OscilloscopeData.h"
#include "tests/support/AllocationGuard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace tl;

namespace
{

class ScopeData : public ::testing::Test
{
protected:
    AudioNode root { nullptr };     // 44100 Hz
    ContinuousPort zoom;
    OscilloscopeData data { &root, &zoom };

    /** Sets N through the request path and applies it as the audio thread's next run would. */
    void useColumns (int n)
    {
        data.setColumnsPerCycle (n);
        data.applyColumnsPerCycleRequest();
        ASSERT_EQ (data.getColumnsPerCycle(), n);
    }

    /** A rate that moves d columns per sample at 44100 Hz with N columns. */
    static float rateFor (double d, int n) { return (float) (d * 44100.0 / n); }

    OscilloscopeData::Trace read()
    {
        OscilloscopeData::Trace trace;
        EXPECT_TRUE (data.readTrace (trace));
        return trace;
    }

    /** Columns [first, last] of the trace as (minimum, maximum) pairs. */
    static std::vector<std::pair<float, float>> bands (const OscilloscopeData::Trace& t, int first, int last)
    {
        std::vector<std::pair<float, float>> out;

        for (int i = first; i <= last; ++i)
            out.emplace_back (t.minimum[i], t.maximum[i]);

        return out;
    }

    using Bands = std::vector<std::pair<float, float>>;
};

} // namespace

TEST_F (ScopeData, StartsEmptyWith513ColumnsPerCycle)
{
    const auto trace = read();
    EXPECT_EQ (trace.columnsPerCycle, 513);

    for (int i = 0; i < OscilloscopeData::maxColumns; ++i)
        ASSERT_TRUE (trace.minimum[i] == 0.0f && trace.maximum[i] == 0.0f);
}

TEST_F (ScopeData, ASlowRateGivesEachColumnTheBandOfThePreviousColumnsSamples)
{
    // Half a column per sample, starting a quarter into column 0: two samples per column.
    useColumns (441);
    data.setPhaseAndRate (0.25f / 441.0f, rateFor (0.5, 441));
    const float samples[] = { 3.0f, -1.0f, 4.0f, -1.5f, 5.0f, -9.0f, 2.0f, 6.0f };
    data.addSamples (samples, 8);

    EXPECT_EQ (bands (read(), 0, 4), (Bands { { 0.0f, 0.0f }, { -1.0f, 3.0f }, { -1.5f, 4.0f }, { -9.0f, 5.0f }, { 0.0f, 0.0f } }));
}

TEST_F (ScopeData, AFastRateFillsTheColumnsItSkips)
{
    // 2.5 columns per sample from 0.25: samples land on columns 0, 2, 5, 7 and 10.
    useColumns (441);
    data.setPhaseAndRate (0.25f / 441.0f, rateFor (2.5, 441));
    const float samples[] = { 1.0f, -2.0f, 3.0f, -4.0f, 5.0f };
    data.addSamples (samples, 5);

    EXPECT_EQ (bands (read(), 0, 11), (Bands { { 0.0f, 0.0f },
                                               { 1.0f, 1.0f }, { 1.0f, 1.0f },
                                               { -2.0f, -2.0f }, { -2.0f, -2.0f }, { -2.0f, -2.0f },
                                               { 3.0f, 3.0f }, { 3.0f, 3.0f },
                                               { -4.0f, -4.0f }, { -4.0f, -4.0f }, { -4.0f, -4.0f },
                                               { 0.0f, 0.0f } }));
}

TEST_F (ScopeData, CollectionGoesOnFromColumnZeroPastTheEndOfTheCycle)
{
    // Ten columns, half a column per sample, starting at 9.25: two samples in column 9, then the
    // cycle ends and the same run continues in columns 0 and 1.
    useColumns (10);
    data.setPhaseAndRate (0.925f, rateFor (0.5, 10));
    const float samples[] = { 7.0f, -7.0f, 1.0f, 2.0f, 3.0f };
    data.addSamples (samples, 5);

    const auto trace = read();
    EXPECT_EQ (bands (trace, 0, 1), (Bands { { -7.0f, 7.0f }, { 1.0f, 2.0f } }));
    EXPECT_EQ (bands (trace, 9, 9), (Bands { { 0.0f, 0.0f } }));
}

TEST_F (ScopeData, EachRunStartsFromThePhaseLastSetAndTheColumnCarriesOver)
{
    // At rate 0 a run stays in one column; the band is stored only when another column starts.
    useColumns (10);
    const float first[] = { 0.5f, -0.25f };
    const float second[] = { 0.75f };

    data.setPhaseAndRate (0.55f, 0.0f);
    data.addSamples (first, 2);
    data.addSamples (second, 1);         // the same phase again: still column 5
    data.setPhaseAndRate (0.75f, 0.0f);
    data.addSamples (second, 1);         // column 7 receives column 5's band

    EXPECT_EQ (bands (read(), 5, 7), (Bands { { 0.0f, 0.0f }, { 0.0f, 0.0f }, { -0.25f, 0.75f } }));
}

TEST_F (ScopeData, ClearingEmptiesTheColumnsButKeepsTheBandBeingCollected)
{
    useColumns (10);
    const float samples[] = { 0.5f, -0.5f };

    data.setPhaseAndRate (0.15f, 0.0f);
    data.addSamples (samples, 2);
    data.clear();
    data.setPhaseAndRate (0.35f, 0.0f);
    data.addSamples (samples, 1);

    const auto trace = read();
    EXPECT_EQ (bands (trace, 1, 3), (Bands { { 0.0f, 0.0f }, { 0.0f, 0.0f }, { -0.5f, 0.5f } }));
}

TEST_F (ScopeData, ColumnCountRequestsAreClampedAndAppliedByTheNextRunWhichClears)
{
    const float samples[] = { 1.0f, 1.0f, 1.0f };
    data.setPhaseAndRate (0.5f, 0.0f);
    data.addSamples (samples, 3);
    data.setPhaseAndRate (0.9f, 0.0f);
    data.addSamples (samples, 1);
    ASSERT_EQ (read().maximum[461], 1.0f);

    data.setColumnsPerCycle (513);       // the same count: nothing happens
    data.addSamples (samples, 0);
    EXPECT_EQ (read().maximum[461], 1.0f);

    data.setColumnsPerCycle (300);
    EXPECT_EQ (data.getColumnsPerCycle(), 513) << "applied by the audio thread, not by the caller";
    data.addSamples (samples, 0);
    EXPECT_EQ (data.getColumnsPerCycle(), 300);
    EXPECT_EQ (read().maximum[461], 0.0f);

    for (const auto& [asked, used] : { std::pair { 5000, 657 }, { 0, 1 }, { -3, 1 }, { 657, 657 }, { 1, 1 } })
    {
        data.setColumnsPerCycle (asked);
        data.applyColumnsPerCycleRequest();
        EXPECT_EQ (data.getColumnsPerCycle(), used) << asked;
    }
}

TEST_F (ScopeData, ZoomFactorIsTwoToThirteenTimesZoomOver32)
{
    const std::pair<float, float> cases[] = {
        { 0.0f, 1.0f / 32.0f }, { 5.0f / 13.0f, 1.0f }, { 1.0f, 256.0f },
        { -0.5f, 1.0f / 32.0f }, { 1.5f, 256.0f }, { std::numeric_limits<float>::quiet_NaN(), 1.0f / 32.0f }
    };

    for (const auto& [value, factor] : cases)
    {
        zoom.setCell (value);
        EXPECT_FLOAT_EQ (data.getZoomFactor(), factor) << value;
    }
}

TEST_F (ScopeData, ColumnsStayInsideTheCycleWhateverTheRateAndPhase)
{
    // Every sample is 1, so a column ever holds only 0 (never written) or 1. Columns at and
    // beyond N must never be written.
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    const float rates[] = { 1.0e30f, 3.0e38f, inf, -inf, nan, -100.0f, 1.0e-40f, 12543.85f, 441000.0f, 22050.0f };
    const float phases[] = { 0.0f, 0.99999994f, 1.0f, nan, -0.5f, -1.0e-9f, 3.7f, inf };
    std::vector<float> ones (512, 1.0f);

    for (const double sampleRate : { 8000.0, 44100.0 })
    {
        root.getMath()->setSampleRate (sampleRate);

        for (const int n : { 1, 100, 657 })
        {
            useColumns (n);

            for (const float rate : rates)
            {
                for (const float phase : phases)
                {
                    data.setPhaseAndRate (phase, rate);
                    data.addSamples (ones.data(), (int) ones.size());
                }
            }

            const auto trace = read();

            for (int i = 0; i < OscilloscopeData::maxColumns; ++i)
            {
                const bool allowed = i < n ? (trace.maximum[i] == 0.0f || trace.maximum[i] == 1.0f)
                                           : trace.maximum[i] == 0.0f && trace.minimum[i] == 0.0f;
                ASSERT_TRUE (allowed) << "column " << i << " of " << n << " at " << sampleRate << " Hz";
            }
        }
    }
}

TEST_F (ScopeData, CollectingNeverAllocates)
{
    std::vector<float> samples (512, 0.25f);
    data.setColumnsPerCycle (200);

    test::ScopedAllocationCount allocations;
    data.setPhaseAndRate (0.3f, 4000.0f);
    data.addSamples (samples.data(), 512);
    data.clear();

    EXPECT_EQ (allocations.getCount(), 0);
}
