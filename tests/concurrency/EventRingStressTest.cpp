// Several producers and one consumer on the rings that cross threads: nothing duplicated,
// nothing lost below capacity, nothing torn.
#include "engine/bank/BankLayout.h"
#include "engine/events/CircularFifo.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventPoster.h"
#include "engine/events/EventId.h"
#include "engine/params/EditorChannel.h"
#include "tests/support/EventLog.h"
#include "tests/support/ProductWithoutDevices.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace tl
{

namespace
{
    struct Item
    {
        int producer = -1;
        int sequence = -1;
        int check = -1;   // producer ^ sequence: a torn item fails it
    };
}

TEST (EventRingStressTest, ManyProducersOneConsumerLoseAndDuplicateNothing)
{
    constexpr int producers = 4;
    constexpr int perProducer = 20000;
    auto ring = std::make_unique<CircularFifo<Item, 64>>();

    std::vector<std::thread> threads;
    for (int p = 0; p < producers; ++p)
        threads.emplace_back ([&ring, p]
        {
            for (int s = 0; s < perProducer; ++s)
                while (! ring->push ({ p, s, p ^ s }))
                    std::this_thread::yield();   // the test waits for room; real producers drop
        });

    std::vector<int> next (producers, 0);
    int received = 0;
    Item item;

    while (received < producers * perProducer)
    {
        if (! ring->pop (item))
        {
            std::this_thread::yield();
            continue;
        }

        ASSERT_EQ (item.check, item.producer ^ item.sequence);
        ASSERT_EQ (item.sequence, next[(size_t) item.producer]) << "lost or duplicated";
        ++next[(size_t) item.producer];
        ++received;
    }

    for (auto& t : threads)
        t.join();

    EXPECT_FALSE (ring->pop (item));
}

TEST (EventRingStressTest, AFullRingDropsWithoutBlockingAnyProducer)
{
    auto ring = std::make_unique<CircularFifo<Item, 100>>();
    std::vector<std::thread> threads;
    std::atomic<int> accepted { 0 };

    for (int p = 0; p < 4; ++p)
        threads.emplace_back ([&, p]
        {
            for (int s = 0; s < 1000; ++s)
                accepted += ring->push ({ p, s, p ^ s }) ? 1 : 0;
        });

    for (auto& t : threads)
        t.join();

    EXPECT_EQ (accepted.load(), 100);
    Item item;
    int count = 0;
    while (ring->pop (item))
        ++count;
    EXPECT_EQ (count, 100);
}

TEST (EventRingStressTest, ParameterQueueKeepsEveryProducersOrder)
{
    auto channel = std::make_unique<EditorChannel>();
    channel->open();
    constexpr int perProducer = 500;   // 3 x 500 fits the 2224 slots: nothing may be dropped

    std::vector<std::thread> threads;
    for (int p = 0; p < 3; ++p)
        threads.emplace_back ([&, p]
        {
            for (int s = 0; s < perProducer; ++s)
                channel->pushParameterValue (p, (float) s);
        });

    for (auto& t : threads)
        t.join();

    std::vector<float> last (3, -1.0f);
    QueuedParameter q;
    int count = 0;
    while (channel->popParameter (q))
    {
        ASSERT_GT (q.value, last[(size_t) q.index]);
        last[(size_t) q.index] = q.value;
        ++count;
    }
    EXPECT_EQ (count, 3 * perProducer);
}

namespace
{
    /** The engine side of an editor, made and taken down in the order an editor window does:
        the parameter queue opens and the dispatcher links in the constructor; the queue closes
        first, then the controls go, then the dispatcher. */
    struct EditorSide
    {
        explicit EditorSide (AudioProcessorBase& p) : processor (p)
        {
            processor.openEditorChannel();
            controls.listen (EventType::Action, EventId::ScopeUpdated)
                    .listen (EventType::Action, EventId::WaveRendered)
                    .listen (EventType::String, EventId::HoverText);
        }

        ~EditorSide()
        {
            processor.getEditorChannel().close();
        }

        /** One tick of the editor's two timers: the parameter queue, then the events. */
        void tick()
        {
            QueuedParameter change;
            while (processor.getEditorChannel().popParameter (change))
                ++parametersReceived;

            dispatcher.deliverQueued();
        }

        AudioProcessorBase& processor;
        EventDispatcher dispatcher { *processor.getDispatcher() };
        test::EventLog controls { &dispatcher };
        EventPoster poster { &dispatcher };
        int parametersReceived = 0;
    };
}

TEST (EventRingStressTest, EditorClosingWhileTheAudioThreadPostsIsSafe)
{
    // Editors open and close on the message thread while the audio thread plays dense notes
    // (a scope notice per sub-block), changes a wave point (wave-rendered notices) and sets
    // parameters (the editor's parameter queue). The sanitizers judge the hand-over.
    test::ProductWithoutDevices processor;
    processor.prepareToPlay (44100.0, 64);
    std::atomic<bool> running { true };
    std::atomic<int> blocks { 0 };

    std::thread audio ([&]
    {
        juce::AudioBuffer<float> buffer (2, 64);
        juce::MidiBuffer midi;
        midi.ensureSize (4096);
        const int wavePointY = 24 + 1;

        for (int n = 0; running.load(); ++n)
        {
            midi.clear();
            for (int at = 0; at < 64; at += 8)
                midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), at);

            buffer.clear();
            processor.processBlock (buffer, midi);
            processor.setParameterValue (wavePointY, (float) (n % 100) / 100.0f, false);
            processor.setParameterValue (processor.mixPort->index, (float) (n % 10) / 10.0f, false);
            ++blocks;
        }
    });

    int scopeNotices = 0, parameters = 0, hoverTexts = 0;

    for (int i = 0; i < 300; ++i)
    {
        auto editor = std::make_unique<EditorSide> (processor);
        editor->poster.postHoverText ("hover");

        for (const auto untilBlock = blocks.load() + 2; blocks.load() < untilBlock;)
            std::this_thread::yield();

        editor->tick();
        scopeNotices += editor->controls.count (EventId::ScopeUpdated);
        hoverTexts += editor->controls.count (EventId::HoverText);
        parameters += editor->parametersReceived;
        editor.reset();
    }

    running = false;
    audio.join();

    EXPECT_GT (scopeNotices, 0);
    EXPECT_EQ (hoverTexts, 300);
    EXPECT_GE (parameters, 300 * kNumParameters);
}

} // namespace tl
