// The trace's collection, which works out columns once per run of samples and takes minima and
// maxima four samples at a time, against the plain sample-by-sample collection it replaces.
#include "engine/node/AudioMath.h"
#include "engine/scope/OscilloscopeData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

using namespace tl;

namespace
{

/** The collection written out sample by sample, kept as simple as possible. */
struct ReferenceTrace
{
    // Starts with no open column (-1) and every band at zero, as a fresh trace reads.
    explicit ReferenceTrace (int n) : columns (n), minimum ((size_t) n, 0.0f), maximum ((size_t) n, 0.0f) {}

    void add (const float* samples, int count, float phase, float rate, double sampleRate)
    {
        // Columns per sample, rate × columns ÷ sample rate: 67.12 Hz with 657 columns at 44100 Hz
        // gives about 1.0. A rate that is zero, negative or NaN gives 0, so the run stays in one
        // column.
        const double d = rate > 0.0f ? 1.0 / ((double) ((1.0f / rate) / (float) columns) * sampleRate) : 0.0;
        double p = (double) ((float) columns * phase);

        for (int i = 0; i < count; ++i)
        {
            const float x = samples[i];
            const int c = (int) p;

            if (c == column)
            {
                if (x < lowest) lowest = x;
                if (x > highest) highest = x;
            }
            else
            {
                // A finished band is stored on entering a new column. At d ≤ 1 it goes only into
                // that column, so each column shows the previous column's samples. At d > 1 it
                // goes into every column from the one after the last through c, so jumping from 0
                // to 2 fills 1 and 2.
                for (int k = d > 1.0 ? column + 1 : c; k <= c; ++k)
                {
                    minimum[(size_t) k] = lowest;
                    maximum[(size_t) k] = highest;
                }

                column = c;
                // NaN fails x == x, so a column opened by a NaN starts its band at 0; inside a
                // column a NaN fails both comparisons and is left out.
                lowest = highest = (x == x ? x : 0.0f);
            }

            p += d;

            // Wrapping sets column to -1, so the next sample opens a new band even in the same
            // column number; with one column every wrap restarts it.
            if ((int) p >= columns)
            {
                column = -1;
                p -= columns;
            }
        }
    }

    int columns;
    std::vector<float> minimum, maximum;
    int column = -1;
    float lowest = 0.0f, highest = 0.0f;
};

struct Case
{
    int columns;
    double columnsPerSample;   // d
    int runLength;             // samples per call
};

class CollectionMatchesReference : public ::testing::TestWithParam<Case> {};

TEST_P (CollectionMatchesReference, OnNoiseWithNaNsAndSpikes)
{
    const auto c = GetParam();
    AudioNode root { nullptr };
    ContinuousPort zoom;
    OscilloscopeData data { &root, &zoom };
    data.setColumnsPerCycle (c.columns);
    data.applyColumnsPerCycleRequest();
    ReferenceTrace reference (c.columns);

    std::mt19937 random ((unsigned) (c.columns * 7 + c.runLength));
    std::uniform_real_distribution<float> noise (-1.0f, 1.0f);
    // Inverse of the reference's d: 0.37 columns per sample with 513 columns is about 31.8 Hz.
    const float rate = (float) (c.columnsPerSample * 44100.0 / c.columns);
    double cycles = 0.13;
    std::vector<float> samples ((size_t) c.runLength);

    for (int call = 0; call < 40; ++call)
    {
        for (auto& s : samples)
            s = noise (random);

        // The NaN and the ±5 spike move from call to call; where their positions coincide the
        // spike replaces the NaN.
        samples[(size_t) (call % c.runLength)] = std::numeric_limits<float>::quiet_NaN();
        samples[(size_t) ((call * 31) % c.runLength)] = call % 2 == 0 ? 5.0f : -5.0f;

        const auto phase = (float) (cycles - std::floor (cycles));
        data.setPhaseAndRate (phase, rate);
        data.addSamples (samples.data(), c.runLength);
        reference.add (samples.data(), c.runLength, phase, rate, 44100.0);
        // Advances by runLength × d ÷ columns: 512 samples at 0.37 with 513 columns adds about
        // 0.369 cycles.
        cycles += c.runLength * (double) rate / 44100.0;
    }

    OscilloscopeData::Trace trace;
    ASSERT_TRUE (data.readTrace (trace));

    for (int k = 0; k < c.columns; ++k)
    {
        ASSERT_EQ (trace.minimum[k], reference.minimum[(size_t) k]) << "column " << k;
        ASSERT_EQ (trace.maximum[k], reference.maximum[(size_t) k]) << "column " << k;
    }
}

INSTANTIATE_TEST_SUITE_P (Rates, CollectionMatchesReference, ::testing::Values (
    Case { 513, 513.0 / 88200.0, 512 },    // one bar at 120 bpm: long runs on each column
    Case { 513, 0.37, 512 },
    Case { 657, 1.0, 300 },
    Case { 657, 2.7, 512 },                // skipped columns filled
    Case { 100, 0.05, 1500 },              // runs longer than a sub-block
    Case { 7, 3.3, 64 },                   // several wraps in one run
    Case { 1, 0.2, 77 }));                 // one column: every wrap restarts it

/** The runs of one prepare worked out sample by sample, with the position it ends on. */
struct ReferenceRuns
{
    // A run starts at the first sample, after a wrap (marked restart) or on a change of column.
    ReferenceRuns (double p, double d, int columns, int count)
    {
        bool wrapped = false;

        for (int i = 0; i < count; ++i)
        {
            const int c = (int) p;

            if (runs.empty() || wrapped || c != runs.back().column)
                runs.push_back ({ c, i, wrapped });

            wrapped = false;
            p += d;

            if (p >= columns)
            {
                wrapped = true;
                p -= columns;

                // When d exceeds a whole cycle one subtraction is not enough: 7 columns and p 20
                // gives 13, then fmod gives 6.
                if (p >= columns)
                    p = std::fmod (p, (double) columns);
            }
        }

        end = p;
        wrapsAtEnd = wrapped;
    }

    std::vector<ColumnRuns::Run> runs;
    double end = 0.0;
    bool wrapsAtEnd = false;
};

TEST (ColumnRuns, PrepareMatchesSampleBySampleAccumulation)
{
    std::mt19937_64 random (5);
    std::uniform_real_distribution<double> unit (0.0, 1.0);
    std::uniform_int_distribution<int> columnCount (1, 657);
    ColumnRuns runs;

    for (int trial = 0; trial < 3000; ++trial)
    {
        const int columns = columnCount (random);
        const int count = trial % 7 == 0 ? 1 + trial % 512 : 512;
        const double start = unit (random) * columns;

        // Slow and fast rates, whole fractions of a column, and steps halfway between doubles.
        double d = std::ldexp (unit (random), -(trial % 24));

        // Trials 2 mod 5 use half-integer multiples of 2^-60 scaled by the binary exponent of
        // start. These steps run from well below to about sixteen times the spacing of doubles
        // near start, so each p += d rounds.
        if (trial % 5 == 1)
            d = 1.0 / (double) (1 + trial % 300);
        else if (trial % 5 == 2)
            d = std::ldexp (std::floor (unit (random) * 4096.0) + 0.5, -60 + (int) std::ilogb (start + 1.0));

        SCOPED_TRACE (testing::Message() << "start " << start << ", d " << d << ", columns " << columns);
        runs.prepare (start, d, columns, count);
        const ReferenceRuns reference (start, d, columns, count);

        ASSERT_EQ (runs.getNumRuns(), (int) reference.runs.size());

        for (int k = 0; k < runs.getNumRuns(); ++k)
        {
            ASSERT_EQ (runs.getRun (k).column, reference.runs[(size_t) k].column) << k;
            ASSERT_EQ (runs.getRun (k).start, reference.runs[(size_t) k].start) << k;
            ASSERT_EQ (runs.getRun (k).restart, reference.runs[(size_t) k].restart) << k;
        }

        // Bit-for-bit equality: prepare must reproduce the rounding of the reference's repeated
        // additions.
        ASSERT_EQ (runs.getEndPosition(), reference.end);
        ASSERT_EQ (runs.wrapsAtEnd(), reference.wrapsAtEnd);
    }
}

} // namespace
