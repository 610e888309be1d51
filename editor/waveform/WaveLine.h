// The rendered wave as the view draws it: a copy of the wave's public table, taken through
// Wave::copyTable, and the line through it with its darker copies in the side margins, built
// once per table or geometry change and kept as filled outlines for fast repaints.
#pragma once

#include "editor/waveform/WaveGeometry.h"
#include "engine/waves/WaveTablePreview.h"

#include <juce_graphics/juce_graphics.h>

#include <cstdint>
#include <vector>

namespace tl
{

/*  Message thread only. */
class WaveLine
{
public:
    WaveLine() = default;

    /** Copies the wave's table (at most `length` values of it) and rebuilds the line. While the
        table is behind the wave's points (no audio block has run since they changed) the line is
        the table evaluated from the points here, which is what the engine will publish. A null
        wave or a length below 2 leaves no line; a copy the audio thread kept overwriting keeps the
        previous line. Table values are limited to -1..1, NaN read as 0. */
    void refresh (const Wave* wave, int length, const WaveGeometry& geometry);

    /** Whether the wave's points changed since the line was drawn from them. */
    bool isBehind (const Wave* wave) const noexcept;

    /** Rebuilds the line for another geometry from the table held. */
    void setGeometry (const WaveGeometry& geometry);

    /** The main line in the colour, the margin copies in its darkened variant. */
    void paint (juce::Graphics& g, juce::Colour colour) const;

    bool hasLine() const noexcept               { return tableLength > 0; }

    /** The colour of the margin copies for a line colour. */
    static juce::Colour marginColourFor (juce::Colour colour) noexcept;

private:
    float yAt (float accumulator) const noexcept;

    /** A run of `columns` pixels from column x on in `direction` (+1 or -1), starting at the
        cycle's first value; the table is read from `accumulator` on, `step` further per pixel. */
    void addRun (juce::Path& path, int x, int columns, int direction, float accumulator, float step) const;
    void rebuild();

    WaveGeometry geometry;
    std::vector<float> table;       // the copied table, -1..1
    std::vector<float> copied;      // the latest copy, taken into `table` only when whole
    int tableLength = 0;            // values of `table` in use; 0 = no line
    std::uint32_t pointsVersion = 0;    // the wave's points version when `table` was taken
    WaveTablePreview preview;       // evaluates the points while the engine's table lags behind
    juce::Path mainOutline;         // the stroked main line, filled when painting
    juce::Path marginOutline;       // the stroked margin copies

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WaveLine)
};

} // namespace tl
