#include "engine/node/AudioMath.h"

#include <cmath>

namespace tl
{

const float invLn2 = 1.0f / std::log (2.0f);
const double smootherOctaveScale = std::log (2.0) * 8.5;

static constexpr double defaultBpm = 120.0;

AudioMath::AudioMath()
{
    // The repeated multiplication is the definition: entries are not computed independently.
    auto c = std::pow (2.0, 0.25) * 6.875;
    const auto d = std::pow (2.0, 1.0 / 12.0);

    for (auto& f : noteFrequency)
    {
        f = (float) c;
        c *= d;
    }

    int sum = 0;

    for (int k = 0; k < kNumTableLevels; ++k)
    {
        levelLength[k] = 8192 >> k;
        levelOffset[k] = sum;
        levelSegmentLength[k] = 32 * levelLength[k];
        levelSegmentOffset[k] = 32 * sum;
        sum += levelLength[k];
    }

    setSampleRate (44100.0);
}

void AudioMath::setSampleRate (double rate)
{
    if (! std::isfinite (rate) || rate <= 0.0)
        return;

    sampleRate = rate;
    sampleRateFloat = (float) rate;
    angularStep25Hz = 157.07963267948966 / rate;
}

void AudioMath::readPlayHead (juce::AudioPlayHead* playHead)
{
    juce::Optional<juce::AudioPlayHead::PositionInfo> position;

    if (playHead != nullptr)
        position = playHead->getPosition();

    if (! position.hasValue())
    {
        bpm = defaultBpm;
        return;
    }

    // A tempo the host does not give, or one that is not a finite number of at least 0, is 120.
    const auto hostBpm = position->getBpm().orFallback (defaultBpm);
    bpm = std::isfinite (hostBpm) && hostBpm >= 0.0 ? hostBpm : defaultBpm;

    if (! position->getIsPlaying())
        return;

    // Negative and not-a-number positions read as 0 (the comparison is false for NaN).
    const auto ppq = position->getPpqPosition().orFallback (0.0);
    const auto seconds = position->getTimeInSeconds().orFallback (0.0);
    ppqPosition = ppq > 0.0 && std::isfinite (ppq) ? ppq : 0.0;
    timeInSeconds = seconds > 0.0 && std::isfinite (seconds) ? seconds : 0.0;
}

void AudioMath::advance (int samples) noexcept
{
    const double rate = sampleRate.load (std::memory_order_relaxed);
    timeInSeconds += samples / rate;
    ppqPosition += samples * bpm / (rate * 60.0);
}

} // namespace tl
