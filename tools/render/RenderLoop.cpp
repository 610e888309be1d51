/*
 * Pushes the source signal through a plug-in block by block and writes what comes back. For each
 * block, the source fills a two-channel buffer, which is copied into a wider buffer sized for the
 * plug-in. The block's MIDI and play head position are set, the plug-in processes the buffer in
 * place, and the result is measured and written. The plug-in is prepared before the first block.
 * It is released, with its play head cleared, after the last block or after a failed write.
 */
#include "tools/render/RenderLoop.h"

#include <algorithm>

namespace tl::render
{

RenderResult renderThroughPlugin (juce::AudioProcessor& plugin, SignalSource& source, NoteSchedule& notes,
                                  juce::AudioFormatWriter& writer, const RenderSettings& settings,
                                  const ProgressCallback& progress)
{
    RenderResult result;
    RenderPlayHead playHead (settings.sampleRate, settings.tempo);
    const int numInputs = plugin.getTotalNumInputChannels();
    const int numOutputs = (int) writer.getNumChannels();

    juce::AudioBuffer<float> signal (2, settings.blockSize);
    // processBlock works in place, so one buffer must hold the larger of the input and output
    // channel counts.
    juce::AudioBuffer<float> channels (std::max (numInputs, numOutputs), settings.blockSize);
    juce::MidiBuffer midi;

    plugin.setPlayHead (&playHead);
    plugin.setNonRealtime (true);
    plugin.prepareToPlay (settings.sampleRate, settings.blockSize);

    for (juce::int64 start = 0; start < settings.totalFrames; start += settings.blockSize)
    {
        // The last block may be shorter: 352800 frames in blocks of 512 give 689 full blocks and a
        // final one of 32 frames.
        const int numFrames = (int) std::min ((juce::int64) settings.blockSize, settings.totalFrames - start);

        source.render (signal, numFrames);
        result.input.add (signal, 2, numFrames);

        // The signal's two channels feed the plug-in's first two inputs; any others get silence.
        channels.clear();
        for (int channel = 0; channel < std::min (numInputs, 2); ++channel)
            channels.copyFrom (channel, 0, signal, channel, 0, numFrames);

        // Clearing the buffer stops the previous block's events, or anything the plug-in left in
        // the buffer, from reaching this block.
        midi.clear();
        notes.addEventsForBlock (midi, start, numFrames);
        // The play head is moved to the block's start before processing, so the plug-in reads this
        // block's position.
        playHead.setFrame (start);

        // Wraps the same memory with exactly numFrames frames, so a short last block is processed
        // at its real length without a copy.
        juce::AudioBuffer<float> block (channels.getArrayOfWritePointers(), channels.getNumChannels(), numFrames);
        plugin.processBlock (block, midi);
        // Only the first numOutputs channels, the writer's count, are measured; extra input-only
        // channels are ignored.
        result.output.add (block, numOutputs, numFrames);

        if (! writer.writeFromAudioSampleBuffer (block, 0, numFrames))
        {
            result.error = "writing the output failed (is the disk full?)";
            break;
        }

        if (progress)
            progress (start + numFrames);
    }

    plugin.releaseResources();
    // The play head is a local object, so the plug-in must not keep a pointer to it after this
    // function returns.
    plugin.setPlayHead (nullptr);
    result.succeeded = result.error.isEmpty();
    return result;
}

} // namespace tl::render
