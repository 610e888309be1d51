#include "engine/events/EventRings.h"

namespace tl
{

namespace
{
    template <typename Ring, typename EventClass>
    void pushCopy (Ring& ring, const Event& event, bool forward) noexcept
    {
        typename Ring::Item slot;
        slot.forward = forward ? 1 : 0;
        slot.event = static_cast<const EventClass&> (event);
        ring.push (slot);
    }
}

void EventRings::push (const Event& event, bool forward) noexcept
{
    switch (event.type)
    {
        case EventType::Action:    pushCopy<decltype (actions), ActionEvent> (actions, event, forward); break;
        case EventType::Int:       pushCopy<decltype (ints), IntEvent> (ints, event, forward); break;
        case EventType::MidiLearn: pushCopy<decltype (midiLearns), MidiLearnEvent> (midiLearns, event, forward); break;
        case EventType::String:    pushCopy<decltype (strings), StringEvent> (strings, event, forward); break;
        default: break;
    }
}

void EventRings::clear() noexcept
{
    actions.clear();
    ints.clear();
    midiLearns.clear();
    strings.clear();
}

} // namespace tl
