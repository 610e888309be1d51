// A play head whose tempo, position and transport state a test sets directly.
#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <optional>

namespace tl::test
{

class TestPlayHead : public juce::AudioPlayHead
{
public:
    juce::Optional<PositionInfo> getPosition() const override
    {
        if (! available)
            return {};

        PositionInfo info;
        if (bpm.has_value())
            info.setBpm (*bpm);
        info.setIsPlaying (playing);
        info.setPpqPosition (ppq);
        info.setTimeInSeconds (seconds);
        return info;
    }

    bool available = true;
    std::optional<double> bpm = 120.0;
    bool playing = false;
    double ppq = 0.0;
    double seconds = 0.0;
};

} // namespace tl::test
