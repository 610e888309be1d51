/*
 * Fills the per-point parameter index tables. Every entry starts at -1 until
 * assignParameterIndexes hands out consecutive indexes in registration order, three per point for
 * X, Y and Type.
 */
#include "engine/waves/WavePointStore.h"

#include "engine/waves/WaveParameterLayout.h"

namespace tl
{

WavePointStore::WavePointStore()
{
    for (int wave = 0; wave < kNumWaves; ++wave)
    {
        for (int point = 0; point < kNumWavePoints; ++point)
        {
            xParameterIndex[wave][point] = -1;
            yParameterIndex[wave][point] = -1;
            typeParameterIndex[wave][point] = -1;
        }
    }
}

void WavePointStore::assignParameterIndexes (int first) noexcept
{
    forEachWavePointInRegistrationOrder ([this, &first] (int wave, int point)
    {
        xParameterIndex[wave][point] = first + WavePointComponent::X;
        yParameterIndex[wave][point] = first + WavePointComponent::Y;
        typeParameterIndex[wave][point] = first + WavePointComponent::Type;
        // With first at 100, the second point registered gets 103, 104 and 105.
        first += kNumWavePointComponents;
    });
}

} // namespace tl
