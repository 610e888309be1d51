#include "engine/events/EventDispatcher.h"

#include "engine/events/EventResponder.h"

namespace tl
{

static constexpr int queuedDeliveryIntervalMs = 50;

EventDispatcher::EventDispatcher (int dispatcherMode, EventRings* sharedRings)
    : mode (dispatcherMode)
{
    if (mode == DispatcherMode::Queued)
    {
        if (sharedRings == nullptr)
            ownRings = std::make_unique<EventRings>();

        rings = sharedRings != nullptr ? sharedRings : ownRings.get();
        rings->clear();
        startTimer (queuedDeliveryIntervalMs);
    }
}

EventDispatcher::~EventDispatcher()
{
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
        forwardToPeer (event);

    const auto byType = subscriptions.find (event.type);
    if (byType == subscriptions.end())
        return;

    const auto byId = byType->second.find (event.id);
    if (byId == byType->second.end())
        return;

    for (auto* responder : byId->second)
        responder->handleEvent (event);
}

void EventDispatcher::forwardToPeer (const Event& event)
{
    if (auto* editorRings = peerRings.load (std::memory_order_acquire))
        editorRings->push (event, false);
    else if (peer != nullptr)
        peer->post (event, false);
}

template <typename Ring>
void EventDispatcher::deliverRing (Ring& ring)
{
    typename Ring::Item slot;
    while (ring.pop (slot))
        dispatch (slot.event, slot.forward != 0);
}

void EventDispatcher::deliverQueued()
{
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

void EventDispatcher::link (EventDispatcher& engine, EventDispatcher& editor)
{
    jassert (editor.mode == DispatcherMode::Queued);
    editor.peer = &engine;
    engine.peerRings.store (editor.rings, std::memory_order_release);
}

void EventDispatcher::unlink (EventDispatcher& engine, EventDispatcher& editor)
{
    engine.peerRings.store (nullptr, std::memory_order_release);
    editor.peer = nullptr;
}

} // namespace tl
