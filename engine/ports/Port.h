// Ports: fixed blocks of floats through which engine objects hand values to each other.
// A one-float port is also what the host sees as a parameter once the registry names it.
#pragma once

#include <juce_core/juce_core.h>

#include <atomic>

namespace tl
{

struct PortKind
{
    enum : int
    {
        Plain = 0,       // ordinary parameter, stepped or continuous
        WavePoint = 1,   // X, Y or Type of a wave point: a change re-renders its wave
        Reserved = 3     // placeholder whose value is only stored
    };
};

/*  A port of Channels x Frames floats. data[0] is the current-value cell of a scalar port; it is
    written by whichever thread sets the parameter and read by the audio thread, so it is always
    accessed through getCell and setCell (relaxed atomic accesses, plain moves on x86). The other
    floats are signal data that only the audio thread touches.
*/
template <int Channels, int Frames>
class PortBase
{
public:
    static_assert (Channels == 1 || Channels == 2);
    static constexpr int numChannels = Channels;
    static constexpr int numFrames = Frames;

    explicit PortBase (int numSteps = 0) noexcept : steps (numSteps)
    {
        channel[0] = data;
        channel[1] = Channels == 2 ? data + Frames : nullptr;
    }

    virtual ~PortBase() = default;

    PortBase (const PortBase&) = delete;
    PortBase& operator= (const PortBase&) = delete;

    float getCell() const noexcept
    {
        return std::atomic_ref<float> (const_cast<float&> (data[0])).load (std::memory_order_relaxed);
    }

    void setCell (float v) noexcept
    {
        std::atomic_ref<float> (data[0]).store (v, std::memory_order_relaxed);
    }

    /** The written form of step k: k / steps, and 1.0 for the last step. A port of a single step
        holds 0.0, so that its only step reads and writes the same everywhere. */
    static float stepToValue (int k, int numSteps) noexcept
    {
        if (numSteps <= 1)
            return 0.0f;

        return k >= numSteps - 1 ? 1.0f : (float) k / (float) numSteps;
    }

    /** The step that a value in 0..1 selects: min (trunc ((v + 0.00001) x steps), steps - 1). */
    static int valueToStep (float v, int numSteps) noexcept
    {
        if (numSteps <= 1 || ! (v > 0.0f))   // NaN reads as step 0
            return 0;

        if (v >= 1.0f)
            return numSteps - 1;

        return juce::jmin ((int) ((v + 0.00001f) * (float) numSteps), numSteps - 1);
    }

    void setStep (int k) noexcept   { setCell (stepToValue (k, steps)); }
    int getStep() const noexcept    { return valueToStep (getCell(), steps); }

    juce::String getName() const    { return name; }

    int steps;                              // 0 = continuous
    std::atomic<float> value { -1.0f };     // last stored value of a continuous port, 0..1
    float offset = 0.0f;                    // added to a continuous value in the cell
    float data[Channels * Frames] {};       // channel 0 first, then channel 1
    bool varying = false;                   // data holds one value per sample for this block
    float* channel[2];
    int kind = PortKind::Plain;
    int index = -1;                         // parameter index, -1 while not a parameter
    juce::String name;
    int aux = 0;                            // wave index of a wave-point parameter
};

/** A port whose step count is fixed by its type. */
template <int Channels, int Frames, int Steps>
class Port : public PortBase<Channels, Frames>
{
public:
    Port() noexcept : PortBase<Channels, Frames> (Steps) {}
};

/** Every parameter is a one-float port. */
using ScalarPort = PortBase<1, 1>;

using ContinuousPort = Port<1, 1, 0>;
using ControlBlockPort = Port<1, 512, 0>;   // one block of control samples
using StereoBlockPort = Port<2, 512, 0>;    // one stereo block

/** A continuous parameter with its per-sample buffer (the host sets value, a smoother fills buffer). */
struct PortUnit
{
    ContinuousPort value;
    ControlBlockPort buffer;
};

} // namespace tl
