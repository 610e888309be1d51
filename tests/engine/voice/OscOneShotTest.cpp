#include "VoiceTestSupport.h"

#include "engine/voice/TonePulsemold.h"
#include "engine/waves/Wave.h"

#include <cfenv>
#include <cmath>
#include <vector>

namespace tl::test
{

namespace
{
    /** The voice at 1 Hz in Beat 1-Shot: 60 bpm with a quarter-note loop. */
    struct OneShotTest : EngineFixture
    {
        OneShotTest()
        {
            math.bpm = 60.0;
            setLoopLengthStep (6);
            setSpeedType (SpeedType::BeatOneShot);
        }

        /** Renders sub-blocks of blockSize until total samples are out, recording where the pass ended. */
        std::vector<float> render (long total, int blockSize = 512)
        {
            std::vector<float> out;

            while ((long) out.size() < total)
            {
                const bool wasFinished = osc.isOneShotFinished();
                const int n = (int) std::min<long> (blockSize, total - (long) out.size());
                voice.render (n);

                if (! wasFinished && osc.isOneShotFinished())
                    passEndedInBlockStartingAt = (long) out.size();

                out.insert (out.end(), ports.oscOutput.data, ports.oscOutput.data + n);
            }

            return out;
        }

        TonePulsemold voice { &root };
        Osc& osc = voice.getOsc();
        long passEndedInBlockStartingAt = -1;
    };

    constexpr float passValue = 0.5f;
}

//==============================================================================
struct PassCase
{
    double sampleRate;
    float endSample;        // sample 32764 of the rendered cycle
    float endValue;         // what the hold settles on
    long passSamples;       // samples until the phase reaches 63/64
    int holdSamples;        // length of the ramp
};

class OneShotPass : public OneShotTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P (OneShotPass, EndsAt63_64RampsInTheSameSubBlockAndHolds)
{
    const auto c = GetParam();
    math.setSampleRate (c.sampleRate);
    fillConstant (ports.waves[0], passValue, c.endSample);

    const long total = c.passSamples + c.holdSamples + 2000;
    const auto out = render (total);

    for (long i = 0; i < c.passSamples; ++i)
        ASSERT_EQ (out[(size_t) i], passValue) << "pass sample " << i;

    // The first ramp sample follows the last pass sample within the same render call.
    const long rampStart = c.passSamples;
    ASSERT_NE (rampStart % 512, 0);
    EXPECT_EQ (passEndedInBlockStartingAt, rampStart / 512 * 512);
    EXPECT_EQ (out[(size_t) rampStart], passValue + (c.endValue - passValue) / (float) c.holdSamples);

    for (long i = rampStart + 1; i < rampStart + c.holdSamples; ++i)
        ASSERT_LT (std::abs (out[(size_t) i] - c.endValue), std::abs (out[(size_t) i - 1] - c.endValue)) << "ramp sample " << i;

    EXPECT_NEAR (out[(size_t) (rampStart + c.holdSamples - 1)], c.endValue, 1.0e-4f);

    for (long i = rampStart + c.holdSamples; i < total; ++i)
        ASSERT_EQ (out[(size_t) i], c.endValue) << "hold sample " << i;
}

INSTANTIATE_TEST_SUITE_P (EndValues, OneShotPass, ::testing::Values (
    PassCase { 44100.0, 0.02f, 0.0f, 43411, 8820 },     // snapped to 0
    PassCase { 44100.0, 0.98f, 1.0f, 43411, 8820 },     // snapped to 1
    PassCase { 44100.0, -0.6f, -0.6f, 43411, 8820 },    // kept as drawn
    PassCase { 22050.0, -0.99f, -1.0f, 21706, 4410 }));

struct SnapCase
{
    float sample;
    float held;
};

class OneShotEndValue : public ::testing::TestWithParam<SnapCase> {};

TEST_P (OneShotEndValue, SnapsToTheRailsAndToZero)
{
    static WavePorts wave;
    fillConstant (wave, 0.0f, GetParam().sample);
    EXPECT_EQ (Osc::endValueOf (wave), GetParam().held);
}

INSTANTIATE_TEST_SUITE_P (Samples, OneShotEndValue, ::testing::Values (
    SnapCase { 0.02f, 0.0f }, SnapCase { -0.0249f, 0.0f }, SnapCase { 0.025f, 0.025f },
    SnapCase { 0.98f, 1.0f }, SnapCase { 0.975f, 0.975f }, SnapCase { -0.98f, -1.0f },
    SnapCase { -0.975f, -0.975f }, SnapCase { 0.5f, 0.5f }));

TEST_F (OneShotTest, EndValueIsTheFourthSampleFromTheEnd)
{
    // A straight run from a type-3 point at 8191 (level -0.5) up to one at 0 (level 1): the cycle's
    // last sample has climbed on from the point, its fourth from the end is the point.
    Wave wave { &root, ports.waves[0] };
    auto& points = ports.waves[0].points;
    points[0].x.setStep (8191);
    points[0].y.setCell (0.25f);
    points[0].type.setStep (3);
    points[1].x.setStep (0);
    points[1].y.setCell (1.0f);
    points[1].type.setStep (3);

    wave.update();   // the evaluation keeps the end sample at once
    const float fourthFromTheEnd = wave.getRenderedCycle()[kRenderedLength - 4];
    ASSERT_NEAR (fourthFromTheEnd, -0.5f, 1.0e-6f);
    ASSERT_GT (wave.getRenderedCycle()[kRenderedLength - 1], 0.5f);
    EXPECT_EQ (Osc::endValueOf (ports.waves[0]), fourthFromTheEnd);
}

//==============================================================================
TEST_F (OneShotTest, SwitchingToRetrigWhileHoldingRunsOneMorePassSubBlockThenLoops)
{
    fillWithReadCodes (ports.waves[0]);
    render (43411 + 1000);
    ASSERT_TRUE (osc.isOneShotFinished());
    const double heldPhase = osc.getPhase();

    setSpeedType (SpeedType::BeatRetrig);

    // Still a pass, from where it stopped: it ends after its first sample and ramps again.
    voice.render (512);
    const float last = ports.oscOutput.data[0];
    EXPECT_EQ (decodeRead (last).index, expectedIndex (heldPhase, 262144));
    EXPECT_EQ (ports.oscOutput.data[1], last + (0.0f - last) / 8820.0f);
    EXPECT_TRUE (osc.isOneShotFinished());
    EXPECT_FALSE (osc.isOneShotMode());

    // Then it loops on from that phase, through the end of the cycle, without a hold.
    const double phase = osc.getPhase();
    const auto out = render (2048);
    EXPECT_FALSE (osc.isOneShotFinished());

    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_EQ (decodeRead (out[i]).index, expectedIndex (phase + (double) i / 44100.0, 262144)) << i;
}

TEST_F (OneShotTest, SwitchingToOneShotLoopsForOneMoreSubBlock)
{
    fillWithReadCodes (ports.waves[0]);
    setSpeedType (SpeedType::BeatRetrig);
    render (512);
    osc.noteOn (60, 100, 0.98);
    setSpeedType (SpeedType::BeatOneShot);

    // This sub-block crosses 63/64 but is still rendered by the loop.
    render (512);
    EXPECT_FALSE (osc.isOneShotFinished());
    EXPECT_TRUE (osc.isOneShotMode());

    render (512);
    EXPECT_TRUE (osc.isOneShotFinished());
    EXPECT_EQ (passEndedInBlockStartingAt, 0);
}

TEST_F (OneShotTest, NoteOnDuringTheHoldStartsANewPass)
{
    fillWithReadCodes (ports.waves[0]);
    render (60000);
    ASSERT_TRUE (osc.isOneShotFinished());

    voice.noteOn (72, 90, true, -1);
    EXPECT_EQ (voice.note, 72);
    EXPECT_FALSE (osc.isOneShotFinished());

    voice.render (512);
    EXPECT_EQ (decodeRead (ports.oscOutput.data[0]).index, 0);
    EXPECT_EQ (decodeRead (ports.oscOutput.data[511]).index, expectedIndex (511.0 / 44100.0, 262144));
}

TEST_F (OneShotTest, APassAlsoRunsBeforeAnyNote)
{
    fillConstant (ports.waves[0], passValue, 0.0f);
    render (512);   // the first sub-block after construction still loops
    render (44100);
    EXPECT_TRUE (osc.isOneShotFinished());
}

//==============================================================================
// At a very low sample rate 0.2 s is less than a sample: the ramp must still take one.
class OneShotLowSampleRate : public OneShotTest, public ::testing::WithParamInterface<double> {};

TEST_P (OneShotLowSampleRate, HoldRampHasAtLeastOneSample)
{
    math.setSampleRate (GetParam());
    fillConstant (ports.waves[0], passValue, -0.6f);

    std::feclearexcept (FE_DIVBYZERO);
    const auto out = render (64, 8);

    EXPECT_FALSE (std::fetestexcept (FE_DIVBYZERO));
    ASSERT_TRUE (osc.isOneShotFinished());

    for (float v : out)
        ASSERT_TRUE (std::isfinite (v));

    EXPECT_FLOAT_EQ (out.back(), -0.6f);
}

INSTANTIATE_TEST_SUITE_P (Rates, OneShotLowSampleRate, ::testing::Values (1.0, 2.0, 4.0, 4.99));

} // namespace tl::test
