/*
 * Writes gain x input on both channels for each frame, the gain taken from the oscillator's value
 * and Mix; a moving Mix is read per sample, a resting one once from its first cell.
 */
#include "engine/voice/PulsemoldModulation.h"

namespace tl
{

PulsemoldModulation::PulsemoldModulation (AudioNode* parentNode, const StereoBlockPort& inputPort,
                                          const ControlBlockPort& lfoPort, const ControlBlockPort& depthPort,
                                          StereoBlockPort& outputPort)
    : AudioNode (parentNode), input (inputPort), lfo (lfoPort), depth (depthPort), output (outputPort)
{
}

void PulsemoldModulation::process (int n) noexcept
{
    n = juce::jlimit (0, StereoBlockPort::numFrames, n);

    const float* w = lfo.data;
    const float* inL = input.channel[0];
    const float* inR = input.channel[1];
    float* outL = output.channel[0];
    float* outR = output.channel[1];

    if (depth.varying)
    {
        const float* m = depth.data;

        for (int i = 0; i < n; ++i)
        {
            // The same gain factored as (w/2 - 1/2) m + 1: at w = 1 it is exactly 1, at w = -1 it
            // is 1 - m.
            const float gain = (w[i] * 0.5f - 0.5f) * m[i] + 1.0f;
            outL[i] = gain * inL[i];
            outR[i] = gain * inR[i];
        }

        return;
    }

    // At Mix 0 the gain is exactly 1, so the signal passes bit for bit.
    const float f = depth.getCell() * 0.5f;
    const float rest = 1.0f - f;

    for (int i = 0; i < n; ++i)
    {
        const float gain = f * w[i] + rest;
        outL[i] = gain * inL[i];
        outR[i] = gain * inR[i];
    }
}

} // namespace tl
