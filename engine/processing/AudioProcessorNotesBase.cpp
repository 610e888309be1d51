/*
 * Turns the block's host MIDI and the device messages into queued note events, then renders each
 * chunk in sub-blocks that are split at the samples where events fall. Between sub-blocks the
 * events at that sample are applied to the first voice. The transport moves along with each
 * sub-block and is rewound at the end, so that the caller's advance covers the whole chunk. The
 * oscilloscope processor wraps every sub-block with its pre and post hooks and hears of each
 * note-on first. After each chunk the remaining events are shifted to count from the next chunk's
 * start.
 */
#include "engine/processing/AudioProcessorNotesBase.h"

#include "engine/node/AudioMath.h"
#include "engine/processing/AudioProcessorMixin.h"
#include "engine/processing/ToneBase.h"

namespace tl
{

// addVoice registers one permanent voice, so this capacity fits it.
static constexpr int permanentVoiceCapacity = 1;
// Controller 123 is the MIDI All Notes Off message.
static constexpr int allNotesOffController = 123;

AudioProcessorNotesBase::AudioProcessorNotesBase()
{
    activeVoices.reserve (permanentVoiceCapacity);
}

AudioProcessorNotesBase::~AudioProcessorNotesBase()
{
    // The oscilloscope processor is a child node of this one, so it is released here, before the
    // base destructor runs.
    oscilloscopeProcessor.reset();
}

void AudioProcessorNotesBase::addVoice (ToneBase* voice)
{
    activeVoices.push_back (voice);
}

//==============================================================================
void AudioProcessorNotesBase::processMidi (juce::MidiBuffer& midi)
{
    AudioProcessorBase::processMidi (midi);

    // Host MIDI is outside input: positions are kept inside the block. A device's messages join
    // at the block's first sample, after the host's events there.
    const int lastSample = juce::jmax (0, getCurrentBlockSize() - 1);
    // Without a MIDI ports processor the span is empty, and queueDeviceMidi only sets the flag.
    const auto deviceMidi = midiPortsProcessor != nullptr ? midiPortsProcessor->getBlockStartMidi()
                                                          : std::span<const ShortMidiMessage>();
    bool deviceMidiQueued = false;

    // Device messages are all queued at position 0, once per block.
    const auto queueDeviceMidi = [&]
    {
        for (const auto& message : deviceMidi)
            queueNoteEvent (message.bytes, message.size, 0);

        deviceMidiQueued = true;
    };

    for (const auto metadata : midi)
    {
        // Positions are clamped into the block. With 256 samples, an event at 300 goes to 255 and
        // a negative one to 0; an empty block puts every event at 0.
        const int position = juce::jlimit (0, lastSample, metadata.samplePosition);

        // Host events at sample 0 are queued first, then the device messages. For host events at
        // 0, 0 and 100, the order is host, host, device, host.
        if (position > 0 && ! deviceMidiQueued)
            queueDeviceMidi();

        queueNoteEvent (metadata.data, metadata.numBytes, position);
    }

    // When no host event lies past sample 0, the device messages follow all host events.
    if (! deviceMidiQueued)
        queueDeviceMidi();
}

void AudioProcessorNotesBase::queueNoteEvent (const juce::uint8* data, int numBytes, int position) noexcept
{
    // Short messages are skipped and data bytes are taken as 7-bit values.
    if (numBytes < 3)
        return;

    // Only the high nibble is kept, so messages on every channel count.
    const auto status = data[0] >> 4;
    const int number = data[1] & 0x7f;
    const int velocity = data[2] & 0x7f;
    const int filter = noteFilter.load (std::memory_order_relaxed);
    // The filter applies only to note messages; All Notes Off always passes.
    const bool passesFilter = filter < 0 || filter == number;

    // A note-on with velocity 0 is taken as a note-off.
    if (status == 0x8 || (status == 0x9 && velocity == 0))
    {
        if (passesFilter)
            noteEvents.push ({ position, number, 0, NoteEventType::NoteOff });
    }
    else if (status == 0x9)
    {
        if (passesFilter)
            noteEvents.push ({ position, number, velocity, NoteEventType::NoteOn });
    }
    else if (status == 0xb && number == allNotesOffController)
    {
        // The controller's value byte is not read.
        noteEvents.push ({ position, 0, 0, NoteEventType::AllNotesOff });
    }
}

void AudioProcessorNotesBase::processChunk (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi,
                                            int startSample, int numSamples)
{
    int pos = 0;

    // Only events inside this chunk are handled; later ones wait for the shift at the end.
    while (! noteEvents.isEmpty() && noteEvents.front().samplePosition < numSamples)
    {
        // An event behind pos is applied at pos. For a 512-sample chunk with events at 100 and
        // 300, the sub-blocks are 0..100, 100..300 and 300..512.
        const int at = juce::jmax (pos, noteEvents.front().samplePosition);
        const int len = at - pos;

        // An event at the sub-block's first sample still renders an empty sub-block before it.
        renderSubBlock (buffer, midi, startSample + pos, len);

        // All events at or before this sample are applied together, in queue order, with no empty
        // sub-block between them.
        while (! noteEvents.isEmpty() && noteEvents.front().samplePosition <= at)
        {
            applyNoteEvent (noteEvents.front());
            noteEvents.pop();
        }

        pos = at;
        // The transport follows each sub-block, so the next one starts at its own time.
        math->advance (len);
    }

    // The tail is at least one sample long, because every handled event lies below numSamples.
    renderSubBlock (buffer, midi, startSample + pos, numSamples - pos);

    // The caller moves the transport over the whole chunk.
    if (pos > 0)
        math->advance (-pos);

    // Events left in the queue now count from the start of the next chunk.
    noteEvents.shiftPositions (numSamples);
}

void AudioProcessorNotesBase::renderSubBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi,
                                              int startSample, int numSamples)
{
    // The pre hook runs before any voice writes to this sub-block.
    if (oscilloscopeProcessor != nullptr)
        oscilloscopeProcessor->preRenderSubBlock (buffer, startSample, numSamples);

    beginVoices (numSamples);

    // After an erase, i stays the same, so the next voice, which has moved into that slot, still
    // renders.
    for (size_t i = 0; i < activeVoices.size();)
    {
        auto* voice = activeVoices[i];
        renderVoice (voice, buffer, startSample, numSamples);

        if (voice->isFinished())
            activeVoices.erase (activeVoices.begin() + (std::ptrdiff_t) i);
        else
            ++i;
    }

    endVoices (buffer, midi, startSample, numSamples);

    if (oscilloscopeProcessor != nullptr)
        oscilloscopeProcessor->postRenderSubBlock (buffer, midi, startSample, numSamples);
}

void AudioProcessorNotesBase::beginVoices (int) {}
void AudioProcessorNotesBase::endVoices (juce::AudioBuffer<float>&, juce::MidiBuffer&, int, int) {}

//==============================================================================
void AudioProcessorNotesBase::applyNoteEvent (const NoteEvent& event)
{
    switch (event.type)
    {
        // Any other type is ignored.
        case NoteEventType::NoteOn:      handleNoteOn (event); break;
        case NoteEventType::NoteOff:     handleNoteOff (event); break;
        case NoteEventType::AllNotesOff: allNotesOff(); break;
        default: break;
    }
}

void AudioProcessorNotesBase::handleNoteOn (const NoteEvent& event)
{
    // The oscilloscope hears of the note before the voice restarts.
    if (oscilloscopeProcessor != nullptr)
        oscilloscopeProcessor->noteTriggered (event);

    // Only the first voice receives notes.
    if (! activeVoices.empty())
        activeVoices.front()->noteOn (event.note, event.velocity, true, -1);
}

void AudioProcessorNotesBase::handleNoteOff (const NoteEvent&)
{
    // The note number is not checked, so any note-off releases the voice, even while another note
    // is still held.
    if (! activeVoices.empty())
        activeVoices.front()->noteOff (-1, 0);
}

void AudioProcessorNotesBase::allNotesOff()
{
    // This makes the same call as a single note-off.
    if (! activeVoices.empty())
        activeVoices.front()->noteOff (-1, 0);
}

} // namespace tl
