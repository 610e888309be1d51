// The first half of a wave's render: its active points gathered in position order, continued
// periodically, and evaluated as a cubic spline into one cycle of 32768 samples.
#pragma once

#include "engine/ports/AllPorts.h"

namespace tl
{

/*  Plain data and arithmetic, no thread of its own: the audio thread evaluates a wave's points with
    the wave's evaluation, and a viewer may evaluate the same points on another thread with one of
    its own. The same points give the same samples, bit for bit, wherever they are evaluated.
*/
class WaveEvaluation
{
public:
    /** Control positions per cycle: a point at position p (0..8191) sits at 4 p. */
    static constexpr int cycleLength = kRenderedLength;

    /** 40 points of up to three copies each, and three periodic copies on either side. */
    static constexpr int maxPointEntries = 129;

    /** Gathers the active points of a wave's ports with their multiplicities, in position order,
        and continues them periodically across both ends of the cycle. Reads each cell once. */
    void collectPoints (const WavePointPorts (&points)[kNumWavePoints]) noexcept;

    /** Evaluates the gathered points into `rendered` (cycleLength floats), one sample per control
        position unit. */
    void renderSpline (float* rendered) const noexcept;

    // The gathered control points; 0 outside the arrays.
    int getPointCount() const noexcept                  { return pointCount; }
    int getPointPosition (int entry) const noexcept     { return isEntry (entry) ? pointX[entry] : 0; }
    float getPointLevel (int entry) const noexcept      { return isEntry (entry) ? pointY[entry] : 0.0f; }

private:
    static bool isEntry (int entry) noexcept            { return entry >= 0 && entry < maxPointEntries; }
    void insertPoint (int position, float level, int copies) noexcept;
    void extendPeriodically() noexcept;
    void setFlat (float level) noexcept;

    int pointX[maxPointEntries] {};         // control positions, ascending
    float pointY[maxPointEntries] {};       // control levels, -1..1
    int pointCount = 0;
};

} // namespace tl
