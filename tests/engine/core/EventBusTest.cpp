#include "engine/events/EventDispatcher.h"
#include "engine/events/EventId.h"
#include "engine/events/EventPoster.h"
#include "engine/events/EventResponder.h"

#include <gtest/gtest.h>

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
            auto entry = side + ":" + std::to_string (e.id);
            if (e.type == EventType::String)
                entry += ":" + static_cast<const StringEvent&> (e).text.toStdString();
            log.push_back (entry);
        }

    private:
        std::vector<std::string>& log;
        std::string side;
    };

    struct LinkedDispatchers : ::testing::Test
    {
        LinkedDispatchers()  { EventDispatcher::link (engine, editor); }
        ~LinkedDispatchers() override { EventDispatcher::unlink (engine, editor); }

        std::vector<std::string> log;
        EventRings editorRings;
        EventDispatcher engine { DispatcherMode::Immediate };
        EventDispatcher editor { DispatcherMode::Queued, &editorRings };
        Listener engineSide { engine, log, "engine" };
        Listener editorSide { editor, log, "editor" };
        EventPoster enginePoster { &engine };
        EventPoster editorPoster { &editor };
    };
}

TEST (EventDispatcherTest, DeliversInSubscriptionOrderAndTwiceWhenSubscribedTwice)
{
    std::vector<std::string> log;
    EventDispatcher d (DispatcherMode::Immediate);
    Listener first (d, log, "first"), second (d, log, "second");
    first.subscribe (EventType::Action, EventId::WaveRendered);
    second.subscribe (EventType::Action, EventId::WaveRendered);
    first.subscribe (EventType::Action, EventId::WaveRendered);

    EventPoster (&d).postAction (EventId::WaveRendered);
    EXPECT_EQ (log, (std::vector<std::string> { "first:75", "second:75", "first:75" }));
}

TEST (EventDispatcherTest, EventsWithoutSubscribersAndUnknownKindsAreDropped)
{
    std::vector<std::string> log;
    EventDispatcher queued (DispatcherMode::Queued);
    Listener listener (queued, log, "l");
    listener.subscribe (EventType::Action, EventId::ScopeUpdated);

    EventPoster poster (&queued);
    poster.postAction (EventId::WaveRendered);          // nobody listens
    queued.post (Event (5, EventId::ScopeUpdated), true);   // not a kind of the bus
    queued.deliverQueued();
    EXPECT_TRUE (log.empty());
}

TEST (EventDispatcherTest, AFullRingDropsTheRestAndKeepsOrder)
{
    EventDispatcher queued (DispatcherMode::Queued);
    std::vector<int> received;
    struct IntListener : EventResponder
    {
        IntListener (EventDispatcher& d, std::vector<int>& v) : EventResponder (&d), values (v) { subscribe (EventType::Int, 1); }
        void handleEvent (const Event& e) override { values.push_back (static_cast<const IntEvent&> (e).value); }
        std::vector<int>& values;
    } ints (queued, received);

    EventPoster poster (&queued);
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
    EventDispatcher queued (DispatcherMode::Queued);
    Listener listener (queued, log, "q");
    listener.subscribe (EventType::Action, EventId::Undo);
    listener.subscribe (EventType::Int, 9);
    listener.subscribe (EventType::String, EventId::StatusText);

    EventPoster poster (&queued);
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
    EXPECT_EQ (log, (std::vector<std::string> { "engine:75" }));

    editor.deliverQueued();
    editor.deliverQueued();
    EXPECT_EQ (log, (std::vector<std::string> { "engine:75", "editor:75" }));
}

TEST_F (LinkedDispatchers, EditorEventReachesEngineFirstThenEditorNeverTwice)
{
    engineSide.subscribe (EventType::Action, EventId::ToggleScopeFreeze);
    editorSide.subscribe (EventType::Action, EventId::ToggleScopeFreeze);

    editorPoster.postAction (EventId::ToggleScopeFreeze);
    EXPECT_TRUE (log.empty());

    editor.deliverQueued();
    editor.deliverQueued();
    EXPECT_EQ (log, (std::vector<std::string> { "engine:77", "editor:77" }));
}

TEST_F (LinkedDispatchers, TextTravelsWithTheEvent)
{
    editorSide.subscribe (EventType::String, EventId::StatusText);
    {
        const juce::String text ("Unable to load bank.");
        enginePoster.postStatus (text);
    }
    editor.deliverQueued();
    EXPECT_EQ (log, (std::vector<std::string> { "editor:1:Unable to load bank." }));
}

TEST (EventDispatcherTest, UnlinkedEngineKeepsNothingForALaterEditor)
{
    std::vector<std::string> log;
    EventRings rings;
    EventDispatcher engine (DispatcherMode::Immediate);
    EventPoster (&engine).postAction (EventId::WaveRendered);

    EventDispatcher editor (DispatcherMode::Queued, &rings);
    Listener listener (editor, log, "editor");
    listener.subscribe (EventType::Action, EventId::WaveRendered);
    EventDispatcher::link (engine, editor);
    editor.deliverQueued();
    EventDispatcher::unlink (engine, editor);

    EXPECT_TRUE (log.empty());
}

TEST (EventDispatcherTest, ANewEditorDropsWhatAClosedOneLeftQueued)
{
    std::vector<std::string> log;
    EventRings rings;
    EventDispatcher engine (DispatcherMode::Immediate);
    {
        EventDispatcher closing (DispatcherMode::Queued, &rings);
        EventDispatcher::link (engine, closing);
        EventPoster (&engine).postAction (EventId::WaveRendered);
        EventDispatcher::unlink (engine, closing);
    }

    EventDispatcher reopened (DispatcherMode::Queued, &rings);
    Listener listener (reopened, log, "editor");
    listener.subscribe (EventType::Action, EventId::WaveRendered);
    reopened.deliverQueued();
    EXPECT_TRUE (log.empty());
}

} // namespace tl
