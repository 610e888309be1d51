/*
 * RecordingVoice and RecordingMixin append to the CallLog that TestProcessor owns, and every entry
 * carries the transport's ppq position at the moment of the call. The processor adds its own
 * continuous parameter changes and one entry per chunk, so a test reads processor, voice and
 * sub-processor calls interleaved in the order they arrived. Construction creates the
 * sub-processors first, then adds the parameters, and adds the voice last.
 */
#include "tests/support/TestProcessor.h"

#include "engine/node/AudioMath.h"

namespace tl::test
{

void RecordingVoice::noteOn (int noteNumber, int velocity, bool, int)
{
    // The two unnamed arguments are dropped; only note number and velocity are kept.
    log.push_back ({ Call::NoteOn, noteNumber, velocity, getMath()->ppqPosition });
}

void RecordingVoice::noteOff (int, int)
{
    // Logged with zeros for a and b, so Call::operator== can tell note-offs apart only by kind,
    // and it never compares ppq.
    log.push_back ({ Call::NoteOff, 0, 0, getMath()->ppqPosition });
}

void RecordingMixin::record (Call::Kind kind, int a, int b)
{
    log.push_back ({ kind, a, b, getMath()->ppqPosition });
}

// Each hook keeps one number of its input: the MIDI event count or the block's sample count; the
// buffers' contents are not recorded.
void RecordingMixin::processMidiInput (juce::MidiBuffer& midi)     { record (Call::MidiInput, midi.getNumEvents(), 0); }
void RecordingMixin::beginBlock (juce::AudioBuffer<float>& buffer) { record (Call::BeginBlock, buffer.getNumSamples(), 0); }
void RecordingMixin::endBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&) { record (Call::EndBlock, buffer.getNumSamples(), 0); }
void RecordingMixin::steppedParameterChanged (int index, int step) { record (Call::Stepped, index, step); }
void RecordingMixin::wavePointChanged (int index)                  { record (Call::WavePoint, index, 0); }
// Only the note number of the triggered event is kept.
void RecordingMixin::noteTriggered (const NoteEvent& event)        { record (Call::Triggered, event.note, 0); }

void RecordingMixin::preRenderSubBlock (juce::AudioBuffer<float>&, int startSample, int numSamples)
{
    record (Call::PreRender, startSample, numSamples);
}

void RecordingMixin::postRenderSubBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&, int startSample, int numSamples)
{
    record (Call::PostRender, startSample, numSamples);
}

//==============================================================================
TestProcessor::TestProcessor (bool withSubProcessors)
{
    // Up to 100000 entries can be appended without the vector reallocating.
    log.reserve (100000);

    // With false, the three sub-processor pointers stay empty.
    if (withSubProcessors)
    {
        waveProcessor = std::make_unique<RecordingMixin> (*this, log);
        midiPortsProcessor = std::make_unique<RecordingMixin> (*this, log);
        oscilloscopeProcessor = std::make_unique<RecordingMixin> (*this, log);
    }

    addSteppedParameter ("Steps18", 18);
    addSteppedParameter ("Steps10", 10);
    addParameter (level, "Level", PortKind::Plain);
    // The reserved slot takes index 3, which puts "Single" at index 4.
    addReservedParameters (1);
    addSteppedParameter ("Single", 1);
    addParameter (point, "Point", PortKind::WavePoint);
    addParameter (pointLevel, "PointLevel", PortKind::WavePoint);

    // The voice shares the same log and has this processor as its parent node.
    voice = std::make_unique<RecordingVoice> (this, log);
    addVoice (voice.get());
}

TestProcessor::~TestProcessor()
{
    // The mixins hold a reference to log, a member of this class that is destroyed before the
    // inherited pointers, so they are released here while log still exists.
    oscilloscopeProcessor.reset();
    waveProcessor.reset();
    midiPortsProcessor.reset();
}

void TestProcessor::continuousParameterChanged (int index, float value)
{
    // The value is scaled by 1000 and truncated, so 0.7505 is logged as 750 and tests compare to a
    // thousandth.
    log.push_back ({ Call::Continuous, index, (int) (value * 1000.0f), math->ppqPosition });
}

void TestProcessor::processChunk (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, int startSample, int numSamples)
{
    // Logged before the base call, so the Chunk entry comes ahead of every call made while the
    // chunk is processed.
    log.push_back ({ Call::Chunk, startSample, numSamples, math->ppqPosition });
    AudioProcessorNotesBase::processChunk (buffer, midi, startSample, numSamples);
}

} // namespace tl::test
