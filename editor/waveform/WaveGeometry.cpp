/*
 * Converts between the view's pixel coordinates and wave positions, levels and table values, using
 * the size and margins held in WaveGeometry.
 */
#include "editor/waveform/WaveGeometry.h"

#include <algorithm>

namespace tl
{

namespace
{
    constexpr float positionUnit = 1.0f / (float) kPositionsPerCycle;   // 2^-13, exact
}

float WaveGeometry::positionToX (int position) const noexcept
{
    // With the default geometry (inner width 657 - 144 = 513), position 4096 lands at 513 * 0.5 +
    // 72 = 328.5.
    return (float) getInnerWidth() * (float) position * positionUnit + (float) sideMargin;
}

float WaveGeometry::levelToY (float level) const noexcept
{
    return (float) getInnerHeight() * (1.0f - level) + (float) topMargin;
}

int WaveGeometry::xToPosition (int x) const noexcept
{
    // Integer division truncates toward zero, so columns just left of the margin also give 0; by
    // default, column 328 gives 256 * 8192 / 513 = 4087.
    return ((x - sideMargin) * kPositionsPerCycle) / std::max (1, getInnerWidth());
}

float WaveGeometry::yToLevel (int y) const noexcept
{
    // Row topMargin gives 1 and row height - topMargin gives 0; rows in the margins are clamped.
    const float level = (float) (topMargin - y) / (float) std::max (1, getInnerHeight()) + 1.0f;
    return std::clamp (level, 0.0f, 1.0f);
}

float WaveGeometry::tableValueToY (float value) const noexcept
{
    const int mid = height / 2;
    const int half = getInnerHeight() / 2;
    return (float) mid - (float) half * value;
}

int WaveGeometry::nextSideMargin (int margin, int viewWidth) noexcept
{
    // Any margin other than 72, 0 or 144 (such as W/3) falls to 144, so the cycle always resumes.
    switch (margin)
    {
        case 72:    return 0;
        case 0:     return viewWidth / 3;
        case 144:   return 72;
        default:    return 144;
    }
}

} // namespace tl
