// The render itself: the signal goes block by block through the plug-in, with each block's play
// head position and MIDI, into the output file, and both sides are measured on the way.
#pragma once

#include "tools/render/LevelMeter.h"
#include "tools/render/NoteSchedule.h"
#include "tools/render/RenderPlayHead.h"
#include "tools/render/SignalSource.h"

#include <juce_audio_formats/juce_audio_formats.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>

namespace tl::render
{

struct RenderSettings
{
    double sampleRate;              // Hz
    int blockSize;                  // frames per processing call
    juce::int64 totalFrames;
    double tempo;                   // bpm, reported by the play head
};

struct RenderResult
{
    bool succeeded = false;
    juce::String error;
    LevelMeter input;               // what the source fed (two channels)
    LevelMeter output;              // what the plug-in gave back (the writer's channels)
};

/** Told the frames done so far after each block. */
using ProgressCallback = std::function<void (juce::int64 framesDone)>;

/** Prepares the plug-in for offline processing with the play head, renders totalFrames frames into
    the writer (which has as many channels as the plug-in has outputs) and releases the plug-in. */
RenderResult renderThroughPlugin (juce::AudioProcessor& plugin, SignalSource& source, NoteSchedule& notes,
                                  juce::AudioFormatWriter& writer, const RenderSettings& settings,
                                  const ProgressCallback& progress);

} // namespace tl::render
