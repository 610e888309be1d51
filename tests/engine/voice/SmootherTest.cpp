/*
 * Checks a parameter smoother that reads a target from a control port's first cell and rewrites
 * the block either as one constant value or as a per-sample ramp, flagged by the port's varying
 * bit. Each block sets the target, clears the flag and then calls process, so the flag afterwards
 * shows only the smoother's choice. The tests cover the jump after a reset, the ramp from zero
 * without one, the settling time at several sample rates, the idle threshold and a reset in
 * mid-ramp.
 */
#include "VoiceTestSupport.h"

#include "engine/voice/ParameterSmoother.h"

#include <cmath>
#include <vector>

namespace tl::test
{

namespace
{
    struct SmootherTest : EngineFixture
    {
        /** Writes the value into the first cell, as block processing does, and smooths one block. */
        void processBlock (float value, int n = 512)
        {
            port.setCell (value);
            port.varying = false;
            smoother.process (n);
        }

        /** The value readers see at sample i of the last block. */
        float valueAt (int i) const  { return port.varying ? port.data[i] : port.data[0]; }

        ControlBlockPort& port = ports.mix.buffer;
        ParameterSmoother smoother { &root, port, -0.25f };
    };
}

TEST_F (SmootherTest, FirstBlockAfterResetUsesTheValueAtOnce)
{
    smoother.reset();
    processBlock (0.7f);

    EXPECT_FALSE (port.varying);
    EXPECT_EQ (port.data[0], 0.7f);
}

TEST_F (SmootherTest, WithoutResetItRampsUpFromZero)
{
    processBlock (0.7f);

    EXPECT_TRUE (port.varying);
    EXPECT_LT (port.data[0], 0.001f);
    EXPECT_GT (port.data[511], port.data[0]);
}

class SmootherSettling : public SmootherTest, public ::testing::WithParamInterface<double> {};

// The three-stage response is within 1 % after about 117 ms and exactly the target after about 200 ms,
// at any sample rate.
TEST_P (SmootherSettling, StepFromOneToZeroSettlesOnTime)
{
    const double rate = GetParam();
    math.setSampleRate (rate);
    smoother.reset();
    processBlock (1.0f);

    std::vector<float> out;
    long settledAt = -1;

    // Stops at the first constant block, and settledAt is then the count of samples before it, so
    // the settling time is known only to a 512-sample boundary. 2000 blocks allow over five
    // seconds even at 192 kHz.
    for (long block = 0; settledAt < 0 && block < 2000; ++block)
    {
        processBlock (0.0f);

        if (! port.varying)
            settledAt = (long) out.size();

        for (int i = 0; i < 512; ++i)
            out.push_back (valueAt (i));
    }

    ASSERT_GT (settledAt, 0);

    for (size_t i = 1; i < out.size(); ++i)
        ASSERT_LE (out[i], out[i - 1]) << "sample " << i;

    size_t within1Percent = 0;

    while (out[within1Percent] > 0.01f)
        ++within1Percent;

    EXPECT_NEAR ((double) within1Percent / rate, 0.117, 0.003);
    // The tolerance grows by one block for that boundary: at 48000 Hz that is 512 / 48000 ≈ 10.7
    // ms on top of the 3 ms.
    EXPECT_NEAR ((double) settledAt / rate, 0.200, 0.003 + 512.0 / rate);
    EXPECT_EQ (out.back(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P (SampleRates, SmootherSettling, ::testing::Values (44100.0, 48000.0, 96000.0, 192000.0));

TEST_F (SmootherTest, ChangeBelowTheIdleThresholdTakesEffectAtOnce)
{
    smoother.reset();
    processBlock (0.5f);

    const float nudged = 0.5f + 0.00003f;   // below 2^-14
    processBlock (nudged);

    EXPECT_FALSE (port.varying);
    EXPECT_EQ (port.data[0], nudged);

    processBlock (0.5f + 0.0001f);          // above it
    EXPECT_TRUE (port.varying);
}

TEST_F (SmootherTest, ResetDuringARampSettlesOnTheNextBlock)
{
    smoother.reset();
    processBlock (0.0f);
    processBlock (1.0f);
    ASSERT_TRUE (port.varying);

    smoother.reset();
    processBlock (0.3f);

    EXPECT_FALSE (port.varying);
    EXPECT_EQ (port.data[0], 0.3f);
}

} // namespace tl::test
