// The four rings of a queued dispatcher, one per event kind. The engine's dispatcher owns the set
// its editors drain, so that a thread still forwarding into them after an editor closed writes valid memory.
#pragma once

#include "engine/events/CircularFifo.h"
#include "engine/events/QueuedEvent.h"

namespace tl
{

struct EventRings
{
    static constexpr int ringSize = 500;

    /** Any thread: copies the event into the ring of its kind; other kinds and full rings drop it. */
    void push (const Event& event, bool forward) noexcept;

    /** The consumer thread: drops everything waiting. */
    void clear() noexcept;

    CircularFifo<QueuedActionEvent, ringSize> actions;
    CircularFifo<QueuedIntEvent, ringSize> ints;
    CircularFifo<QueuedMidiLearnEvent, ringSize> midiLearns;
    CircularFifo<QueuedStringEvent, ringSize> strings;
};

} // namespace tl
