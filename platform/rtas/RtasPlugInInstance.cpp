/*
 * Answers the C routines for one instance by forwarding them to the JUCE processor made by
 * createPluginFilter. prepare and release pair prepareToPlay with releaseResources through the
 * prepared flag, and process reads that flag and the bypass flag before copying input to output
 * and running processBlock in place. Control numbers map to parameter indexes through
 * parameterIndexOfControl, with the bypass control held here as a flag. The settings chunk wraps
 * getStateInformation's bytes in a header and is unpacked by readSettingsChunk.
 */
#include "platform/rtas/RtasPlugInInstance.h"

#include "platform/rtas/RtasPlugInDefinition.h"
#include "platform/rtas/RtasSettingsChunk.h"

#include <cstring>
#include <limits>

namespace tl::rtas
{

// The index-based AudioProcessor parameter calls below are deprecated in JUCE; this silences their
// warnings on GCC and Clang.
JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

namespace
{
    // A MIDI event takes its time stamp, its size and at most 3 bytes in a juce::MidiBuffer. The
    // room covers the host's events and as many again that the processor may merge in (MIDI from
    // a device of its own), so that adding them never allocates on the audio thread.
    constexpr size_t midiBytesPerEvent = sizeof (std::int32_t) + sizeof (std::uint16_t) + 3;
    // With 9 bytes per event, 2 * 2048 * 9 = 36864 bytes.
    constexpr size_t midiBufferBytes = 2 * maxHostMidiEventsPerBlock * midiBytesPerEvent;

    /** `text` as UTF-8, whole characters only, zero-terminated in `capacity` bytes. */
    int copyText (const juce::String& text, char* dest, int capacity)
    {
        if (dest == nullptr || capacity <= 0)
            return TL_RTAS_ERROR_BAD_ARGUMENT;

        // copyToUTF8 counts the terminating zero, so subtracting 1 returns the bytes before it;
        // e.g. "Off" in 32 bytes returns 3.
        return (int) text.copyToUTF8 (dest, (size_t) capacity) - 1;
    }

    void copyName (const char* name, char (&dest)[32])
    {
        // The description's fields are fixed 32-byte arrays; longer names are cut to whole
        // characters.
        copyText (juce::String::fromUTF8 (name), dest, (int) sizeof (dest));
    }
}

PlugInInstance::PlugInInstance()
    : processor (createPluginFilter()),
      view (*processor),
      numParameters (processor->getNumParameters())
{
    processor->setPlayHead (&playHead);
    // Done at construction so the first process call finds the room already there.
    midi.ensureSize (midiBufferBytes);
}

void PlugInInstance::describe (TlRtasDescription& description) const
{
    const auto& plugIn = getPlugInCharacteristics();

    // Zeroing first pads the name arrays with zeros beyond their terminators.
    description = {};
    copyName (plugIn.manufacturerName, description.manufacturerName);
    copyName (plugIn.plugInName, description.plugInName);
    description.manufacturerCode = plugIn.manufacturerCode;
    description.productCode = plugIn.productCode;
    description.typeCode = plugIn.typeCode;
    description.numInputs = numChannels;
    description.numOutputs = numChannels;
    description.acceptsMidi = processor->acceptsMidi() ? 1 : 0;
    // Counts control 0 and the bypass too; e.g. 100 parameters give 102 controls, numbered 0 to
    // 101.
    description.numControls = firstParameterControl + numParameters;
    description.bypassControl = bypassControl;
    description.bypassCode = bypassCode;
    description.firstParameterControl = firstParameterControl;
    description.latencySamples = processor->getLatencySamples();
    description.settingsChunkType = settingsChunkType;
    copyName (settingsChunkName, description.settingsChunkName);
}

//==============================================================================
int PlugInInstance::prepare (double sampleRate, int maxFramesPerBlock)
{
    if (! (sampleRate > 0.0 && sampleRate <= 1.0e7) || maxFramesPerBlock <= 0)   // NaN fails the first test
        return TL_RTAS_ERROR_BAD_ARGUMENT;

    // A second prepare without a release first releases the processor, so prepareToPlay calls
    // never pile up unbalanced.
    if (prepared.exchange (false))
        processor->releaseResources();

    processor->setPlayConfigDetails (numChannels, numChannels, sampleRate, maxFramesPerBlock);
    processor->prepareToPlay (sampleRate, maxFramesPerBlock);
    // Set last, so process keeps passing input through until prepareToPlay has finished.
    prepared = true;
    return TL_RTAS_OK;
}

void PlugInInstance::release()
{
    if (prepared.exchange (false))
        processor->releaseResources();
}

int PlugInInstance::process (const float* const* inputs, float* const* outputs, int numFrames,
                             const TlRtasMidiEvent* events, int numEvents, const TlRtasTransport* transport)
{
    if (inputs == nullptr || outputs == nullptr || numFrames < 0 || (events == nullptr && numEvents > 0))
        return TL_RTAS_ERROR_BAD_ARGUMENT;

    // Only the first numChannels pointers are read; the whole check comes before any copy, so a
    // bad pointer leaves every output untouched.
    for (int ch = 0; ch < numChannels; ++ch)
        if (inputs[ch] == nullptr || outputs[ch] == nullptr)
            return TL_RTAS_ERROR_BAD_ARGUMENT;

    // The processor works in place on the output; a bypassed or unprepared instance leaves the input there.
    for (int ch = 0; ch < numChannels; ++ch)
        if (inputs[ch] != outputs[ch])
            std::memmove (outputs[ch], inputs[ch], (size_t) numFrames * sizeof (float));

    if (! prepared.load())
        return TL_RTAS_ERROR_NOT_PREPARED;

    if (bypassed.load() || numFrames == 0)
        return TL_RTAS_OK;

    // MIDI and transport are only set up for blocks the processor will see.
    fillMidi (events, numEvents, numFrames);
    playHead.setTransport (transport);

    // Refers to the host's channels: no copy, and nothing allocated for two channels.
    juce::AudioBuffer<float> buffer (outputs, numChannels, numFrames);

    {
        const juce::ScopedLock callbackLock (processor->getCallbackLock());
        processor->processBlock (buffer, midi);
    }

    return TL_RTAS_OK;
}

void PlugInInstance::fillMidi (const TlRtasMidiEvent* events, int numEvents, int numFrames) noexcept
{
    midi.clear();

    // Events beyond the first 2048 are dropped so the reserved room is never exceeded.
    for (int i = 0; i < juce::jmin (numEvents, maxHostMidiEventsPerBlock); ++i)
    {
        const auto& event = events[i];

        // numFrames is at least 1 here, so the clamp range is valid; e.g. frame 900 in a 512-frame
        // block goes to 511, and -3 goes to 0.
        if (event.size >= 1 && event.size <= 3)
            midi.addEvent (event.data, event.size, juce::jlimit (0, numFrames - 1, event.frame));
    }
}

//==============================================================================
int PlugInInstance::getControlName (int control, char* text, int capacity)
{
    // Bypass is answered from this instance's flag; the processor knows nothing of it.
    if (control == bypassControl)
        return copyText ("Master Bypass", text, capacity);

    const int index = parameterIndexOfControl (control, numParameters);
    return index >= 0 ? copyText (processor->getParameterName (index), text, capacity)
                      : TL_RTAS_ERROR_BAD_ARGUMENT;
}

int PlugInInstance::getControlValueText (int control, char* text, int capacity)
{
    if (control == bypassControl)
        return copyText (bypassed.load() ? "On" : "Off", text, capacity);

    const int index = parameterIndexOfControl (control, numParameters);
    return index >= 0 ? copyText (processor->getParameterText (index), text, capacity)
                      : TL_RTAS_ERROR_BAD_ARGUMENT;
}

float PlugInInstance::getControlValue (int control)
{
    if (control == bypassControl)
        return bypassed.load() ? 1.0f : 0.0f;

    const int index = parameterIndexOfControl (control, numParameters);
    return index >= 0 ? processor->getParameter (index) : 0.0f;
}

int PlugInInstance::setControlValue (int control, float value)
{
    if (control == bypassControl)
    {
        bypassed = value >= 0.5f;   // NaN leaves the processing on
        return TL_RTAS_OK;
    }

    const int index = parameterIndexOfControl (control, numParameters);

    if (index < 0)
        return TL_RTAS_ERROR_BAD_ARGUMENT;

    processor->setParameter (index, value);
    return TL_RTAS_OK;
}

//==============================================================================
int PlugInInstance::getChunk (std::uint32_t chunkType, void* chunk, int capacity)
{
    // Only the type from describe is served; the processor is not asked about any other.
    if (chunkType != settingsChunkType)
        return TL_RTAS_ERROR_REFUSED;

    juce::MemoryBlock state;
    processor->getStateInformation (state);

    // Keeps header plus state within INT32_MAX, so the int sum and the returned size cannot
    // overflow.
    if (state.getSize() > (size_t) (std::numeric_limits<std::int32_t>::max() - chunkHeaderSize))
        return TL_RTAS_ERROR_REFUSED;

    const int totalSize = chunkHeaderSize + (int) state.getSize();

    // A smaller or null buffer gets only the size, so a host can ask once, allocate, and ask
    // again.
    if (chunk != nullptr && capacity >= totalSize)
    {
        const auto& plugIn = getPlugInCharacteristics();
        auto* bytes = static_cast<std::uint8_t*> (chunk);

        // The header takes the plug-in's codes and the current program's name; the state follows
        // it at chunkHeaderSize.
        writeSettingsChunkHeader (bytes, totalSize, { plugIn.manufacturerCode, plugIn.productCode, plugIn.typeCode },
                                  processor->getProgramName (processor->getCurrentProgram()));
        state.copyTo (bytes + chunkHeaderSize, 0, state.getSize());
    }

    return totalSize;
}

int PlugInInstance::setChunk (std::uint32_t chunkType, const void* chunk, int size)
{
    if (chunkType != settingsChunkType)
        return TL_RTAS_ERROR_REFUSED;

    // readSettingsChunk decides whether the chunk is taken, where its state starts and how long it
    // is.
    const auto contents = readSettingsChunk (chunk, size);

    if (! contents.accepted)
        return TL_RTAS_ERROR_REFUSED;

    // A chunk of only its header carries no state: the processor hears nothing of it.
    if (contents.size > 0)
        processor->setStateInformation (contents.data, contents.size);

    return TL_RTAS_OK;
}

JUCE_END_IGNORE_WARNINGS_GCC_LIKE

} // namespace tl::rtas
