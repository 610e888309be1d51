#include "engine/midi/MidiPortsProcessor.h"

#include "engine/events/EventId.h"
#include "engine/processing/AudioProcessorNotesBase.h"

namespace tl
{

static constexpr int numChannelSteps = 17;     // "All", then channels 1 to 16
static constexpr int numOctaveSteps = 12;      // "All Notes", then octaves -2 to 8
static constexpr int numNoteSteps = 12;        // C to B
static constexpr int highestNote = 127;

const char* const MidiPortsProcessor::cannotOpenMessage = "Error\nCannot open this MIDI port. Please choose another MIDI port.";

MidiPortsProcessor::MidiPortsProcessor (AudioProcessorNotesBase& ownerProcessor, std::unique_ptr<MidiInputDevices> inputDevices)
    : AudioProcessorMixin (ownerProcessor),
      notesOwner (ownerProcessor),
      devices (std::move (inputDevices)),
      deviceInfos (devices->getAvailableDevices()),
      inputNames (namesOf (deviceInfos))
{
    // With no device, "Midi In" has the host as its only step and there is never device work.
    if (! deviceInfos.isEmpty())
        worker = std::make_unique<PeriodicWorker> ([this] { applyPendingDeviceChange(); }, pollInterval);
}

MidiPortsProcessor::~MidiPortsProcessor()
{
    worker.reset();

    const std::lock_guard<std::mutex> lock (deviceLock);
    closeMidiInput();
}

//==============================================================================
void MidiPortsProcessor::addMidiInParameters()
{
    midiInPort = &owner->addSteppedParameter ("Midi In", deviceInfos.size() + 1);
    midiInChannelPort = &owner->addSteppedParameter ("Midi In Channel", numChannelSteps);
    midiInOctavePort = &owner->addSteppedParameter ("Midi In Octave", numOctaveSteps);
    midiInNotePort = &owner->addSteppedParameter ("Midi In Note", numNoteSteps);

    // The filters follow their parameters from the start, before any program is loaded.
    callback.setChannelFilter (midiInChannelPort->getStep());
    updateNoteFilter();
}

juce::StringArray MidiPortsProcessor::namesOf (const juce::Array<juce::MidiDeviceInfo>& infos)
{
    juce::StringArray names;

    for (const auto& info : infos)
        names.add (info.name);

    // Two devices of the same model must still be told apart in the menu.
    names.appendNumbersToDuplicates (true, true);
    return names;
}

juce::StringArray MidiPortsProcessor::getMidiInputNames()
{
    return inputNames;
}

bool MidiPortsProcessor::isMidiInFromHost()
{
    return ! deviceOpen.load (std::memory_order_acquire);
}

//==============================================================================
void MidiPortsProcessor::steppedParameterChanged (int index, int step)
{
    if (isPort (midiInPort, index))
        requestDevice (step);
    else if (isPort (midiInChannelPort, index))
        callback.setChannelFilter (juce::jlimit (0, numChannelSteps - 1, step));
    else if (isPort (midiInOctavePort, index) || isPort (midiInNotePort, index))
        updateNoteFilter();
}

void MidiPortsProcessor::requestDevice (int step) noexcept
{
    // The change count and the step travel in one word, so the worker never pairs a new count
    // with an old step. Lock-free: safe from the audio thread.
    auto request = deviceRequest.load (std::memory_order_relaxed);
    std::uint64_t wanted;

    do
    {
        const auto count = (std::uint32_t) (request >> 32) + 1u;
        wanted = ((std::uint64_t) count << 32) | (std::uint32_t) step;
    }
    while (! deviceRequest.compare_exchange_weak (request, wanted, std::memory_order_release, std::memory_order_relaxed));
}

void MidiPortsProcessor::applyPendingDeviceChange()
{
    const std::lock_guard<std::mutex> lock (deviceLock);

    const auto request = deviceRequest.load (std::memory_order_acquire);
    const auto count = (std::uint32_t) (request >> 32);

    if (count == appliedRequest)
        return;

    appliedRequest = count;
    openMidiInput ((int) (std::uint32_t) request);
}

void MidiPortsProcessor::openMidiInput (int step)
{
    closeMidiInput();

    if (step <= 0)
        return;

    if (step <= deviceInfos.size())
        input = devices->openDevice (deviceInfos.getReference (step - 1).identifier, callback);

    if (input == nullptr)
    {
        owner->postString (EventId::ShowMessage, cannotOpenMessage);
        return;
    }

    // Open before the first message can arrive, so the audio thread takes every one of them.
    deviceOpen.store (true, std::memory_order_release);
    input->start();
}

void MidiPortsProcessor::closeMidiInput()
{
    if (input == nullptr)
        return;

    // Stopped before it is deleted; a message still being delivered lands in the callback's
    // ring, which outlives the device, and the audio thread drops it.
    deviceOpen.store (false, std::memory_order_release);
    input->stop();
    input.reset();
}

int MidiPortsProcessor::computeNoteFilter (int octaveStep, int noteStep) noexcept
{
    if (octaveStep <= 0)
        return -1;

    const int note = 12 * octaveStep + noteStep - 12;
    return note >= 0 && note <= highestNote ? note : -1;
}

void MidiPortsProcessor::updateNoteFilter()
{
    if (midiInOctavePort == nullptr || midiInNotePort == nullptr)
        return;

    notesOwner.setNoteFilter (computeNoteFilter (midiInOctavePort->getStep(), midiInNotePort->getStep()));
}

//==============================================================================
void MidiPortsProcessor::processMidiInput (juce::MidiBuffer&)
{
    blockUsesDevice = deviceOpen.load (std::memory_order_acquire);
    numBlockStartMidi = 0;

    // Without a device, whatever a closed device left behind is dropped, so that it never
    // reaches a block long after it was played.
    if (blockUsesDevice)
        numBlockStartMidi = callback.drainInto (blockStartMidi);
    else
        callback.discardPending();
}

std::span<const ShortMidiMessage> MidiPortsProcessor::getBlockStartMidi()
{
    return { blockStartMidi.data(), (size_t) numBlockStartMidi };
}

void MidiPortsProcessor::endBlock (juce::AudioBuffer<float>&, juce::MidiBuffer& midi)
{
    if (blockUsesDevice)
        midi.clear();
}

} // namespace tl
