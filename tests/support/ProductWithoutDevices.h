// The product processor as the tests of programs and saved state use it: no MIDI devices, a log
// of the string events it posts, and its parameters and saved bank at hand.
#pragma once

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventId.h"
#include "engine/events/EventResponder.h"
#include "engine/product/AudioProcessor.h"
#include "tests/support/FakeMidiInputDevices.h"

#include <mutex>
#include <utility>
#include <vector>

namespace tl::test
{

/** Records the string events that programs and state restores post. */
class StringEventLog : public EventResponder
{
public:
    explicit StringEventLog (EventDispatcher* d) : EventResponder (d)
    {
        for (int id : { EventId::StatusText, EventId::ProgramRenamed, EventId::BankLoaded })
            subscribe (EventType::String, id);
    }

    void handleEvent (const Event& e) override
    {
        const std::lock_guard<std::mutex> lock (mutex);
        events.emplace_back (e.id, static_cast<const StringEvent&> (e).text);
    }

    std::vector<std::pair<int, juce::String>> take()
    {
        const std::lock_guard<std::mutex> lock (mutex);
        return std::exchange (events, {});
    }

private:
    std::mutex mutex;
    std::vector<std::pair<int, juce::String>> events;
};

/** The product processor on a machine without MIDI input devices ("Midi In" has one step),
    with what the tests of programs and saved state look at. */
class ProductWithoutDevices : public AudioProcessor
{
public:
    ProductWithoutDevices()
        : AudioProcessor (std::make_unique<FakeMidiInputDevices> (std::make_shared<FakeMidiSystem>()))
    {
    }

    /** Every parameter's host value, in index order. */
    std::vector<float> parameterValues()
    {
        std::vector<float> values;

        for (int i = 0; i < getNumParameters(); ++i)
            values.push_back (getParameterValue (i));

        return values;
    }

    float getParameterValue (int i)
    {
        JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")
        return getParameter (i);
        JUCE_END_IGNORE_WARNINGS_GCC_LIKE
    }

    /** The saved bank, as the host would store it. */
    juce::MemoryBlock saveBank()
    {
        juce::MemoryBlock block;
        getStateInformation (block);
        return block;
    }

    StringEventLog events { getDispatcher() };

    JUCE_DECLARE_NON_COPYABLE (ProductWithoutDevices)
};

} // namespace tl::test
