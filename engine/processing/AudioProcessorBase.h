// The engine's face to JUCE: the parameter registry, the programs and the saved state, and the
// processing of a host block in chunks of 512 samples with the transport running along.
#pragma once

#include "engine/node/AudioNode.h"
#include "engine/params/EditorChannel.h"
#include "engine/ports/Port.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>
#include <vector>

namespace tl
{

class AudioProcessorMixin;
class Document;

constexpr int kChunkSize = 512;

JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

class AudioProcessorBase : public juce::AudioProcessor,
                           public AudioNode
{
public:
    AudioProcessorBase();
    ~AudioProcessorBase() override;

    //==============================================================================
    // Registration, while the processor is being built. Each port gets the next index.
    ScalarPort& addParameter (ScalarPort& port, const juce::String& name, int kind);
    ScalarPort& addSteppedParameter (const juce::String& name, int steps);
    void addReservedParameters (int count);
    ScalarPort& addUnitParameter (PortUnit& unit, const juce::String& name);

    /** The one path of every parameter change: host, editor and program loads. Any thread but
        never waiting: the value is clamped (NaN becomes 0), stored, its hooks run and an open
        editor hears of it. Unless forced, a value that changes nothing stops here. */
    void setParameterValue (int index, float value, bool force);

    /** The port of a parameter, or null for an index outside 0..count-1. */
    ScalarPort* getParameterPort (int index) const noexcept;

    //==============================================================================
    // Host parameters. Any thread.
    int getNumParameters() override;
    float getParameter (int index) override;
    void setParameter (int index, float value) override;
    const juce::String getParameterName (int index) override;
    const juce::String getParameterText (int index) override;
    using juce::AudioProcessor::getParameterName;
    using juce::AudioProcessor::getParameterText;

    //==============================================================================
    // Programs and state. Host threads (never the audio thread); serialised among themselves.
    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;
    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;
    void getCurrentProgramStateInformation (juce::MemoryBlock& destData) override;
    void setCurrentProgramStateInformation (const void* data, int sizeInBytes) override;

    /** Makes a program current and applies its values; force applies even unchanged values. */
    void loadProgram (int index, bool force);

    //==============================================================================
    // Processing.
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    /** Host thread, when playback starts: takes the rate and tells the editor. */
    void prepareToPlay (double sampleRate, int estimatedSamplesPerBlock) override;

    /** Host thread, when playback stops. */
    void releaseResources() override;

    /** Audio thread, once per host block: never allocates, locks or waits. */
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using juce::AudioProcessor::processBlock;

    const juce::String getName() const override;
    const juce::String getInputChannelName (int index) const override;
    const juce::String getOutputChannelName (int index) const override;
    bool isInputChannelStereoPair (int) const override     { return true; }
    bool isOutputChannelStereoPair (int) const override    { return true; }
    bool acceptsMidi() const override                      { return true; }
    bool producesMidi() const override                     { return false; }
    double getTailLengthSeconds() const override           { return 0.0; }

    /** The hand-over of parameter changes to the open editor. Its events come through an
        EventDispatcher made from getDispatcher(). */
    EditorChannel& getEditorChannel() noexcept             { return editorChannel; }

    /** Message thread, when an editor is created: the editor starts listening and its queue
        receives every parameter's current state, in index order. */
    void openEditorChannel();

    /** Any thread: a parameter's current state as the editor's queue carries it (its step, or its
        value for a continuous parameter). */
    QueuedParameter getParameterState (int index) const noexcept;

protected:
    //==============================================================================
    // Hooks, in the order the processor meets them.
    virtual void steppedParameterChanged (int index, int step);
    virtual void continuousParameterChanged (int index, float value);
    virtual void processMidi (juce::MidiBuffer& midi);
    virtual void prepareBlock (juce::AudioBuffer<float>& buffer);
    virtual void processChunk (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi,
                               int startSample, int numSamples) = 0;
    virtual void finishBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi);

    /** Copies every parameter's host value into the current program's record. */
    virtual void storeCurrentProgram();

    /** The length of the host block being processed; audio thread. */
    int getCurrentBlockSize() const noexcept               { return currentBlockSize; }

    std::unique_ptr<AudioProcessorMixin> waveProcessor;
    std::unique_ptr<AudioProcessorMixin> midiPortsProcessor;

private:
    static float getHostValue (const ScalarPort& port) noexcept;
    void pushToEditor (int index, const ScalarPort& port, int step, float value) noexcept;
    void applyProgram (int index, bool force);

    std::vector<ScalarPort*> parameters;                    // index -> port
    std::vector<std::unique_ptr<ScalarPort>> ownPorts;      // ports the registry created
    std::atomic<bool> firstChangePosted { false };

    std::unique_ptr<Document> document;
    std::atomic<int> currentProgram { 0 };
    juce::CriticalSection programLock;                      // host threads only, never the audio thread

    EditorChannel editorChannel;
    int currentBlockSize = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AudioProcessorBase)
};

JUCE_END_IGNORE_WARNINGS_GCC_LIKE

} // namespace tl
