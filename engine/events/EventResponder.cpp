/*
 * Registers this responder with its dispatcher under a kind and id; the dispatcher keeps only the
 * pointer.
 */
#include "engine/events/EventResponder.h"

#include "engine/events/EventDispatcher.h"

namespace tl
{

void EventResponder::subscribe (int type, int id)
{
    jassert (responderDispatcher != nullptr);
    responderDispatcher->subscribe (this, type, id);
}

} // namespace tl
