/*
 * Finds the slot a click hits, a point's nearest left or right neighbour by position, and the
 * first empty slot. Each searches every slot of a WaveState and skips empty ones (type 0).
 */
#include "editor/waveform/WavePointSearch.h"

#include <cmath>
#include <limits>

namespace tl
{

namespace
{
    /** The active slot other than `slot` whose distance from it along `direction` (+1 or -1) is
        the smallest positive one. */
    int findNeighbour (const WaveState& state, int slot, int direction) noexcept
    {
        // An invalid slot index has no neighbours.
        if (! WavePointStore::isSlot (slot))
            return -1;

        int best = -1;
        int bestDistance = std::numeric_limits<int>::max();

        for (int other = 0; other < kNumWavePoints; ++other)
        {
            // The signed distance along the direction does not wrap, so the rightmost point has no
            // right neighbour; on equal distances the lower slot wins.
            const int distance = (state.position[other] - state.position[slot]) * direction;

            if (other != slot && state.mode[other] > 0 && distance > 0 && distance < bestDistance)
            {
                best = other;
                bestDistance = distance;
            }
        }

        return best;
    }
}

int findPointAt (const WaveState& state, const WaveGeometry& geometry, int x, int y) noexcept
{
    int best = -1;
    // Starting at kHitRadius counts only points strictly closer; on equal distances the lower slot
    // wins.
    int bestDistance = kHitRadius;

    for (int slot = 0; slot < kNumWavePoints; ++slot)
    {
        if (state.mode[slot] <= 0)
            continue;

        const int dx = (int) geometry.positionToX (state.position[slot]) - x;
        const int dy = (int) geometry.levelToY (state.level[slot]) - y;
        // Pixel offsets and the distance are truncated to whole pixels.
        const int distance = (int) std::sqrt ((float) (dx * dx + dy * dy));

        if (distance < bestDistance)
        {
            best = slot;
            bestDistance = distance;
        }
    }

    return best;
}

int findRightNeighbour (const WaveState& state, int slot) noexcept
{
    return findNeighbour (state, slot, 1);
}

int findLeftNeighbour (const WaveState& state, int slot) noexcept
{
    return findNeighbour (state, slot, -1);
}

int findFreeSlot (const WaveState& state) noexcept
{
    // The lowest empty slot is returned, or -1 when every slot holds a point.
    for (int slot = 0; slot < kNumWavePoints; ++slot)
        if (state.mode[slot] <= 0)
            return slot;

    return -1;
}

} // namespace tl
