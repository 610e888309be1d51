// The computer's MIDI input devices behind a small interface of ours: the system's through JUCE,
// or a stand-in list, so that every path of the MIDI input runs on a machine without MIDI hardware.
#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

#include <memory>

namespace tl
{

/** One open input device. Its callback runs on the device's own thread. */
class MidiInputDevice
{
public:
    virtual ~MidiInputDevice() = default;

    /** Messages start reaching the callback. */
    virtual void start() = 0;

    /** No new message reaches the callback; one already being delivered may still finish, so the
        callback object must outlive the device. */
    virtual void stop() = 0;
};

class MidiInputDevices
{
public:
    virtual ~MidiInputDevices() = default;

    /** The input devices present now, in the system's order. */
    virtual juce::Array<juce::MidiDeviceInfo> getAvailableDevices() = 0;

    /** Opens a device by its identifier; null when it is gone or cannot be opened. The callback is
        called on the device's thread and must outlive the returned device. */
    virtual std::unique_ptr<MidiInputDevice> openDevice (const juce::String& identifier,
                                                         juce::MidiInputCallback& callback) = 0;

    /** The system's devices, through juce::MidiInput (ALSA on Linux): JUCE's devices where the
        ALSA sequencer exists, none where it cannot, so that a machine without one never has
        ALSA's complaints printed on the host's error output. */
    static std::unique_ptr<MidiInputDevices> createSystemDevices();

    /** `devices`, asked only while the file `sequencer` exists; otherwise nothing is listed and
        nothing opens. */
    static std::unique_ptr<MidiInputDevices> whereSequencerExists (const juce::File& sequencer,
                                                                   std::unique_ptr<MidiInputDevices> devices);

    /** JUCE's MIDI input devices, whatever the machine has. Every call into JUCE's MIDI input
        through them is serialised with every other instance's, on any thread. */
    static std::unique_ptr<MidiInputDevices> createJuceDevices();
};

} // namespace tl
