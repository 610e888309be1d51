// The maths of dragging a wave point: keeping the pointer near the view, the position in free mode
// (a point keeps its order unless pulled well past a neighbour) and with snapping, and the level.
#pragma once

#include "editor/waveform/WaveGeometry.h"
#include "engine/waves/WavePointStore.h"

namespace tl
{

struct PointDrag
{
    static constexpr int slack = 10;            // pixels around the inner area and around neighbours
    static constexpr int rightHopPause = 4;     // moves ignored after hopping over a right neighbour
    static constexpr int leftHopPause = 20;     // the same for a left neighbour

    struct Pointer
    {
        int x, y;
        bool limited;           // either coordinate was moved into range
    };

    struct Position
    {
        int position;           // 0..8191
        int skipMoves;          // moves to ignore after a hop, else 0
    };

    /** The pointer limited to M - 10 .. W - M + 10 across and T - 1 .. H - T + 1 down. */
    static Pointer limitPointer (const WaveGeometry& geometry, int x, int y) noexcept;

    /** The snapped position: the fine grid column (of 64, or 48 on the triplet grid) left of the
        pointer, as a position 0..8191. */
    static int snappedPosition (const WaveGeometry& geometry, int x, bool tripletGrid) noexcept;

    /** The free-mode position of the dragged slot for pointer column x: one short of a neighbour
        the pointer reached, one beyond it once the pointer is more than 10 pixels past it (and the
        neighbour is not at the cycle's end), else the position under the pointer. */
    static Position freePosition (const WaveGeometry& geometry, const WaveState& state, int slot, int x) noexcept;

    /** The level under pointer row y, 0..1; snapped down to the fine grid row (a multiple of
        0.05) when snapping. */
    static float level (const WaveGeometry& geometry, int y, bool snapping) noexcept;
};

} // namespace tl
