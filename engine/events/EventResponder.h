// Base of everything that receives events: it subscribes to (kind, id) pairs for its whole life
// and is called through handleEvent.
#pragma once

#include "engine/events/Event.h"

namespace tl
{

class EventDispatcher;

class EventResponder
{
public:
    explicit EventResponder (EventDispatcher* d = nullptr) noexcept : responderDispatcher (d) {}
    virtual ~EventResponder() = default;

    /** Called with every event this responder subscribed to; the event lives only during the call. */
    virtual void handleEvent (const Event&) {}

protected:
    void setResponderDispatcher (EventDispatcher* d) noexcept { responderDispatcher = d; }

    /** Constructors only. */
    void subscribe (int type, int id);

    EventDispatcher* responderDispatcher;
};

} // namespace tl
