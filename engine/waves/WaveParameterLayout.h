// The wave-point parameters: their components, names and the order in which they are registered,
// which fixes their host indexes and their place in a program record.
#pragma once

#include "engine/ports/AllPorts.h"

namespace tl
{

struct WavePointComponent
{
    enum : int
    {
        X = 0,      // position, 8192 steps
        Y = 1,      // level, continuous
        Type = 2    // 0 = off, 1..3 = multiplicity, 4 steps
    };
};

constexpr int kNumWavePointComponents = 3;
constexpr int kWavePointsPerParameterBlock = 20;   // points 1-20 of every wave first, then 21-40
constexpr int kNumWavePointParameters = kNumWaves * kNumWavePoints * kNumWavePointComponents;

/** Calls visit (wave, point) in registration order: for each block of 20 points, wave by wave,
    point by point. Each point then takes three consecutive indexes, X, Y and Type. */
template <typename Visitor>
void forEachWavePointInRegistrationOrder (Visitor&& visit)
{
    for (int block = 0; block < kNumWavePoints; block += kWavePointsPerParameterBlock)
        for (int wave = 0; wave < kNumWaves; ++wave)
            for (int point = block; point < block + kWavePointsPerParameterBlock; ++point)
                visit (wave, point);
}

/** The port of one component of a wave point. */
inline ScalarPort& getWavePointComponentPort (WavePointPorts& point, int component) noexcept
{
    if (component == WavePointComponent::X)
        return point.x;

    if (component == WavePointComponent::Y)
        return point.y;

    return point.type;
}

/** "Wave<w+1>.<p+1> X", "... Y" or "... Type". */
inline juce::String getWavePointParameterName (int wave, int point, int component)
{
    static const char* const suffixes[kNumWavePointComponents] = { "X", "Y", "Type" };
    return "Wave" + juce::String (wave + 1) + "." + juce::String (point + 1) + " " + suffixes[component];
}

} // namespace tl
