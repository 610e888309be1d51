// The messages of the event bus: a kind, an id from EventId, and a small payload.
// Events are copied by value into the editor's rings, so they hold nothing that allocates.
#pragma once

#include <juce_core/juce_core.h>

namespace tl
{

struct EventType
{
    enum : int
    {
        Action = 1,
        Int = 2,
        MidiLearn = 3,
        String = 6
    };
};

class Event
{
public:
    Event (int eventType, int eventId) noexcept : type (eventType), id (eventId) {}
    virtual ~Event() = default;

    Event (const Event&) = default;
    Event& operator= (const Event&) = default;

    int type;
    int id;
};

class ActionEvent : public Event
{
public:
    explicit ActionEvent (int eventId = 0) noexcept : Event (EventType::Action, eventId) {}
};

class IntEvent : public Event
{
public:
    explicit IntEvent (int eventId = 0, int v = 0, int v2 = 0) noexcept
        : Event (EventType::Int, eventId), value (v), value2 (v2) {}

    int value;
    int value2;
};

class Control;

class MidiLearnEvent : public Event
{
public:
    explicit MidiLearnEvent (int eventId = 0) noexcept : Event (EventType::MidiLearn, eventId) {}

    Control* control = nullptr;   // the editor control concerned
    int cc = -1;                  // -1 = none
    int value = 0;
    int parameterIndex = -1;
    bool insideCellGroup = false;
};

class StringEvent : public Event
{
public:
    explicit StringEvent (int eventId = 0, const juce::String& t = {}) noexcept
        : Event (EventType::String, eventId), text (t) {}

    juce::String text;   // shared, never duplicated: copies only take a reference
};

} // namespace tl
