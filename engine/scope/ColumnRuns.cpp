#include "engine/scope/ColumnRuns.h"

#include "engine/node/SteadyAdditions.h"

#include <algorithm>
#include <cmath>

#if defined (__SSE2__)
 #include <emmintrin.h>
#endif

namespace tl
{

void ColumnRuns::prepare (double startPosition, double advance, int columns, int numSamples) noexcept
{
    if (numSamples == count && startPosition == preparedStart && advance == preparedAdvance && columns == preparedColumns)
        return;

    const double n = (double) columns;
    double p = startPosition;
    bool wrapped = false;
    numRuns = 0;

    for (int i = 0; i < numSamples; ++i)
    {
        const int c = (int) p;          // 0 <= p < N

        if (numRuns == 0 || wrapped || c != runs[numRuns - 1].column)
            runs[numRuns++] = { c, i, wrapped };

        wrapped = false;

        // The samples after this one that stay on its column, passed over in one step.
        const auto steady = steadyAdditions (p, advance, std::min ((double) c + 1.0, n), numSamples - 1 - i);
        p += steady.count * steady.step;
        i += steady.count;

        p += advance;

        if (p >= n)
        {
            wrapped = true;
            p -= n;

            // More than a whole cycle per sample (a rate far above the sample rate).
            if (p >= n)
                p = std::fmod (p, n);
        }
    }

    count = numSamples;
    preparedStart = startPosition;
    preparedAdvance = advance;
    preparedColumns = columns;
    endPosition = p;
    wrappedAtEnd = wrapped;
}

void accumulateMinMax (const float* x, int count, float& lowest, float& highest) noexcept
{
    int i = 0;

   #if defined (__SSE2__)
    if (count >= 16)
    {
        // minps (a, b) is a < b ? a : b and maxps (a, b) is a > b ? a : b, lane by lane: the
        // same choice as the scalar loop below, NaN samples included. Two accumulators of each
        // keep the comparisons from waiting on one another.
        auto lo0 = _mm_set1_ps (lowest), lo1 = lo0;
        auto hi0 = _mm_set1_ps (highest), hi1 = hi0;

        for (; i + 8 <= count; i += 8)
        {
            const auto a = _mm_loadu_ps (x + i);
            const auto b = _mm_loadu_ps (x + i + 4);
            lo0 = _mm_min_ps (a, lo0);
            lo1 = _mm_min_ps (b, lo1);
            hi0 = _mm_max_ps (a, hi0);
            hi1 = _mm_max_ps (b, hi1);
        }

        alignas (16) float lanesLo[8], lanesHi[8];
        _mm_store_ps (lanesLo, lo0);
        _mm_store_ps (lanesLo + 4, lo1);
        _mm_store_ps (lanesHi, hi0);
        _mm_store_ps (lanesHi + 4, hi1);

        for (int k = 0; k < 8; ++k)
        {
            lowest = lanesLo[k] < lowest ? lanesLo[k] : lowest;
            highest = lanesHi[k] > highest ? lanesHi[k] : highest;
        }
    }
   #endif

    for (; i < count; ++i)
    {
        lowest = x[i] < lowest ? x[i] : lowest;
        highest = x[i] > highest ? x[i] : highest;
    }
}

} // namespace tl
