// The engine-owned hand-over of parameter changes to the open editor. The engine owns the queue
// so that an editor can close while other threads still push into it (its events: EventDispatcher).
#pragma once

#include "engine/events/CircularFifo.h"
#include "engine/params/QueuedParameter.h"

#include <atomic>

namespace tl
{

/*  Producers: every thread that changes a parameter (audio, host, message thread). Consumer:
    the editor, on the message thread. Nothing here waits or allocates; a push into a full ring is
    dropped.
*/
class EditorChannel
{
public:
    static constexpr int parameterRingSize = 2224;

    /** Message thread: an editor starts listening; whatever an earlier editor left is dropped. */
    void open() noexcept
    {
        parameters.clear();
        editorOpen.store (true, std::memory_order_release);
    }

    /** Message thread: the editor stops listening. */
    void close() noexcept    { editorOpen.store (false, std::memory_order_release); }

    bool isOpen() const noexcept    { return editorOpen.load (std::memory_order_acquire); }

    void pushParameterStep (int index, int step) noexcept      { parameters.push ({ index, true, 0.0f, step }); }
    void pushParameterValue (int index, float value) noexcept  { parameters.push ({ index, false, value, 0 }); }

    /** Message thread, the editor only. */
    bool popParameter (QueuedParameter& out) noexcept          { return parameters.pop (out); }

private:
    std::atomic<bool> editorOpen { false };   // guards whether changes are queued for an editor
    CircularFifo<QueuedParameter, parameterRingSize> parameters;
};

} // namespace tl
