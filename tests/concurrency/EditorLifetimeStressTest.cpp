// Editors opened and closed over and over while another thread changes parameters and posts
// events: nothing posted or pushed may reach a destroyed editor (run under ThreadSanitizer).
#include "editor/toolkit/InfoLabel.h"
#include "engine/events/EventId.h"
#include "tests/editor/support/EditorTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace tl::test
{

TEST (EditorLifetimeStressTest, EditorsComeAndGoWhileTheAudioThreadPostsAndSetsParameters)
{
    TestProcessor processor (false);   // no sub-processors: nothing logs the calls
    std::atomic<bool> running { true };
    std::atomic<int> rounds { 0 };

    std::thread audio ([&]
    {
        const juce::String status ("from the audio thread");
        int i = 0;

        while (running.load (std::memory_order_relaxed))
        {
            processor.setParameterValue (i % 2, (float) (i % 100) / 100.0f, false);
            processor.postAction (EventId::WaveRendered);

            if (i % 1024 == 0)
                processor.postStatus (status);   // each one is laid out again on the info line
            ++i;
            rounds.store (i, std::memory_order_relaxed);
        }
    });

    for (int n = 0; n < 200; ++n)
    {
        auto editor = std::make_unique<TestEditor> (processor);
        editor->getDispatcher()->deliverQueued();
        editor->timerCallback();

        if (n % 2 == 0)
            editor->getDispatcher()->deliverQueued();
    }

    running = false;
    audio.join();

    EXPECT_GT (rounds.load(), 0);
    EXPECT_FALSE (processor.getEditorChannel().isOpen());
}

} // namespace tl::test
