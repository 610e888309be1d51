// Several producers and one consumer on the rings that cross threads: nothing duplicated,
// nothing lost below capacity, nothing torn.
#include "engine/events/CircularFifo.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventPoster.h"
#include "engine/params/EditorChannel.h"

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

TEST (EventRingStressTest, EditorClosingWhileTheAudioThreadPostsIsSafe)
{
    // The engine's events keep flowing while editors open and close on another thread: the
    // rings belong to the engine, so a post racing with an unlink writes into live memory.
    auto engine = std::make_unique<EventDispatcher> (DispatcherMode::Immediate);
    auto rings = std::make_unique<EventRings>();
    std::atomic<bool> running { true };

    std::thread audio ([&]
    {
        EventPoster poster (engine.get());
        const juce::String text ("status");
        while (running.load())
        {
            poster.postAction (75);
            poster.postString (1, text);
        }
    });

    for (int i = 0; i < 300; ++i)
    {
        auto editor = std::make_unique<EventDispatcher> (DispatcherMode::Queued, rings.get());
        EventDispatcher::link (*engine, *editor);
        editor->deliverQueued();
        EventDispatcher::unlink (*engine, *editor);
        editor.reset();
    }

    running = false;
    audio.join();
}

} // namespace tl
