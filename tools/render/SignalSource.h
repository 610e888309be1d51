// Where the audio fed to the plug-in comes from: a sine or pink-ish noise (an audio file is
// FileSource.h), always delivered as two channels, block after block.
#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <memory>

namespace tl::render
{

class SignalSource
{
public:
    virtual ~SignalSource() = default;

    /** Writes the next numSamples frames into channels 0 and 1 of the buffer, from frame 0. */
    virtual void render (juce::AudioBuffer<float>& buffer, int numSamples) = 0;

    /** For the summary, e.g. "sine 440 Hz at -6.0 dBFS". */
    virtual juce::String getDescription() const = 0;
};

/** The same sine in both channels, starting at phase 0. */
class SineSource : public SignalSource
{
public:
    SineSource (double frequency, double levelDb, double sampleRate);

    void render (juce::AudioBuffer<float>& buffer, int numSamples) override;
    juce::String getDescription() const override;

private:
    const double frequency;         // Hz
    const double levelDb;           // dBFS, of the peak
    const double phaseIncrement;    // cycles per sample
    const float amplitude;
    double phase = 0.0;             // cycles, 0..1
};

/** Independent pink-ish noise in each channel: white noise through a mix of three one-pole
    low-passes, falling at about 3 dB per octave, repeatable for a given seed. Its RMS is 12 dB
    below the level and its rare higher peaks are clipped at the level. */
class NoiseSource : public SignalSource
{
public:
    NoiseSource (double levelDb, juce::uint32 seed);

    void render (juce::AudioBuffer<float>& buffer, int numSamples) override;
    juce::String getDescription() const override;

private:
    struct Channel
    {
        juce::Random random;
        float b0 = 0.0f, b1 = 0.0f, b2 = 0.0f;  // the three filter states

        float next() noexcept;
    };

    const double levelDb;           // dBFS, of the peaks
    const juce::uint32 seed;
    const float peak;               // the level as a gain
    const float scale;              // from the filter's output to the wanted RMS
    Channel channels[2];
};

} // namespace tl::render
