// The editor side of the event system: the editor's queued dispatcher, made from the engine's
// dispatcher and linked with it both ways for as long as it exists.
#pragma once

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventPoster.h"
#include "engine/events/EventResponder.h"

#include <memory>

namespace tl
{

/*  The queued dispatcher drains rings that belong to the engine, on a 50 ms message-thread timer,
    so an engine thread forwarding an event while the editor closes still writes into live memory.
    Events reach the editor's responders only from that timer, on the message thread: while the
    editor is being destroyed on that thread nothing can be delivered to it. The link ends when
    the dispatcher goes, after every control (controls keep posting through it until then).
    Message thread only.
*/
class ControlEditor : public EventPoster,
                      public EventResponder
{
public:
    /** Creates the queued dispatcher, linked with the engine's. */
    explicit ControlEditor (EventDispatcher& processorDispatcher);

    /** Deletes the queued dispatcher, which ends the link. */
    ~ControlEditor() override;

    /** The editor's queued dispatcher; every control posts and subscribes through it. */
    EventDispatcher* getDispatcher() const noexcept     { return guiDispatcher.get(); }

private:
    std::unique_ptr<EventDispatcher> guiDispatcher;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ControlEditor)
};

} // namespace tl
