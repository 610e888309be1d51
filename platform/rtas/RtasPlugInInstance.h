// One plug-in instance of our RTAS layer: owns the processor made by createPluginFilter and answers
// the routines of platform/rtas/RtasPlugInInterface.h for it.
#pragma once

#include "platform/rtas/RtasPlayHead.h"
#include "platform/rtas/RtasPlugInInterface.h"
#include "platform/rtas/RtasView.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <memory>

namespace tl::rtas
{

constexpr int numChannels = 2;                  // stereo in, stereo out
constexpr int bypassControl = 1;
constexpr std::uint32_t bypassCode = TL_RTAS_CODE ('b', 'y', 'p', 'a');
constexpr int firstParameterControl = 2;        // parameter i is control i + 2
constexpr int maxHostMidiEventsPerBlock = 2048; // more in one block are dropped

/** The parameter index of a host control number, or -1 for a control that is no parameter. The
    range is checked before anything is subtracted, so any int the host sends is safe. */
constexpr int parameterIndexOfControl (int control, int numParameters) noexcept
{
    return control >= firstParameterControl && control - firstParameterControl < numParameters
             ? control - firstParameterControl
             : -1;
}

class PlugInInstance
{
public:
    /** Host's main thread: creates the processor. */
    PlugInInstance();

    void describe (TlRtasDescription& description) const;

    //==============================================================================
    /** Host's main thread, while not processing. */
    int prepare (double sampleRate, int maxFramesPerBlock);
    void release();

    /** Audio thread: copies the input to the output, then (unless bypassed) lets the processor
        work on the output in place. Never allocates or waits; holds the processor's callback lock
        around its processBlock, as JUCE's wrappers do. */
    int process (const float* const* inputs, float* const* outputs, int numFrames,
                 const TlRtasMidiEvent* events, int numEvents, const TlRtasTransport* transport);

    //==============================================================================
    // Controls: any thread.
    int getControlName (int control, char* text, int capacity);
    int getControlValueText (int control, char* text, int capacity);
    float getControlValue (int control);
    int setControlValue (int control, float value);

    //==============================================================================
    // The settings chunk: host's main thread.
    int getChunk (std::uint32_t chunkType, void* chunk, int capacity);
    int setChunk (std::uint32_t chunkType, const void* chunk, int size);

    /** The instance's window: host's main thread. */
    View& getView() noexcept    { return view; }

private:
    void fillMidi (const TlRtasMidiEvent* events, int numEvents, int numFrames) noexcept;

    RtasPlayHead playHead;                      // audio thread; outlives the processor, which points at it
    std::unique_ptr<juce::AudioProcessor> processor;
    View view;                                  // deleted before the processor it shows
    const int numParameters;
    juce::MidiBuffer midi;                      // audio thread; its room is reserved once
    std::atomic<bool> bypassed { false };
    std::atomic<bool> prepared { false };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PlugInInstance)
};

} // namespace tl::rtas
