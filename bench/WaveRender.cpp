// What a wave change costs the audio thread: one wave's whole re-render, each of the two blocks
// that rebuild all ten waves after every wave changed; and what the oscillator's reads of the
// interpolation entries cost per kernel.
#include "engine/node/AudioMath.h"
#include "engine/voice/SegmentEntries.h"
#include "engine/waves/Wave.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace
{
    using Clock = std::chrono::steady_clock;

    enum class Shape
    {
        Drawn,          // a dozen points of mixed types spread over the cycle
        OnePosition     // all 40 points of type 1 at one position: the widest spline steps
    };

    void setShape (tl::WavePorts& ports, Shape shape, int seed)
    {
        for (int p = 0; p < tl::kNumWavePoints; ++p)
        {
            auto& point = ports.points[p];

            if (shape == Shape::OnePosition)
            {
                point.x.setStep (4096);
                point.y.setCell ((float) ((p * 7 + seed) % 40) / 39.0f);
                point.type.setStep (1);
                continue;
            }

            const bool used = p < 12;
            point.x.setStep ((p * 683 + seed * 97) % 8192);
            point.y.setCell ((float) ((p * 13 + seed * 5) % 17) / 16.0f);
            point.type.setStep (used ? 1 + (p + seed) % 3 : 0);
        }
    }

    /** A root node (with its own port block) and ten waves on it, like the wave processor's. */
    struct TenWaves
    {
        explicit TenWaves (Shape shape)
        {
            for (int i = 0; i < tl::kNumWaves; ++i)
            {
                waves[i] = std::make_unique<tl::Wave> (&root, root.getPorts()->waves[i]);
                setShape (root.getPorts()->waves[i], shape, i);
            }

            runBlock();   // settle the renders every new wave starts with
            runBlock();
        }

        void runBlock()
        {
            for (auto& wave : waves)
                wave->update();
        }

        void markAllDirty()
        {
            for (auto& wave : waves)
                wave->markDirty();
        }

        tl::AudioNode root { nullptr };
        std::unique_ptr<tl::Wave> waves[tl::kNumWaves];
    };

    double secondsOf (Clock::time_point start)
    {
        return std::chrono::duration<double> (Clock::now() - start).count();
    }

    /** One wave, both halves of a render. */
    void BM_WaveRerender (benchmark::State& state)
    {
        TenWaves set (Shape::Drawn);
        auto& wave = *set.waves[0];

        for (auto _ : state)
        {
            wave.markDirty();
            wave.update();
            wave.update();
            benchmark::ClobberMemory();
        }
    }

    /** All ten waves changed before a block: the time of the first block (the evaluation, arg 0)
        or of the second (the tables, arg 1). */
    void BM_AllWavesBlock (benchmark::State& state, Shape shape)
    {
        TenWaves set (shape);
        const bool tablesBlock = state.range (0) == 1;

        for (auto _ : state)
        {
            set.markAllDirty();

            auto start = Clock::now();
            set.runBlock();
            const double evaluation = secondsOf (start);

            start = Clock::now();
            set.runBlock();
            const double tables = secondsOf (start);

            benchmark::ClobberMemory();
            state.SetIterationTime (tablesBlock ? tables : evaluation);
        }

        state.SetLabel (tablesBlock ? "second block: tables" : "first block: evaluation");
    }

    /** One block of 512 entries read from level 0, their samples gathered and the entries
        computed with one kernel: a slow wave (a new level sample every 11 reads, as at 0.5 Hz)
        or a fast one (a new sample at every read). */
    void BM_SegmentReads (benchmark::State& state)
    {
        const auto kernel = (tl::SegmentKernel) state.range (0);
        const bool fast = state.range (1) == 1;

        if (! tl::isSegmentKernelAvailable (kernel))
        {
            state.SkipWithError ("kernel not available on this processor");
            return;
        }

        TenWaves set (Shape::Drawn);
        const float* level = set.root.getPorts()->waves[0].levels.data;
        constexpr int blockSize = 512;
        auto run = std::make_unique<tl::SegmentRun>();
        float out[blockSize];

        for (auto _ : state)
        {
            for (int i = 0; i < blockSize; ++i)
                run->set (i, level, tl::kWaveTableLength, fast ? (i * 37 + 5) % (tl::kSegmentSteps * tl::kWaveTableLength) : i * 3);

            tl::computeSegmentEntries (*run, blockSize, out, kernel);
            benchmark::DoNotOptimize (out);
            benchmark::ClobberMemory();
        }

        static const char* const names[] = { "generic", "avx2", "avx512" };
        state.SetLabel (std::string (names[state.range (0)]) + (fast ? ", fast wave" : ", slow wave"));
        state.counters["per_read"] = benchmark::Counter (blockSize, benchmark::Counter::kIsIterationInvariantRate
                                                                    | benchmark::Counter::kInvert);
    }

    // On a shared machine the fastest repetition is the best estimate of the undisturbed cost.
    double fastest (const std::vector<double>& times)
    {
        return *std::min_element (times.begin(), times.end());
    }
}

BENCHMARK (BM_WaveRerender)->Unit (benchmark::kMicrosecond)->ComputeStatistics ("min", fastest);
BENCHMARK_CAPTURE (BM_AllWavesBlock, drawn, Shape::Drawn)
    ->Arg (0)->Arg (1)->UseManualTime()->Unit (benchmark::kMillisecond)->ComputeStatistics ("min", fastest);
BENCHMARK_CAPTURE (BM_AllWavesBlock, onePosition, Shape::OnePosition)
    ->Arg (0)->Arg (1)->UseManualTime()->Unit (benchmark::kMillisecond)->ComputeStatistics ("min", fastest);
BENCHMARK (BM_SegmentReads)->ArgsProduct ({ { 0, 1, 2 }, { 0, 1 } })->ComputeStatistics ("min", fastest);
