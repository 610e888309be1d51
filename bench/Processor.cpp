// The product processor as a host drives it: the steady-state processBlock cost per stereo frame
// beside a bare gain loop, the time to build and destroy an instance, and the memory it holds.
#include "engine/product/AudioProcessor.h"
#include "tests/support/FakeMidiInputDevices.h"
#include "tests/support/TestPlayHead.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace
{
constexpr int blockSize = 512;

benchmark::Counter perFrame()
{
    return benchmark::Counter (blockSize, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

std::unique_ptr<tl::AudioProcessor> makeProcessor()
{
    return std::make_unique<tl::AudioProcessor> (
        std::make_unique<tl::test::FakeMidiInputDevices> (std::make_shared<tl::test::FakeMidiSystem>()));
}

juce::AudioBuffer<float> makeNoise()
{
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::Random random (3);

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < blockSize; ++i)
            buffer.setSample (ch, i, random.nextFloat() * 2.0f - 1.0f);

    return buffer;
}
}

// "Extract the One" (Beat Synced, one bar, Mix 1), the oscilloscope running, the host playing.
static void BM_ProcessBlock (benchmark::State& state)
{
    auto processor = makeProcessor();
    tl::test::TestPlayHead head;
    head.playing = true;
    processor->setPlayHead (&head);
    processor->prepareToPlay (44100.0, blockSize);

    const auto input = makeNoise();
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;

    for (int i = 0; i < 4; ++i)   // the waves render in the first two blocks
        processor->processBlock (buffer, midi);

    // Both loops copy a fresh input first, so that neither works on decaying (denormal) data.
    for (auto _ : state)
    {
        buffer.makeCopyOf (input, true);
        head.ppq += blockSize * 120.0 / (60.0 * 44100.0);
        processor->processBlock (buffer, midi);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }

    state.counters["per_frame"] = perFrame();
}

BENCHMARK (BM_ProcessBlock);

// The same stereo block multiplied by a constant, from the input into the output.
static void BM_BareStereoGain (benchmark::State& state)
{
    const auto input = makeNoise();
    juce::AudioBuffer<float> output (2, blockSize);
    float gain = 0.7f;

    for (auto _ : state)
    {
        benchmark::DoNotOptimize (gain);

        for (int ch = 0; ch < 2; ++ch)
        {
            const auto* in = input.getReadPointer (ch);
            auto* out = output.getWritePointer (ch);

            for (int i = 0; i < blockSize; ++i)
                out[i] = in[i] * gain;
        }

        benchmark::DoNotOptimize (output.getReadPointer (0));
        benchmark::ClobberMemory();
    }

    state.counters["per_frame"] = perFrame();
}

BENCHMARK (BM_BareStereoGain);

static void BM_ConstructAndDestroy (benchmark::State& state)
{
    double heldBytes = 0.0;

    for (auto _ : state)
    {
        const auto before = mallinfo2();
        auto processor = makeProcessor();
        const auto after = mallinfo2();
        heldBytes = (double) ((after.uordblks + after.hblkhd) - (before.uordblks + before.hblkhd));
        benchmark::DoNotOptimize (processor.get());
    }

    state.counters["held_MB"] = heldBytes / (1024.0 * 1024.0);
}

BENCHMARK (BM_ConstructAndDestroy)->Unit (benchmark::kMillisecond);
