/*
 * Generates the two test signals fed to the plug-in: a sine whose phase advances by a fixed
 * fraction of a cycle per frame, and noise from two seeded generators, one per channel, each
 * filtered, scaled to the level and clipped at its peak. Both keep their state between calls, so
 * successive blocks continue one unbroken signal.
 */
#include "tools/render/SignalSource.h"

#include <cmath>

namespace tl::render
{

namespace
{
    float toGain (double levelDb)
    {
        // Decibels to a linear gain: -6 dB gives 10^(-0.3), about 0.501.
        return (float) std::pow (10.0, levelDb / 20.0);
    }

    juce::String describeLevel (double levelDb)
    {
        return juce::String (levelDb, 1) + " dBFS";
    }
}

//==============================================================================
SineSource::SineSource (double frequencyHz, double level, double sampleRate)
    : frequency (frequencyHz),
      levelDb (level),
      phaseIncrement (frequencyHz / sampleRate),
      amplitude (toGain (level))
{
}

void SineSource::render (juce::AudioBuffer<float>& buffer, int numSamples)
{
    auto* left = buffer.getWritePointer (0);
    auto* right = buffer.getWritePointer (1);

    for (int i = 0; i < numSamples; ++i)
    {
        // Writes channels 0 and 1, so the buffer needs at least two channels and numSamples
        // frames.
        left[i] = right[i] = amplitude * (float) std::sin (juce::MathConstants<double>::twoPi * phase);
        phase += phaseIncrement;
        // Keeps the phase in 0..1 so it stays precise over long renders; 1.25 cycles becomes 0.25.
        phase -= std::floor (phase);
    }
}

juce::String SineSource::getDescription() const
{
    return "sine " + juce::String (frequency) + " Hz at " + describeLevel (levelDb);
}

//==============================================================================
// The filter's output has an RMS of about 1.707 for white noise uniform in -1..1 (measured over
// millions of samples); the scale brings it to 12 dB (a factor of 0.2512) below the peak level.
NoiseSource::NoiseSource (double level, juce::uint32 noiseSeed)
    : levelDb (level),
      seed (noiseSeed),
      peak (toGain (level)),
      scale (peak * 0.2512f / 1.707f),
      channels { { juce::Random ((juce::int64) noiseSeed) }, { juce::Random ((juce::int64) noiseSeed + 1) } }
{
}

float NoiseSource::Channel::next() noexcept
{
    const float white = random.nextFloat() * 2.0f - 1.0f;
    // Three one-pole low-passes with different poles, summed with a share of the white input.
    b0 = 0.99765f * b0 + white * 0.0990460f;
    b1 = 0.96300f * b1 + white * 0.2965164f;
    b2 = 0.57000f * b2 + white * 1.0526913f;
    return b0 + b1 + b2 + white * 0.1848f;
}

void NoiseSource::render (juce::AudioBuffer<float>& buffer, int numSamples)
{
    // Each channel draws a whole block from its own generator and filter, so the channels stay
    // independent and repeat for the same seed.
    for (int channel = 0; channel < 2; ++channel)
    {
        auto* samples = buffer.getWritePointer (channel);

        for (int i = 0; i < numSamples; ++i)
            samples[i] = juce::jlimit (-peak, peak, scale * channels[channel].next());
    }
}

juce::String NoiseSource::getDescription() const
{
    return "pink-ish noise, peaks at " + describeLevel (levelDb) + " (seed " + juce::String (seed) + ")";
}

} // namespace tl::render
