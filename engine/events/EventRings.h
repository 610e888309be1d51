// The four rings of a queued dispatcher, one per event kind. The engine's dispatcher owns the set
// its editors drain, so that a thread still forwarding into them after an editor closed writes valid memory.
#pragma once

#include "engine/events/CircularFifo.h"
#include "engine/events/QueuedEvent.h"

#include <array>
#include <atomic>

namespace tl
{

/*  Some notices reach the editor far more often than it drains its rings: the audio thread
    announces new oscilloscope data after every sub-block and every rendered wave. They carry no
    payload, so one waiting copy says all there is to say: a notice forwarded from the engine that
    is still waiting is not queued again. Its flag is cleared as the consumer takes it out, before
    it is delivered, so a notice posted while the editor handles the last one is queued anew and
    the editor always hears of the newest state. The rings can then only fill with distinct events,
    and the editor's own commands always find room.
*/
struct EventRings
{
    static constexpr int ringSize = 500;

    /** Any thread: copies the event into the ring of its kind; other kinds and full rings drop it,
        and so does a waiting notice's ring (see above). */
    void push (const Event& event, bool forward) noexcept;

    /** The consumer thread, for every item it takes out of a ring: a notice may be queued again. */
    void taken (const Event& event, bool forward) noexcept;

    /** The consumer thread: drops everything waiting. */
    void clear() noexcept;

    CircularFifo<QueuedActionEvent, ringSize> actions;
    CircularFifo<QueuedIntEvent, ringSize> ints;
    CircularFifo<QueuedMidiLearnEvent, ringSize> midiLearns;
    CircularFifo<QueuedStringEvent, ringSize> strings;

private:
    static constexpr int numNotices = 2;   // the scope's and the waves' notices

    /** The waiting flag of a notice forwarded from the engine, or null for any other event. */
    std::atomic<bool>* noticeWaitingFlag (const Event& event, bool forward) noexcept;

    template <typename Ring>
    void drop (Ring& ring) noexcept;

    std::array<std::atomic<bool>, numNotices> noticeWaiting {};   // guards: one copy of the notice is in the ring
};

} // namespace tl
