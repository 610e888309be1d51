// Feeds the four oscilloscope traces (input and output, left and right) from every rendered
// sub-block, in step with the wave oscillator's cycle, and owns the "Oscilloscope Zoom" parameter.
#pragma once

#include "engine/processing/AudioProcessorMixin.h"
#include "engine/scope/OscilloscopeData.h"

#include <atomic>
#include <memory>

namespace tl
{

/*  Threads: the sub-block and note hooks run on the audio thread and are the only writers of the
    traces. The freeze toggles arrive as events on the message thread, and the editor reads the
    traces there (OscilloscopeData::readTrace). Nothing waits.
*/
class OscilloscopeProcessor : public AudioProcessorMixin
{
public:
    /** Construction: creates the four traces and subscribes to the freeze and wave-width events. */
    OscilloscopeProcessor (AudioProcessorBase& owner, ScalarPort& zoomPort);
    ~OscilloscopeProcessor() override;

    /** Construction: registers the zoom port as the continuous parameter "Oscilloscope Zoom". */
    void addOscilloscopeParameters() override;

    /** Construction: the oscillator whose rate and phase the columns follow. */
    void setOscilloscopeSource (Osc* osc) override;

    ScalarPort* getZoomPort() const noexcept                    { return &zoomPort; }

    OscilloscopeData* getInputLeftData() override               { return inputLeft.get(); }
    OscilloscopeData* getInputRightData() override              { return inputRight.get(); }
    OscilloscopeData* getOutputLeftData() override              { return outputLeft.get(); }
    OscilloscopeData* getOutputRightData() override             { return outputRight.get(); }

    /** Any thread. While frozen the traces keep their content. */
    bool isFrozen() const noexcept                              { return frozen.load (std::memory_order_relaxed); }

    //==============================================================================
    /** Audio thread, before the voice: takes the oscillator's rate and phase and collects the input. */
    void preRenderSubBlock (juce::AudioBuffer<float>& buffer, int startSample, int numSamples) override;

    /** Audio thread, after the voice: collects the output from the same phase, then posts
        EventId::ScopeUpdated, frozen or not. */
    void postRenderSubBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi,
                             int startSample, int numSamples) override;

    /** Audio thread, at a note-on: clears the traces in the speed types that restart the wave. */
    void noteTriggered (const NoteEvent& event) override;

    /** Message thread: ToggleScopeFreeze turns freezing over, CycleWaveWidth unfreezes. */
    void handleEvent (const Event& event) override;

private:
    bool isCollecting() const noexcept;
    void collect (OscilloscopeData& left, OscilloscopeData& right,
                         const juce::AudioBuffer<float>& buffer, int startSample, int numSamples) noexcept;

    ScalarPort& zoomPort;                   // AllPorts::scopeZoom, 0..1
    Osc* source = nullptr;                  // set while the processor is built
    std::unique_ptr<OscilloscopeData> inputLeft, inputRight, outputLeft, outputRight;
    std::atomic<bool> frozen { false };
    ColumnRuns columnRuns;                  // audio thread: the columns of the current sub-block, shared by the traces

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OscilloscopeProcessor)
};

} // namespace tl
