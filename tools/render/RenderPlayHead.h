// The play head the render tool gives the plug-in: a transport playing from 0 at a fixed tempo in
// 4/4, moved to each block's first frame before the block is processed.
#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace tl::render
{

class RenderPlayHead : public juce::AudioPlayHead
{
public:
    RenderPlayHead (double sampleRate, double bpm);

    /** Before each block: the frame the block starts at. */
    void setFrame (juce::int64 frame) noexcept     { currentFrame = frame; }

    /** Called by the plug-in's host code during processing. */
    juce::Optional<PositionInfo> getPosition() const override;

private:
    const double sampleRate;            // Hz
    const double bpm;                   // quarter notes per minute
    juce::int64 currentFrame = 0;       // frames since the start
};

} // namespace tl::render
