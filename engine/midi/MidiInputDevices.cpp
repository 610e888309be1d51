#include "engine/midi/MidiInputDevices.h"

namespace tl
{

namespace
{

class SystemMidiInputDevice : public MidiInputDevice
{
public:
    explicit SystemMidiInputDevice (std::unique_ptr<juce::MidiInput> openedInput) : input (std::move (openedInput)) {}

    void start() override   { input->start(); }
    void stop() override    { input->stop(); }

private:
    std::unique_ptr<juce::MidiInput> input;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SystemMidiInputDevice)
};

class SystemMidiInputDevices : public MidiInputDevices
{
public:
    juce::Array<juce::MidiDeviceInfo> getAvailableDevices() override
    {
        return juce::MidiInput::getAvailableDevices();
    }

    std::unique_ptr<MidiInputDevice> openDevice (const juce::String& identifier,
                                                 juce::MidiInputCallback& callback) override
    {
        auto input = juce::MidiInput::openDevice (identifier, &callback);

        if (input == nullptr)
            return {};

        return std::make_unique<SystemMidiInputDevice> (std::move (input));
    }
};

} // namespace

std::unique_ptr<MidiInputDevices> MidiInputDevices::createSystemDevices()
{
    return std::make_unique<SystemMidiInputDevices>();
}

} // namespace tl
