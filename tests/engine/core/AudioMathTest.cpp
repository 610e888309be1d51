/*
 * Checks AudioMath, which holds the note frequency table, the sizes and offsets of a pyramid of
 * table levels, the sample-rate fields and the transport state read from a host play head. It also
 * checks that AudioNode children share their root's objects. The transport tests call readPlayHead
 * with a test play head and then advance by a sample count, so each expected position follows from
 * tempo, rate and sample count.
 */
#include "engine/node/AudioMath.h"
#include "engine/node/AudioNode.h"
#include "tests/support/TestPlayHead.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tl
{

TEST (AudioMathTest, NoteFrequenciesFollowTheRepeatedMultiplication)
{
    AudioMath math;
    // Values are compared exactly, so any change in how the table is computed shows up as rounding
    // differences, above all at the far ends, notes 0 and 127.
    EXPECT_EQ (math.noteFrequency[69], 440.0f);
    EXPECT_EQ (math.noteFrequency[60], 261.6255798339844f);
    EXPECT_EQ (math.noteFrequency[0], 8.175799369812012f);
    EXPECT_EQ (math.noteFrequency[127], 12543.853515625f);
}

TEST (AudioMathTest, LevelTablesDescribeTheTablePyramid)
{
    AudioMath math;
    const int lengths[] = { 8192, 4096, 2048, 1024, 512, 256, 128, 64, 32, 16, 8, 4 };
    // Lengths halve from 8192 down to 4, and each offset is the sum of all the longer levels
    // before it.
    const int offsets[] = { 0, 8192, 12288, 14336, 15360, 15872, 16128, 16256, 16320, 16352, 16368, 16376 };

    for (int k = 0; k < kNumTableLevels; ++k)
    {
        EXPECT_EQ (math.levelLength[k], lengths[k]);
        EXPECT_EQ (math.levelOffset[k], offsets[k]);
        // The segment tables are 32 times the plain ones, in both length and offset.
        EXPECT_EQ (math.levelSegmentLength[k], 32 * lengths[k]);
        EXPECT_EQ (math.levelSegmentOffset[k], 32 * offsets[k]);
    }

    // The twelve levels together take 16380 entries.
    EXPECT_EQ (math.levelOffset[11] + math.levelLength[11], 16380);
}

TEST (AudioMathTest, ConstantsOfTheModule)
{
    EXPECT_EQ (invLn2, 1.4426950216293335f);
    EXPECT_DOUBLE_EQ (smootherOctaveScale, 5.891751034759535);
}

TEST (AudioMathTest, SampleRateChangesOnlyTheRateFields)
{
    AudioMath math;
    EXPECT_EQ (math.sampleRate.load(), 44100.0);

    math.setSampleRate (96000.0);
    EXPECT_EQ (math.sampleRate.load(), 96000.0);
    EXPECT_EQ (math.sampleRateFloat.load(), 96000.0f);
    // 157.0796... is 2π × 25, so the step is the angle per sample of a 25 Hz cycle. The frequency
    // table does not depend on the rate.
    EXPECT_EQ (math.angularStep25Hz.load(), 157.07963267948966 / 96000.0);
    EXPECT_EQ (math.noteFrequency[69], 440.0f);
}

TEST (AudioMathTest, RatesThatAreNotPositiveAndFiniteAreIgnored)
{
    AudioMath math;
    math.setSampleRate (48000.0);

    // Zero, negative, NaN and infinite rates all leave the previous rate of 48000 in place.
    for (double bad : { 0.0, -44100.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity() })
    {
        math.setSampleRate (bad);
        EXPECT_EQ (math.sampleRate.load(), 48000.0) << bad;
    }
}

TEST (AudioMathTest, WithoutPlayHeadTempoIs120AndPositionsStay)
{
    AudioMath math;
    math.bpm = 90.0;
    math.ppqPosition = 3.0;
    // A null play head resets the tempo to 120 but keeps the position already reached.
    math.readPlayHead (nullptr);

    EXPECT_EQ (math.bpm, 120.0);
    EXPECT_EQ (math.ppqPosition, 3.0);
}

TEST (AudioMathTest, PlayingHostSetsPositionsClampedToZero)
{
    AudioMath math;
    test::TestPlayHead head;
    head.playing = true;
    head.ppq = -0.5;
    head.seconds = 2.0;
    math.readPlayHead (&head);

    EXPECT_EQ (math.ppqPosition, 0.0);
    EXPECT_EQ (math.timeInSeconds, 2.0);

    // A NaN position from the host also clamps to zero, replacing the earlier 5.
    head.ppq = std::numeric_limits<double>::quiet_NaN();
    math.ppqPosition = 5.0;
    math.readPlayHead (&head);
    EXPECT_EQ (math.ppqPosition, 0.0);
}

TEST (AudioMathTest, StoppedHostKeepsTheTransportRunning)
{
    AudioMath math;
    math.setSampleRate (48000.0);
    test::TestPlayHead head;
    head.bpm = 90.0;
    head.playing = false;
    head.ppq = 100.0;

    math.readPlayHead (&head);
    math.advance (512);

    EXPECT_EQ (math.bpm, 90.0);
    // While the host is stopped, its ppq of 100 is not taken. 512 samples at 48000 Hz are 0.010667
    // s, and at 90 bpm that is 0.016 beats from 0.
    EXPECT_DOUBLE_EQ (math.ppqPosition, 0.016);
    EXPECT_DOUBLE_EQ (math.timeInSeconds, 512.0 / 48000.0);
}

struct TempoCase
{
    std::optional<double> hostBpm;
    double expected;
};

class TempoTest : public ::testing::TestWithParam<TempoCase> {};

TEST_P (TempoTest, TempoFromTheHost)
{
    AudioMath math;
    test::TestPlayHead head;
    head.bpm = GetParam().hostBpm;
    math.readPlayHead (&head);
    EXPECT_EQ (math.bpm, GetParam().expected);
}

// Of these host tempos, only zero among the non-positive or non-finite values passes through. A
// missing, negative, NaN or infinite tempo falls back to 120.
INSTANTIATE_TEST_SUITE_P (Tempos, TempoTest, ::testing::Values (
    TempoCase { 140.0, 140.0 },
    TempoCase { std::nullopt, 120.0 },
    TempoCase { 0.0, 0.0 },     // tempo 0 stops the transport; nothing fails
    TempoCase { -10.0, 120.0 },
    TempoCase { std::numeric_limits<double>::quiet_NaN(), 120.0 },
    TempoCase { std::numeric_limits<double>::infinity(), 120.0 }));

TEST (AudioMathTest, ZeroTempoStopsThePosition)
{
    AudioMath math;
    test::TestPlayHead head;
    head.bpm = 0.0;
    math.readPlayHead (&head);
    // With a tempo of 0, advancing 512 samples moves the position by 0 beats.
    math.advance (512);
    EXPECT_EQ (math.ppqPosition, 0.0);
}

TEST (AudioNodeTest, ChildSharesTheRootsObjectsAndLeavesThemAlive)
{
    AudioNode root (nullptr);
    // The child takes the root as its parent and reuses the root's ports, math and dispatcher
    // rather than making its own.
    auto child = std::make_unique<AudioNode> (&root);

    EXPECT_EQ (child->getPorts(), root.getPorts());
    EXPECT_EQ (child->getMath(), root.getMath());
    EXPECT_EQ (child->getDispatcher(), root.getDispatcher());
    EXPECT_EQ (child->getParentNode(), &root);

    child.reset();
    // Destroying the child must not free the shared objects, which the root still uses.
    root.getMath()->advance (1);   // still alive
    EXPECT_NE (root.getPorts(), nullptr);
}

} // namespace tl
