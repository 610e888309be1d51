// One drawn wave: its points rendered as a periodic cubic spline over two audio blocks, then reduced
// to the tables the oscillator reads and to the public table the editor shows.
#pragma once

#include "engine/concurrency/SeqLock.h"
#include "engine/node/AudioNode.h"
#include "engine/ports/AllPorts.h"
#include "engine/waves/WaveTables.h"

#include <atomic>

namespace tl
{

/*  Threads: markDirty on any thread (the one that changes a point parameter); update and the
    rendering steps on the audio thread; copyTable on any thread, usually the editor's message
    thread. The audio thread never waits: the public table is published under a sequence lock
    that the reader retries.
*/
class Wave : public AudioNode
{
public:
    /** Control positions per cycle: a point at position p (0..8191) sits at 4 p. */
    static constexpr int cycleLength = kRenderedLength;

    /** 40 points of up to three copies each, and three periodic copies on either side. */
    static constexpr int maxPointEntries = 129;

    Wave (AudioNode* parentNode, WavePorts& portsOfThisWave);
    ~Wave() override = default;

    /** Any thread: the points changed. The wave is evaluated in the next block that has no
        tables pending. */
    void markDirty() noexcept;

    /** Audio thread, once per block: builds and publishes the tables of the last evaluation,
        or else evaluates the points if they changed. */
    void update();

    /** First half of a render: gathers the active points with their multiplicities, in position
        order, and continues them periodically across both ends of the cycle. */
    void collectPoints() noexcept;

    /** First half of a render: evaluates the spline into the port block's rendered port, which
        the ten waves share, one sample per control position unit. */
    void renderSpline() noexcept;

    /** First half of a render, last step: keeps what the tables and the oscillator need from the
        shared rendered cycle (the next first level and the end sample) before another wave's
        evaluation overwrites it. */
    void keepEvaluation() noexcept;

    /** Second half of a render: the pyramid of levels from the kept first level. */
    virtual void buildTables() noexcept;

    /** Any thread: copies the last published table (getTableLength floats, all 0 before the
        first render). False only when the audio thread kept publishing through every retry;
        the destination may then hold a mix and must not be used. */
    bool copyTable (float* destination) const;

    int getTableLength() const noexcept                 { return kWaveTableLength; }

    bool isDirty() const noexcept                       { return dirty.load (std::memory_order_relaxed); }
    bool hasPendingTables() const noexcept              { return pending != 0; }   // audio thread
    WavePorts& getWavePorts() const noexcept            { return wavePorts; }

    /** The cycle of the last evaluation on this wave's port block: the shared rendered port, so
        only until another wave of the block is evaluated. */
    const float* getRenderedCycle() const noexcept      { return ports->rendered.data; }

    // The gathered control points, for inspection on the audio thread; 0 outside the arrays.
    int getPointCount() const noexcept                  { return pointCount; }
    int getPointPosition (int entry) const noexcept     { return isEntry (entry) ? pointX[entry] : 0; }
    float getPointLevel (int entry) const noexcept      { return isEntry (entry) ? pointY[entry] : 0.0f; }

private:
    static bool isEntry (int entry) noexcept            { return juce::isPositiveAndBelow (entry, maxPointEntries); }
    void insertPoint (int position, float level, int copies) noexcept;
    void extendPeriodically() noexcept;
    void setFlat (float level) noexcept;
    int renderStraight (const int* x, const float* y, int sample) noexcept;
    int renderCubic (const int* x, const float* y, int sample) noexcept;
    void publishTable() noexcept;

    WavePorts& wavePorts;
    float table[kWaveTableLength] {};       // public copy of level 0, -1..1; under tableLock
    SeqLock tableLock;
    std::atomic<bool> dirty { true };       // set by any thread, cleared by the audio thread
    int pending = 0;                        // 1: evaluated, tables still to be built
    int pointX[maxPointEntries] {};         // control positions, ascending
    float pointY[maxPointEntries] {};       // control levels, -1..1
    int pointCount = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Wave)
};

} // namespace tl
