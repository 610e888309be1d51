// The oscillator's output, block after block, against the plain reading it must equal bit for bit:
// the phase advanced by one addition per sample, each sample's entry computed on its own.
#include "VoiceTestSupport.h"

#include "engine/voice/Osc.h"
#include "engine/voice/SegmentEntries.h"

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace tl::test
{

namespace
{
    struct ExactCase
    {
        int speedType;          // FixedRetrig or FixedOneShot
        float speed;
        double sampleRate;
        double startPhase;
        int blockSize;
    };

    std::ostream& operator<< (std::ostream& s, const ExactCase& c)
    {
        return s << "type " << c.speedType << ", speed " << c.speed << ", rate " << c.sampleRate
                 << ", start " << c.startPhase << ", block " << c.blockSize;
    }

    /** The oscillator's read written out sample by sample. */
    struct ReferenceOsc
    {
        /** The next n samples of the pass or the loop; in a pass, fewer once it has ended. */
        std::vector<float> render (const WavePorts& wave, const AudioMath& math, double rate, int n, bool pass)
        {
            const int level = Osc::tableLevelFor (rate);
            const int length = math.levelLength[level];
            const float* samples = wave.levels.data + math.levelOffset[level];
            double increment = rate / math.sampleRate.load();

            if (! std::isfinite (increment))
                increment = 0.0;

            phase -= std::nearbyint (phase - 0.499999985);
            std::vector<float> out;

            for (int i = 0; i < n && ! ended; ++i)
            {
                const int entries = kSegmentSteps * length;
                const int index = (int) std::nearbyint (phase * entries) & (entries - 1);
                out.push_back (segmentEntry (samples, length, index));
                phase += increment;
                ended = pass && phase >= Osc::oneShotEndPhase;
            }

            // A pass that ended ramps from its last sample towards the end value in the same block.
            if (ended)
            {
                const float samplesInRamp = math.sampleRateFloat.load() * 0.2f;
                const int rampLength = samplesInRamp >= 1.0f ? (int) samplesInRamp : 1;
                float value = out.back();
                const float step = (Osc::endValueOf (wave) - value) / (float) rampLength;

                for (int i = 0; (int) out.size() < n; ++i)
                    out.push_back (i < rampLength ? (value += step) : Osc::endValueOf (wave));
            }

            return out;
        }

        double phase = 0.0;
        bool ended = false;
    };

    struct OscSampleExactness : EngineFixture, ::testing::WithParamInterface<ExactCase>
    {
        OscSampleExactness()
        {
            // Every level of the pyramid filled with noise, so that every read differs.
            std::mt19937 random (9);
            std::uniform_real_distribution<float> noise (-1.0f, 1.0f);

            for (int i = 0; i < kLevelsLength; ++i)
                ports.waves[0].levels.data[i] = noise (random);
        }

        Osc osc { &root };
    };
}

TEST_P (OscSampleExactness, EverySampleIsThePlainReadOfItsPhase)
{
    const auto c = GetParam();
    math.setSampleRate (c.sampleRate);
    setSpeedType (c.speedType);
    setSpeed (c.speed);
    osc.noteOn (60, 100, c.startPhase);

    const bool pass = c.speedType == SpeedType::FixedOneShot;
    ReferenceOsc reference;
    reference.phase = c.startPhase;

    for (int block = 0; block < 60 && ! reference.ended; ++block)
    {
        SCOPED_TRACE (block);
        const auto expected = reference.render (ports.waves[0], math, osc.computeRate(), c.blockSize, pass);

        if (pass)
            osc.renderOneShot (c.blockSize);
        else
            osc.renderLoop (c.blockSize);

        ASSERT_EQ (std::memcmp (ports.oscOutput.data, expected.data(), expected.size() * sizeof (float)), 0);
        ASSERT_EQ (osc.isOneShotFinished(), reference.ended);
    }

    if (! pass)
    {
        EXPECT_EQ (osc.getPhase(), reference.phase);
    }
}

INSTANTIATE_TEST_SUITE_P (Rates, OscSampleExactness, ::testing::Values (
    ExactCase { SpeedType::FixedRetrig, 0.0f, 44100.0, 0.0, 512 },         // 0.02 Hz: the phase barely moves
    ExactCase { SpeedType::FixedRetrig, 0.3f, 44100.0, 0.3, 512 },
    ExactCase { SpeedType::FixedRetrig, 0.37f, 48000.0, 0.9999, 77 },
    ExactCase { SpeedType::FixedRetrig, 0.5f, 96000.0, 0.5, 512 },
    ExactCase { SpeedType::FixedRetrig, 0.61f, 22050.0, 0.125, 300 },
    ExactCase { SpeedType::FixedRetrig, 0.8f, 44100.0, 0.0, 512 },         // every read on another sample
    ExactCase { SpeedType::FixedRetrig, 1.0f, 44100.0, 0.7, 512 },         // several cycles a block
    ExactCase { SpeedType::FixedOneShot, 0.35f, 44100.0, 0.0, 512 },
    ExactCase { SpeedType::FixedOneShot, 0.55f, 48000.0, 0.2, 100 },
    ExactCase { SpeedType::FixedOneShot, 0.7f, 44100.0, 0.98, 512 }));

} // namespace tl::test
