// The waveform view's copies of the four oscilloscope traces: taken whole from the engine on each
// scope tick, compared with what is on screen to find the columns that changed, and painted.
#pragma once

#include "editor/waveform/WaveGeometry.h"
#include "engine/scope/OscilloscopeData.h"

#include <juce_graphics/juce_graphics.h>

namespace tl
{

/** Which traces are shown: at least one signal and one channel must be on for any to show. */
struct ScopeSwitches
{
    bool input = true, output = true, left = true, right = true;

    bool showsAny() const noexcept      { return (input || output) && (left || right); }
};

/*  Message thread only. The engine's traces are read through OscilloscopeData::readTrace, never
    in place; a missing trace draws nothing.
*/
class ScopeTraces
{
public:
    enum Index { inputLeft, inputRight, outputLeft, outputRight, numTraces };

    /** The traces in the order input left, input right, output left, output right; any may be null. */
    explicit ScopeTraces (std::array<OscilloscopeData*, numTraces> engineTraces);

    /** Asks every trace for this many columns per cycle (the view's inner width). */
    void setColumnsPerCycle (int columns);

    /** Copies the engine's traces and returns the columns (0-based, of the inner area) that now
        draw differently from the copies held so far: empty when nothing shown changed. */
    juce::Range<int> refresh (int columns, ScopeSwitches shown);

    /** Draws the shown traces over the inner columns that lie in the clip, from the copies held. */
    void paint (juce::Graphics& g, const WaveGeometry& geometry, ScopeSwitches shown, juce::Colour lineColour) const;

    /** The colour of the output traces for a wave line colour. */
    static juce::Colour outputColourFor (juce::Colour lineColour) noexcept;

private:
    struct Placement
    {
        float centre, scale;
    };

    void paintTrace (juce::Graphics& g, const WaveGeometry& geometry, int trace, Placement placement,
                     juce::Range<int> columns) const;

    std::array<OscilloscopeData*, numTraces> sources;
    OscilloscopeData::Trace held[numTraces];       // what the screen shows
    OscilloscopeData::Trace fresh;                 // the latest read, before comparing
    float zoom[numTraces] {};                      // the zoom factor each held trace is drawn with

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ScopeTraces)
};

} // namespace tl
