/*
 * Tests the event bus: an immediate dispatcher on the engine side, and queued dispatchers built
 * from it that deliver when deliverQueued drains them. Listener writes "side:id", plus ":text" for
 * string events, into one log shared by both sides, so a test reads the cross-side order of
 * delivery from a single vector. The cases pin down subscription order, the dropping of
 * unsubscribed and unknown events, ring capacity, and the action-int-string order of a drain. They
 * also cover which side sees an event first, what a newly linked editor may receive, and how
 * repeated notices and reposts during a drain are delivered.
 */
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventId.h"
#include "engine/events/EventPoster.h"
#include "engine/events/EventResponder.h"
#include "tests/support/EventLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tl
{

namespace
{
    /** Records what it receives, tagged with its side, into a log shared by both sides. */
    class Listener : public EventResponder
    {
    public:
        Listener (EventDispatcher& d, std::vector<std::string>& sharedLog, std::string sideName)
            : EventResponder (&d), log (sharedLog), side (std::move (sideName)) {}

        using EventResponder::subscribe;

        void handleEvent (const Event& e) override
        {
            // The numeric id goes into the entry, so expectations spell ids as numbers;
            // WaveRendered, for example, logs as 75.
            auto entry = side + ":" + std::to_string (e.id);
            if (e.type == EventType::String)
                entry += ":" + static_cast<const StringEvent&> (e).text.toStdString();
            log.push_back (entry);
        }

    private:
        std::vector<std::string>& log;
        std::string side;
    };

    // The engine dispatcher delivers at once, and the editor dispatcher, built from it, queues.
    // Members are constructed in declaration order, so both dispatchers exist before the listeners
    // and posters that point at them.
    struct LinkedDispatchers : ::testing::Test
    {
        std::vector<std::string> log;
        EventDispatcher engine;
        EventDispatcher editor { engine };
        Listener engineSide { engine, log, "engine" };
        Listener editorSide { editor, log, "editor" };
        EventPoster enginePoster { &engine };
        EventPoster editorPoster { &editor };
    };
}

TEST (EventDispatcherTest, DeliversInSubscriptionOrderAndTwiceWhenSubscribedTwice)
{
    std::vector<std::string> log;
    EventDispatcher d;
    Listener first (d, log, "first"), second (d, log, "second");
    first.subscribe (EventType::Action, EventId::WaveRendered);
    second.subscribe (EventType::Action, EventId::WaveRendered);
    // Subscribing again adds a second entry rather than being ignored, so first hears the action
    // twice, once before second and once after.
    first.subscribe (EventType::Action, EventId::WaveRendered);

    EventPoster (&d).postAction (EventId::WaveRendered);
    EXPECT_EQ (log, (std::vector<std::string> { "first:75", "second:75", "first:75" }));
}

TEST (EventDispatcherTest, EventsWithoutSubscribersAndUnknownKindsAreDropped)
{
    std::vector<std::string> log;
    EventDispatcher engine;
    EventDispatcher queued (engine);
    Listener listener (queued, log, "l");
    listener.subscribe (EventType::Action, EventId::ScopeUpdated);

    EventPoster poster (&queued);
    poster.postAction (EventId::WaveRendered);          // nobody listens
    // The test's own comment marks type 5 as no kind of the bus, so it is dropped even though
    // ScopeUpdated is subscribed.
    queued.post (Event (5, EventId::ScopeUpdated), true);   // not a kind of the bus
    queued.deliverQueued();
    EXPECT_TRUE (log.empty());
}

TEST (EventDispatcherTest, AFullRingDropsTheRestAndKeepsOrder)
{
    EventDispatcher engine;
    EventDispatcher queued (engine);
    std::vector<int> received;
    struct IntListener : EventResponder
    {
        IntListener (EventDispatcher& d, std::vector<int>& v) : EventResponder (&d), values (v) { subscribe (EventType::Int, 1); }
        void handleEvent (const Event& e) override { values.push_back (static_cast<const IntEvent&> (e).value); }
        std::vector<int>& values;
    } ints (queued, received);

    EventPoster poster (&queued);
    // 501 posts are made against a ring that delivers 500. The first 500 arrive in order and the
    // newest is the one lost, not the oldest.
    for (int i = 0; i < 501; ++i)
        poster.postInt (1, i, 0);

    queued.deliverQueued();
    ASSERT_EQ (received.size(), 500u);
    for (int i = 0; i < 500; ++i)
        EXPECT_EQ (received[(size_t) i], i);
}

TEST (EventDispatcherTest, QueuedDeliveryTakesActionsFirstThenIntsThenStrings)
{
    std::vector<std::string> log;
    EventDispatcher engine;
    EventDispatcher queued (engine);
    Listener listener (queued, log, "q");
    listener.subscribe (EventType::Action, EventId::Undo);
    listener.subscribe (EventType::Int, 9);
    listener.subscribe (EventType::String, EventId::StatusText);

    EventPoster poster (&queued);
    // Posted as string, int, action; delivered as action Undo (60), then int 9, then string 1 with
    // its text.
    poster.postStatus ("s");
    poster.postInt (9, 0, 0);
    poster.postAction (EventId::Undo);
    queued.deliverQueued();

    EXPECT_EQ (log, (std::vector<std::string> { "q:60", "q:9", "q:1:s" }));
}

TEST_F (LinkedDispatchers, EngineEventReachesEngineAtOnceAndEditorOnceOnTheTick)
{
    engineSide.subscribe (EventType::Action, EventId::WaveRendered);
    editorSide.subscribe (EventType::Action, EventId::WaveRendered);

    enginePoster.postAction (EventId::WaveRendered);
    // The immediate engine dispatcher calls its listener inside postAction, while the editor has
    // seen nothing yet.
    EXPECT_EQ (log, (std::vector<std::string> { "engine:75" }));

    editor.deliverQueued();
    // The second drain finds nothing left, so the editor gets the event exactly once.
    editor.deliverQueued();
    EXPECT_EQ (log, (std::vector<std::string> { "engine:75", "editor:75" }));
}

TEST_F (LinkedDispatchers, EditorEventReachesEngineFirstThenEditorNeverTwice)
{
    engineSide.subscribe (EventType::Action, EventId::ToggleScopeFreeze);
    editorSide.subscribe (EventType::Action, EventId::ToggleScopeFreeze);

    editorPoster.postAction (EventId::ToggleScopeFreeze);
    // Posting through the queued editor delivers nowhere at once, not even to the engine listener.
    EXPECT_TRUE (log.empty());

    editor.deliverQueued();
    editor.deliverQueued();
    // A single drain hands the event to the engine side before the editor side.
    EXPECT_EQ (log, (std::vector<std::string> { "engine:77", "editor:77" }));
}

TEST_F (LinkedDispatchers, TextTravelsWithTheEvent)
{
    editorSide.subscribe (EventType::String, EventId::StatusText);
    {
        const juce::String text ("Unable to load bank.");
        // The source string goes out of scope before the drain, yet the text still arrives with
        // the event.
        enginePoster.postStatus (text);
    }
    editor.deliverQueued();
    EXPECT_EQ (log, (std::vector<std::string> { "editor:1:Unable to load bank." }));
}

TEST (EventDispatcherTest, UnlinkedEngineKeepsNothingForALaterEditor)
{
    std::vector<std::string> log;
    EventDispatcher engine;
    // No queued dispatcher is linked yet, and the editor created afterwards receives none of this
    // post.
    EventPoster (&engine).postAction (EventId::WaveRendered);

    EventDispatcher editor (engine);
    Listener listener (editor, log, "editor");
    listener.subscribe (EventType::Action, EventId::WaveRendered);
    editor.deliverQueued();

    EXPECT_TRUE (log.empty());
}

TEST (EventDispatcherTest, ANewEditorDropsWhatAClosedOneLeftQueuedAndAfterItsEnd)
{
    // Left in the rings while the first editor was open, and posted after it closed.
    std::vector<std::string> log;
    EventDispatcher engine;
    {
        EventDispatcher closing (engine);
        // This post is made while closing is linked and is never drained. The ScopeUpdated post
        // that follows is made with no editor linked at all.
        EventPoster (&engine).postAction (EventId::WaveRendered);
    }
    EventPoster (&engine).postAction (EventId::ScopeUpdated);

    EventDispatcher reopened (engine);
    Listener listener (reopened, log, "editor");
    listener.subscribe (EventType::Action, EventId::WaveRendered);
    listener.subscribe (EventType::Action, EventId::ScopeUpdated);
    // Neither earlier item reaches the reopened editor.
    reopened.deliverQueued();
    EXPECT_TRUE (log.empty());

    // Only posts made after reopening are delivered.
    EventPoster (&engine).postAction (EventId::ScopeUpdated);
    reopened.deliverQueued();
    EXPECT_EQ (log, (std::vector<std::string> { "editor:76" }));
}

TEST (EventDispatcherTest, ADispatcherMadeFromAnEditorsIsLinkedWithTheEngine)
{
    // Whatever a dispatcher is made from, the rings it drains are the engine's.
    std::vector<std::string> log;
    EventDispatcher engine;
    auto first = std::make_unique<EventDispatcher> (engine);
    auto second = std::make_unique<EventDispatcher> (*first);
    // first is destroyed before anything is posted and second still works, so second's link does
    // not depend on the dispatcher it was made from.
    first.reset();

    Listener engineSide (engine, log, "engine");
    Listener editorSide (*second, log, "editor");
    engineSide.subscribe (EventType::Action, EventId::Undo);
    editorSide.subscribe (EventType::Action, EventId::WaveRendered);

    EventPoster (second.get()).postAction (EventId::Undo);
    EventPoster (&engine).postAction (EventId::WaveRendered);
    second->deliverQueued();
    // In one drain, Undo posted through the editor reaches the engine listener and WaveRendered
    // from the engine reaches the editor listener.
    EXPECT_EQ (log, (std::vector<std::string> { "engine:60", "editor:75" }));
    EXPECT_EQ (second->getMode(), DispatcherMode::Queued);
    EXPECT_EQ (engine.getMode(), DispatcherMode::Immediate);
}

TEST (EventDispatcherTest, NoticesOfThousandsOfSubBlocksLeaveRoomForCommands)
{
    // Between two drains the audio thread announces many sub-blocks and rendered waves; a command
    // posted after them still gets through, and each notice reaches the editor once per drain,
    // again after the last ones posted. Table: notices between two drains.
    for (int notices : { 1, 499, 500, 5000 })
    {
        // 5000 notices is ten times the 500 items a ring delivered in the full-ring test above,
        // yet every count below equals the drain number, so the volume of notices changes nothing
        // the editor receives.
        EventDispatcher engine;
        EventDispatcher editor (engine);
        test::EventLog editorSide (&editor), engineSide (&engine);
        editorSide.listen (EventType::Action, EventId::ScopeUpdated).listen (EventType::Action, EventId::WaveRendered)
                  .listen (EventType::Action, EventId::Undo).listen (EventType::Int, 9);
        engineSide.listen (EventType::Action, EventId::Undo);
        EventPoster enginePoster (&engine), editorPoster (&editor);

        for (int drain = 1; drain <= 3; ++drain)
        {
            for (int i = 0; i < notices; ++i)
            {
                enginePoster.postAction (EventId::ScopeUpdated);
                // WaveRendered goes out on every third notice, which is once when notices is 1.
                if (i % 3 == 0)
                    enginePoster.postAction (EventId::WaveRendered);
            }

            // The editor's Undo also reaches the engine listener, which engineSide checks.
            editorPoster.postAction (EventId::Undo);
            enginePoster.postInt (9, drain, 0);
            editor.deliverQueued();

            // SCOPED_TRACE labels any failure below with the notice count and the drain number.
            SCOPED_TRACE (testing::Message() << notices << " notices, drain " << drain);
            EXPECT_EQ (editorSide.count (EventId::ScopeUpdated), drain);
            EXPECT_EQ (editorSide.count (EventId::WaveRendered), drain);
            EXPECT_EQ (editorSide.count (EventId::Undo), drain);
            EXPECT_EQ (engineSide.count (EventId::Undo), drain);
            EXPECT_EQ (editorSide.count (9), drain);
        }
    }
}

TEST (EventDispatcherTest, ANoticePostedWhileTheEditorHandlesOneIsStillDelivered)
{
    EventDispatcher engine;
    EventDispatcher editor (engine);

    struct RepostingView : EventResponder
    {
        RepostingView (EventDispatcher& d, EventDispatcher& e) : EventResponder (&d), enginePoster (&e)
        {
            subscribe (EventType::Action, EventId::ScopeUpdated);
        }

        // Reposts only on the first delivery, so the counter can reach two but no more.
        void handleEvent (const Event&) override
        {
            // The audio thread finishes a sub-block while the view paints.
            if (++received == 1)
                enginePoster.postAction (EventId::ScopeUpdated);
        }

        EventPoster enginePoster;
        int received = 0;
    } view (editor, engine);

    // Items pushed while a ring drains are delivered in the same pass.
    EventPoster (&engine).postAction (EventId::ScopeUpdated);
    editor.deliverQueued();
    // Both deliveries happen within one drain, and the second drain finds nothing left.
    EXPECT_EQ (view.received, 2);
    editor.deliverQueued();
    EXPECT_EQ (view.received, 2);
}

TEST (EventDispatcherTest, AnEditorsOwnNoticesAreNeverFoldedIntoTheEngines)
{
    EventDispatcher engine;
    EventDispatcher editor (engine);
    test::EventLog editorSide (&editor), engineSide (&engine);
    editorSide.listen (EventType::Action, EventId::WaveRendered);
    engineSide.listen (EventType::Action, EventId::WaveRendered);

    // One notice comes from the engine and two from the editor, and each side counts three. The
    // editor's own posts are therefore delivered on their own, not merged with the engine's into
    // one.
    EventPoster (&engine).postAction (EventId::WaveRendered);
    EventPoster (&editor).postAction (EventId::WaveRendered);
    EventPoster (&editor).postAction (EventId::WaveRendered);
    editor.deliverQueued();

    EXPECT_EQ (editorSide.count (EventId::WaveRendered), 3);
    EXPECT_EQ (engineSide.count (EventId::WaveRendered), 3);
}

} // namespace tl
