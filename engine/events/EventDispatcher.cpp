/*
 * Routes each posted event to the responders subscribed under its kind and id, through a two-level
 * map. The engine's dispatcher dispatches at once on the posting thread. An editor's dispatcher
 * pushes into rings the engine owns, and its 50 ms timer drains them through deliverQueued and
 * dispatch. A forwarded event crosses once: an editor posts it to the engine with forwarding off.
 * The engine pushes it into the editor rings, also with forwarding off, and only while an editor
 * is linked.
 */
#include "engine/events/EventDispatcher.h"

#include "engine/events/EventResponder.h"

namespace tl
{

static constexpr int queuedDeliveryIntervalMs = 50;

/** The engine's dispatcher behind any dispatcher: itself, or the one an editor's is linked with. */
static EventDispatcher& engineBehind (EventDispatcher& d, EventDispatcher* engineOfEditor) noexcept
{
    return engineOfEditor != nullptr ? *engineOfEditor : d;
}

EventDispatcher::EventDispatcher()
    : mode (DispatcherMode::Immediate),
      engine (nullptr),
      editorRings (std::make_unique<EventRings>()),
      rings (nullptr)
{
}

EventDispatcher::EventDispatcher (EventDispatcher& engineDispatcher)
    : juce::Timer(),
      mode (DispatcherMode::Queued),
      engine (&engineBehind (engineDispatcher, engineDispatcher.engine)),
      rings (engine->editorRings.get())
{
    // Leftovers are dropped through taken, so any notice flag an earlier editor left set is
    // cleared and fresh notices can be queued again.
    rings->clear();
    // A plain store: a newer editor replaces an older link, and the older editor's destructor then
    // finds the link no longer its own and leaves it alone.
    engine->linkedEditor.store (this, std::memory_order_release);
    startTimer (queuedDeliveryIntervalMs);
}

EventDispatcher::~EventDispatcher()
{
    if (engine != nullptr)
    {
        // Only this editor's own link ends; the rings stay with the engine, so a thread that saw
        // the link a moment ago still writes into live memory.
        const EventDispatcher* self = this;
        engine->linkedEditor.compare_exchange_strong (self, nullptr, std::memory_order_acq_rel);
    }

    // On the engine's dispatcher this asserts no editor is still linked; an editor's own
    // linkedEditor is never set, so it always holds there.
    jassert (linkedEditor.load() == nullptr);   // the engine outlives its editors
    stopTimer();
}

void EventDispatcher::subscribe (EventResponder* responder, int type, int id)
{
    subscriptions[type][id].push_back (responder);
}

void EventDispatcher::post (const Event& event, bool forward)
{
    if (mode == DispatcherMode::Immediate)
        dispatch (event, forward);
    else
        rings->push (event, forward);
}

void EventDispatcher::dispatch (const Event& event, bool forward)
{
    if (forward)
    {
        // Forwarding off on both hops keeps an event from bouncing: the engine's dispatch does not
        // hand it back, and the editor's rings carry it without the flag.
        if (engine != nullptr)
            engine->post (event, false);
        else
            forwardToEditor (event);
    }

    const auto byType = subscriptions.find (event.type);
    if (byType == subscriptions.end())
        return;

    const auto byId = byType->second.find (event.id);
    if (byId == byType->second.end())
        return;

    // Called in the order they subscribed; a responder subscribed twice to the same pair is called
    // twice.
    for (auto* responder : byId->second)
        responder->handleEvent (event);
}

void EventDispatcher::forwardToEditor (const Event& event)
{
    if (linkedEditor.load (std::memory_order_acquire) != nullptr)
        editorRings->push (event, false);
}

template <typename Ring>
void EventDispatcher::deliverRing (Ring& ring)
{
    typename Ring::Item slot;

    while (ring.pop (slot))
    {
        // taken runs before dispatch, so a notice posted while its responders run is queued anew
        // rather than skipped as still waiting.
        rings->taken (slot.event, slot.forward != 0);
        dispatch (slot.event, slot.forward != 0);
    }
}

void EventDispatcher::deliverQueued()
{
    // The engine's dispatcher has no rings of its own to drain, so on it this returns at once.
    if (rings == nullptr)
        return;

    deliverRing (rings->actions);
    deliverRing (rings->ints);
    deliverRing (rings->midiLearns);
    deliverRing (rings->strings);
}

void EventDispatcher::timerCallback()
{
    deliverQueued();
}

} // namespace tl
