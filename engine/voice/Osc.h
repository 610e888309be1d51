// The voice's low-frequency oscillator: runs a phase through the tables of the wave in use and
// writes one value per sample, -1..1, into the oscOutput port, at the rate of one of seven speed types.
#pragma once

#include "engine/node/AudioNode.h"
#include "engine/ports/AllPorts.h"
#include "engine/voice/SegmentEntries.h"
#include "engine/voice/SpeedType.h"

#include <atomic>

namespace tl
{

/*  Everything but setWave runs on the audio thread: the renderers from the voice, computeRate also
    from the oscilloscope, noteOn between sub-blocks. setWave may come from any thread; the wave is
    one atomic pointer that each render call loads once, so one call always reads one wave.
*/
class Osc : public AudioNode
{
public:
    /** A child of the voice's node; reads the Loop Length, Speed and Speed Type ports, writes
        oscOutput, and starts on wave 1's tables. */
    explicit Osc (AudioNode* parentNode);
    ~Osc() override = default;

    /** Any thread: the wave whose tables the next render call reads. Phase and state stay. */
    void setWave (WavePorts& wave) noexcept;

    /** Restarts the wave at startPhase (cycles) and ends a one-shot hold; velocity has no effect. */
    void noteOn (int noteNumber, int velocity, double startPhase) noexcept;

    /** The rate in Hz of the current speed type; in Beat Synced and Fixed Synced it also sets the
        phase from the transport. */
    double computeRate() noexcept;

    /** Clears the hold once the speed type is no longer a one-shot type. */
    void updateOneShotState() noexcept;

    /** Write n samples (n <= 512) into oscOutput from its start. */
    void renderLoop (int n) noexcept;
    void renderOneShot (int n) noexcept;
    void renderHold (int n) noexcept;

    double getPhase() const noexcept                { return phase; }
    bool isOneShotFinished() const noexcept         { return oneShotFinished; }
    bool isOneShotMode() const noexcept             { return oneShotMode; }
    int getSpeedType() const noexcept;              // step of "Speed Type", a SpeedType value
    int getLoopLength() const noexcept;             // len of the "Loop Length" step, in 1/128 notes

    /** The table level read at a rate: 0 below 44100 / 8192 Hz, one more per octave, at most 10. */
    static int tableLevelFor (double rateHz) noexcept;

    /** The fixed rate in Hz at a "Speed" value of 0..1: 0.02 Hz doubling every 1/18. */
    static float fixedRateOf (float speed) noexcept;

    /** What a finished pass holds: the wave's end sample (sample 32764 of its last evaluated cycle),
        snapped to 0, 1 or -1 when close. */
    static float endValueOf (const WavePorts& wave) noexcept;

    static constexpr double oneShotEndPhase = 0.984375;     // 63/64 of a cycle: where a pass ends
    static constexpr float tableBaseFrequency = 5.38330078125f; // Hz, 44100 / 8192: the top of table level 0

private:
    /** What the running renders read, fixed at the start of each render call. */
    struct RunningRender
    {
        const WavePorts* wave;
        const float* level;     // start of the chosen pyramid level
        int levelLength;        // its samples
        double increment;       // cycles per sample
    };

    RunningRender startRunningRender() noexcept;

    /** Sets the run's entry indexes from the phase `cycles` on, advancing it, for n samples or, when
        the render ends a pass, up to the sample after which the pass has ended; returns the count. */
    int setEntryIndexes (const RunningRender& r, double& cycles, int n, bool endsPass) noexcept;
    float fixedRate() const noexcept;
    int holdLength() const noexcept;
    void writeHold (float* out, int count, const WavePorts& holdWave) noexcept;

    std::atomic<WavePorts*> wave;
    const ScalarPort& loopLengthPort;       // "Loop Length", 18 steps
    const ScalarPort& speedPort;            // "Speed", 0..1
    const ScalarPort& speedTypePort;        // "Speed Type", 7 steps
    ControlBlockPort& outputPort;           // 512 samples, -1..1
    SegmentRun entries;                     // the entries a render call reads, before they are computed

    int note = 0;                   // MIDI note of the last note-on, 0..127
    double phase = 0.0;             // position in the cycle, in cycles
    bool oneShotFinished = false;   // the pass ended and the hold runs
    bool oneShotMode = false;       // the speed type was a one-shot type when the last running render started
    float holdValue = 0.0f;         // current value of the hold ramp
    float holdStep = 0.0f;          // per-sample increment of the hold ramp
    int holdRemaining = 0;          // samples left in the hold ramp

    JUCE_DECLARE_NON_COPYABLE (Osc)
};

} // namespace tl
