/*
 * Drives the MIDI-ports sub-processor through a test processor over a fake system that offers
 * three devices. The Midi In parameter picks the host (step 0) or one device, and a device change
 * is applied by applyPendingDeviceChange or by a worker thread. While a device is open, its
 * messages are queued by the input callback and drained at the start of each block. The channel
 * filter and the note filter apply to them before the voice hears them. The tests also pin the
 * open, start, stop and delete order, the handling of a failed open, the numbering of duplicate
 * names, and blocks that allocate nothing.
 */
#include "tests/engine/midi/MidiTestProcessor.h"
#include "tests/support/AllocationGuard.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <span>

using namespace tl;
using namespace tl::test;

namespace
{

// system is declared before processor, so the fake already lists its three devices when the
// processor takes its device list at construction. ports is declared after processor, so it can
// bind to the sub-processor the processor made.
class MidiPorts : public ::testing::Test
{
protected:
    std::shared_ptr<FakeMidiSystem> system = [] {
        auto s = std::make_shared<FakeMidiSystem>();
        s->setPresent (threeDevices());
        return s;
    }();

    MidiTestProcessor processor { system };
    MidiPortsProcessor& ports = *processor.midiPorts;

    /** The device messages a block takes at its start, as hex texts. */
    juce::StringArray takeBlockStartMidi()
    {
        // The empty host buffer makes processMidiInput drain the device queue without any host
        // events mixed in.
        juce::MidiBuffer midi;
        ports.processMidiInput (midi);
        return describe (ports.getBlockStartMidi());
    }

    static juce::StringArray describe (std::span<const ShortMidiMessage> messages)
    {
        juce::StringArray out;

        // Each message becomes its own bytes up to size, written as hex with no separators, so a
        // note-on prints as six digits.
        for (const auto& m : messages)
            out.add (juce::String::toHexString (m.bytes, m.size, 0));

        return out;
    }
};

} // namespace

//==============================================================================
TEST_F (MidiPorts, RegistersTheFourParametersInOrderWithTheDeviceNames)
{
    // The four Midi In parameters must be registered in this order, because tests and hosts
    // address them by index.
    ASSERT_EQ (processor.getNumParameters(), 4);
    EXPECT_EQ (processor.getParameterName (0), "Midi In");
    EXPECT_EQ (processor.getParameterName (1), "Midi In Channel");
    EXPECT_EQ (processor.getParameterName (2), "Midi In Octave");
    EXPECT_EQ (processor.getParameterName (3), "Midi In Note");

    // Midi In has one step for the host plus one per device (1 + 3 = 4), and Channel has All plus
    // the 16 channels (17).
    EXPECT_EQ (ports.getMidiInPort()->steps, 4);
    EXPECT_EQ (ports.getMidiInChannelPort()->steps, 17);
    EXPECT_EQ (ports.getMidiInOctavePort()->steps, 12);
    EXPECT_EQ (ports.getMidiInNotePort()->steps, 12);
    EXPECT_EQ (ports.getMidiInNotePort(), processor.getParameterPort (3));

    EXPECT_EQ (ports.getMidiInputNames(), juce::StringArray ({ "Keys", "Pads", "Drums" }));
    // Until a step is chosen, MIDI comes from the host.
    EXPECT_TRUE (ports.isMidiInFromHost());
}

// Duplicate names get a number in list order, while each step still opens its own device: step 3
// opens identifier k2, not the first Keys.
TEST (MidiPortsNames, TwoDevicesOfOneModelAreNumbered)
{
    auto system = std::make_shared<FakeMidiSystem>();
    system->setPresent ({ juce::MidiDeviceInfo ("Keys", "k1"), juce::MidiDeviceInfo ("Pads", "p"), juce::MidiDeviceInfo ("Keys", "k2") });
    MidiTestProcessor processor (system);

    EXPECT_EQ (processor.midiPorts->getMidiInputNames(), juce::StringArray ({ "Keys (1)", "Pads", "Keys (2)" }));

    processor.chooseInput (3);
    EXPECT_EQ (system->getRunningIdentifier(), "k2");
}

// With no devices, Midi In has only the host step, so every value from 0 to 1 reads as step 0, and
// applying it neither opens a device nor posts a message.
TEST (MidiPortsWithoutDevices, MidiInHasOnlyTheHostStepAndHostMidiPassesUntouched)
{
    auto system = std::make_shared<FakeMidiSystem>();
    MidiTestProcessor processor (system);
    auto* midiIn = processor.midiPorts->getMidiInPort();

    EXPECT_EQ (midiIn->steps, 1);
    EXPECT_TRUE (processor.midiPorts->getMidiInputNames().isEmpty());

    for (float v : { 0.0f, 0.5f, 1.0f })
    {
        processor.setParameterValue (midiIn->index, v, true);
        processor.midiPorts->applyPendingDeviceChange();
        EXPECT_EQ (midiIn->getStep(), 0);
    }

    EXPECT_TRUE (processor.midiPorts->isMidiInFromHost());
    EXPECT_TRUE (processor.messages.getTexts().isEmpty());
    EXPECT_TRUE (system->getEvents().isEmpty());

    // Host MIDI stays in the block and reaches the voice as usual.
    processor.midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 3);
    EXPECT_EQ (processor.runBlock().getNumEvents(), 1);
    EXPECT_EQ (processor.getStartedNotes(), std::vector<int> { 60 });
}

//==============================================================================
TEST_F (MidiPorts, NoteFilterFollowsOctaveAndNote)
{
    // A nonzero octave step gives (octave - 1) x 12 + note, so octave 3 and note 5 give 2 x 12 + 5
    // = 29. Octave step 0 means all notes (-1), and so does any result above 127, such as 10 x 12
    // + 8 = 128.
    struct Case { int octave, note, filter; };
    const Case cases[] = {
        { 0, 0, -1 }, { 0, 7, -1 }, { 0, 11, -1 },     // "All Notes" whatever the note says
        { 1, 0, 0 },                                   // octave -2, C
        { 6, 0, 60 },                                  // octave 3, C
        { 3, 5, 29 },
        { 11, 7, 127 },                                // octave 8, G: the highest note
        { 11, 8, -1 }, { 11, 9, -1 }, { 11, 11, -1 }   // above 127: every note
    };

    for (const auto& c : cases)
    {
        processor.setStep (ports.getMidiInOctavePort(), c.octave);
        processor.setStep (ports.getMidiInNotePort(), c.note);
        // The filter the processor applies after the parameter changes must agree with the static
        // computation.
        EXPECT_EQ (processor.getNoteFilter(), c.filter) << "octave " << c.octave << " note " << c.note;
        EXPECT_EQ (MidiPortsProcessor::computeNoteFilter (c.octave, c.note), c.filter);
    }
}

TEST_F (MidiPorts, ChannelFilterAppliesToDeviceMessagesAndSystemMessagesOnlyPassWithAll)
{
    // Channel step 0 passes everything. Step n passes only channel messages on channel n, whose
    // status low nibble is n - 1, and drops system messages such as clock, song position and
    // active sensing.
    struct Case { int channelStep; std::initializer_list<int> bytes; bool passes; };
    const Case cases[] = {
        { 0, { 0x95, 60, 100 }, true },     // "All": any channel
        { 0, { 0xf8 }, true },              // clock
        { 0, { 0xf2, 1, 2 }, true },        // song position
        { 1, { 0x90, 60, 100 }, true },
        { 1, { 0x91, 60, 100 }, false },
        { 1, { 0xf8 }, false },
        { 1, { 0xfe }, false },             // active sensing
        { 3, { 0xb2, 123, 0 }, true },
        { 16, { 0x9f, 60, 100 }, true },
        { 16, { 0x9e, 60, 100 }, false },
        { 16, { 0xf2, 1, 2 }, false }
    };

    // A device must be open, because the channel filter is checked only on device messages, not on
    // host MIDI.
    processor.chooseInput (1);
    ASSERT_FALSE (ports.isMidiInFromHost());

    for (const auto& c : cases)
    {
        processor.setStep (ports.getMidiInChannelPort(), c.channelStep);
        // send succeeds only while an open device is running to receive it.
        ASSERT_TRUE (system->send (c.bytes));

        // Each case sends one message and drains it at once, so the expected count is 1 or 0 and
        // no earlier case leaks into it.
        EXPECT_EQ (takeBlockStartMidi().size(), c.passes ? 1 : 0) << "channel step " << c.channelStep
                                                              << " status " << *c.bytes.begin();
    }
}

TEST_F (MidiPorts, MessagesLongerThanThreeBytesAreDroppedOnArrival)
{
    // The callback is used on its own here. Filter 0 lets every channel through, so only the
    // length check decides.
    MidiInputCallback callback;
    callback.setChannelFilter (0);
    const juce::uint8 sysex[] = { 0xf0, 0x7e, 0x01, 0xf7 };
    const juce::uint8 noteOn[] = { 0x90, 64, 1 };

    // A four-byte sysex and an empty message are both refused; only the three-byte note-on is
    // queued.
    EXPECT_FALSE (callback.addMessage (sysex, 4));
    EXPECT_FALSE (callback.addMessage (noteOn, 0));
    EXPECT_TRUE (callback.addMessage (noteOn, 3));

    std::array<ShortMidiMessage, 4> taken;
    // drainInto copies at most the array's size and returns how many it copied.
    const int count = callback.drainInto (taken);
    EXPECT_EQ (describe ({ taken.data(), (size_t) count }), juce::StringArray ({ "904001" }));
}

//==============================================================================
TEST_F (MidiPorts, DeviceNotesFollowTheHostsAtTheBlockStartAndRestartTheVoice)
{
    // Step 2 opens the second device in the list, whose identifier is p.
    processor.chooseInput (2);
    ASSERT_EQ (system->getRunningIdentifier(), "p");

    processor.midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
    // The host event sits at sample 100, so the device messages, which join at the block start,
    // must come before it.
    processor.midi.addEvent (juce::MidiMessage::noteOn (2, 62, (juce::uint8) 100), 100);   // host: never filtered by channel
    ASSERT_TRUE (system->send ({ 0x90, 64, 90 }));
    // A note-off follows the device note, so the log also shows how note-offs are recorded.
    ASSERT_TRUE (system->send ({ 0x80, 64, 0 }));

    processor.runBlock();

    // The host's note at 0, the device's two messages, then the host's note at 100.
    std::vector<Call> notes;
    for (const auto& call : processor.log)
        if (call.kind == Call::NoteOn || call.kind == Call::NoteOff)
            notes.push_back (call);

    EXPECT_EQ (notes, (std::vector<Call> { { Call::NoteOn, 60, 100 }, { Call::NoteOn, 64, 90 },
                                           { Call::NoteOff, 0, 0 }, { Call::NoteOn, 62, 100 } }));
    // Each note-on starts the voice again, so all three notes appear in the order the block
    // delivered them.
    EXPECT_EQ (processor.getStartedNotes(), (std::vector<int> { 60, 64, 62 }));
    EXPECT_TRUE (processor.midi.isEmpty()) << "with a device open the block's MIDI is emptied";
}

TEST_F (MidiPorts, NoteFilterAppliesToDeviceNotes)
{
    processor.chooseInput (1);
    // Octave step 6 and note step 4 give (6 - 1) x 12 + 4 = 64, so notes 60 and 67 are dropped.
    processor.setStep (ports.getMidiInOctavePort(), 6);
    processor.setStep (ports.getMidiInNotePort(), 4);    // E3: note 64

    for (int note : { 60, 64, 67 })
        ASSERT_TRUE (system->send ({ 0x90, note, 100 }));

    processor.runBlock();
    EXPECT_EQ (processor.getStartedNotes(), std::vector<int> { 64 });
}

TEST_F (MidiPorts, DeviceMessagesAreDrainedOncePerBlockInOrder)
{
    processor.chooseInput (1);

    // All ten messages are queued before the first block.
    for (int note = 40; note < 50; ++note)
        ASSERT_TRUE (system->send ({ 0x90, note, 100 }));

    processor.runBlock();
    // The second block must add nothing: the first drain takes the whole queue, and messages are
    // never delivered twice.
    processor.runBlock();

    EXPECT_EQ (processor.getStartedNotes(), (std::vector<int> { 40, 41, 42, 43, 44, 45, 46, 47, 48, 49 }));
}

//==============================================================================
TEST_F (MidiPorts, ChoosingAnotherDeviceClosesTheFirst)
{
    // Going from step 1 to step 3 must stop and delete the first device before the second one is
    // opened.
    processor.chooseInput (1);
    processor.chooseInput (3);

    EXPECT_EQ (system->getEvents(), juce::StringArray ({ "open k", "start k", "stop k", "delete k", "open d", "start d" }));
    EXPECT_EQ (system->getRunningIdentifier(), "d");
    EXPECT_FALSE (ports.isMidiInFromHost());
}

// Going back to step 0 closes the device, so send then fails, and the host's note is left in the
// block's MIDI rather than emptied.
TEST_F (MidiPorts, InFromHostClosesTheDeviceAndLeavesHostMidiInTheBlock)
{
    processor.chooseInput (1);
    processor.chooseInput (0);

    EXPECT_EQ (system->getEvents(), juce::StringArray ({ "open k", "start k", "stop k", "delete k" }));
    EXPECT_TRUE (ports.isMidiInFromHost());
    EXPECT_FALSE (system->send ({ 0x90, 60, 100 }));

    processor.midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 5);
    EXPECT_EQ (processor.runBlock().getNumEvents(), 1);
}

// A message that is still queued when its device closes is discarded, so it never reaches the
// block with host input or the later Pads block.
TEST_F (MidiPorts, MessagesLeftByAClosedDeviceNeverReachALaterBlock)
{
    processor.chooseInput (1);
    ASSERT_TRUE (system->send ({ 0x90, 61, 100 }));
    processor.chooseInput (0);
    processor.runBlock();

    processor.chooseInput (2);
    processor.runBlock();

    EXPECT_TRUE (processor.getStartedNotes().empty());
}

// The Pads device fails to open. Extra calls to applyPendingDeviceChange must not post the error
// again once the change has been applied.
TEST_F (MidiPorts, AFailedOpenShowsTheMessageOncePerChange)
{
    system->setFailing ("p");

    processor.chooseInput (2);
    ports.applyPendingDeviceChange();
    ports.applyPendingDeviceChange();

    EXPECT_EQ (processor.messages.getTexts(),
               juce::StringArray ({ "Error\nCannot open this MIDI port. Please choose another MIDI port." }));
    // After the failure MIDI comes from the host, yet the parameter keeps showing step 2.
    EXPECT_TRUE (ports.isMidiInFromHost());
    EXPECT_EQ (ports.getMidiInPort()->getStep(), 2) << "the parameter keeps the chosen step";

    processor.midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
    EXPECT_EQ (processor.runBlock().getNumEvents(), 1) << "MIDI comes from the host";

    // A working device posts nothing, and choosing the failing one again counts as a new change,
    // so it posts a second message.
    processor.chooseInput (1);
    EXPECT_EQ (processor.messages.getTexts().size(), 1);

    processor.chooseInput (2);
    EXPECT_EQ (processor.messages.getTexts().size(), 2);
}

// Steps are bound to the identifiers taken at construction, not to the list as it is now, so step
// 2 still opens p after the list changes.
TEST_F (MidiPorts, DevicesAreOpenedByTheIdentifierTakenAtConstruction)
{
    // Since the list was taken, "Keys" was unplugged and "Pads" moved to the front.
    system->setPresent ({ juce::MidiDeviceInfo ("Pads", "p"), juce::MidiDeviceInfo ("Drums", "d") });

    processor.chooseInput (2);
    EXPECT_EQ (system->getRunningIdentifier(), "p");
    EXPECT_TRUE (processor.messages.getTexts().isEmpty());

    // Step 1's identifier k is gone, so the open fails, the error shows, and the shown names stay
    // as they were at construction.
    processor.chooseInput (1);
    EXPECT_TRUE (ports.isMidiInFromHost());
    EXPECT_EQ (processor.messages.getTexts().size(), 1);
    EXPECT_EQ (ports.getMidiInputNames(), juce::StringArray ({ "Keys", "Pads", "Drums" }));
}

// The true argument forces the change to be applied even though the step is still 1, so the device
// is closed and opened again.
TEST_F (MidiPorts, AForcedReloadOfTheSameStepReopensTheDevice)
{
    processor.chooseInput (1);
    processor.setParameterValue (ports.getMidiInPort()->index, ScalarPort::stepToValue (1, 4), true);
    ports.applyPendingDeviceChange();

    EXPECT_EQ (system->getEvents(), juce::StringArray ({ "open k", "start k", "stop k", "delete k", "open k", "start k" }));
}

TEST_F (MidiPorts, TheWorkerOpensTheDeviceOffTheThreadThatChangedTheParameter)
{
    // No applyPendingDeviceChange call is made here, so only the worker can open the device. The
    // loop polls every 5 ms for up to 10 seconds.
    processor.setStep (ports.getMidiInPort(), 3);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds (10);

    while (system->getRunningIdentifier().isEmpty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for (std::chrono::milliseconds (5));

    ASSERT_EQ (system->getRunningIdentifier(), "d");
    // The device must be opened on a thread other than the one that set the parameter.
    EXPECT_NE (system->getOpeningThread(), std::this_thread::get_id());
}

TEST_F (MidiPorts, ChangingMidiInAndMergingDoNotAllocate)
{
    processor.chooseInput (1);
    processor.setStep (ports.getMidiInPort(), 2);   // the first accepted change has happened
    juce::MidiBuffer midi;
    // Reserving room first lets the merge add the device messages without growing the buffer.
    midi.ensureSize (1024);

    for (int note : { 60, 61, 62 })
        ASSERT_TRUE (system->send ({ 0x90, note, 100 }));

    // Everything in this scope runs as an audio block would: parameter changes, draining the
    // device queue and ending the block. None of it may allocate.
    ScopedAllocationCount allocations;
    processor.setStep (ports.getMidiInPort(), 3);
    processor.setStep (ports.getMidiInChannelPort(), 0);
    processor.setStep (ports.getMidiInOctavePort(), 4);
    ports.processMidiInput (midi);
    juce::AudioBuffer<float> audio;
    ports.endBlock (audio, midi);

    EXPECT_EQ (allocations.getCount(), 0);
}

TEST_F (MidiPorts, ABurstOfDeviceMessagesAllocatesNothingAndReachesTheNotes)
{
    // A dense stream of notes, controllers and aftertouch, far more than one block takes,
    // waiting at the start of a block whose MIDI buffer has the room JUCE's VST wrapper gives it.
    const std::vector<std::vector<int>> stream = { { 0x90, 0, 100 }, { 0xb0, 1, 0 }, { 0xd0, 0 } };
    // The expected notes start with the host's note at sample 0, then the device notes, then the
    // host's note at sample 200.
    processor.chooseInput (1);
    std::vector<int> expectedNotes { 30 };

    for (int i = 0; i < 3000; ++i)
    {
        auto bytes = stream[(size_t) (i % 3)];
        // The second byte is i mod 128, so each note-on carries a different, valid note number.
        bytes[1] = i % 128;
        // Only the first MidiInputCallback::capacity messages can be queued, so only note-ons
        // among those count as expected.
        const bool taken = system->send ({ bytes[0], bytes[1], bytes.size() > 2 ? bytes[2] : 0 }) && i < MidiInputCallback::capacity;

        if (taken && bytes[0] == 0x90)
            expectedNotes.push_back (bytes[1]);
    }

    expectedNotes.push_back (31);
    juce::AudioBuffer<float> audio (2, 256);
    juce::MidiBuffer host;
    // Reserving 2048 events mirrors the room a host gives, so merging a full queue needs no
    // allocation.
    host.ensureSize (2048);
    host.addEvent (juce::MidiMessage::noteOn (1, 30, (juce::uint8) 100), 0);
    host.addEvent (juce::MidiMessage::noteOn (1, 31, (juce::uint8) 100), 200);

    {
        ScopedAllocationCount allocations;
        processor.processBlock (audio, host);
        EXPECT_EQ (allocations.getCount(), 0);
    }

    EXPECT_EQ (processor.getStartedNotes(), expectedNotes);
}

// The device opened by the last choice must be stopped before it is deleted when the processor is
// destroyed.
TEST (MidiPortsLifetime, DestructionStopsTheOpenDeviceBeforeDeletingIt)
{
    auto system = std::make_shared<FakeMidiSystem>();
    system->setPresent (threeDevices());

    {
        MidiTestProcessor processor (system);
        processor.chooseInput (2);
    }

    EXPECT_EQ (system->getEvents(), juce::StringArray ({ "open p", "start p", "stop p", "delete p" }));
}
