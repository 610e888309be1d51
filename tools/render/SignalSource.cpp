#include "tools/render/SignalSource.h"

#include <cmath>

namespace tl::render
{

namespace
{
    float toGain (double levelDb)
    {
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
        left[i] = right[i] = amplitude * (float) std::sin (juce::MathConstants<double>::twoPi * phase);
        phase += phaseIncrement;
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
    b0 = 0.99765f * b0 + white * 0.0990460f;
    b1 = 0.96300f * b1 + white * 0.2965164f;
    b2 = 0.57000f * b2 + white * 1.0526913f;
    return b0 + b1 + b2 + white * 0.1848f;
}

void NoiseSource::render (juce::AudioBuffer<float>& buffer, int numSamples)
{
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

//==============================================================================
FileSource::FileSource (const juce::File& audioFile, std::unique_ptr<juce::AudioFormatReader> fileReader)
    : file (audioFile),
      reader (std::move (fileReader))
{
}

void FileSource::render (juce::AudioBuffer<float>& buffer, int numSamples)
{
    buffer.clear (0, 0, numSamples);
    buffer.clear (1, 0, numSamples);

    const auto available = (int) juce::jlimit ((juce::int64) 0, (juce::int64) numSamples, reader->lengthInSamples - position);

    // Into a two-channel buffer, JUCE's reader copies a mono file's channel into both.
    if (available > 0)
        reader->read (&buffer, 0, available, position, true, true);

    position += numSamples;
}

juce::String FileSource::getDescription() const
{
    return file.getFileName() + " (" + (reader->numChannels == 1 ? "mono" : "stereo") + ", "
           + juce::String (reader->sampleRate) + " Hz, "
           + juce::String ((double) reader->lengthInSamples / reader->sampleRate, 3) + " s)";
}

std::unique_ptr<juce::AudioFormatReader> openAudioFile (const juce::File& file, juce::String& error)
{
    if (! file.existsAsFile())
    {
        error = "no such file: " + file.getFullPathName();
        return {};
    }

    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (file));

    if (reader == nullptr)
        error = "cannot read " + file.getFullPathName() + " as a WAV or AIFF file";
    else if (reader->numChannels < 1 || reader->numChannels > 2)
        error = file.getFullPathName() + " has " + juce::String (reader->numChannels) + " channels; only mono and stereo are read";
    else if (reader->lengthInSamples <= 0 || ! (reader->sampleRate >= 8000.0 && reader->sampleRate <= 384000.0))
        error = file.getFullPathName() + " holds no audio at a usable sample rate";
    else
        return reader;

    return {};
}

} // namespace tl::render
