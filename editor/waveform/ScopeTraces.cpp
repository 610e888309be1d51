/*
 * Keeps one held copy per oscilloscope trace and paints from it. refresh reads each present source
 * into a scratch trace and compares it column by column with the held copy, for shown traces only.
 * It then replaces the held copy and zoom for every trace read, so a trace switched on later
 * already has current data. paint stacks the left and right channels in halves when both are on,
 * or spreads one across the full height, and draws each column as a vertical line.
 */
#include "editor/waveform/ScopeTraces.h"

#include <algorithm>

namespace tl
{

namespace
{
    const juce::Colour inputTraceColour (0x66787878);

    bool isInput (int trace) noexcept   { return trace == ScopeTraces::inputLeft || trace == ScopeTraces::inputRight; }
    bool isLeft (int trace) noexcept    { return trace == ScopeTraces::inputLeft || trace == ScopeTraces::outputLeft; }

    bool isShown (int trace, ScopeSwitches shown) noexcept
    {
        return (isInput (trace) ? shown.input : shown.output) && (isLeft (trace) ? shown.left : shown.right);
    }

    struct Band
    {
        float low, high;
    };

    /** The drawn band of one column, from the zoomed extremes limited to -1..1. */
    Band band (float minimum, float maximum, float zoom) noexcept
    {
        // Example: zoom 2 with extremes -0.3 and 0.8 gives the band -0.6..1.
        return { std::max (zoom * minimum, -1.0f), std::min (zoom * maximum, 1.0f) };
    }
}

ScopeTraces::ScopeTraces (std::array<OscilloscopeData*, numTraces> engineTraces)
    : sources (engineTraces)
{
}

void ScopeTraces::setColumnsPerCycle (int columns)
{
    for (auto* source : sources)
        if (source != nullptr)
            source->setColumnsPerCycle (columns);
}

juce::Range<int> ScopeTraces::refresh (int columns, ScopeSwitches shown)
{
    // Limited to 0..maxColumns, the same bound paint puts on the inner width.
    columns = std::clamp (columns, 0, OscilloscopeData::maxColumns);
    int first = columns;
    int last = -1;

    for (int trace = 0; trace < numTraces; ++trace)
    {
        if (sources[trace] == nullptr || ! sources[trace]->readTrace (fresh))
            continue;

        const float freshZoom = sources[trace]->getZoomFactor();
        auto& copy = held[trace];

        if (isShown (trace, shown))
        {
            // A new zoom changes how every column draws, so all columns count as changed.
            if (freshZoom != zoom[trace])
            {
                first = 0;
                last = columns - 1;
            }

            for (int i = 0; i < columns; ++i)
            {
                if (fresh.minimum[i] != copy.minimum[i] || fresh.maximum[i] != copy.maximum[i])
                {
                    first = std::min (first, i);
                    last = std::max (last, i);
                }
            }
        }

        copy = fresh;
        zoom[trace] = freshZoom;
    }

    // first and last are inclusive; the range returned ends one past last.
    return last < first ? juce::Range<int>() : juce::Range<int> (first, last + 1);
}

void ScopeTraces::paint (juce::Graphics& g, const WaveGeometry& geometry, ScopeSwitches shown, juce::Colour lineColour) const
{
    if (! shown.showsAny())
        return;

    const auto clip = g.getClipBounds();
    const int innerWidth = std::min (geometry.getInnerWidth(), (int) OscilloscopeData::maxColumns);
    // The clip is converted to inner-area columns: with sideMargin 20 and a clip from x 50 to 80,
    // this gives columns 30..60.
    const auto columns = juce::Range<int> (0, innerWidth)
                             .getIntersectionWith ({ clip.getX() - geometry.sideMargin, clip.getRight() - geometry.sideMargin });

    const float h = (float) geometry.height;
    const float t = (float) geometry.topMargin;
    const bool both = shown.left && shown.right;
    // Example with height 200 and top margin 10: with both channels, left is centred at 55 and
    // right at 145, with scale 41. With one channel the centre is 100 and the scale 89.
    const Placement leftPlace  = both ? Placement { h * 0.25f + t * 0.5f, h * 0.25f + t * 0.5f - t - 4.0f }
                                      : Placement { h * 0.5f, h * 0.5f - t - 1.0f };
    const Placement rightPlace = both ? Placement { h * 0.75f - t * 0.5f, leftPlace.scale } : leftPlace;

    // Inputs first, then outputs; left before right within each.
    for (int trace : { inputLeft, inputRight, outputLeft, outputRight })
    {
        if (! isShown (trace, shown))
            continue;

        g.setColour (isInput (trace) ? inputTraceColour : outputColourFor (lineColour));
        paintTrace (g, geometry, trace, isLeft (trace) ? leftPlace : rightPlace, columns);
    }
}

void ScopeTraces::paintTrace (juce::Graphics& g, const WaveGeometry& geometry, int trace, Placement placement,
                              juce::Range<int> columns) const
{
    if (sources[trace] == nullptr)
        return;

    const auto& copy = held[trace];

    for (int i = columns.getStart(); i < columns.getEnd(); ++i)
    {
        // The 0.75 px added at each end below keeps a flat column, where low equals high, visible
        // as a short stroke.
        const auto b = band (copy.minimum[i], copy.maximum[i], zoom[trace]);

        if (! (b.low <= b.high))                // also a NaN from the engine
            continue;

        // Positive values lie below the centre.
        g.drawVerticalLine (geometry.sideMargin + i,
                            placement.centre + placement.scale * b.low - 0.75f,
                            placement.centre + placement.scale * b.high + 0.75f);
    }
}

juce::Colour ScopeTraces::outputColourFor (juce::Colour lineColour) noexcept
{
    // Pulls the line colour 90 % toward a translucent white, then darkens it to 80 % brightness.
    return lineColour.interpolatedWith (juce::Colour (0xffffffff).withAlpha (0.4f), 0.9f)
                     .withMultipliedBrightness (0.8f);
}

} // namespace tl
