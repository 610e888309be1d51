/*
 * Each call compares the target in the port's first cell with the last stage, and within
 * idleThreshold it returns with the port marked constant, leaving the block unwritten; otherwise
 * it derives the pole from the cutoff and fills n samples through the three stages. A pending
 * reset first snaps every stage to the target, so that call always ends idle.
 */
#include "engine/voice/ParameterSmoother.h"

#include "engine/node/AudioMath.h"

#include <cmath>

namespace tl
{

ParameterSmoother::ParameterSmoother (AudioNode* parentNode, ControlBlockPort& port, float cutoffCoefficient)
    : AudioNode (parentNode), smoothedPort (port), coefficient (cutoffCoefficient)
{
}

void ParameterSmoother::reset() noexcept
{
    startState.store (settleOnNextCall, std::memory_order_relaxed);
}

void ParameterSmoother::process (int n) noexcept
{
    const double x = smoothedPort.getCell();

    // Exchanged rather than stored, so that a reset arriving meanwhile is not lost.
    int expected = settleOnNextCall;

    if (startState.compare_exchange_strong (expected, running, std::memory_order_relaxed))
        stage1 = stage2 = stage3 = x;

    if (std::abs (x - stage3) <= idleThreshold)
    {
        smoothedPort.varying = false;
        return;
    }

    // The cutoff is 25 Hz scaled by e^(coefficient x smootherOctaveScale); feedback is e^(-2
    // omega), and feedforward + feedback = 1 gives each stage unity gain at rest.
    const double omega = math->angularStep25Hz.load (std::memory_order_relaxed)
                         * std::exp (coefficient * smootherOctaveScale);
    feedback = std::exp (-2.0 * omega);
    feedforward = 1.0 - feedback;
    smoothedPort.varying = true;

    // Keeps the first stage off denormals as it settles.
    constexpr double antiDenormal = (double) 1.0e-14f;
    auto* out = smoothedPort.data;
    n = juce::jlimit (0, ControlBlockPort::numFrames, n);

    for (int i = 0; i < n; ++i)
    {
        stage1 = x * feedforward + stage1 * feedback + antiDenormal;
        stage2 = stage1 * feedforward + stage2 * feedback;
        stage3 = stage3 * feedback + stage2 * feedforward;
        out[i] = (float) stage3;
    }
}

} // namespace tl
