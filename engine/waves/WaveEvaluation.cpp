#include "engine/waves/WaveEvaluation.h"

#include "engine/node/SteadyAdditions.h"
#include "engine/ports/UnitRange.h"

#include <juce_core/juce_core.h>

#include <cmath>

#include <emmintrin.h>

namespace tl
{

static constexpr int maxCopiesPerPoint = 3;   // a type-3 point
static constexpr int periodicCopies = 3;      // control points continued on each side of the cycle

static_assert (kNumWavePoints * maxCopiesPerPoint + 2 * periodicCopies <= WaveEvaluation::maxPointEntries);

namespace
{
    /** A point parameter's cell as the registry would have stored it: within 0..1, NaN as 0. Ports
        can be written around the registry, and a step computed from a wild cell would be undefined. */
    float readUnitCell (const ScalarPort& port) noexcept
    {
        return toUnitRange (port.getCell());
    }

    int readStep (const ScalarPort& port) noexcept
    {
        return ScalarPort::valueToStep (readUnitCell (port), port.steps);
    }

    /** One coordinate of a uniform cubic B-spline segment, c3 s^3 + c2 s^2 + c1 s + c0 for s in
        0..1, always evaluated as ((c3 s + c2) s + c1) s + c0 in float, one step or four at once. */
    struct Cubic
    {
        /** Position coefficients are formed from the integer positions, then divided as floats. */
        static Cubic ofPositions (const int* q) noexcept
        {
            return { (float) (3 * q[1] - q[0] - 3 * q[2] + q[3]) / 6.0f,
                     (float) (3 * q[0] - 6 * q[1] + 3 * q[2]) / 6.0f,
                     (float) (3 * q[2] - 3 * q[0]) / 6.0f,
                     (float) (q[0] + 4 * q[1] + q[2]) / 6.0f };
        }

        static Cubic ofLevels (const float* q) noexcept
        {
            return { (3.0f * q[1] - q[0] - 3.0f * q[2] + q[3]) / 6.0f,
                     (3.0f * q[0] - 6.0f * q[1] + 3.0f * q[2]) / 6.0f,
                     (3.0f * q[2] - 3.0f * q[0]) / 6.0f,
                     (q[0] + 4.0f * q[1] + q[2]) / 6.0f };
        }

        float at (float s) const noexcept
        {
            return ((c3 * s + c2) * s + c1) * s + c0;
        }

        /** A bound on how far an evaluation in float, coefficients included, strays from the exact
            cubic for s in 0..1: many times the few roundings it makes. */
        float roundingBound() const noexcept
        {
            return 1.0f + 1.0e-5f * (std::abs (c3) + std::abs (c2) + std::abs (c1) + std::abs (c0));
        }

        __m128 at (__m128 s) const noexcept
        {
            const auto term = [s] (__m128 sum, float c) { return _mm_add_ps (_mm_mul_ps (sum, s), _mm_set1_ps (c)); };
            return term (term (term (_mm_set1_ps (c3), c2), c1), c0);
        }

        float c3, c2, c1, c0;
    };

    /** The samples of a segment from `sample` on, up to its end or the cycle's; returns the
        next sample to write. x and y are the segment's four control points. */
    int renderStraight (const int* x, const float* y, float* out, int sample) noexcept
    {
        // Three coincident control points with one level: the spline is the straight line from that
        // point over a sixth of the way to the fourth.
        const float width = (float) (x[3] - x[0]) / 6.0f;
        const float slope = (y[3] - y[0]) / 6.0f;

        if (sample == 0 && width <= (float) -x[0])
            return sample;   // wholly before the start of the cycle

        float w = 0.0f;

        while (w < 1.0f && sample < kRenderedLength)
        {
            out[sample] = y[0] + w * slope;
            ++sample;
            w = (float) (sample - x[0]) / width;
        }

        return sample;
    }

    /** The same for a segment that is a true cubic. */
    int renderCubic (const int* x, const float* y, float* out, int sample) noexcept
    {
        const auto position = Cubic::ofPositions (x);
        const auto level = Cubic::ofLevels (y);

        // With ascending control points the positions rise all the way, to (X1 + 4 X2 + X3) / 6 at the
        // end. A segment that ends below sample - 1 even with the rounding of its evaluation has no
        // step whose position truncates to the sample (a segment wholly before the cycle start, which
        // the periodic copies give when points share a position): it would write nothing.
        const double end = (x[1] + 4.0 * x[2] + x[3]) / 6.0;

        if (end + position.roundingBound() < sample - 1)
            return sample;

        // The position never grows faster than the widest spacing per unit of s, so with this step
        // it moves on by at most one sample per step. The positions are ascending and the segment
        // has width, so the widest spacing is at least 4.
        const int widest = juce::jmax (x[1] - x[0], x[2] - x[1], x[3] - x[2]);
        const float ds = 1.0f / (float) widest;

        const auto stepIndexes = _mm_setr_ps (0.0f, 1.0f, 2.0f, 3.0f);
        constexpr float afterOne = 0x1.000002p0f;   // the float after 1: steps below it are at most 1
        float s = 0.0f;

        // The steps s = 0, ds, 2 ds, ... up to 1, accumulated one addition at a time as always. While s
        // stays in one binade every addition adds the same exact step, so those steps are known at
        // once: their positions are evaluated four side by side, and their levels only when one of
        // them reaches the next sample, which most steps of a segment much narrower than its widest
        // spacing do not.
        while (s <= 1.0f)
        {
            const auto steady = steadyAdditions (s, ds, afterOne, 1 << 30);
            int i = 0;

            // Sums of multiples of the step within the binade are exact, so moving the four steps on
            // by four steps gives the bits of s + i step without converting i on every group's path.
            auto steps = _mm_add_ps (_mm_set1_ps (s), _mm_mul_ps (stepIndexes, _mm_set1_ps (steady.step)));
            const auto fourSteps = _mm_set1_ps (4.0f * steady.step);

            for (; i + 3 <= steady.count; i += 4, steps = _mm_add_ps (steps, fourSteps))
            {
                const auto positions = _mm_cvttps_epi32 (position.at (steps));
                const auto reached = _mm_cmpgt_epi32 (positions, _mm_set1_epi32 (sample - 1));

                if (_mm_movemask_ps (_mm_castsi128_ps (reached)) == 0)
                    continue;

                alignas (16) int stepPositions[4];
                alignas (16) float stepLevels[4];
                _mm_store_si128 (reinterpret_cast<__m128i*> (stepPositions), positions);
                _mm_store_ps (stepLevels, level.at (steps));

                for (int k = 0; k < 4; ++k)
                {
                    if (stepPositions[k] < sample)
                        continue;

                    out[sample] = stepLevels[k];

                    if (++sample == kRenderedLength)
                        return sample;
                }
            }

            for (; i <= steady.count; ++i)
            {
                // A sample is taken at the first step whose position has reached it.
                const float step = s + (float) i * steady.step;

                if ((int) position.at (step) < sample)
                    continue;

                out[sample] = level.at (step);

                if (++sample == kRenderedLength)
                    return sample;
            }

            s += (float) steady.count * steady.step;
            s += ds;
        }

        return sample;
    }
}

//==============================================================================
void WaveEvaluation::collectPoints (const WavePointPorts (&points)[kNumWavePoints]) noexcept
{
    pointCount = 0;

    for (const auto& point : points)
    {
        const int copies = readStep (point.type);

        if (copies <= 0)
            continue;

        const int position = 4 * readStep (point.x);
        const float level = 2.0f * readUnitCell (point.y) - 1.0f;
        insertPoint (position, level, copies);
    }

    extendPeriodically();
}

void WaveEvaluation::insertPoint (int position, float level, int copies) noexcept
{
    // In front of the first entry strictly beyond the position: equal positions keep slot order.
    int at = 0;

    while (at < pointCount && pointX[at] <= position)
        ++at;

    for (int i = pointCount - 1; i >= at; --i)
    {
        pointX[i + copies] = pointX[i];
        pointY[i + copies] = pointY[i];
    }

    for (int i = at; i < at + copies; ++i)
    {
        pointX[i] = position;
        pointY[i] = level;
    }

    pointCount += copies;
}

void WaveEvaluation::extendPeriodically() noexcept
{
    const int n = pointCount;

    if (n == 0)
    {
        setFlat (0.0f);
        return;
    }

    // A single position gives no curve: the level of its first control point throughout.
    if (n == 1 || (n == 2 && pointX[0] == pointX[1]) || (n == 3 && pointX[0] == pointX[2]))
    {
        setFlat (pointY[0]);
        return;
    }

    constexpr int P = cycleLength;

    if (n == 2)
    {
        // Two positions A < B alternate through three cycles.
        const int A = pointX[0], B = pointX[1];
        const float a = pointY[0], b = pointY[1];
        const int x[8] = { B - 2 * P, A - P, B - P, A, B, A + P, B + P, A + 2 * P };
        const float y[8] = { b, a, b, a, b, a, b, a };

        for (int i = 0; i < 8; ++i)
        {
            pointX[i] = x[i];
            pointY[i] = y[i];
        }

        pointCount = 8;
        return;
    }

    for (int i = n - 1; i >= 0; --i)
    {
        pointX[i + periodicCopies] = pointX[i];
        pointY[i + periodicCopies] = pointY[i];
    }

    for (int i = 0; i < periodicCopies; ++i)
    {
        // The last three before the cycle, the first three after it.
        pointX[i] = pointX[n + i] - P;
        pointY[i] = pointY[n + i];
        pointX[n + periodicCopies + i] = pointX[periodicCopies + i] + P;
        pointY[n + periodicCopies + i] = pointY[periodicCopies + i];
    }

    pointCount = n + 2 * periodicCopies;
}

void WaveEvaluation::setFlat (float level) noexcept
{
    for (int i = 0; i < 2 * periodicCopies; ++i)
    {
        pointX[i] = i < periodicCopies ? 0 : cycleLength;
        pointY[i] = level;
    }

    pointCount = 2 * periodicCopies;
}

//==============================================================================
void WaveEvaluation::renderSpline (float* out) const noexcept
{
    int sample = 0;

    for (int i = 0; i + 3 < pointCount && sample < kRenderedLength; ++i)
    {
        const int* x = pointX + i;
        const float* y = pointY + i;

        if (x[3] == x[0])
            continue;

        if (x[0] == x[1] && x[1] == x[2] && y[0] == y[1] && y[1] == y[2])
            sample = renderStraight (x, y, out, sample);
        else
            sample = renderCubic (x, y, out, sample);
    }

    // The periodic copies make the segments reach past the end of the cycle, so this only guards
    // against rounding leaving the last samples unwritten: they hold on to the last level rather
    // than keep an earlier render's values.
    const float last = sample > 0 ? out[sample - 1] : 0.0f;

    for (; sample < kRenderedLength; ++sample)
        out[sample] = last;
}

} // namespace tl
