#include "VoiceTestSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tl::test
{

namespace
{
    constexpr int levelShift = 20;  // codes stay below 2^24, so floats hold them exactly
}

void fillWithReadCodes (WavePorts& wave)
{
    AudioMath math;

    for (int level = 0; level < kNumTableLevels; ++level)
        for (int i = 0; i < math.levelSegmentLength[level]; ++i)
            wave.segments.data[math.levelSegmentOffset[level] + i] = (float) ((level << levelShift) + i);
}

TableRead decodeRead (float value)
{
    const auto code = (int) value;
    return { code >> levelShift, code & ((1 << levelShift) - 1) };
}

void fillConstant (WavePorts& wave, float value, float endSample)
{
    std::fill (std::begin (wave.segments.data), std::end (wave.segments.data), value);
    std::fill (std::begin (wave.rendered.data), std::end (wave.rendered.data), value);
    wave.rendered.data[kRenderedLength - 4] = endSample;
}

int expectedIndex (double phase, int tableLength)
{
    return (int) std::nearbyint (phase * tableLength) & (tableLength - 1);
}

int circularDistance (int a, int b, int tableLength)
{
    const int d = std::abs (a - b) % tableLength;
    return std::min (d, tableLength - d);
}

} // namespace tl::test
