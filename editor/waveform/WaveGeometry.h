// The one mapping between the waveform view's pixels and a wave's values (positions, levels, table
// values), derived from the view's draw area; painting, hit tests, drags and snapping all use it.
#pragma once

namespace tl
{

constexpr int kPositionsPerCycle = 8192;
constexpr int kMaxPointPosition = kPositionsPerCycle - 1;     // 8191
constexpr int kMaxPointMode = 3;                             // point types 1..3, 0 = empty slot

// The fine grid, which snapping follows: columns per cycle (fewer on the triplet grid) and rows.
constexpr int kFineGridColumns = 64;
constexpr int kFineTripletGridColumns = 48;
constexpr int kFineGridRows = 20;

/*  The view is W x H pixels; one wave cycle spans the inner area between the side margins M and
    the top and bottom margins T. Positions 0..8191 run left to right over the inner width, levels
    0..1 bottom to top over the inner height. Plain value type: copy it freely.
*/
struct WaveGeometry
{
    static constexpr int defaultWidth = 657;
    static constexpr int defaultHeight = 183;
    static constexpr int defaultSideMargin = 72;
    static constexpr int defaultTopMargin = 7;

    int width = defaultWidth;           // W
    int height = defaultHeight;         // H
    int sideMargin = defaultSideMargin; // M, left and right
    int topMargin = defaultTopMargin;   // T, top and bottom

    int getInnerWidth() const noexcept          { return width - 2 * sideMargin; }     // Wi, at least 1
    int getInnerHeight() const noexcept         { return height - 2 * topMargin; }     // Hi, at least 1

    /** The pixel column of a position, unrounded. */
    float positionToX (int position) const noexcept;

    /** The pixel row of a level, unrounded: level 1 at the top margin, 0 at the bottom one. */
    float levelToY (float level) const noexcept;

    /** The position under a pixel column, truncated toward zero; not limited (margins give
        positions outside 0..8191). */
    int xToPosition (int x) const noexcept;

    /** The level under a pixel row, limited to 0..1. */
    float yToLevel (int y) const noexcept;

    /** The pixel row of a rendered table value -1..1: positive values above the centre. */
    float tableValueToY (float value) const noexcept;

    /** Where a point's handle picture is centred. */
    int handleX (int position) const noexcept   { return (int) (positionToX (position) + 0.01f); }
    int handleY (float level) const noexcept    { return (int) levelToY (level); }

    /** True for a pixel column inside the cycle (between the side margins). */
    bool isInsideCycle (int x) const noexcept   { return x >= sideMargin && x < width - sideMargin; }

    /** The side margin after a press of the width button: 72, 0, W/3, 144 and round again. */
    static int nextSideMargin (int margin, int viewWidth) noexcept;
};

} // namespace tl
