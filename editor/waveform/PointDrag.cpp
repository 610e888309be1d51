/*
 * Pure functions that turn a pointer position in the wave view into drag results: a pointer held
 * near the view, a grid-snapped or free position, and a level. Free mode keeps a dragged point on
 * its side of its neighbours. Once the pointer goes more than slack pixels past one, the point
 * hops over it and some moves are skipped.
 */
#include "editor/waveform/PointDrag.h"

#include "editor/waveform/WavePointSearch.h"

#include <algorithm>

namespace tl
{

PointDrag::Pointer PointDrag::limitPointer (const WaveGeometry& geometry, int x, int y) noexcept
{
    const int cx = std::clamp (x, geometry.sideMargin - slack, geometry.width - geometry.sideMargin + slack);
    const int cy = std::clamp (y, geometry.topMargin - 1, geometry.height - geometry.topMargin + 1);
    return { cx, cy, cx != x || cy != y };
}

int PointDrag::snappedPosition (const WaveGeometry& geometry, int x, bool tripletGrid) noexcept
{
    const int columns = tripletGrid ? kFineTripletGridColumns : kFineGridColumns;
    // At least 1, so a zero-width inner area cannot divide by zero; the cast truncates toward
    // zero, so a pointer slightly left of the margin still gives column 0.
    const float fraction = (float) (x - geometry.sideMargin) / (float) std::max (1, geometry.getInnerWidth());
    const int column = (int) (fraction * (float) columns);
    return std::clamp ((column * kPositionsPerCycle) / columns, 0, kMaxPointPosition);
}

PointDrag::Position PointDrag::freePosition (const WaveGeometry& geometry, const WaveState& state, int slot, int x) noexcept
{
    if (const int right = findRightNeighbour (state, slot); right >= 0)
    {
        const int neighbour = state.position[right];
        const int pixel = (int) geometry.positionToX (neighbour);

        // Example: right neighbour drawn at pixel 200; x 205 gives one short of it, and x 211 hops
        // to one beyond it with 4 moves skipped.
        if (x > pixel)
        {
            if (x > pixel + slack && neighbour != kMaxPointPosition)
                return { neighbour + 1, rightHopPause };

            return { neighbour - 1, 0 };
        }
    }

    if (const int left = findLeftNeighbour (state, slot); left >= 0)
    {
        const int neighbour = state.position[left];
        const int pixel = (int) geometry.positionToX (neighbour);

        if (x < pixel)
        {
            if (x < pixel - slack && neighbour != 0)
                return { neighbour - 1, leftHopPause };

            return { neighbour + 1, 0 };
        }
    }

    return { std::clamp (geometry.xToPosition (x), 0, kMaxPointPosition), 0 };
}

float PointDrag::level (const WaveGeometry& geometry, int y, bool snapping) noexcept
{
    const float level = geometry.yToLevel (y);

    if (! snapping)
        return level;

    return (float) (int) (level * (float) kFineGridRows) / (float) kFineGridRows;
}

} // namespace tl
