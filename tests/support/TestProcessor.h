// A small processor built on the engine's processor classes, with a voice and a sub-processor
// that record every call they receive, so tests drive the real block and note handling.
#pragma once

#include "engine/processing/AudioProcessorMixin.h"
#include "engine/processing/AudioProcessorNotesBase.h"
#include "engine/processing/ToneBase.h"

#include <vector>

namespace tl::test
{

/** One recorded call: what was called and its numbers. */
struct Call
{
    enum Kind
    {
        Chunk, NoteOn, NoteOff, Stepped, Continuous, WavePoint,
        MidiInput, BeginBlock, PreRender, PostRender, EndBlock, Triggered
    };

    Kind kind;
    int a = 0;
    int b = 0;
    double ppq = 0.0;   // the transport when the call came

    bool operator== (const Call& other) const { return kind == other.kind && a == other.a && b == other.b; }
};

using CallLog = std::vector<Call>;

class RecordingVoice : public ToneBase
{
public:
    RecordingVoice (AudioNode* parentNode, CallLog& callLog) : ToneBase (parentNode), log (callLog) {}

    void noteOn (int noteNumber, int velocity, bool, int) override;
    void noteOff (int, int) override;
    bool isFinished() override  { return false; }
    void render (int) override  {}

private:
    CallLog& log;
};

class RecordingMixin : public AudioProcessorMixin
{
public:
    RecordingMixin (AudioProcessorBase& ownerProcessor, CallLog& callLog) : AudioProcessorMixin (ownerProcessor), log (callLog) {}

    void processMidiInput (juce::MidiBuffer&) override;
    void beginBlock (juce::AudioBuffer<float>&) override;
    void preRenderSubBlock (juce::AudioBuffer<float>&, int startSample, int numSamples) override;
    void postRenderSubBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&, int startSample, int numSamples) override;
    void endBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    void steppedParameterChanged (int index, int step) override;
    void wavePointChanged (int index) override;
    void noteTriggered (const NoteEvent& event) override;

private:
    void record (Call::Kind kind, int a, int b);
    CallLog& log;
};

/*  Parameters: 0 "Steps18" (18 steps), 1 "Steps10" (10 steps), 2 "Level" (continuous),
    3 a reserved placeholder, 4 "Single" (one step), 5 "Point" (a wave-point position, 8192 steps),
    6 "PointLevel" (a continuous wave-point level). With sub-processors when asked for.
*/
class TestProcessor : public AudioProcessorNotesBase
{
public:
    explicit TestProcessor (bool withSubProcessors = true);
    ~TestProcessor() override;

    juce::AudioProcessorEditor* createEditor() override  { return nullptr; }
    bool hasEditor() const override                       { return false; }

    CallLog log;
    ContinuousPort level;
    Port<1, 1, 8192> point;
    ContinuousPort pointLevel;

    using AudioProcessorNotesBase::setParameterValue;

protected:
    void continuousParameterChanged (int index, float value) override;
    void processChunk (juce::AudioBuffer<float>&, juce::MidiBuffer&, int startSample, int numSamples) override;
    void renderVoice (ToneBase*, juce::AudioBuffer<float>&, int, int) override {}

private:
    std::unique_ptr<RecordingVoice> voice;
};

} // namespace tl::test
