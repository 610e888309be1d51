#include "engine/product/AudioProcessor.h"

#include "engine/midi/MidiPortsProcessor.h"
#include "engine/ports/AllPorts.h"
#include "engine/scope/OscilloscopeProcessor.h"
#include "engine/voice/ParameterSmoother.h"
#include "engine/voice/TonePulsemold.h"
#include "engine/waves/WaveProcessor.h"

namespace tl
{

static constexpr float mixSmootherCoefficient = -0.25f;

AudioProcessor::AudioProcessor (std::unique_ptr<MidiInputDevices> midiDevices)
{
    auto wavesOwned = std::make_unique<WaveProcessor> (*this);
    waves = wavesOwned.get();
    waveProcessor = std::move (wavesOwned);
    waves->createWaves();

    auto scopeOwned = std::make_unique<OscilloscopeProcessor> (*this, ports->scopeZoom);
    scope = scopeOwned.get();
    oscilloscopeProcessor = std::move (scopeOwned);

    auto midiOwned = std::make_unique<MidiPortsProcessor> (*this, std::move (midiDevices));
    midiPorts = midiOwned.get();
    midiPortsProcessor = std::move (midiOwned);

    addGlobalParameters();
    waves->addWaveParameters();

    mixSmoother = std::make_unique<ParameterSmoother> (this, ports->mix.buffer, mixSmootherCoefficient);
    mixSmoother->reset();   // the first block takes the program's Mix at once instead of ramping from 0

    voice = std::make_unique<TonePulsemold> (this);
    addVoice (voice.get());
    scope->setOscilloscopeSource (&voice->getOsc());

    ports->audioIn.varying = true;
    ports->audioOut.varying = true;

    // Every parameter takes program 1's value and every hook runs, so the MIDI settings, the
    // used wave, the waves and the oscillator start from the bank.
    loadProgram (0, true);
}

AudioProcessor::~AudioProcessor()
{
    // The MIDI input's worker thread goes first, so that nothing posts while the processor comes
    // apart; the voice and the smoother are nodes of this processor and go before the base's
    // sub-processors and the root's shared objects.
    midiPortsProcessor.reset();
    voice.reset();
    mixSmoother.reset();
}

void AudioProcessor::addGlobalParameters()
{
    loopLengthPort = &addParameter (ports->loopLength, "Loop Length", PortKind::Plain);
    usedWavePort = &addSteppedParameter ("Used Wave", kNumWaves);
    visibleWavePort = &addSteppedParameter ("Visible Wave", kNumWaves);
    addReservedParameters (1);
    speedTypePort = &addParameter (ports->speedType, "Speed Type", PortKind::Plain);
    speedPort = &addParameter (ports->speed, "Speed", PortKind::Plain);
    addReservedParameters (2);

    midiPorts->addMidiInParameters();
    midiInPort = midiPorts->getMidiInPort();
    midiInChannelPort = midiPorts->getMidiInChannelPort();
    midiInOctavePort = midiPorts->getMidiInOctavePort();
    midiInNotePort = midiPorts->getMidiInNotePort();

    addReservedParameters (2);
    scope->addOscilloscopeParameters();
    scopeZoomPort = &ports->scopeZoom;
    addReservedParameters (1);
    mixPort = &addUnitParameter (ports->mix, "Mix");
    addReservedParameters (7);
}

void AudioProcessor::steppedParameterChanged (int index, int step)
{
    AudioProcessorNotesBase::steppedParameterChanged (index, step);

    if (index == usedWavePort->index)
        voice->getOsc().setWave (ports->waves[juce::jlimit (0, kNumWaves - 1, step)]);
}

void AudioProcessor::renderVoice (ToneBase*, juce::AudioBuffer<float>& buffer, int startSample, int numSamples)
{
    auto& in = ports->audioIn;
    auto& out = ports->audioOut;

    for (int ch = 0; ch < 2; ++ch)
        juce::FloatVectorOperations::copy (in.channel[ch], buffer.getReadPointer (ch, startSample), numSamples);

    // One target for the whole sub-block; the smoother turns it into per-sample values while it moves.
    ports->mix.buffer.setCell (ports->mix.value.getCell());
    ports->mix.buffer.varying = false;
    mixSmoother->process (numSamples);

    voice->render (numSamples);

    if (numSamples > 0)
        for (int ch = 0; ch < 2; ++ch)
            juce::FloatVectorOperations::copy (buffer.getWritePointer (ch, startSample), out.channel[ch], numSamples);
}

} // namespace tl
