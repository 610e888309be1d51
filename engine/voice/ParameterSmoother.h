// Smooths a parameter into a per-sample block without zipper noise: three one-pole low-passes in
// series, working only while the value moves.
#pragma once

#include "engine/node/AudioNode.h"
#include "engine/ports/Port.h"

#include <atomic>

namespace tl
{

/*  The port is both input (its first cell, written before each call) and output. While the value
    rests the port keeps its single value and is not marked per-sample, so readers take the
    constant. process runs on the audio thread; reset may come from the thread that loads a program.
*/
class ParameterSmoother : public AudioNode
{
public:
    /** coefficient sets the cutoff in octaves / 8.5 around 25 Hz; -0.25 gives about 11.46 Hz. */
    ParameterSmoother (AudioNode* parentNode, ControlBlockPort& port, float cutoffCoefficient);
    ~ParameterSmoother() override = default;

    /** The next call takes its value as settled instead of ramping towards it. */
    void reset() noexcept;

    /** Smooths the next n samples (n <= 512) towards the value in the port's first cell. */
    void process (int n) noexcept;

    static constexpr double idleThreshold = 1.0 / 16384.0;  // 2^-14: closer than this counts as settled

private:
    enum StartState : int
    {
        none = 0,
        settleOnNextCall = 1,
        running = 2
    };

    ControlBlockPort& smoothedPort;
    std::atomic<int> startState { none };
    const float coefficient;
    double stage1 = 0.0, stage2 = 0.0, stage3 = 0.0;    // the three one-pole states
    double feedback = 0.0;                              // a, per active call
    double feedforward = 0.0;                           // 1 - a

    JUCE_DECLARE_NON_COPYABLE (ParameterSmoother)
};

} // namespace tl
