// One drawn wave: its points rendered as a periodic cubic spline over two audio blocks, then reduced
// to the tables the oscillator reads and to the public table the editor shows.
#pragma once

#include "engine/concurrency/SeqLock.h"
#include "engine/node/AudioNode.h"
#include "engine/ports/AllPorts.h"
#include "engine/waves/WaveEvaluation.h"
#include "engine/waves/WaveTables.h"

#include <atomic>
#include <cstdint>

namespace tl
{

/*  Threads: markDirty on any thread (the one that changes a point parameter); update and the
    rendering steps on the audio thread; copyTable and the version queries on any thread, usually
    the editor's message thread. The audio thread never waits: the public table is published under
    a sequence lock that the reader retries.

    Every point change counts one points version; the public table carries the version its
    evaluation started from. A viewer that finds the table behind the points (no block has run
    since they changed: a host that processes nothing while stopped) can evaluate them itself with
    a WaveEvaluation of its own and get the table the engine will publish.
*/
class Wave : public AudioNode
{
public:
    Wave (AudioNode* parentNode, WavePorts& portsOfThisWave);
    ~Wave() override = default;

    /** Any thread, after writing a point's cell: the points changed. The wave is evaluated in the
        next block that has no tables pending. */
    void markDirty() noexcept;

    /** Any thread: the count of point changes so far. */
    std::uint32_t getPointsVersion() const noexcept     { return pointsVersion.load (std::memory_order_acquire); }

    /** Any thread: whether the public table was rendered from older points than the current ones. */
    bool isTableBehindPoints() const noexcept;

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

    // Audio thread: the points changed since the last evaluation; tables wait for the next block.
    bool isDirty() const noexcept                       { return getPointsVersion() != evaluatedVersion; }
    bool hasPendingTables() const noexcept              { return pending != 0; }
    WavePorts& getWavePorts() const noexcept            { return wavePorts; }

    /** The cycle of the last evaluation on this wave's port block: the shared rendered port, so
        only until another wave of the block is evaluated. */
    const float* getRenderedCycle() const noexcept      { return ports->rendered.data; }

    /** The gathered control points of the last evaluation, for inspection on the audio thread. */
    const WaveEvaluation& getEvaluation() const noexcept    { return evaluation; }

private:
    void publishTable() noexcept;

    WavePorts& wavePorts;
    float table[kWaveTableLength] {};       // public copy of level 0, -1..1; under tableLock
    SeqLock tableLock;
    std::atomic<std::uint32_t> pointsVersion { 1 };     // counts point changes, from any thread
    std::atomic<std::uint32_t> publishedVersion { 0 };  // the points version `table` was evaluated from
    std::uint32_t evaluatedVersion = 0;     // audio thread: the points version of the last evaluation
    int pending = 0;                        // 1: evaluated, tables still to be built
    WaveEvaluation evaluation;              // the audio thread's

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Wave)
};

} // namespace tl
