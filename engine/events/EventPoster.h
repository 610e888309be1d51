// Base of everything that posts events; every helper posts with forwarding on, so an event
// reaches the responders of both linked dispatchers.
#pragma once

#include "engine/events/Event.h"

namespace tl
{

class EventDispatcher;

class EventPoster
{
public:
    explicit EventPoster (EventDispatcher* d = nullptr) noexcept : postDispatcher (d) {}
    virtual ~EventPoster() = default;

    void post (const Event& event) const;
    void postAction (int id) const;
    void postInt (int id, int value, int value2) const;
    void postString (int id, const juce::String& text) const;
    void postStatus (const juce::String& text) const;
    void postHoverText (const juce::String& text) const;

protected:
    void setPostDispatcher (EventDispatcher* d) noexcept { postDispatcher = d; }

    EventDispatcher* postDispatcher;
};

} // namespace tl
