/*
 * Drives the four oscilloscope traces once per sub-block. preRenderSubBlock reads the oscillator's
 * rate and phase, hands them to all four traces, and collects the input. postRenderSubBlock then
 * collects the output from that same phase, reusing the shared columnRuns, and posts ScopeUpdated.
 * A note-on clears the traces unless the speed type is synced. Message-thread events flip or clear
 * the frozen flag, which both collect steps check.
 */
#include "engine/scope/OscilloscopeProcessor.h"

#include "engine/events/EventId.h"
#include "engine/processing/AudioProcessorBase.h"
#include "engine/voice/Osc.h"
#include "engine/voice/SpeedType.h"

#include <cmath>
#include <limits>

namespace tl
{

/** A double in single precision; beyond the float range it becomes an infinity rather than
    relying on an out-of-range conversion. */
static float toFloat (double v) noexcept
{
    constexpr auto largest = (double) std::numeric_limits<float>::max();
    constexpr auto infinity = std::numeric_limits<float>::infinity();

    // A NaN fails this test and also fails both sign tests below, so it comes out as a quiet NaN;
    // 1e39 becomes +infinity.
    if (std::abs (v) <= largest)
        return (float) v;

    return v > 0.0 ? infinity : (v < 0.0 ? -infinity : std::numeric_limits<float>::quiet_NaN());
}

OscilloscopeProcessor::OscilloscopeProcessor (AudioProcessorBase& ownerProcessor, ScalarPort& zoom)
    : AudioProcessorMixin (ownerProcessor),
      zoomPort (zoom),
      inputLeft (std::make_unique<OscilloscopeData> (this, &zoom)),
      inputRight (std::make_unique<OscilloscopeData> (this, &zoom)),
      outputLeft (std::make_unique<OscilloscopeData> (this, &zoom)),
      outputRight (std::make_unique<OscilloscopeData> (this, &zoom))
{
    subscribe (EventType::Action, EventId::ToggleScopeFreeze);
    subscribe (EventType::Action, EventId::CycleWaveWidth);
}

OscilloscopeProcessor::~OscilloscopeProcessor() = default;

void OscilloscopeProcessor::addOscilloscopeParameters()
{
    owner->addParameter (zoomPort, "Oscilloscope Zoom", PortKind::Plain);
}

void OscilloscopeProcessor::setOscilloscopeSource (Osc* osc)
{
    source = osc;
}

//==============================================================================
bool OscilloscopeProcessor::isCollecting() const noexcept
{
    return source != nullptr && ! isFrozen() && ! source->isOneShotFinished();
}

void OscilloscopeProcessor::collect (OscilloscopeData& left, OscilloscopeData& right,
                                     const juce::AudioBuffer<float>& buffer, int startSample, int numSamples) noexcept
{
    // Rejects a range outside the buffer or a buffer with fewer than two channels, so the read
    // pointers below stay in bounds.
    if (numSamples <= 0 || buffer.getNumChannels() < 2 || startSample < 0
         || startSample + numSamples > buffer.getNumSamples())
        return;

    left.addSamples (buffer.getReadPointer (0, startSample), numSamples, columnRuns);
    // When numSamples is at most 512, the right channel's prepare gets the same start, advance,
    // columns and count as the left's and returns at once.
    right.addSamples (buffer.getReadPointer (1, startSample), numSamples, columnRuns);
}

void OscilloscopeProcessor::preRenderSubBlock (juce::AudioBuffer<float>& buffer, int startSample, int numSamples)
{
    if (source == nullptr)
        return;

    // In the synced types computing the rate also brings the oscillator's phase to the transport.
    const auto rate = toFloat (source->computeRate());
    const auto cyclePhase = toFloat (source->getPhase());
    // Keeps only the fractional cycle: 2.75 gives 0.75, while -0.25 stays -0.25 because trunc
    // rounds toward zero.
    const auto phase = cyclePhase - std::trunc (cyclePhase);

    // Every trace gets the phase even when nothing is collected, so the output traces start where
    // the input traces did.
    for (auto* trace : { inputLeft.get(), inputRight.get(), outputLeft.get(), outputRight.get() })
        trace->setPhaseAndRate (phase, rate);

    if (isCollecting())
        collect (*inputLeft, *inputRight, buffer, startSample, numSamples);
}

void OscilloscopeProcessor::postRenderSubBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&,
                                                int startSample, int numSamples)
{
    // The output traces start from the phase the input traces started from, so the columns of
    // input and output line up.
    if (isCollecting())
        collect (*outputLeft, *outputRight, buffer, startSample, numSamples);

    owner->postAction (EventId::ScopeUpdated);
}

void OscilloscopeProcessor::noteTriggered (const NoteEvent&)
{
    if (source == nullptr)
        return;

    const int type = source->getSpeedType();

    // The synced types keep running through notes, so their picture stays valid.
    if (type == SpeedType::BeatSynced || type == SpeedType::FixedSynced)
        return;

    // Clearing leaves each trace's current column untouched, so collection continues mid-column.
    for (auto* trace : { inputLeft.get(), inputRight.get(), outputLeft.get(), outputRight.get() })
        trace->clear();
}

void OscilloscopeProcessor::handleEvent (const Event& event)
{
    if (event.type != EventType::Action)
        return;

    if (event.id == EventId::ToggleScopeFreeze)
    {
        auto was = frozen.load (std::memory_order_relaxed);
        // A failed exchange reloads `was`, so concurrent toggles each flip the flag once.
        while (! frozen.compare_exchange_weak (was, ! was, std::memory_order_relaxed)) {}
    }
    else if (event.id == EventId::CycleWaveWidth)
    {
        // Sets the flag to false whatever it was, unlike the toggle.
        frozen.store (false, std::memory_order_relaxed);
    }
}

} // namespace tl
