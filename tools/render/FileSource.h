// Audio fed to the plug-in from a WAV or AIFF file, delivered as two channels like the generated signals.
#pragma once

#include "tools/render/SignalSource.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <memory>

namespace tl::render
{

/** An audio file read from its start; a mono file feeds both channels, and silence follows its end. */
class FileSource : public SignalSource
{
public:
    FileSource (const juce::File& file, std::unique_ptr<juce::AudioFormatReader> reader);

    void render (juce::AudioBuffer<float>& buffer, int numSamples) override;
    juce::String getDescription() const override;

private:
    const juce::File file;
    const std::unique_ptr<juce::AudioFormatReader> reader;
    juce::int64 position = 0;       // frames read so far
};

/** Opens an audio file that FileSource can read (WAV or AIFF, one or two channels), or says why not. */
std::unique_ptr<juce::AudioFormatReader> openAudioFile (const juce::File& file, juce::String& error);

} // namespace tl::render
