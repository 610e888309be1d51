// Finding points of a wave: the point under the pointer and a point's neighbours by position.
#pragma once

#include "editor/waveform/WaveGeometry.h"
#include "engine/waves/WavePointStore.h"

namespace tl
{

/** Handles are hit within this many pixels of their centre (exclusive). */
constexpr int kHitRadius = 6;

/** The point whose handle is nearest to (x, y) and closer than 6 pixels, measured from the
    truncated handle pixel; the lowest slot among equal distances; -1 when none. */
int findPointAt (const WaveState& state, const WaveGeometry& geometry, int x, int y) noexcept;

/** The point with the next higher position than the slot's (the lowest slot among equals);
    points at the same position do not count; -1 when none. */
int findRightNeighbour (const WaveState& state, int slot) noexcept;

/** The point with the next lower position than the slot's; as findRightNeighbour otherwise. */
int findLeftNeighbour (const WaveState& state, int slot) noexcept;

/** The first empty slot, or -1 when all 40 hold points. */
int findFreeSlot (const WaveState& state) noexcept;

} // namespace tl
