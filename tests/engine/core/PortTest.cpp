/*
 * Tests how ScalarPort maps steps to stored cells and values back to steps, what a fresh port
 * holds, and where block ports put their channels. Each cell is the step divided by the step
 * count, except the last step, which writes exactly 1.0. Reading multiplies the value by the step
 * count and clamps the result to the last step. The mono and stereo block-port checks pin the
 * pointer layout that audio code indexes into.
 */
#include "engine/ports/AllPorts.h"

#include <gtest/gtest.h>

namespace tl
{

// One write case: a port with steps steps is set to step, and its cell must then hold written.
struct StepCase
{
    int steps;
    int step;
    float written;   // the cell after setStep
};

class PortStepTest : public ::testing::TestWithParam<StepCase> {};

// setStep must store the expected cell, and getStep must give back the same step from that cell.
TEST_P (PortStepTest, WritesTheStepAndReadsItBack)
{
    const auto c = GetParam();
    ScalarPort port (c.steps);
    port.setStep (c.step);

    EXPECT_FLOAT_EQ (port.getCell(), c.written);
    EXPECT_EQ (port.getStep(), c.step);
}

// For 18 steps, step 16 stores 16/18, but step 17 stores 1.0 rather than 17/18, so a host value of
// 1.0 lands on the last step.
INSTANTIATE_TEST_SUITE_P (StepCounts, PortStepTest, ::testing::Values (
    StepCase { 5, 2, 0.4f },
    StepCase { 5, 4, 1.0f },            // the last step is 1.0, not 4/5
    StepCase { 18, 16, 16.0f / 18.0f },
    StepCase { 18, 17, 1.0f },
    StepCase { 8192, 4096, 0.5f },
    StepCase { 8192, 8191, 1.0f },
    StepCase { 10, 9, 1.0f },
    StepCase { 1, 0, 0.0f }));           // a single step reads and writes 0.0 everywhere

// One read case: a host value and a step count, with the step that valueToStep must choose.
struct ReadCase
{
    int steps;
    float value;
    int step;
};

class PortReadTest : public ::testing::TestWithParam<ReadCase> {};

// For 18 steps, 0.52 times 18 is 9.36, which reads as step 9. For 8192 steps, 1.0 gives 8192,
// which is clamped to 8191.
TEST_P (PortReadTest, ValueSelectsStep)
{
    const auto c = GetParam();
    EXPECT_EQ (ScalarPort::valueToStep (c.value, c.steps), c.step);
}

INSTANTIATE_TEST_SUITE_P (Values, PortReadTest, ::testing::Values (
    ReadCase { 18, 0.5f, 9 },
    ReadCase { 18, 0.52f, 9 },
    ReadCase { 10, 0.999f, 9 },
    ReadCase { 10, 0.95f, 9 },
    ReadCase { 10, 0.3f, 3 },           // 0.3 x 10 is below 3 in float; the addend lifts it
    ReadCase { 7, 3.0f / 7.0f, 3 },
    ReadCase { 8192, 1.0f, 8191 },
    ReadCase { 1, 0.7f, 0 },
    ReadCase { 1, 1.0f, 0 }));

// A port built with zero steps starts with value -1, an empty cell, index -1, no name and varying
// off.
TEST (PortTest, FreshPortHoldsItsInitialState)
{
    ScalarPort port (0);
    EXPECT_EQ (port.value.load(), -1.0f);
    EXPECT_EQ (port.getCell(), 0.0f);
    EXPECT_EQ (port.index, -1);
    EXPECT_TRUE (port.getName().isEmpty());
    EXPECT_FALSE (port.varying);
}

// A mono control block aliases channel 0 to its data and has no second channel. Stereo channels
// sit 512 floats apart in one run of memory.
TEST (PortTest, ChannelPointersFollowTheLayout)
{
    ControlBlockPort mono;
    StereoBlockPort stereo;

    EXPECT_EQ (mono.channel[0], mono.data);
    EXPECT_EQ (mono.channel[1], nullptr);
    EXPECT_EQ (stereo.channel[1], stereo.channel[0] + 512);
}

} // namespace tl
