// Construction and block processing of AudioProcessorBase.
#include "engine/processing/AudioProcessorBase.h"

#include "engine/bank/Document.h"
#include "engine/constants/ProductConstants.h"
#include "engine/events/EventId.h"
#include "engine/node/AudioMath.h"
#include "engine/processing/AudioProcessorMixin.h"

namespace tl
{

JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

AudioProcessorBase::AudioProcessorBase()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      AudioNode (nullptr),
      document (std::make_unique<Document>())
{
    // Each registration appends one entry, so reserving kNumParameters up front keeps the index
    // table from reallocating while the registry is built.
    parameters.reserve ((size_t) kNumParameters);
}

AudioProcessorBase::~AudioProcessorBase()
{
    // The sub-processors are nodes that borrow the root's dispatcher, ports and math:
    // they go before the root node frees them.
    waveProcessor.reset();
    midiPortsProcessor.reset();
}

bool AudioProcessorBase::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    // Only a stereo pair on both main buses is accepted; processBlock still returns early on a
    // buffer with fewer than two channels.
    return layouts.getMainInputChannelSet() == juce::AudioChannelSet::stereo()
        && layouts.getMainOutputChannelSet() == juce::AudioChannelSet::stereo();
}

void AudioProcessorBase::prepareToPlay (double sampleRate, int)
{
    // The rate reaches the shared math before the ProcessingPrepared notice goes out.
    math->setSampleRate (sampleRate);
    postAction (EventId::ProcessingPrepared);
}

void AudioProcessorBase::releaseResources()
{
    postAction (EventId::ProcessingReleased);
}

void AudioProcessorBase::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    // Without a stereo pair there is nothing to shape: the audio passes as it came.
    if (buffer.getNumChannels() < 2)
        return;

    const int n = buffer.getNumSamples();
    // Stored before processMidi, which subclasses use through getCurrentBlockSize to clamp event
    // positions into the block.
    currentBlockSize = n;

    // The play head is read once per block; the per-chunk advance calls below then move the
    // transport through it.
    math->readPlayHead (getPlayHead());

    // The MIDI input processor sees the block before processMidi, which may ask it for the device
    // messages to queue.
    if (midiPortsProcessor != nullptr)
        midiPortsProcessor->processMidiInput (midi);

    processMidi (midi);

    if (waveProcessor != nullptr)
        waveProcessor->beginBlock (buffer);

    prepareBlock (buffer);

    int start = 0;

    // Whole chunks first. For example, a block of 1300 samples gives chunks at 0 and 512 of 512
    // samples, then a remainder of 276 at 1024; a block of 0 runs no chunk.
    for (; start + kChunkSize <= n; start += kChunkSize)
    {
        processChunk (buffer, midi, start, kChunkSize);
        // The transport advances after each chunk, so the next chunk starts at its own time;
        // processChunk must leave it at the chunk's start.
        math->advance (kChunkSize);
    }

    // This is skipped when the block length is a multiple of kChunkSize.
    if (start < n)
    {
        processChunk (buffer, midi, start, n - start);
        math->advance (n - start);
    }

    if (midiPortsProcessor != nullptr)
        midiPortsProcessor->endBlock (buffer, midi);

    finishBlock (buffer, midi);
}

// The default hooks do nothing, so a subclass overrides only those it needs.
void AudioProcessorBase::processMidi (juce::MidiBuffer&) {}
void AudioProcessorBase::prepareBlock (juce::AudioBuffer<float>&) {}
void AudioProcessorBase::finishBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) {}

const juce::String AudioProcessorBase::getName() const                      { return productName; }
// Channel names are one-based numbers: index 0 is named "1".
const juce::String AudioProcessorBase::getInputChannelName (int index) const  { return juce::String (index + 1); }
const juce::String AudioProcessorBase::getOutputChannelName (int index) const { return juce::String (index + 1); }

JUCE_END_IGNORE_WARNINGS_GCC_LIKE

} // namespace tl
