// The engine-owned hand-over of parameter changes to the open editor. The engine owns the queue
// so that an editor can close while other threads still push into it (its events: EventDispatcher).
#pragma once

#include "engine/events/CircularFifo.h"
#include "engine/params/QueuedParameter.h"

#include <atomic>
#include <cstdint>

namespace tl
{

/*  Producers: every thread that changes a parameter (audio, host, message thread). Consumer:
    the editor, on the message thread. Nothing here waits or allocates; a push into a full ring is
    dropped, and marks the channel so that the editor reads every parameter again: a burst of
    automation costs the editor one full update, never a stale control.
*/
class EditorChannel
{
public:
    static constexpr int parameterRingSize = 2224;

    /** Message thread: an editor starts listening; whatever an earlier editor left is dropped. */
    void open() noexcept
    {
        parameters.clear();
        parametersDropped.store (false, std::memory_order_relaxed);
        editorOpen.store (true, std::memory_order_release);
    }

    /** Message thread: the editor stops listening. */
    void close() noexcept    { editorOpen.store (false, std::memory_order_release); }

    bool isOpen() const noexcept    { return editorOpen.load (std::memory_order_acquire); }

    using Place = CircularFifo<QueuedParameter, parameterRingSize>::Place;

    /** Any thread, after the parameter's port holds the change. */
    void pushParameter (const QueuedParameter& change) noexcept     { fillPlace (claimPlace(), change); }

    /** Any thread: a push in its two steps, a place in the queue and then the change in it. A
        producer preempted between the two holds back every change queued behind its place. */
    Place claimPlace() noexcept
    {
        const auto place = parameters.claim();

        // A read-modify-write, so that every producer that lost a change heads the release
        // sequence the drain acquires, not only the last one to mark it.
        if (! place.claimed)
            parametersDropped.exchange (true, std::memory_order_release);

        return place;
    }

    void fillPlace (Place place, const QueuedParameter& change) noexcept
    {
        if (place.claimed)
            parameters.publish (place, change);
    }

    void pushParameterStep (int index, int step) noexcept      { pushParameter ({ index, true, 0.0f, step }); }
    void pushParameterValue (int index, float value) noexcept  { pushParameter ({ index, false, value, 0 }); }

    // Message thread, the editor only.
    bool popParameter (QueuedParameter& out) noexcept          { return parameters.pop (out); }

    /** Whether a change was dropped since the last call; the ports written before it are then
        visible to the caller, who reads every parameter's current value. */
    bool takeDroppedMark() noexcept     { return parametersDropped.exchange (false, std::memory_order_acquire); }

    /** Drops what waited in the ring when called: the current values the caller reads next
        supersede it. */
    void discardParameters() noexcept   { parameters.clear(); }

    /** Any thread: the queue's position now. A change queued from here on lies at it or beyond. */
    std::uint64_t getQueuedPosition() const noexcept    { return parameters.getClaimedCount(); }

    /** Message thread, the editor only: the position up to which it has taken changes. Once it
        reaches a queued position, every change queued before that has been taken out. */
    std::uint64_t getTakenPosition() const noexcept     { return parameters.getTakenCount(); }

private:
    std::atomic<bool> editorOpen { false };   // guards whether changes are queued for an editor
    std::atomic<bool> parametersDropped { false };   // guards whether the ring lost a change since the last read
    CircularFifo<QueuedParameter, parameterRingSize> parameters;
};

} // namespace tl
