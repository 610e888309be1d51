#include "engine/midi/MidiInputDevices.h"

#include <mutex>

namespace tl
{

namespace
{

/*  JUCE's MIDI input on Linux keeps one ALSA client for the whole process, created and deleted
    without a lock as devices are listed, opened and closed. Every call of ours into JUCE's MIDI
    input (list, open, start, stop, delete), from any instance and any thread, holds this lock.
    None of those calls is made on the audio thread, and JUCE's own MIDI thread, which delivers
    messages, never takes it.
*/
std::mutex& juceMidiInputLock()
{
    static std::mutex lock;
    return lock;
}

class JuceMidiInputDevice : public MidiInputDevice
{
public:
    explicit JuceMidiInputDevice (std::unique_ptr<juce::MidiInput> openedInput) : input (std::move (openedInput)) {}

    ~JuceMidiInputDevice() override
    {
        const std::lock_guard<std::mutex> lock (juceMidiInputLock());
        input.reset();
    }

    void start() override
    {
        const std::lock_guard<std::mutex> lock (juceMidiInputLock());
        input->start();
    }

    void stop() override
    {
        const std::lock_guard<std::mutex> lock (juceMidiInputLock());
        input->stop();
    }

private:
    std::unique_ptr<juce::MidiInput> input;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (JuceMidiInputDevice)
};

class JuceMidiInputDevices : public MidiInputDevices
{
public:
    juce::Array<juce::MidiDeviceInfo> getAvailableDevices() override
    {
        const std::lock_guard<std::mutex> lock (juceMidiInputLock());
        return juce::MidiInput::getAvailableDevices();
    }

    std::unique_ptr<MidiInputDevice> openDevice (const juce::String& identifier,
                                                 juce::MidiInputCallback& callback) override
    {
        std::unique_ptr<juce::MidiInput> input;

        {
            const std::lock_guard<std::mutex> lock (juceMidiInputLock());
            input = juce::MidiInput::openDevice (identifier, &callback);
        }

        if (input == nullptr)
            return {};

        return std::make_unique<JuceMidiInputDevice> (std::move (input));
    }
};

class SequencerGuardedDevices : public MidiInputDevices
{
public:
    SequencerGuardedDevices (const juce::File& sequencerFile, std::unique_ptr<MidiInputDevices> guarded)
        : sequencer (sequencerFile), devices (std::move (guarded)) {}

    juce::Array<juce::MidiDeviceInfo> getAvailableDevices() override
    {
        return sequencer.exists() ? devices->getAvailableDevices() : juce::Array<juce::MidiDeviceInfo>();
    }

    std::unique_ptr<MidiInputDevice> openDevice (const juce::String& identifier,
                                                 juce::MidiInputCallback& callback) override
    {
        return sequencer.exists() ? devices->openDevice (identifier, callback) : nullptr;
    }

private:
    const juce::File sequencer;
    const std::unique_ptr<MidiInputDevices> devices;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SequencerGuardedDevices)
};

} // namespace

std::unique_ptr<MidiInputDevices> MidiInputDevices::createSystemDevices()
{
    return whereSequencerExists (juce::File ("/dev/snd/seq"), createJuceDevices());
}

std::unique_ptr<MidiInputDevices> MidiInputDevices::whereSequencerExists (const juce::File& sequencer,
                                                                          std::unique_ptr<MidiInputDevices> devices)
{
    return std::make_unique<SequencerGuardedDevices> (sequencer, std::move (devices));
}

std::unique_ptr<MidiInputDevices> MidiInputDevices::createJuceDevices()
{
    return std::make_unique<JuceMidiInputDevices>();
}

} // namespace tl
