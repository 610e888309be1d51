/*
 * Answers the plug-in's position queries from the frame set before each block, the sample rate and
 * the fixed tempo.
 */
#include "tools/render/RenderPlayHead.h"

#include <cmath>

namespace tl::render
{

RenderPlayHead::RenderPlayHead (double rate, double tempo)
    : sampleRate (rate),
      bpm (tempo)
{
}

juce::Optional<juce::AudioPlayHead::PositionInfo> RenderPlayHead::getPosition() const
{
    const double seconds = (double) currentFrame / sampleRate;
    const double quarterNotes = seconds * bpm / 60.0;

    PositionInfo info;
    info.setBpm (bpm);
    info.setTimeSignature (TimeSignature { 4, 4 });
    info.setTimeInSamples (currentFrame);
    info.setTimeInSeconds (seconds);
    info.setPpqPosition (quarterNotes);
    // Bars hold four quarter notes: at quarter note 9.5 the last bar began at floor (9.5 / 4) * 4
    // = 8.
    info.setPpqPositionOfLastBarStart (std::floor (quarterNotes / 4.0) * 4.0);
    info.setIsPlaying (true);
    return info;
}

} // namespace tl::render
