// The editor side of the event system: the editor's queued dispatcher, linked both ways with the
// engine's dispatcher for as long as the editor is attached.
#pragma once

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventPoster.h"
#include "engine/events/EventResponder.h"

#include <memory>

namespace tl
{

/*  The queued dispatcher drains the engine-owned rings on a 50 ms message-thread timer, so an
    engine thread forwarding an event while the editor closes still writes into live memory.
    Message thread only.
*/
class ControlEditor : public EventPoster,
                      public EventResponder
{
public:
    /** Creates the queued dispatcher on the engine's rings and links it with the engine's. */
    ControlEditor (EventDispatcher& processorDispatcher, EventRings& engineRings);

    /** Cuts the link (if still there), then deletes the queued dispatcher. */
    ~ControlEditor() override;

    /** The editor's queued dispatcher; every control posts and subscribes through it. */
    EventDispatcher* getDispatcher() const noexcept     { return guiDispatcher.get(); }

    /** Cuts the link to the engine; nothing the engine posts afterwards reaches this editor.
        Safe to call more than once. */
    void detachEvents();

private:
    EventDispatcher& processorDispatcher;
    std::unique_ptr<EventDispatcher> guiDispatcher;
    bool linked = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ControlEditor)
};

} // namespace tl
