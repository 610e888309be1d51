/*
 * Builds each event as a temporary and hands it to the dispatcher. The dispatcher either copies it
 * into a ring or dispatches it before the call returns, so the temporary may go right after.
 */
#include "engine/events/EventPoster.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventId.h"

namespace tl
{

void EventPoster::post (const Event& event) const
{
    // With no dispatcher set, every post is dropped without a trace.
    if (postDispatcher != nullptr)
        postDispatcher->post (event, true);
}

void EventPoster::postAction (int id) const                            { post (ActionEvent (id)); }
void EventPoster::postInt (int id, int value, int value2) const        { post (IntEvent (id, value, value2)); }
void EventPoster::postString (int id, const juce::String& text) const  { post (StringEvent (id, text)); }
void EventPoster::postStatus (const juce::String& text) const          { postString (EventId::StatusText, text); }
void EventPoster::postHoverText (const juce::String& text) const       { postString (EventId::HoverText, text); }

} // namespace tl
