/*
 * Checks MidiInputDevices::whereSequencerExists, which wraps another device list and is given a
 * sequencer file. When the file exists, it passes listing and opening on to the wrapped devices.
 * When the file is missing, it lists none and opens nothing without asking them. CountingDevices
 * counts each request that reaches the wrapped fake, so a count of 0 shows the guard answered
 * alone.
 */
#include "engine/midi/MidiInputCallback.h"
#include "tests/support/FakeMidiInputDevices.h"

#include <gtest/gtest.h>

using namespace tl;
using namespace tl::test;

namespace
{

/** Three devices that count how often they are asked for anything. */
class CountingDevices : public FakeMidiInputDevices
{
public:
    // The counter is held by reference, so the caller's int must outlive these devices. The
    // devices build their own fake system with three devices.
    explicit CountingDevices (int& askedCount) : FakeMidiInputDevices (presentSystem()), asked (askedCount) {}

    juce::Array<juce::MidiDeviceInfo> getAvailableDevices() override
    {
        ++asked;
        return FakeMidiInputDevices::getAvailableDevices();
    }

    std::unique_ptr<MidiInputDevice> openDevice (const juce::String& identifier, juce::MidiInputCallback& callback) override
    {
        ++asked;
        return FakeMidiInputDevices::openDevice (identifier, callback);
    }

private:
    static std::shared_ptr<FakeMidiSystem> presentSystem()
    {
        auto system = std::make_shared<FakeMidiSystem>();
        system->setPresent (threeDevices());
        return system;
    }

    int& asked;
};

} // namespace

TEST (SequencerGuard, DevicesAreAskedOnlyWhereTheSequencerExists)
{
    // The temporary file really exists on disk, while missing is a sibling path that is never
    // created.
    const juce::TemporaryFile existing;
    ASSERT_TRUE (existing.getFile().create());
    const auto missing = existing.getFile().getSiblingFile ("no-sequencer-here");

    struct Case
    {
        juce::File sequencer;
        int listed;
        bool opens;
        int asked;
    };

    // An existing file gives three listed devices and a successful open, which is two requests. A
    // missing file gives no devices, no open and no requests.
    for (const auto& c : { Case { existing.getFile(), 3, true, 2 }, Case { missing, 0, false, 0 } })
    {
        SCOPED_TRACE (c.sequencer.getFullPathName());
        int asked = 0;
        auto devices = MidiInputDevices::whereSequencerExists (c.sequencer, std::make_unique<CountingDevices> (asked));
        MidiInputCallback callback;

        EXPECT_EQ (devices->getAvailableDevices().size(), c.listed);
        EXPECT_EQ (devices->openDevice ("k", callback) != nullptr, c.opens);
        EXPECT_EQ (asked, c.asked);
    }
}
