// Base of the sub-processors (waves, oscilloscope, MIDI input): one set of hooks that the
// processor calls at fixed points; every hook has a harmless default.
#pragma once

#include "engine/node/AudioNode.h"
#include "engine/processing/NoteEvent.h"
#include "engine/processing/ShortMidiMessage.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <span>

namespace tl
{

class AudioProcessorBase;
class OscilloscopeData;
class Osc;
class Wave;
struct WavePointStore;

class AudioProcessorMixin : public AudioNode
{
public:
    /** Builds the node as a child of the owner's node. */
    explicit AudioProcessorMixin (AudioProcessorBase& owner);

    // Block hooks, audio thread.
    virtual void processMidiInput (juce::MidiBuffer&) {}
    virtual std::span<const ShortMidiMessage> getBlockStartMidi()  { return {}; }
    virtual void preRenderSubBlock (juce::AudioBuffer<float>&, int /*startSample*/, int /*numSamples*/) {}
    virtual void beginBlock (juce::AudioBuffer<float>&) {}
    virtual void postRenderSubBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&, int /*startSample*/, int /*numSamples*/) {}
    virtual void endBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) {}

    // Parameter hooks, on the thread of the change.
    virtual void steppedParameterChanged (int /*index*/, int /*step*/) {}
    virtual void wavePointChanged (int /*index*/) {}

    /** Host threads, one program at a time: a program's values (a program change or a restored
        state) are about to replace the parameters, and have replaced them. */
    virtual void programApplying() {}
    virtual void programApplied() {}

    /** Host threads, under the program lock: a restored bank has replaced the programs. Called
        before any of its values or its notice goes out. */
    virtual void bankRestored() {}

    // Construction hooks.
    virtual void createWaves() {}
    virtual void addWaveParameters() {}
    virtual void addOscilloscopeParameters() {}
    virtual void setOscilloscopeSource (Osc*) {}
    virtual void addMidiInParameters() {}

    // Queries of the editor window.
    virtual WavePointStore* getWavePointStore()          { return nullptr; }
    virtual const Wave* getWaveTable (int /*wave*/)      { return nullptr; }
    virtual int getWaveTableLength()                     { return 0; }
    virtual OscilloscopeData* getInputLeftData()         { return nullptr; }
    virtual OscilloscopeData* getInputRightData()        { return nullptr; }
    virtual OscilloscopeData* getOutputLeftData()        { return nullptr; }
    virtual OscilloscopeData* getOutputRightData()       { return nullptr; }
    virtual juce::StringArray getMidiInputNames()        { return {}; }
    virtual bool isMidiInFromHost()                      { return true; }

    // Note handling, audio thread, before the voice is restarted.
    virtual void noteTriggered (const NoteEvent&) {}

protected:
    AudioProcessorBase* owner;
};

} // namespace tl
