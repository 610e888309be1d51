/*
 * Carries out the waveform editor's edit commands on one wave: each reads the wave's current state
 * through the PointWriter's getState and writes positions, levels and types back one slot at a
 * time. Preset shapes come from a constant table in WaveShape order. The three level commands
 * share one mapping helper. Mirror builds a complete new state and hands it to applyState.
 */
#include "editor/waveform/WaveEdits.h"

#include "editor/waveform/WaveGeometry.h"

#include <algorithm>

namespace tl
{

namespace
{
    // One preset point: its position, its level 0..1 and its type (1..3).
    struct ShapePoint
    {
        int position;
        float level;
        int mode;
    };

    // A preset's points; only the first `count` entries are written.
    struct ShapePoints
    {
        int count;
        ShapePoint points[4];
    };

    /** The points of each shape, in the order of WaveShape. */
    constexpr ShapePoints shapes[] = {
        { 1, { { 0, 0.0f, 3 } } },                                                                          // flat bottom
        { 1, { { 0, 1.0f, 3 } } },                                                                          // flat top
        { 4, { { 0, 0.5f, 3 }, { 2048, 1.0f, 1 }, { 4096, 0.5f, 3 }, { 6144, 0.0f, 1 } } },                 // sine
        { 2, { { 0, 1.0f, 3 }, { kMaxPointPosition, 0.0f, 3 } } },                                          // saw
        { 4, { { 0, 1.0f, 3 }, { 4096, 1.0f, 3 }, { 4097, 0.0f, 3 }, { kMaxPointPosition, 0.0f, 3 } } },    // square
        { 4, { { 0, 1.0f, 3 }, { 819, 1.0f, 3 }, { 820, 0.0f, 3 }, { kMaxPointPosition, 0.0f, 3 } } },      // pulse
        { 2, { { 2048, 1.0f, 3 }, { 6144, 0.0f, 3 } } },                                                    // triangle
    };

    // Rewrites the level of every slot, empty ones included, reading each slot's current level
    // just before writing it.
    template <typename NewLevel>
    void mapLevels (PointWriter& wave, NewLevel&& newLevel)
    {
        for (int slot = 0; slot < kNumWavePoints; ++slot)
            wave.setLevel (slot, newLevel (wave.getState().level[slot]));
    }

    // Empty slots count too, since their positions stay in the state after clearPoints.
    bool isPositionTaken (const WaveState& state, int position)
    {
        return std::find (std::begin (state.position), std::end (state.position), position) != std::end (state.position);
    }

    // The per-press factor of the scale commands, so one coarse press changes a level by 5%.
    double scaleFactor (bool fine)      { return fine ? 1.006 : 1.05; }
}

void clearPoints (PointWriter& wave)
{
    for (int slot = 0; slot < kNumWavePoints; ++slot)
        wave.setMode (slot, 0);
}

void setShape (PointWriter& wave, WaveShape shape)
{
    // Clearing first leaves every slot past the shape's count empty; saw, for example, then holds
    // only slot 0 (position 0, level 1) and slot 1 (position 8191, level 0).
    clearPoints (wave);

    // The table's order must match WaveShape's enumerators, because the enum value is used
    // directly as the index.
    const auto& shapePoints = shapes[(int) shape];

    for (int slot = 0; slot < shapePoints.count; ++slot)
    {
        const auto& point = shapePoints.points[slot];
        wave.setPoint (slot, point.position, point.level, point.mode);
    }
}

void shiftPositions (PointWriter& wave, int delta)
{
    for (int slot = 0; slot < kNumWavePoints; ++slot)
    {
        int position = wave.getState().position[slot] + delta;

        // Wraps only once, so delta must stay within one cycle: 8000 + 512 = 8512 becomes 320, and
        // 10 - 512 = -502 becomes 7690.
        if (position > kMaxPointPosition)
            position -= kPositionsPerCycle;
        else if (position < 0)
            position += kPositionsPerCycle;

        wave.setPosition (slot, position);
    }
}

void scaleLevelsUp (PointWriter& wave, bool fine)
{
    // Clamped at 1: level 0.98 coarse gives 1.029, which is written as 1.0.
    mapLevels (wave, [fine] (float level) { return (float) std::min (level * scaleFactor (fine), 1.0); });
}

void scaleLevelsDown (PointWriter& wave, bool fine)
{
    // No clamp is needed, because dividing a level 0..1 keeps it in 0..1; level 1 coarse becomes
    // about 0.952.
    mapLevels (wave, [fine] (float level) { return (float) (level / scaleFactor (fine)); });
}

void invertLevels (PointWriter& wave)
{
    mapLevels (wave, [] (float level) { return 1.0f - level; });
}

void mirrorPositions (PointWriter& wave)
{
    // The whole state is copied first, because the writes in applyState would otherwise change the
    // slots still to be read.
    const WaveState original = wave.getState();
    WaveState mirrored;

    for (int slot = 0; slot < kNumWavePoints; ++slot)
    {
        // Slot order is reversed as well as positions, so slot 0 takes the last slot's point, and
        // position 100 becomes 8091.
        const int from = kNumWavePoints - 1 - slot;
        mirrored.position[slot] = kMaxPointPosition - original.position[from];
        mirrored.level[slot] = original.level[from];
        mirrored.mode[slot] = original.mode[from];
    }

    applyState (wave, mirrored);
}

int randomizePoints (PointWriter& wave, Random15& random)
{
    constexpr float maxValue = (float) Random15::maxValue;

    for (int slot = 0; slot < kNumWavePoints; ++slot)
    {
        const float r = (float) random.next();
        // Scales the random value to 0..8191; the min guards against rounding past the last
        // position.
        const int position = std::min ((int) (r * (float) kMaxPointPosition / maxValue), kMaxPointPosition);

        // Checked against the state as it is being rewritten, so a slot whose new position is
        // already taken keeps its old position.
        if (! isPositionTaken (wave.getState(), position))
            wave.setPosition (slot, position);

        wave.setLevel (slot, (float) random.next() / maxValue);
    }

    int changed = 0;

    for (int slot = 0; slot < kNumWavePoints; ++slot)
    {
        // Only slots that already hold a point get a new type, so empty slots stay empty and the
        // point count is unchanged.
        if (wave.getState().mode[slot] > 0)
        {
            // A random value at its maximum gives 1 + 3 = 4, which the min below turns into 3.
            const int mode = 1 + (int) (3.0f * (float) random.next() / maxValue);
            wave.setMode (slot, std::min (mode, kMaxPointMode));
            ++changed;
        }
    }

    return changed;
}

void applyState (PointWriter& wave, const WaveState& state)
{
    for (int slot = 0; slot < kNumWavePoints; ++slot)
        wave.setPoint (slot, state.position[slot], state.level[slot], state.mode[slot]);
}

} // namespace tl
