// A processor with the product's 1224 parameters in the product's order and step counts, for
// tests of the programs and of restoring saved state through the real processor code.
#pragma once

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventId.h"
#include "engine/events/EventResponder.h"
#include "engine/ports/AllPorts.h"
#include "engine/processing/AudioProcessorNotesBase.h"

#include <mutex>
#include <utility>
#include <vector>

namespace tl::test
{

/** Records the string events that programs and state restores post. */
class StringEventLog : public EventResponder
{
public:
    explicit StringEventLog (EventDispatcher* d) : EventResponder (d)
    {
        for (int id : { EventId::StatusText, EventId::ProgramRenamed, EventId::BankLoaded })
            subscribe (EventType::String, id);
    }

    void handleEvent (const Event& e) override
    {
        const std::lock_guard<std::mutex> lock (mutex);
        events.emplace_back (e.id, static_cast<const StringEvent&> (e).text);
    }

    std::vector<std::pair<int, juce::String>> take()
    {
        const std::lock_guard<std::mutex> lock (mutex);
        return std::exchange (events, {});
    }

private:
    std::mutex mutex;
    std::vector<std::pair<int, juce::String>> events;
};

/*  Globals as the product registers them (the MIDI input port with one step, as on a machine
    without MIDI devices), then the 1200 wave points: points 1 to 20 of every wave, then 21 to 40,
    each X (8192 steps), Y (continuous) and Type (4 steps). Program 0 is loaded with force.
*/
class ProductLayoutProcessor : public AudioProcessorNotesBase
{
public:
    ProductLayoutProcessor()
    {
        auto& p = *getPorts();

        addParameter (p.loopLength, "Loop Length", PortKind::Plain);
        addSteppedParameter ("Used Wave", 10);
        addSteppedParameter ("Visible Wave", 10);
        addReservedParameters (1);
        addParameter (p.speedType, "Speed Type", PortKind::Plain);
        addParameter (p.speed, "Speed", PortKind::Plain);
        addReservedParameters (2);
        addSteppedParameter ("Midi In", 1);
        addSteppedParameter ("Midi In Channel", 17);
        addSteppedParameter ("Midi In Octave", 12);
        addSteppedParameter ("Midi In Note", 12);
        addReservedParameters (2);
        addParameter (p.scopeZoom, "Oscilloscope Zoom", PortKind::Plain);
        addReservedParameters (1);
        addUnitParameter (p.mix, "Mix");
        addReservedParameters (7);

        for (int block : { 0, 20 })
            for (int w = 0; w < kNumWaves; ++w)
                for (int point = block; point < block + 20; ++point)
                    addWavePoint (p.waves[w].points[point], w, point);

        loadProgram (0, true);
    }

    juce::AudioProcessorEditor* createEditor() override  { return nullptr; }
    bool hasEditor() const override                       { return false; }

    /** Every parameter's host value, in index order. */
    std::vector<float> parameterValues()
    {
        std::vector<float> values;

        for (int i = 0; i < getNumParameters(); ++i)
            values.push_back (getParameterValue (i));

        return values;
    }

    float getParameterValue (int i)
    {
        JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")
        return getParameter (i);
        JUCE_END_IGNORE_WARNINGS_GCC_LIKE
    }

    /** The saved bank, as the host would store it. */
    juce::MemoryBlock saveBank()
    {
        juce::MemoryBlock block;
        getStateInformation (block);
        return block;
    }

    StringEventLog events { getDispatcher() };

protected:
    void renderVoice (ToneBase*, juce::AudioBuffer<float>&, int, int) override {}

private:
    void addWavePoint (WavePointPorts& point, int w, int p)
    {
        const auto prefix = "Wave" + juce::String (w + 1) + "." + juce::String (p + 1);
        addParameter (point.x, prefix + " X", PortKind::WavePoint).aux = w;
        addParameter (point.y, prefix + " Y", PortKind::WavePoint).aux = w;
        addParameter (point.type, prefix + " Type", PortKind::WavePoint).aux = w;
    }
};

} // namespace tl::test
