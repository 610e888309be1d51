// The product processor as a host drives it: the time to create an instance in a fresh process,
// the steady-state processBlock cost per stereo frame beside a bare gain loop, the time to build
// and destroy an instance, and the heap it holds.
#include "engine/product/AudioProcessor.h"
#include "tests/support/FakeMidiInputDevices.h"
#include "tests/support/TestPlayHead.h"

#include <benchmark/benchmark.h>

#include <chrono>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
constexpr int blockSize = 512;
constexpr double mebibyte = 1024.0 * 1024.0;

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

/** Bytes of heap in use, small blocks and mapped ones. */
double heapInUse()
{
    const auto info = mallinfo2();
    return (double) (info.uordblks + info.hblkhd);
}

/** Seconds to build and prepare one instance in a child process that never built one before, so
    that every page the instance touches is new to the process, as when a host loads the plug-in;
    negative when the child failed. */
double secondsToCreateInChild()
{
    int pipeEnds[2];

    if (pipe (pipeEnds) != 0)
        return -1.0;

    const pid_t child = fork();

    if (child == 0)
    {
        const auto start = std::chrono::steady_clock::now();
        auto processor = makeProcessor();
        processor->prepareToPlay (44100.0, blockSize);
        const double seconds = std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
        const bool sent = write (pipeEnds[1], &seconds, sizeof (seconds)) == (ssize_t) sizeof (seconds);
        _exit (sent ? 0 : 1);   // nothing more to measure: skip the teardown
    }

    close (pipeEnds[1]);
    double seconds = -1.0;

    if (child < 0 || read (pipeEnds[0], &seconds, sizeof (seconds)) != (ssize_t) sizeof (seconds))
        seconds = -1.0;

    close (pipeEnds[0]);

    if (child > 0)
        waitpid (child, nullptr, 0);

    return seconds;
}
}

// Registered first, so that the process has built no instance before it forks its children.
static void BM_CreateInFreshProcess (benchmark::State& state)
{
    for (auto _ : state)
    {
        const double seconds = secondsToCreateInChild();

        if (seconds < 0.0)
        {
            state.SkipWithError ("the child process failed");
            return;
        }

        state.SetIterationTime (seconds);
    }
}

BENCHMARK (BM_CreateInFreshProcess)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (20);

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

    state.counters["held_MB"] = heldBytes / mebibyte;
}

BENCHMARK (BM_ConstructAndDestroy)->Unit (benchmark::kMillisecond);

// The heap one instance holds once built and prepared, as a host keeps it between blocks.
static void BM_HeapOfPreparedInstance (benchmark::State& state)
{
    double heldBytes = 0.0;

    for (auto _ : state)
    {
        const double before = heapInUse();
        auto processor = makeProcessor();
        processor->prepareToPlay (44100.0, blockSize);
        heldBytes = heapInUse() - before;
        benchmark::DoNotOptimize (processor.get());
    }

    state.counters["held_MiB"] = heldBytes / mebibyte;
}

BENCHMARK (BM_HeapOfPreparedInstance)->Unit (benchmark::kMillisecond);
