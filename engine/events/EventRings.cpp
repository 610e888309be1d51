/*
 * Copies events into the per-kind rings and keeps one atomic flag for each of the two coalesced
 * notices. push sets the flag and skips the copy when it was already set. taken clears it as the
 * consumer pops the item. clear pops every ring through taken, so no flag outlives a reset. Only
 * action events arriving with forwarding off qualify.
 */
#include "engine/events/EventRings.h"

#include "engine/events/EventId.h"

namespace tl
{

namespace
{
    /** The notices the audio thread posts after every sub-block or every rendered wave. */
    constexpr int coalescedNotices[] = { EventId::ScopeUpdated, EventId::WaveRendered };

    template <typename Ring, typename EventClass>
    bool pushCopy (Ring& ring, const Event& event, bool forward) noexcept
    {
        typename Ring::Item slot;
        slot.forward = forward ? 1 : 0;
        // The cast picks the concrete class for the slot; push chooses EventClass by switching on
        // event.type, so the object is of that class.
        slot.event = static_cast<const EventClass&> (event);
        return ring.push (slot);
    }
}

std::atomic<bool>* EventRings::noticeWaitingFlag (const Event& event, bool forward) noexcept
{
    static_assert (std::size (coalescedNotices) == numNotices);

    // The editor's own posts (forward set) are commands and always queued.
    if (forward || event.type != EventType::Action)
        return nullptr;

    for (int i = 0; i < numNotices; ++i)
        if (event.id == coalescedNotices[i])
            return &noticeWaiting[(size_t) i];

    return nullptr;
}

void EventRings::push (const Event& event, bool forward) noexcept
{
    switch (event.type)
    {
        case EventType::Action:
        {
            auto* waiting = noticeWaitingFlag (event, forward);

            // exchange tests and sets in one step, so when two posts of the same notice race, only
            // the one that found false goes on to queue its copy.
            if (waiting != nullptr && waiting->exchange (true, std::memory_order_acq_rel))
                return;

            // A notice that found the ring full is not waiting after all.
            if (! pushCopy<decltype (actions), ActionEvent> (actions, event, forward) && waiting != nullptr)
                waiting->store (false, std::memory_order_release);

            break;
        }

        case EventType::Int:       pushCopy<decltype (ints), IntEvent> (ints, event, forward); break;
        case EventType::MidiLearn: pushCopy<decltype (midiLearns), MidiLearnEvent> (midiLearns, event, forward); break;
        case EventType::String:    pushCopy<decltype (strings), StringEvent> (strings, event, forward); break;
        default: break;
    }
}

void EventRings::taken (const Event& event, bool forward) noexcept
{
    // Called for every popped item; for anything but a coalesced notice the flag lookup returns
    // null and nothing happens.
    if (auto* waiting = noticeWaitingFlag (event, forward))
        waiting->store (false, std::memory_order_release);
}

template <typename Ring>
void EventRings::drop (Ring& ring) noexcept
{
    typename Ring::Item slot;
    while (ring.pop (slot))
        taken (slot.event, slot.forward != 0);
}

void EventRings::clear() noexcept
{
    drop (actions);
    drop (ints);
    drop (midiLearns);
    drop (strings);
}

} // namespace tl
