/*
 * Keeps a copy of one wave's rendered table and turns it into stroked outlines: refresh copies or
 * previews the table, then rebuild lays one run across the inner width and two darker runs in the
 * margins. setGeometry rebuilds from the held table without copying again. paint only fills the
 * stored outlines.
 */
#include "editor/waveform/WaveLine.h"

#include <algorithm>
#include <cmath>

namespace tl
{

namespace
{
    constexpr float mainLineWidth = 2.5f;
    constexpr float marginLineWidth = 2.0f;
    constexpr int minimumLength = 2;         // a line needs two values

    float safeTableValue (float v) noexcept
    {
        // NaN becomes 0 and other values are clamped, so a bad sample cannot throw the path off
        // the view.
        return std::isnan (v) ? 0.0f : std::clamp (v, -1.0f, 1.0f);
    }

    juce::Path outline (const juce::Path& line, float width)
    {
        juce::Path stroked;
        // The line is stroked once here, so each repaint only fills a ready outline.
        juce::PathStrokeType (width).createStrokedPath (stroked, line);
        return stroked;
    }
}

void WaveLine::refresh (const Wave* wave, int length, const WaveGeometry& newGeometry)
{
    geometry = newGeometry;

    if (wave == nullptr || length < minimumLength)
    {
        tableLength = 0;
        rebuild();
        return;
    }

    const int available = wave->getTableLength();
    // Copies into a scratch buffer, so a failed copy leaves `table` untouched.
    copied.resize ((size_t) available);

    // Taken first: points that change from here on leave the line behind, to be taken again.
    const auto version = wave->getPointsVersion();

    if (wave->isTableBehindPoints())
        preview.render (*wave, copied.data());
    else if (! wave->copyTable (copied.data()))
        return;   // a failed copy may hold a mix of two tables: the table held so far stays

    // Swapping keeps both buffers allocated for the next refresh.
    std::swap (table, copied);
    pointsVersion = version;
    // Uses the shorter of the requested and available lengths: asking for 4096 from a 2048-value
    // table uses 2048.
    tableLength = std::min (length, available);

    for (int i = 0; i < tableLength; ++i)
        table[(size_t) i] = safeTableValue (table[(size_t) i]);

    rebuild();
}

bool WaveLine::isBehind (const Wave* wave) const noexcept
{
    return wave != nullptr && wave->getPointsVersion() != pointsVersion;
}

void WaveLine::setGeometry (const WaveGeometry& newGeometry)
{
    geometry = newGeometry;
    rebuild();
}

float WaveLine::yAt (float accumulator) const noexcept
{
    // Clamped at both ends, because the accumulators in the margin runs start at tableLength and
    // can pass either end.
    const int index = std::clamp ((int) accumulator, 0, tableLength - 1);
    return geometry.tableValueToY (table[(size_t) index]);
}

void WaveLine::addRun (juce::Path& path, int x, int columns, int direction, float accumulator, float step) const
{
    // Every run begins with the table's first value, whatever its accumulator is.
    path.startNewSubPath ((float) x, yAt (0.0f));

    for (int i = 1; i <= columns; ++i)
    {
        accumulator += step;
        path.lineTo ((float) (x + direction * i), yAt (accumulator));
    }
}

void WaveLine::rebuild()
{
    mainOutline.clear();
    marginOutline.clear();

    if (tableLength <= 0)
        return;

    const int m = geometry.sideMargin;
    const int w = geometry.width;
    const int innerWidth = geometry.getInnerWidth();
    // Spreads the table across the inner width: a 2048-value table over 513 pixels gives 2047 /
    // 513, about 3.99, so the last pixel reads index 2047.
    const float step = (float) (tableLength - 1) / (float) std::max (1, innerWidth);

    juce::Path line;
    line.preallocateSpace (3 * (innerWidth + 2));
    addRun (line, m, innerWidth, 1, 0.0f, step);
    mainOutline = outline (line, mainLineWidth);

    if (m <= 0)
        return;

    // The right margin continues with the start of the cycle, the left one shows its end.
    juce::Path margins;
    // The right margin starts at column w - m and reads the table from its start.
    addRun (margins, w - m, m, 1, 0.0f, step);
    // The left margin starts at column m and goes leftwards, reading from tableLength - step down,
    // so column m - 1 shows the cycle's last value.
    addRun (margins, m, m - 1, -1, (float) tableLength, -step);
    marginOutline = outline (margins, marginLineWidth);
}

void WaveLine::paint (juce::Graphics& g, juce::Colour colour) const
{
    if (tableLength <= 0)
        return;

    g.setColour (colour);
    g.fillPath (mainOutline);
    g.setColour (marginColourFor (colour));
    g.fillPath (marginOutline);
}

juce::Colour WaveLine::marginColourFor (juce::Colour colour) noexcept
{
    return colour.withMultipliedSaturation (0.4f).withMultipliedBrightness (0.3f);
}

} // namespace tl
