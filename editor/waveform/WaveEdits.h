// The edit commands of the waveform editor as free functions on one wave's points: preset shapes,
// clear, shifts, scales, invert, mirror, randomize, and applying a whole saved state.
#pragma once

#include "editor/waveform/PointWriter.h"
#include "editor/waveform/Random15.h"

namespace tl
{

/*  Each function writes through the PointWriter only, one value at a time, in slot order, so every
    value it changes leaves as its own parameter gesture. Slot-wise commands write all 40 slots,
    empty ones included.
*/

enum class WaveShape
{
    FlatBottom,
    FlatTop,
    Sine,
    Saw,
    Square,
    Pulse,
    Triangle
};

/** Every slot's type becomes 0; positions and levels stay. */
void clearPoints (PointWriter& wave);

/** Clears the wave, then sets the shape's points on slots 0, 1, 2, ... */
void setShape (PointWriter& wave, WaveShape shape);

/** Every position moves by delta (512 or 32 either way), wrapping around the cycle. */
void shiftPositions (PointWriter& wave, int delta);

/** Every level times 1.05 (fine: 1.006), at most 1. */
void scaleLevelsUp (PointWriter& wave, bool fine);

/** Every level divided by 1.05 (fine: 1.006). */
void scaleLevelsDown (PointWriter& wave, bool fine);

/** Every level becomes 1 - level. */
void invertLevels (PointWriter& wave);

/** Slot i takes slot 39 - i, its position reflected to 8191 - position. */
void mirrorPositions (PointWriter& wave);

/** New positions (unless taken) and levels for all slots, new types for the points; the number of
    points stays. Returns the number of points that got a new type. */
int randomizePoints (PointWriter& wave, Random15& random);

/** Position, level and type of every slot from the given state, slot by slot. */
void applyState (PointWriter& wave, const WaveState& state);

} // namespace tl
