/*
 * Checks how the oscillator turns speed type, loop length, tempo, sample rate, speed and note into
 * a rate, a table level and a phase. Wave 0 is filled with read codes, so each output sample
 * decodes back to the level and index that was read. The fixture renders the loop in blocks,
 * moving the shared math on after each block. The tests cover the cycle length of each loop
 * length, beat-synced phase over an hour, fixed and note rates, level choice for extreme rates,
 * and phase wrapping at very large transport times.
 */
#include "VoiceTestSupport.h"

#include "engine/voice/Osc.h"

#include <cmath>
#include <limits>
#include <vector>

namespace tl::test
{

namespace
{
    struct OscTest : EngineFixture
    {
        // The read codes let every test map an output sample back to the table level and index the
        // oscillator used for it.
        OscTest()  { fillWithReadCodes (ports.waves[0]); }

        /** Loops n samples in blocks of the given sizes (cycled), collecting the output. */
        std::vector<float> renderLooping (long total, std::initializer_list<int> blockSizes = { 512 })
        {
            std::vector<float> out;
            out.reserve ((size_t) total);
            // Block sizes are used in turn. Uneven sizes such as 500 and 333 make cycles end in
            // the middle of a block, so the phase must carry over correctly between blocks.
            auto size = blockSizes.begin();

            while ((long) out.size() < total)
            {
                // The last block is cut short so that exactly total samples are collected.
                const int n = (int) std::min<long> (*size, total - (long) out.size());
                osc.renderLoop (n);
                out.insert (out.end(), ports.oscOutput.data, ports.oscOutput.data + n);
                // The math moves on only after the block's output is copied, so the next block
                // starts at a later time. The synced modes take their phase from that time.
                math.advance (n);

                if (++size == blockSizes.end())
                    size = blockSizes.begin();
            }

            return out;
        }

        Osc osc { &root };
    };
}

//==============================================================================
struct CycleCase
{
    int loopLengthStep;
    double bpm;
    double sampleRate;
    // The expected number of samples in one cycle. For example, step 10 at 120 bpm and 44100 Hz is
    // 4 beats, or 2 s, which is 88200 samples.
    long cycleSamples;
};

class OscCycleLength : public OscTest, public ::testing::WithParamInterface<CycleCase> {};

TEST_P (OscCycleLength, OneCycleTakesLoopLengthAtTheTempo)
{
    const auto c = GetParam();
    math.setSampleRate (c.sampleRate);
    math.bpm = c.bpm;
    setLoopLengthStep (c.loopLengthStep);
    setSpeedType (SpeedType::BeatRetrig);

    // One extra sample is rendered so that index cycleSamples exists for quarter 4.
    const auto out = renderLooping (c.cycleSamples + 1, { 500, 333 });
    // All quarters are compared against the level of the first sample, since the rate is constant.
    const int level = decodeRead (out[0]).level;
    const int length = math.levelSegmentLength[level];

    // Each quarter of the cycle lands on its quarter of the table, and the cycle ends where it began.
    for (int quarter = 0; quarter <= 4; ++quarter)
    {
        const auto read = decodeRead (out[(size_t) (c.cycleSamples * quarter / 4)]);
        EXPECT_EQ (read.level, level);
        // Quarter 4 wraps to index 0, so the cycle ends where it began. A distance of 1 allows for
        // rounding.
        EXPECT_LE (circularDistance (read.index, (length / 4 * quarter) % length, length), 1) << "quarter " << quarter;
    }
}

INSTANTIATE_TEST_SUITE_P (LoopLengths, OscCycleLength, ::testing::Values (
    CycleCase { 10, 120.0, 44100.0, 88200 },        // one bar at 120 bpm
    CycleCase { 6, 120.0, 48000.0, 24000 },         // a quarter note
    CycleCase { 13, 147.0, 44100.0, 220500 },       // "3 Bars (12/4)" counts 392, not 384
    CycleCase { 0, 90.0, 96000.0, 2000 },           // 1/128 at 48 Hz: a higher table level
    CycleCase { 5, 100.0, 48000.0, 21600 },         // dotted eighth
    CycleCase { 17, 160.0, 44100.0, 2116800 }));    // 32 bars

TEST_F (OscTest, LoopLengthStepsGiveTheirLengths)
{
    // These lengths are in 1/32 beat: step 6 (32) is a quarter note and step 10 (128) is a 4-beat
    // bar. Step 13 is 392, not 384, so 3 bars come to 12.25 beats.
    const int expected[] = { 1, 2, 4, 8, 16, 24, 32, 48, 64, 96, 128, 192, 256, 392, 512, 1024, 2048, 4096 };

    for (int step = 0; step < 18; ++step)
    {
        setLoopLengthStep (step);
        EXPECT_EQ (osc.getLoopLength(), expected[step]) << "step " << step;
    }

    setLoopLengthStep (13);
    setSpeedType (SpeedType::BeatOneShot);
    // This agrees with rate = bpm / 60 × 32 / loopLength at 120 bpm: 2 × 32 / 392 = 8/49 =
    // 120/735.
    EXPECT_DOUBLE_EQ (osc.computeRate(), 120.0 / 735.0);
}

//==============================================================================
TEST_F (OscTest, BeatSyncedTakesItsPhaseFromTheHostAndIgnoresNotes)
{
    setSpeedType (SpeedType::BeatSynced);
    setLoopLengthStep (10);
    math.ppqPosition = 2.0;

    // At 120 bpm, a 128-unit loop lasts 4 beats. The rate is therefore 0.5 Hz, and ppq 2.0 is
    // halfway through the cycle.
    EXPECT_DOUBLE_EQ (osc.computeRate(), 0.5);
    EXPECT_DOUBLE_EQ (osc.getPhase(), 0.5);

    // The start phase 0 passed here must be ignored: the read still lands at the host's halfway
    // point.
    osc.noteOn (60, 100, 0.0);
    osc.renderLoop (16);
    EXPECT_EQ (decodeRead (ports.oscOutput.data[0]).index, 262144 / 2);
}

TEST_F (OscTest, BeatSyncedFollowsTheHostForAnHourWithoutDrift)
{
    setSpeedType (SpeedType::BeatSynced);
    setLoopLengthStep (6);      // 2 Hz at 120 bpm: 7200 cycles in the hour
    // Uneven block sizes, including a single sample, test whether error builds up across block
    // boundaries.
    const int blockSizes[] = { 127, 511, 333, 1, 64, 500, 97 };
    const int length = math.levelSegmentLength[0];
    const long hour = 44100L * 3600;
    long position = 0;
    int worst = 0;

    for (size_t b = 0; position < hour; ++b)
    {
        const int n = blockSizes[b % std::size (blockSizes)];
        osc.renderLoop (n);

        // The exact position in cycles, from the sample count alone.
        const auto cycles = [] (long samples) { return (long double) samples * 120.0L / (44100.0L * 60.0L); };
        const auto first = cycles (position) - std::floor (cycles (position));
        const auto last = cycles (position + n - 1) - std::floor (cycles (position + n - 1));

        // Both the first and last samples of each block are compared with the ideal index. The
        // worst circular error is kept.
        worst = std::max (worst, circularDistance (decodeRead (ports.oscOutput.data[0]).index, expectedIndex ((double) first, length), length));
        worst = std::max (worst, circularDistance (decodeRead (ports.oscOutput.data[n - 1]).index, expectedIndex ((double) last, length), length));

        math.advance (n);
        position += n;
    }

    // Over 158,760,000 samples, no read may be more than one index away from the ideal.
    EXPECT_LE (worst, 1);
}

//==============================================================================
struct FixedCase
{
    float speed;
    float rateHz;
    int level;
};

class OscFixedRate : public OscTest, public ::testing::WithParamInterface<FixedCase> {};

TEST_P (OscFixedRate, SpeedSetsTheRateAndTheTableLevel)
{
    const auto c = GetParam();
    setSpeedType (SpeedType::FixedRetrig);
    setSpeed (c.speed);

    // The cases fit rate = 0.02 × 2^(18 × speed). Exact equality shows the value comes back as the
    // widened float.
    EXPECT_EQ (osc.computeRate(), (double) c.rateHz);
    osc.renderLoop (4);
    EXPECT_EQ (decodeRead (ports.oscOutput.data[0]).level, c.level);
}

INSTANTIATE_TEST_SUITE_P (Speeds, OscFixedRate, ::testing::Values (
    FixedCase { 0.0f, 0.02f, 0 },
    FixedCase { 0.5f, 10.24f, 0 },      // log2 (10.24 / 5.383) is below 1
    FixedCase { 1.0f, 5242.88f, 9 }));

struct NoteCase
{
    int note;
    double rateHz;
    int level;
};

class OscNoteRate : public OscTest, public ::testing::WithParamInterface<NoteCase> {};

TEST_P (OscNoteRate, NoteTypePlaysThePitchOfTheNote)
{
    const auto c = GetParam();
    setSpeedType (SpeedType::Note);
    osc.noteOn (c.note, 100, 0.0);

    // The cases follow 440 × 2^((note − 69) / 12). Notes above 127 are held at 127.
    EXPECT_NEAR (osc.computeRate(), c.rateHz, c.rateHz * 1.0e-6);
    osc.renderLoop (4);
    EXPECT_EQ (decodeRead (ports.oscOutput.data[0]).level, c.level);
}

INSTANTIATE_TEST_SUITE_P (Notes, OscNoteRate, ::testing::Values (
    NoteCase { 69, 440.0, 6 },
    NoteCase { 0, 8.1758, 0 },
    NoteCase { 127, 12543.85, 10 },     // the highest level read
    NoteCase { 200, 12543.85, 10 }));   // out of range: the highest note

TEST_F (OscTest, NoteTypeAt440HzCompletesItsCyclesInOneSecond)
{
    setSpeedType (SpeedType::Note);
    osc.noteOn (69, 100, 0.0);
    const auto out = renderLooping (44101);
    const int length = math.levelSegmentLength[6];

    // 44100 samples at 440 Hz are exactly 440 cycles, so the read returns to index 0.
    EXPECT_EQ (decodeRead (out[44100]).index, 0);   // 440 whole cycles
    EXPECT_LE (circularDistance (decodeRead (out[50]).index, expectedIndex (50.0 * 440.0 / 44100.0, length), length), 1);
}

//==============================================================================
struct LevelCase
{
    double rateHz;
    int level;
};

class OscTableLevel : public ::testing::TestWithParam<LevelCase> {};

TEST_P (OscTableLevel, RateChoosesALevelFrom0To10)
{
    EXPECT_EQ (Osc::tableLevelFor (GetParam().rateHz), GetParam().level);
}

// The cases fit floor (log2 (rate / 5.38330078125)) clamped to 0..10. 5.38330078125 is 44100 /
// 8192, so 44100 Hz gives 13, clamped to 10. Negative infinity, NaN and negative rates give 0;
// positive infinity gives 10.
INSTANTIATE_TEST_SUITE_P (Rates, OscTableLevel, ::testing::Values (
    LevelCase { 0.0, 0 },
    LevelCase { 5.383, 0 },
    LevelCase { 5.38330078125, 0 },
    LevelCase { 2 * 5.38330078125, 1 },
    LevelCase { 44100.0, 10 },
    LevelCase { 1.0e30, 10 },
    LevelCase { -3.0, 0 },
    LevelCase { std::numeric_limits<double>::infinity(), 10 },
    LevelCase { -std::numeric_limits<double>::infinity(), 0 },
    LevelCase { std::numeric_limits<double>::quiet_NaN(), 0 }));

//==============================================================================
// Fixed Synced takes rate x seconds: after long playback that number no longer fits an integer.
class OscFixedSyncedLongPlay : public OscTest, public ::testing::WithParamInterface<double> {};

TEST_P (OscFixedSyncedLongPlay, PhaseIsWrappedBeforeTheTableRead)
{
    const double seconds = GetParam();
    setSpeedType (SpeedType::FixedSynced);
    setSpeed (1.0f);
    math.timeInSeconds = seconds;

    // The float rate is widened, as in computeRate. At 3e15 s the cycle count is past 2^63; at
    // 1e306 s it overflows to infinity.
    const double cycles = (double) 5242.88f * seconds;
    // When the cycle count is not finite, the expected phase is 0.
    const double expected = std::isfinite (cycles) ? cycles - std::floor (cycles) : 0.0;

    osc.renderLoop (8);
    const auto read = decodeRead (ports.oscOutput.data[0]);
    const int length = math.levelSegmentLength[9];

    EXPECT_EQ (read.level, 9);
    EXPECT_EQ (read.index, expectedIndex (expected, length));

    // The phase is read after computeRate, as in the beat-synced test. It must lie in [0, 1) even
    // at these times.
    osc.computeRate();
    EXPECT_GE (osc.getPhase(), 0.0);
    EXPECT_LT (osc.getPhase(), 1.0);
}

INSTANTIATE_TEST_SUITE_P (Seconds, OscFixedSyncedLongPlay, ::testing::Values (12.345, 1.0e9, 3.0e15, 1.0e306));

} // namespace tl::test
