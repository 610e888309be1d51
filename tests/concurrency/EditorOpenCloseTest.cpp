// The plug-in's window opened and closed again and again while the audio thread plays and the host
// automates parameters from it; under ThreadSanitizer and AddressSanitizer nothing may race, leak
// or touch a closed window. With the window open the audio thread still allocates nothing.
#include "platform/HostedEditor.h"
#include "plugin/ProcessorWithEditor.h"
#include "tests/support/AllocationGuard.h"
#include "tests/support/FakeMidiInputDevices.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace tl::test
{
namespace
{

JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

constexpr double sampleRate = 44100.0;
constexpr int blockSize = 512;

class EditorOpenCloseTest : public ::testing::Test
{
protected:
    EditorOpenCloseTest()
    {
        processor.setPlayConfigDetails (2, 2, sampleRate, blockSize);
        processor.prepareToPlay (sampleRate, blockSize);
    }

    /** One host block, automating a few parameters first as a host's audio thread does: Mix, the
        speed type, the wave the voice plays and a point of the first wave. */
    void automateAndProcess (int n)
    {
        processor.setParameter (processor.mixPort->index, (float) (n % 100) / 100.0f);
        processor.setParameter (processor.speedTypePort->index, (float) (n % 7) / 7.0f);
        processor.setParameter (processor.usedWavePort->index, (float) (n % 10) / 10.0f);
        processor.setParameter (firstWavePointY, (float) (n % 50) / 50.0f);

        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < blockSize; ++i)
                buffer.setSample (ch, i, (float) ((i + n) % 64) / 64.0f - 0.5f);

        midi.clear();
        processor.processBlock (buffer, midi);
    }

    /** What an open window's two timers do between two blocks: its events, then its parameter queue. */
    static void runWindowTimers (juce::AudioProcessorEditor& editor)
    {
        auto& window = dynamic_cast<AudioEditorBase&> (editor);
        window.getDispatcher()->deliverQueued();
        window.timerCallback();
    }

    static constexpr int firstWavePointY = 25;

    ProcessorWithEditor processor { std::make_unique<FakeMidiInputDevices> (std::make_shared<FakeMidiSystem>()) };
    juce::AudioBuffer<float> buffer { 2, blockSize };
    juce::MidiBuffer midi;
};

//==============================================================================
TEST_F (EditorOpenCloseTest, AHundredWindowsOpenAndCloseWhileTheAudioThreadPlays)
{
    std::atomic<bool> playing { true };
    std::atomic<int> blocks { 0 };

    std::thread audio ([&]
    {
        while (playing.load())
            automateAndProcess (blocks++);
    });

    for (int i = 0; i < 100; ++i)
    {
        const auto editor = createHostedEditor (processor);
        ASSERT_NE (editor, nullptr);

        for (int tick = 0; tick < 3; ++tick)
        {
            runWindowTimers (*editor);
            std::this_thread::yield();
        }
    }

    playing = false;
    audio.join();

    EXPECT_GT (blocks.load(), 0);
    EXPECT_EQ (processor.getActiveEditor(), nullptr);
}

TEST_F (EditorOpenCloseTest, TheAudioThreadAllocatesNothingWithTheWindowOpen)
{
    const auto editor = createHostedEditor (processor);
    automateAndProcess (0);     // the first block after preparing may settle things once
    runWindowTimers (*editor);

    for (int n = 1; n < 200; ++n)
    {
        const ScopedAllocationCount allocations;
        automateAndProcess (n);
        ASSERT_EQ (allocations.getCount(), 0) << "block " << n;

        if (n % 10 == 0)
            runWindowTimers (*editor);
    }
}

JUCE_END_IGNORE_WARNINGS_GCC_LIKE

} // namespace
} // namespace tl::test
