// A stand-in for the computer's MIDI input devices: a list the test sets, devices that record how
// they are opened, started, stopped and deleted, and a way to play messages into a started device.
#pragma once

#include "engine/midi/MidiInputDevices.h"

#include <memory>
#include <mutex>
#include <thread>

namespace tl::test
{

/*  The "computer": shared by the device list the processor owns and the test. Delivering holds
    the same lock as stopping and deleting, as JUCE's ALSA input does, so a message is either
    delivered before a device stops or not at all.
*/
class FakeMidiSystem
{
public:
    void setPresent (juce::Array<juce::MidiDeviceInfo> devices)
    {
        const std::lock_guard<std::mutex> lock (mutex);
        present = std::move (devices);
    }

    void setFailing (const juce::String& identifier)
    {
        const std::lock_guard<std::mutex> lock (mutex);
        failing.add (identifier);
    }

    /** Plays bytes into the started device; false when no device is started. */
    bool send (std::initializer_list<int> bytes)
    {
        const std::lock_guard<std::mutex> lock (mutex);

        if (running == nullptr)
            return false;

        juce::uint8 data[3] {};
        int size = 0;

        for (auto b : bytes)
            if (size < 3)
                data[size++] = (juce::uint8) b;

        running->handleIncomingMidiMessage (nullptr, juce::MidiMessage (data, size));
        return true;
    }

    /** Everything that happened, as "open A", "start A", "stop A", "delete A", "refuse A". */
    juce::StringArray getEvents() const
    {
        const std::lock_guard<std::mutex> lock (mutex);
        return events;
    }

    std::thread::id getOpeningThread() const
    {
        const std::lock_guard<std::mutex> lock (mutex);
        return openingThread;
    }

    juce::String getRunningIdentifier() const
    {
        const std::lock_guard<std::mutex> lock (mutex);
        return running != nullptr ? runningIdentifier : juce::String();
    }

private:
    friend class FakeMidiInputDevices;
    friend class FakeMidiInputDevice;

    mutable std::mutex mutex;
    juce::Array<juce::MidiDeviceInfo> present;
    juce::StringArray failing;
    juce::StringArray events;
    juce::MidiInputCallback* running = nullptr;
    juce::String runningIdentifier;
    std::thread::id openingThread;
};

class FakeMidiInputDevice : public MidiInputDevice
{
public:
    FakeMidiInputDevice (std::shared_ptr<FakeMidiSystem> s, juce::String id, juce::MidiInputCallback& cb)
        : system (std::move (s)), identifier (std::move (id)), callback (cb) {}

    ~FakeMidiInputDevice() override
    {
        const std::lock_guard<std::mutex> lock (system->mutex);

        if (system->running == &callback && system->runningIdentifier == identifier)
        {
            system->events.add ("deleted while running " + identifier);
            system->running = nullptr;
        }

        system->events.add ("delete " + identifier);
    }

    void start() override
    {
        const std::lock_guard<std::mutex> lock (system->mutex);
        system->events.add ("start " + identifier);
        system->running = &callback;
        system->runningIdentifier = identifier;
    }

    void stop() override
    {
        const std::lock_guard<std::mutex> lock (system->mutex);
        system->events.add ("stop " + identifier);

        if (system->runningIdentifier == identifier)
            system->running = nullptr;
    }

private:
    std::shared_ptr<FakeMidiSystem> system;
    juce::String identifier;
    juce::MidiInputCallback& callback;
};

class FakeMidiInputDevices : public MidiInputDevices
{
public:
    explicit FakeMidiInputDevices (std::shared_ptr<FakeMidiSystem> s) : system (std::move (s)) {}

    juce::Array<juce::MidiDeviceInfo> getAvailableDevices() override
    {
        const std::lock_guard<std::mutex> lock (system->mutex);
        return system->present;
    }

    std::unique_ptr<MidiInputDevice> openDevice (const juce::String& identifier, juce::MidiInputCallback& callback) override
    {
        {
            const std::lock_guard<std::mutex> lock (system->mutex);
            system->openingThread = std::this_thread::get_id();

            bool present = false;

            for (const auto& info : system->present)
                present = present || info.identifier == identifier;

            if (! present || system->failing.contains (identifier))
            {
                system->events.add ("refuse " + identifier);
                return {};
            }

            system->events.add ("open " + identifier);
        }

        return std::make_unique<FakeMidiInputDevice> (system, identifier, callback);
    }

private:
    std::shared_ptr<FakeMidiSystem> system;
};

/** Devices named "Keys", "Pads", "Drums" with identifiers "k", "p", "d". */
inline juce::Array<juce::MidiDeviceInfo> threeDevices()
{
    return { juce::MidiDeviceInfo ("Keys", "k"), juce::MidiDeviceInfo ("Pads", "p"), juce::MidiDeviceInfo ("Drums", "d") };
}

} // namespace tl::test
