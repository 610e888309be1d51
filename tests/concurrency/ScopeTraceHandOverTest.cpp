#include "engine/node/AudioMath.h"
#include "engine/scope/OscilloscopeData.h"
#include "tests/engine/scope/ScopeTestProcessor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace tl;

/*  The audio thread collects runs of one constant value k (a new k per run), each run long
    enough to rewrite every column of the cycle, while the message thread copies the trace and
    asks for other column counts. A copy that mixes two runs, or a column count that does not
    match the columns written, shows as a copy whose columns 0..N-1 differ or whose columns from
    N on are not empty.
*/
TEST (ScopeTraceHandOver, EveryCopyIsOneWholeRunWithItsColumnCount)
{
    AudioNode root { nullptr };                     // 44100 Hz
    OscilloscopeData data { &root, nullptr };
    constexpr int runs = 4000;
    constexpr float rate = 1378.125f;               // 32 samples per cycle whatever the column count
    std::atomic<bool> writing { true };

    // At most 20 columns in 32 samples: every column of the cycle starts, and is written, in
    // every cycle of a run.
    data.setColumnsPerCycle (16);
    data.applyColumnsPerCycleRequest();

    std::thread audio ([&] {
        std::vector<float> samples (128);

        for (int k = 1; k <= runs; ++k)
        {
            std::fill (samples.begin(), samples.end(), (float) k);
            data.setPhaseAndRate (0.0f, rate);
            data.addSamples (samples.data(), (int) samples.size());
            std::this_thread::yield();
        }

        writing.store (false, std::memory_order_release);
    });

    int copies = 0, consistent = 0, request = 0;
    OscilloscopeData::Trace trace;

    while (writing.load (std::memory_order_acquire))
    {
        if (++request % 8 == 0)
            data.setColumnsPerCycle (request % 16 == 0 ? 16 : 20);

        if (! data.readTrace (trace))
            continue;

        ++copies;
        const int n = trace.columnsPerCycle;
        bool whole = n == 16 || n == 20;

        for (int i = 0; i < OscilloscopeData::maxColumns && whole; ++i)
        {
            const float expected = i < n ? trace.minimum[0] : 0.0f;
            whole = trace.minimum[i] == expected && trace.maximum[i] == expected;
        }

        consistent += whole ? 1 : 0;
    }

    audio.join();
    EXPECT_GT (copies, 0);
    EXPECT_EQ (consistent, copies);
}

/*  The whole processor under the same pressure: blocks on the audio thread, freezing, column
    requests and copies on the message thread. Checked for races by the thread sanitizer.
*/
TEST (ScopeTraceHandOver, FreezingAndReadingWhileBlocksRun)
{
    test::ScopeTestProcessor processor;
    processor.setSpeedType (SpeedType::FixedRetrig);
    processor.setSpeed (0.6f);
    std::atomic<bool> running { true };

    std::thread audio ([&] {
        for (int block = 0; block < 600; ++block)
            processor.runBlock (block % 2 == 0 ? 0.5f : -0.5f, 256, block % 7 == 0 ? 10 : -1);

        running.store (false, std::memory_order_release);
    });

    OscilloscopeData::Trace trace;
    int toggles = 0;

    while (running.load (std::memory_order_acquire))
    {
        processor.getDispatcher()->post (ActionEvent (++toggles % 5 == 0 ? EventId::CycleWaveWidth
                                                                          : EventId::ToggleScopeFreeze), true);
        processor.scope->getOutputLeftData()->setColumnsPerCycle (toggles % 2 == 0 ? 300 : 657);

        if (processor.scope->getOutputLeftData()->readTrace (trace))
        {
            for (int i = 0; i < OscilloscopeData::maxColumns; ++i)
                ASSERT_TRUE (std::abs (trace.minimum[i]) <= 0.25f && std::abs (trace.maximum[i]) <= 0.25f);
        }

        std::this_thread::yield();
    }

    audio.join();
    EXPECT_GE (processor.updates.count.load(), 600);
}
