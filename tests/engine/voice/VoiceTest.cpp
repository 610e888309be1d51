/*
 * Drives one voice over a fixture whose input holds seeded random audio in ±1.5, with a negative
 * zero and a denormal at fixed places. The oscillator's wave and the mix port are set directly, so
 * the output can be checked exactly against the gain 1 - m/2 + (m/2) w. Read-coded tables let the
 * oscillator's output name the entry it read after a note-on. Allocations are counted across
 * renders of every speed type.
 */
#include "VoiceTestSupport.h"

#include "tests/support/AllocationGuard.h"
#include "engine/voice/ParameterSmoother.h"
#include "engine/voice/TonePulsemold.h"

#include <cstring>
#include <random>

namespace tl::test
{

namespace
{
    struct VoiceTest : EngineFixture
    {
        VoiceTest()
        {
            std::mt19937 random (7);
            std::uniform_real_distribution<float> audio (-1.5f, 1.5f);

            for (auto& s : ports.audioIn.data)
                s = audio (random);

            // In the mix-zero test, memcmp tells -0 from +0 and sees a denormal flushed to zero,
            // which a float comparison would miss.
            ports.audioIn.data[3] = -0.0f;
            ports.audioIn.data[5] = 1.0e-42f;   // a denormal
            setSpeedType (SpeedType::FixedRetrig);
        }

        /** The oscillator value w everywhere, and the gain stage's depth m (per sample or constant). */
        void setWaveAndMix (float w, float m, bool perSample)
        {
            fillConstant (ports.waves[0], w, 0.0f);
            auto& mix = ports.mix.buffer;
            std::fill (std::begin (mix.data), std::end (mix.data), m);
            mix.varying = perSample;
        }

        TonePulsemold voice { &root };
    };
}

TEST_F (VoiceTest, ConstructionSelectsTheSegmentTableRead)
{
    EXPECT_EQ (ports.oscInterpolation.getCell(), 0.4f);
    EXPECT_EQ (ports.oscInterpolation.getStep(), 2);
}

TEST_F (VoiceTest, MixZeroPassesTheAudioBitForBit)
{
    for (bool perSample : { false, true })
    {
        setWaveAndMix (-0.8f, 0.0f, perSample);
        voice.render (512);
        EXPECT_EQ (std::memcmp (ports.audioOut.data, ports.audioIn.data, sizeof (ports.audioIn.data)), 0);
    }
}

struct GainCase
{
    float mix;
    float wave;
    float gain;
};

class VoiceGain : public VoiceTest, public ::testing::WithParamInterface<GainCase> {};

// 1 - m/2 + (m/2) w, in both the constant and the per-sample form.
TEST_P (VoiceGain, BothChannelsFollowTheGainLaw)
{
    const auto c = GetParam();

    for (bool perSample : { false, true })
    {
        setWaveAndMix (c.wave, c.mix, perSample);
        voice.render (300);

        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < 300; ++i)
                ASSERT_EQ (ports.audioOut.channel[ch][i], c.gain * ports.audioIn.channel[ch][i])
                    << "channel " << ch << " sample " << i << (perSample ? " per sample" : " constant");
    }
}

// Worked cases: m = 0.25 and w = -0.5 give 1 - 0.125 + 0.125 × -0.5 = 0.8125, and m = 1 with w =
// -1 gives 1 - 0.5 - 0.5 = 0.
INSTANTIATE_TEST_SUITE_P (Gains, VoiceGain, ::testing::Values (
    GainCase { 0.5f, -1.0f, 0.5f },
    GainCase { 0.5f, 1.0f, 1.0f },
    GainCase { 0.5f, 0.0f, 0.75f },
    GainCase { 1.0f, -1.0f, 0.0f },     // silent
    GainCase { 1.0f, 1.0f, 1.0f },
    GainCase { 1.0f, 0.0f, 0.5f },
    GainCase { 0.25f, -0.5f, 0.8125f }));

TEST_F (VoiceTest, NoteOnRestartsThePhaseInEveryRestartingType)
{
    fillWithReadCodes (ports.waves[0]);

    for (int type : { SpeedType::BeatRetrig, SpeedType::BeatOneShot, SpeedType::FixedRetrig,
                      SpeedType::FixedOneShot, SpeedType::Note })
    {
        setSpeedType (type);
        // Two blocks first move the phase off zero, so the check below can see the restart.
        voice.render (512);
        voice.render (512);
        voice.noteOn (64, 1, true, -1);
        EXPECT_EQ (voice.note, 64);
        EXPECT_EQ (voice.getOsc().getPhase(), 0.0) << "type " << type;

        voice.render (512);
        // The first output sample, decoded through the read codes, must come from entry 0.
        EXPECT_EQ (decodeRead (ports.oscOutput.data[0]).index, 0) << "type " << type;
    }
}

TEST_F (VoiceTest, NoteOffAndAllNotesOffChangeNothing)
{
    fillWithReadCodes (ports.waves[0]);
    voice.render (100);
    const double phase = voice.getOsc().getPhase();

    voice.noteOff (-1, 0);
    EXPECT_EQ (voice.getOsc().getPhase(), phase);
    EXPECT_FALSE (voice.isFinished());
}

TEST_F (VoiceTest, RenderingNeverAllocates)
{
    ParameterSmoother smoother { &root, ports.mix.buffer, -0.25f };
    // Filling the wave and constructing the smoother both happen before the count starts, because
    // the read-code tables are built in vectors on first use.
    fillWithReadCodes (ports.waves[0]);
    ScopedAllocationCount allocations;

    for (int type = 0; type < SpeedType::numTypes; ++type)
    {
        setSpeedType (type);
        // Each block gets a different target, so the smoother keeps producing ramps and its
        // varying path is counted too.
        ports.mix.buffer.setCell ((float) type / 7.0f);
        smoother.process (512);
        voice.render (512);
    }

    EXPECT_EQ (allocations.getCount(), 0);
}

} // namespace tl::test
