// One slot of an editor's event ring: which ring it belongs to, the forward flag given to post,
// and a copy of the event.
#pragma once

#include "engine/events/Event.h"

namespace tl
{

struct QueueKind
{
    enum : int
    {
        Action = 1,
        Int = 2,
        MidiLearn = 3,
        String = 4
    };
};

template <typename EventClass, int Kind>
struct QueuedEvent
{
    int queueKind = Kind;
    int forward = 0;
    EventClass event = EventClass();
};

using QueuedActionEvent    = QueuedEvent<ActionEvent, QueueKind::Action>;
using QueuedIntEvent       = QueuedEvent<IntEvent, QueueKind::Int>;
using QueuedMidiLearnEvent = QueuedEvent<MidiLearnEvent, QueueKind::MidiLearn>;
using QueuedStringEvent    = QueuedEvent<StringEvent, QueueKind::String>;

} // namespace tl
