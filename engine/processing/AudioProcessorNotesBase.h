// Turns a block's MIDI into queued note events and renders each chunk in sub-blocks that end
// exactly where a note takes effect, so that a note restarts the voice at the right sample.
#pragma once

#include "engine/processing/AudioProcessorBase.h"
#include "engine/processing/NoteQueue.h"

#include <atomic>
#include <vector>

namespace tl
{

class AudioProcessorMixin;
class ToneBase;

class AudioProcessorNotesBase : public AudioProcessorBase
{
public:
    AudioProcessorNotesBase();
    ~AudioProcessorNotesBase() override;

    /** Constructor only: the voice becomes the one permanent voice. Not owned. */
    void addVoice (ToneBase* voice);

    /** -1: every note makes note events; 0..127: only that note does. Any thread. */
    void setNoteFilter (int note) noexcept          { noteFilter.store (note, std::memory_order_relaxed); }
    int getNoteFilter() const noexcept              { return noteFilter.load (std::memory_order_relaxed); }

protected:
    void processMidi (juce::MidiBuffer& midi) override;
    void processChunk (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi,
                       int startSample, int numSamples) override;

    virtual void beginVoices (int numSamples);
    virtual void renderVoice (ToneBase* voice, juce::AudioBuffer<float>& buffer, int startSample, int numSamples) = 0;
    virtual void endVoices (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, int startSample, int numSamples);

    void renderSubBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, int startSample, int numSamples);

    /** Audio thread: the note event of one MIDI message at a position inside the block, if any. */
    void queueNoteEvent (const juce::uint8* data, int numBytes, int position) noexcept;
    void applyNoteEvent (const NoteEvent& event);
    void handleNoteOn (const NoteEvent& event);
    void handleNoteOff (const NoteEvent& event);
    void allNotesOff();

    std::unique_ptr<AudioProcessorMixin> oscilloscopeProcessor;

private:
    NoteQueue noteEvents;
    std::vector<ToneBase*> activeVoices;         // the voices that render; the first is permanent
    std::atomic<int> noteFilter { -1 };          // written by the MIDI settings, read per message

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AudioProcessorNotesBase)
};

} // namespace tl
