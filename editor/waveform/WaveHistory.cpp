/*
 * Keeps each wave's undo and redo lists as stacks of whole WaveState snapshots inside the store;
 * the undo list's top is the most recently pushed or applied state. History steps first compare
 * the store's restore count with the count at which the lists were last emptied, and wipe every
 * list when the two differ. The copy buffer is one state with a filled flag, shared by all waves.
 */
#include "editor/waveform/WaveHistory.h"

#include <cmath>

namespace tl
{

namespace
{
    constexpr float levelTolerance = 0.000001f;
}

bool operator== (const WaveState& a, const WaveState& b) noexcept
{
    for (int slot = 0; slot < kNumWavePoints; ++slot)
    {
        // The negated comparison also treats a NaN level as unequal.
        if (a.position[slot] != b.position[slot]
             || a.mode[slot] != b.mode[slot]
             || ! (std::abs (a.level[slot] - b.level[slot]) <= levelTolerance))
            return false;
    }

    return true;
}

void pushUndoState (WavePointStore& store, int wave)
{
    catchUpWithRestoredBanks (store);

    if (! WavePointStore::isWave (wave))
        return;

    auto& undo = store.undoStates[wave];
    const auto& current = store.waves[wave];

    // Skipping an unchanged state avoids an undo step that changes nothing and keeps the redo list
    // intact.
    if (! undo.empty() && undo.back() == current)
        return;

    store.redoStates[wave].clear();
    undo.push_back (current);
}

const WaveState* stepBack (WavePointStore& store, int wave)
{
    catchUpWithRestoredBanks (store);

    // The top is the current state, so stepping back needs one below it; the bottom state never
    // leaves the list.
    if (! WavePointStore::isWave (wave) || store.undoStates[wave].size() < 2)
        return nullptr;

    auto& undo = store.undoStates[wave];
    store.redoStates[wave].push_back (undo.back());
    undo.pop_back();
    // Points into the undo vector, so it is valid only until that wave's lists change again.
    return &undo.back();
}

const WaveState* stepForward (WavePointStore& store, int wave)
{
    catchUpWithRestoredBanks (store);

    if (! WavePointStore::isWave (wave) || store.redoStates[wave].empty())
        return nullptr;

    auto& redo = store.redoStates[wave];
    auto& undo = store.undoStates[wave];
    undo.push_back (redo.back());
    redo.pop_back();
    return &undo.back();
}

void clearEditHistory (WavePointStore& store)
{
    for (int wave = 0; wave < kNumWaves; ++wave)
    {
        store.undoStates[wave].clear();
        store.redoStates[wave].clear();
    }
}

void catchUpWithRestoredBanks (WavePointStore& store)
{
    const auto restored = store.banksRestored.load (std::memory_order_acquire);

    // Comparing counts rather than a flag means several restores between checks still cause just
    // one clear.
    if (restored == store.historiesEmptiedAt)
        return;

    store.historiesEmptiedAt = restored;
    clearEditHistory (store);
}

void copyToBuffer (WavePointStore& store, int wave)
{
    if (! WavePointStore::isWave (wave))
        return;

    // The whole state is copied, empty slots included.
    store.copyBuffer = store.waves[wave];
    store.copyBufferFilled = true;
}

const WaveState* getCopiedState (const WavePointStore& store) noexcept
{
    return store.copyBufferFilled ? &store.copyBuffer : nullptr;
}

} // namespace tl
