// Steady-state cost of the voice per stereo frame (oscillator in Beat Synced, Mix smoother at rest,
// gain stage) on 512-frame blocks at 44.1 kHz, beside a bare loop that only scales two channels.
#include "engine/node/AudioMath.h"
#include "engine/node/AudioNode.h"
#include "engine/ports/AllPorts.h"
#include "engine/voice/ParameterSmoother.h"
#include "engine/voice/TonePulsemold.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>

namespace
{
constexpr int blockSize = 512;

/** Time per frame, in seconds, from the time per iteration of blockSize frames. */
benchmark::Counter perFrame()
{
    return benchmark::Counter (blockSize, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

/** A 40-point shape, straight lines between random levels, written into every pyramid level, so
    that the oscillator reads realistic, varying data. */
void fillWithFortyPointShape (tl::WavePorts& wave, const tl::AudioMath& math)
{
    constexpr int numPoints = 40;
    std::mt19937 random (40);
    std::uniform_real_distribution<float> level (-1.0f, 1.0f);
    float points[numPoints + 1];

    for (int p = 0; p < numPoints; ++p)
        points[p] = level (random);

    points[numPoints] = points[0];

    for (int l = 0; l < tl::kNumTableLevels; ++l)
    {
        const int length = math.levelLength[l];

        for (int i = 0; i < length; ++i)
        {
            const double x = (double) i / length * numPoints;
            const auto p = (int) x;
            const auto t = (float) (x - p);
            wave.levels.data[math.levelOffset[l] + i] = points[p] + (points[p + 1] - points[p]) * t;
        }
    }
}

struct VoiceRig
{
    VoiceRig()
    {
        math.setSampleRate (44100.0);
        ports.speedType.setStep (tl::SpeedType::BeatSynced);
        ports.loopLength.setStep (6);
        fillWithFortyPointShape (ports.waves[0], math);

        std::mt19937 random (1);
        std::uniform_real_distribution<float> audio (-1.0f, 1.0f);

        for (auto& s : ports.audioIn.data)
            s = audio (random);

        smoother.reset();
    }

    /** One block as block processing runs it. */
    void processBlock()
    {
        ports.mix.buffer.setCell (0.7f);
        ports.mix.buffer.varying = false;
        smoother.process (blockSize);
        voice.render (blockSize);
        math.advance (blockSize);
    }

    tl::AudioNode root { nullptr };
    tl::AllPorts& ports = *root.getPorts();
    tl::AudioMath& math = *root.getMath();
    tl::ParameterSmoother smoother { &root, ports.mix.buffer, -0.25f };
    tl::TonePulsemold voice { &root };
};
}

static void BM_VoiceBeatSynced (benchmark::State& state)
{
    auto rig = std::make_unique<VoiceRig>();
    rig->processBlock();    // the smoother settles on its first block

    for (auto _ : state)
    {
        rig->processBlock();
        benchmark::DoNotOptimize (rig->ports.audioOut.data);
        benchmark::ClobberMemory();
    }

    state.counters["per_frame"] = perFrame();
}

BENCHMARK (BM_VoiceBeatSynced);

static void BM_BareStereoGain (benchmark::State& state)
{
    auto rig = std::make_unique<VoiceRig>();
    auto& in = rig->ports.audioIn;
    auto& out = rig->ports.audioOut;
    float gain = 0.7f;

    for (auto _ : state)
    {
        benchmark::DoNotOptimize (gain);

        for (int i = 0; i < blockSize; ++i)
        {
            out.channel[0][i] = in.channel[0][i] * gain;
            out.channel[1][i] = in.channel[1][i] * gain;
        }

        benchmark::DoNotOptimize (out.data);
        benchmark::ClobberMemory();
    }

    state.counters["per_frame"] = perFrame();
}

BENCHMARK (BM_BareStereoGain);
