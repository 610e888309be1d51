// One trace of the oscilloscope: for each display column of one oscillator cycle, the lowest and
// the highest sample that fell on it. The audio thread collects; the editor reads whole copies.
#pragma once

#include "engine/concurrency/SeqLock.h"
#include "engine/node/AudioNode.h"
#include "engine/ports/Port.h"
#include "engine/scope/ColumnRuns.h"

#include <atomic>

namespace tl
{

/*  Threads: the audio thread collects (addSamples), clears and applies column-count requests,
    each inside one SeqLock write; it never waits. The message thread asks for another column
    count (setColumnsPerCycle, a request the audio thread applies at its next run) and takes
    consistent copies of the columns with readTrace, retrying when a write overlapped its copy.
*/
class OscilloscopeData : public AudioNode
{
public:
    static constexpr int maxColumns = 657;
    static constexpr int initialColumnsPerCycle = 513;

    /** A consistent copy of the trace for drawing. */
    struct Trace
    {
        int columnsPerCycle = initialColumnsPerCycle;   // 1..657: columns 0..N-1 make one cycle
        float minimum[maxColumns] {};
        float maximum[maxColumns] {};
    };

    /** A child of the oscilloscope processor's node; the zoom port is shared by all four traces. */
    OscilloscopeData (AudioNode* parentNode, const ScalarPort* zoomPort);
    ~OscilloscopeData() override = default;

    //==============================================================================
    // Audio thread.

    /** Where the next run of samples starts in the cycle (0 up to 1) and the oscillator's rate in Hz. */
    void setPhaseAndRate (float newPhase, float newRate) noexcept;

    /** Collects a run of samples into the columns, starting from the phase last set. */
    void addSamples (const float* samples, int count) noexcept;

    /** The same, with the columns of the samples worked out once for every trace that follows
        the same cycle: `runs` is reused when its inputs match. */
    void addSamples (const float* samples, int count, ColumnRuns& runs) noexcept;

    /** Every minimum and maximum becomes 0; the column being collected stays as it is. */
    void clear() noexcept;

    /** Applies a column count asked for with setColumnsPerCycle: a new count clears the trace. */
    void applyColumnsPerCycleRequest() noexcept;

    //==============================================================================
    // Message thread.

    /** Asks for another number of columns per cycle, clamped to 1..657. */
    void setColumnsPerCycle (int n) noexcept;

    /** The column count in use. */
    int getColumnsPerCycle() const noexcept     { return columnsPerCycle.load (std::memory_order_relaxed); }

    /** Copies the columns and their count as one audio-thread write left them. False only when
        the audio thread kept writing through every attempt; `out` may then mix two writes. */
    bool readTrace (Trace& out) const;

    /** 2^(13 x zoom) / 32 for the zoom port's value 0..1: 1/32, 1 at 5/13, 256 at 1. */
    float getZoomFactor() const noexcept;

private:
    static double columnAdvance (float rate, int columns, double sampleRate) noexcept;
    static double startPosition (float phase, int columns) noexcept;
    void clearColumns() noexcept;

    const ScalarPort* zoomPort;
    SeqLock seqLock;
    float minimum[maxColumns] {};       // written with storeRelaxed inside a SeqLock write
    float maximum[maxColumns] {};
    std::atomic<int> columnsPerCycle { initialColumnsPerCycle };   // N, 1..657
    std::atomic<int> requestedColumnsPerCycle { 0 };               // 0: no request

    // Audio thread only.
    float phase = 0.0f;                 // cycles, 0 up to 1, at the next run's first sample
    float rate = 0.0f;                  // Hz
    int column = -1;                    // the column being collected, -1 for none
    float columnMinimum = 0.0f;
    float columnMaximum = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OscilloscopeData)
};

} // namespace tl
