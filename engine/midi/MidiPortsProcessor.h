// The MIDI input settings ("Midi In", channel, octave and note) as host parameters, the MIDI input
// device they choose, and the merging of that device's messages into each block's MIDI.
#pragma once

#include "engine/midi/MidiInputCallback.h"
#include "engine/midi/MidiInputDevices.h"
#include "engine/midi/PeriodicWorker.h"
#include "engine/ports/Port.h"
#include "engine/processing/AudioProcessorMixin.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

namespace tl
{

class AudioProcessorNotesBase;

/*  Threads:
    - The device's thread fills the callback's ring; the audio thread drains it at the start of a
      block (processMidiInput) into a fixed list that the notes base reads as the block's MIDI is
      parsed, and empties the block's MIDI at its end (endBlock). The host's MIDI buffer never
      receives device messages, so however dense a device's burst, nothing allocates and the
      work stays proportional to the messages.
    - A parameter change may come on any thread, the audio thread included (host automation): it
      only records the wanted "Midi In" step in an atomic. Opening and closing devices, which can
      take locks and time, happens on a worker thread of this processor that looks for a
      recorded change every `pollInterval`, or in applyPendingDeviceChange.
    - The device list is taken once, at construction: "Midi In" keeps its step count for the
      instance's life, and each step opens the device by the identifier taken then. A device
      that has since been unplugged fails to open (the error message); a device that moved in
      the system's order is still found; devices added later are not offered.
*/
class MidiPortsProcessor : public AudioProcessorMixin
{
public:
    static constexpr std::chrono::milliseconds pollInterval { 50 };

    /** Message thread, while the owner is being built: takes the device list. */
    explicit MidiPortsProcessor (AudioProcessorNotesBase& owner,
                                 std::unique_ptr<MidiInputDevices> devices = MidiInputDevices::createSystemDevices());

    /** Stops the worker, then stops and deletes an open device. */
    ~MidiPortsProcessor() override;

    //==============================================================================
    /** Construction: registers "Midi In", "Midi In Channel", "Midi In Octave" and "Midi In Note"
        with the owner, in this order. */
    void addMidiInParameters() override;

    ScalarPort* getMidiInPort() const noexcept          { return midiInPort; }
    ScalarPort* getMidiInChannelPort() const noexcept   { return midiInChannelPort; }
    ScalarPort* getMidiInOctavePort() const noexcept    { return midiInOctavePort; }
    ScalarPort* getMidiInNotePort() const noexcept      { return midiInNotePort; }

    /** Message thread: the device names taken at construction, in "Midi In" step order from 1. */
    juce::StringArray getMidiInputNames() override;

    /** Any thread: true while no device is open. */
    bool isMidiInFromHost() override;

    //==============================================================================
    /** Any thread, never waiting: "Midi In" is recorded for the worker; the channel and note
        settings take effect at once. */
    void steppedParameterChanged (int index, int step) override;

    /** Not the audio thread: applies a recorded "Midi In" change now (the worker calls this too).
        The last recorded step wins; each application closes the open device, opens the chosen
        one and posts the error message once if it cannot be opened. */
    void applyPendingDeviceChange();

    /** The note filter for the octave and note steps: -1 (every note) or 0..127. */
    static int computeNoteFilter (int octaveStep, int noteStep) noexcept;

    /** The text of the message box shown when a device cannot be opened. */
    static const char* const cannotOpenMessage;

    //==============================================================================
    /** Audio thread, before the block's MIDI is parsed: with a device open, its waiting messages
        are taken for this block; without one they are dropped. */
    void processMidiInput (juce::MidiBuffer& midi) override;

    /** Audio thread, while the block's MIDI is parsed: the device messages taken for this block,
        oldest first. They join the block's MIDI at sample position 0, after the host's. */
    std::span<const ShortMidiMessage> getBlockStartMidi() override;

    /** Audio thread, after the block: with a device open the block's MIDI is emptied. */
    void endBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;

private:
    void requestDevice (int step) noexcept;
    void openMidiInput (int step);
    void closeMidiInput();
    void updateNoteFilter();

    static bool isPort (const ScalarPort* port, int index) noexcept { return port != nullptr && port->index == index; }
    static juce::StringArray namesOf (const juce::Array<juce::MidiDeviceInfo>& infos);

    AudioProcessorNotesBase& notesOwner;
    const std::unique_ptr<MidiInputDevices> devices;
    const juce::Array<juce::MidiDeviceInfo> deviceInfos;   // taken once, at construction
    const juce::StringArray inputNames;                    // their names, numbered where two are alike
    MidiInputCallback callback;                            // outlives every device handed it

    ScalarPort* midiInPort = nullptr;
    ScalarPort* midiInChannelPort = nullptr;
    ScalarPort* midiInOctavePort = nullptr;
    ScalarPort* midiInNotePort = nullptr;

    std::atomic<std::uint64_t> deviceRequest { 0 };       // change count << 32 | wanted "Midi In" step
    std::mutex deviceLock;                                 // device work; never the audio thread
    std::uint32_t appliedRequest = 0;                      // change count last applied; under deviceLock
    std::unique_ptr<MidiInputDevice> input;                // null: MIDI from the host only; under deviceLock
    std::atomic<bool> deviceOpen { false };                // input is open, as the audio thread sees it
    bool blockUsesDevice = false;                          // audio thread: this block merged device MIDI
    std::array<ShortMidiMessage, MidiInputCallback::capacity> blockStartMidi;   // audio thread: this block's device messages
    int numBlockStartMidi = 0;                             // audio thread: how many of them

    std::unique_ptr<PeriodicWorker> worker;                // last: stopped before anything above goes

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiPortsProcessor)
};

} // namespace tl
