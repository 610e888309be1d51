// The editor's model of the ten waves (points, undo and redo histories, copy buffer, view flags and
// parameter indexes). The wave processor owns it, so it outlives every editor window.
#pragma once

#include "engine/ports/AllPorts.h"

#include <atomic>
#include <cstdint>
#include <vector>

namespace tl
{

class Wave;

/** The points of one wave as the editor edits them, by point slot. Copied by value. */
struct WaveState
{
    int position[kNumWavePoints] {};    // 0..8191
    float level[kNumWavePoints] {};     // 0..1
    int mode[kNumWavePoints] {};        // 0 = slot empty, 1..3 = point type
};

/*  Read and written by the editor on the message thread only, apart from its construction,
    assignParameterIndexes while the processor is built, and programApplications and banksRestored,
    which the host's threads count up. Not part of the saved state.
*/
struct WavePointStore
{
    WavePointStore();

    /** Whether a number names one of the ten waves, or one of a wave's 40 point slots. */
    static constexpr bool isWave (int wave) noexcept    { return wave >= 0 && wave < kNumWaves; }
    static constexpr bool isSlot (int slot) noexcept    { return slot >= 0 && slot < kNumWavePoints; }

    /** The parameter indexes of every point's X, Y and Type, from the first wave-point index on,
        in the order the wave processor registers them. */
    void assignParameterIndexes (int first) noexcept;

    WaveState waves[kNumWaves];                     // kept equal to the parameters by the editor
    std::vector<WaveState> undoStates[kNumWaves];
    std::vector<WaveState> redoStates[kNumWaves];
    WaveState copyBuffer;                           // one copy buffer shared by all waves
    bool copyBufferFilled = false;
    bool tripletGrid = false;                       // grid of 48/12/3 columns instead of 64/16/4
    bool snap = false;
    bool scopeInput = true;
    bool scopeOutput = true;
    bool scopeLeft = true;
    bool scopeRight = true;
    bool scopeFrozen = false;                       // the editor's copy of the scope's freeze state

    // Counted up before the first value of a program change or restored state goes out and
    // again after the last, so it is odd while one is being applied (one at a time). Their
    // values are the host's own, never echoes of an edit command: a command's echo window ends
    // when the next one starts, and none opens while one is under way.
    std::atomic<std::uint32_t> programApplications { 0 };

    // Banks restored so far, counted by the restore before any of its values or its notice
    // (BankLoaded) goes out. Each empties the edit histories once, whether a window was open or
    // not: the editor catches up at the notice, when a window opens and before any edit.
    std::atomic<std::uint32_t> banksRestored { 0 };
    std::uint32_t historiesEmptiedAt = 0;           // banksRestored when the histories were last emptied

    // Parameter indexes by wave and point slot; -1 until assigned.
    int xParameterIndex[kNumWaves][kNumWavePoints];
    int yParameterIndex[kNumWaves][kNumWavePoints];
    int typeParameterIndex[kNumWaves][kNumWavePoints];

    // Each wave's public table, set by the editor window. The audio thread rewrites it while the
    // editor reads, so it is read through Wave::copyTable, never in place.
    const Wave* shownTable[kNumWaves] {};
    int shownTableLength[kNumWaves] {};
};

} // namespace tl
