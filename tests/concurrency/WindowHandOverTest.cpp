// The window against a host's threads (run under ThreadSanitizer too): the wave view drawing its
// wave while audio blocks start and stop, and the parameter queue overflowing under automation
// from the audio thread while the editor ticks.
#include "tests/editor/support/EditorTestSupport.h"
#include "tests/editor/support/ScreenDifference.h"
#include "tests/editor/waveform/WaveViewRig.h"
#include "tests/support/ProductWithoutDevices.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace tl::test
{

TEST (WindowHandOverTest, TheViewDrawsItsWaveWhileBlocksStartAndStop)
{
    WaveViewRig rig;
    rig.store->scopeInput = rig.store->scopeOutput = false;     // the blocks' audio would show
    rig.view->scopeSwitchesChanged();
    std::atomic<bool> running { true };
    std::atomic<int> blocks { 0 };

    // The host's audio thread: bursts of blocks with pauses between them, as a transport that
    // starts and stops.
    std::thread audio ([&]
    {
        for (int burst = 0; running.load(); ++burst)
        {
            for (int i = 0; i < 1 + burst % 5 && running.load(); ++i)
            {
                rig.product.process (256);
                blocks.fetch_add (1);
            }

            std::this_thread::sleep_for (std::chrono::milliseconds (burst % 3));
        }
    });

    // The message thread: the user edits the shown wave and the view repaints, rendering the
    // points itself whenever the engine has not caught up.
    for (int n = 0; n < 60; ++n)
    {
        rig.view->setPoint (0, n % kNumWavePoints, (n * 997) % 8192, (float) (n % 11) / 10.0f, 1 + n % 3);
        rig.handCurrentPointsToView();
        (void) rig.paint();
    }

    running = false;
    audio.join();
    EXPECT_GT (blocks.load(), 0);

    // Stopped with the last edits unrendered: the view shows what the engine then publishes.
    rig.view->setPoint (0, 0, 1234, 0.9f, 3);
    rig.handCurrentPointsToView();
    const auto beforeBlocks = rig.paint();
    rig.render();
    rig.view->waveRendered();
    EXPECT_EQ (compareScreens (beforeBlocks, rig.paint(), 0).fractionDifferent, 0.0);
}

TEST (WindowHandOverTest, AnOverflowingQueueEndsWithEveryValueTheProcessorHolds)
{
    EditorFixtureOn<ProductWithoutDevices> fixture;
    auto& processor = fixture.processor;
    const int numParameters = processor.getNumParameters();
    std::atomic<bool> running { true };

    // Automation of every parameter from the audio thread, block after block.
    std::thread audio ([&]
    {
        juce::Random random (3);
        juce::AudioBuffer<float> buffer (2, 64);
        juce::MidiBuffer midi;

        while (running.load())
        {
            for (int i = 0; i < numParameters; ++i)
                processor.setParameterValue (i, random.nextFloat(), false);

            buffer.clear();
            processor.processBlock (buffer, midi);
        }
    });

    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds (500);

    while (std::chrono::steady_clock::now() < end)
    {
        fixture.tick();
        std::this_thread::sleep_for (std::chrono::milliseconds (50));
    }

    running = false;
    audio.join();
    fixture.tick();

    // The last thing the editor was told of each parameter is its value now.
    std::vector<const Delivery*> last ((size_t) numParameters, nullptr);

    for (const auto& delivery : fixture.editor->deliveries)
        last[(size_t) delivery.index] = &delivery;

    for (int i = 0; i < numParameters; ++i)
    {
        if (processor.getParameterPort (i)->kind == PortKind::Reserved)
            continue;   // never queued

        const auto state = processor.getParameterState (i);
        ASSERT_NE (last[(size_t) i], nullptr) << i;
        EXPECT_EQ (*last[(size_t) i], (Delivery { i, state.stepped, state.step, state.value })) << "parameter " << i;
    }
}

} // namespace tl::test
