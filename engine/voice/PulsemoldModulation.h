// The gain stage: multiplies both input channels by 1 - m/2 + (m/2) x w, where w is the
// oscillator's value (-1..1) and m the smoothed Mix (0..1), so the gain runs between 1 - m and 1.
#pragma once

#include "engine/node/AudioNode.h"
#include "engine/ports/Port.h"

namespace tl
{

class PulsemoldModulation : public AudioNode
{
public:
    /** Reads input, lfo and depth, writes output; owns none of them. Audio thread only. */
    PulsemoldModulation (AudioNode* parentNode, const StereoBlockPort& inputPort, const ControlBlockPort& lfoPort,
                         const ControlBlockPort& depthPort, StereoBlockPort& outputPort);
    ~PulsemoldModulation() override = default;

    /** Processes the first n frames (n <= 512). */
    void process (int n) noexcept;

private:
    const StereoBlockPort& input;   // two channels of 512 samples
    const ControlBlockPort& lfo;    // the oscillator's value per sample, -1..1
    const ControlBlockPort& depth;  // Mix, per sample while it moves, else its first cell
    StereoBlockPort& output;        // two channels of 512 samples

    JUCE_DECLARE_NON_COPYABLE (PulsemoldModulation)
};

} // namespace tl
