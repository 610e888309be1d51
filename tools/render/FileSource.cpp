/*
 * Plays an opened audio file block by block and opens files for that use. FileSource keeps the
 * reader and a running position. render clears two channels, reads whatever remains of the file
 * from that position, and advances the position by the full block. openAudioFile returns a reader
 * only for an existing mono or stereo file with samples and a rate from 8000 to 384000 Hz;
 * otherwise it returns an empty pointer and sets error.
 */
#include "tools/render/FileSource.h"

namespace tl::render
{

FileSource::FileSource (const juce::File& audioFile, std::unique_ptr<juce::AudioFormatReader> fileReader)
    : file (audioFile),
      reader (std::move (fileReader))
{
}

void FileSource::render (juce::AudioBuffer<float>& buffer, int numSamples)
{
    buffer.clear (0, 0, numSamples);
    buffer.clear (1, 0, numSamples);

    // Clamped to 0 through numSamples, so past the end nothing is read and the block stays silent.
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
