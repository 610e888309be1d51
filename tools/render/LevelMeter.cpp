/*
 * Accumulates the peak, the sum of squares and counts of finite and non-finite samples over every
 * block added, and turns them into dBFS text. The totals only grow, so each figure covers
 * everything added since construction.
 */
#include "tools/render/LevelMeter.h"

#include <cmath>

namespace tl::render
{

namespace
{
    juce::String toDecibels (double level)
    {
        // 20·log10 of an amplitude: 0.5 gives -6.02 dBFS. Zero has no logarithm and is shown as
        // -inf.
        return level > 0.0 ? juce::String (20.0 * std::log10 (level), 2) + " dBFS" : juce::String ("-inf dBFS");
    }
}

void LevelMeter::add (const juce::AudioBuffer<float>& buffer, int numChannels, int numSamples)
{
    for (int channel = 0; channel < numChannels; ++channel)
    {
        const auto* samples = buffer.getReadPointer (channel);

        for (int i = 0; i < numSamples; ++i)
        {
            // A NaN or infinity would spoil both the peak and the sum, so it is counted and left
            // out of them.
            if (! std::isfinite (samples[i]))
            {
                ++nonFinite;
                continue;
            }

            peak = std::max (peak, std::abs (samples[i]));
            sumOfSquares += (double) samples[i] * (double) samples[i];
            ++count;
        }
    }
}

double LevelMeter::getRms() const noexcept
{
    // A full-scale sine gives about 0.707, shown as -3.01 dBFS. With no finite samples the result
    // is 0, which describe shows as -inf.
    return count > 0 ? std::sqrt (sumOfSquares / (double) count) : 0.0;
}

juce::String LevelMeter::describe() const
{
    auto text = "peak " + toDecibels (peak) + ", RMS " + toDecibels (getRms());

    if (nonFinite > 0)
        text << ", " << nonFinite << " samples not finite";

    return text;
}

} // namespace tl::render
