// Peak and RMS of a stream of blocks over all their channels, for the render's summary; samples
// that are not finite numbers (a faulty plug-in's NaN or infinity) are counted apart.
#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace tl::render
{

class LevelMeter
{
public:
    /** Takes in the first numSamples frames of the first numChannels channels. */
    void add (const juce::AudioBuffer<float>& buffer, int numChannels, int numSamples);

    float getPeak() const noexcept     { return peak; }
    double getRms() const noexcept;

    juce::int64 getNumNonFinite() const noexcept   { return nonFinite; }

    /** "peak -6.02 dBFS, RMS -9.03 dBFS" ("-inf" for silence), and the count of samples that
        were not finite, if any. */
    juce::String describe() const;

private:
    float peak = 0.0f;
    double sumOfSquares = 0.0;
    juce::int64 count = 0;          // finite samples taken in, all channels
    juce::int64 nonFinite = 0;
};

} // namespace tl::render
