/*
 * Downsamples a rendered cycle into the oscillator's levels: level 0 averages each four samples,
 * and each lower level averages pairs.
 */
#include "engine/waves/WaveTables.h"

#include "engine/ports/AllPorts.h"

namespace tl
{

static_assert (kRenderedLength == 4 * kWaveTableLength && kFirstLevelLength == kWaveTableLength);

void buildFirstLevel (const float* rendered, float* level) noexcept
{
    for (int k = 0; k < kWaveTableLength; ++k)
    {
        const float* r = rendered + 4 * k;
        // Fixed float summing order; e.g. samples 1, 2, 3, 6 give 12 * 0.25 = 3.
        level[k] = (((r[0] + r[1]) + r[2]) + r[3]) * 0.25f;
    }
}

void buildHalvedLevel (const float* above, float* level, int length) noexcept
{
    for (int k = 0; k < length; ++k)
        level[k] = (above[2 * k] + above[2 * k + 1]) * 0.5f;
}

} // namespace tl
