// The processor the host gets: assembles the waves, the oscilloscope and the MIDI input, the 24
// global parameters, the Mix smoother and the one voice, and renders the voice per sub-block.
#pragma once

#include "engine/midi/MidiInputDevices.h"
#include "engine/processing/AudioProcessorNotesBase.h"

#include <memory>

namespace tl
{

class MidiPortsProcessor;
class OscilloscopeProcessor;
class ParameterSmoother;
class TonePulsemold;
class WaveProcessor;

class AudioProcessor : public AudioProcessorNotesBase
{
public:
    /** The host's thread. `midiDevices` lists and opens MIDI input devices (the system's by default). */
    explicit AudioProcessor (std::unique_ptr<MidiInputDevices> midiDevices = MidiInputDevices::createSystemDevices());
    ~AudioProcessor() override;

    bool hasEditor() const override                         { return false; }
    juce::AudioProcessorEditor* createEditor() override     { return nullptr; }

    WaveProcessor& getWaveProcessor() const noexcept                    { return *waves; }
    MidiPortsProcessor& getMidiPortsProcessor() const noexcept          { return *midiPorts; }
    OscilloscopeProcessor& getOscilloscopeProcessor() const noexcept    { return *scope; }
    TonePulsemold& getVoice() const noexcept                            { return *voice; }

    // The ports of the product's parameters, for the editor.
    ScalarPort* usedWavePort = nullptr;         // "Used Wave", 10 steps
    ScalarPort* speedTypePort = nullptr;        // "Speed Type", 7 steps
    ScalarPort* loopLengthPort = nullptr;       // "Loop Length", 18 steps
    ScalarPort* speedPort = nullptr;            // "Speed", 0..1
    ScalarPort* visibleWavePort = nullptr;      // "Visible Wave", 10 steps
    ScalarPort* midiInPort = nullptr;           // "Midi In", one step per device found, plus one
    ScalarPort* midiInChannelPort = nullptr;    // "Midi In Channel", 17 steps
    ScalarPort* midiInOctavePort = nullptr;     // "Midi In Octave", 12 steps
    ScalarPort* midiInNotePort = nullptr;       // "Midi In Note", 12 steps
    ScalarPort* scopeZoomPort = nullptr;        // "Oscilloscope Zoom", 0..1
    ScalarPort* mixPort = nullptr;              // "Mix", 0..1

protected:
    /** Any thread: besides the MIDI settings, "Used Wave" points the voice at its wave. */
    void steppedParameterChanged (int index, int step) override;

    /** Audio thread, once per sub-block: smooths Mix, runs the voice over the block's audio. */
    void renderVoice (ToneBase* voice, juce::AudioBuffer<float>& buffer, int startSample, int numSamples) override;

private:
    void addGlobalParameters();

    WaveProcessor* waves = nullptr;                 // owned by the base, as its wave sub-processor
    OscilloscopeProcessor* scope = nullptr;         // owned by the notes base
    MidiPortsProcessor* midiPorts = nullptr;        // owned by the base
    std::unique_ptr<ParameterSmoother> mixSmoother;
    std::unique_ptr<TonePulsemold> voice;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AudioProcessor)
};

} // namespace tl
