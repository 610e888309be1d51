// A responder that records the events it subscribed to, for tests that check what was posted.
#pragma once

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventResponder.h"

#include <vector>

namespace tl::test
{

class EventLog : public EventResponder
{
public:
    struct Entry
    {
        int type;
        int id;
        juce::String text;
    };

    explicit EventLog (EventDispatcher* d) : EventResponder (d) {}

    EventLog& listen (int type, int id)
    {
        subscribe (type, id);
        return *this;
    }

    void handleEvent (const Event& e) override
    {
        entries.push_back ({ e.type, e.id, e.type == EventType::String ? static_cast<const StringEvent&> (e).text : juce::String() });
    }

    int count (int id) const
    {
        int n = 0;
        for (auto& e : entries)
            n += e.id == id ? 1 : 0;
        return n;
    }

    std::vector<Entry> entries;
};

} // namespace tl::test
