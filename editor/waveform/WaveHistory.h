// Undo and redo of the waveform editor as whole-wave snapshots kept in the wave point store, one
// history per wave, and the copy buffer shared by all waves.
#pragma once

#include "engine/waves/WavePointStore.h"

namespace tl
{

/** Same positions and types slot by slot, levels within 0.000001; empty slots count too. */
bool operator== (const WaveState& a, const WaveState& b) noexcept;

/*  Message thread. A wave index outside 0..9 changes nothing and returns null. The three history
    steps first catch up with restored banks (below), so no list ever holds a state from before a
    restore the engine has counted, whether or not its notice has come yet.
*/

/** Appends the wave's current state to its undo list unless the list's top already equals it;
    appending empties the wave's redo list. */
void pushUndoState (WavePointStore& store, int wave);

/** Moves the undo list's top onto the redo list and returns the state to apply (the new top);
    null, and nothing moves, when the undo list holds fewer than two states. */
const WaveState* stepBack (WavePointStore& store, int wave);

/** Moves the redo list's top back onto the undo list and returns it to apply; null when the redo
    list is empty. */
const WaveState* stepForward (WavePointStore& store, int wave);

/** Empties the undo and redo lists of all ten waves. */
void clearEditHistory (WavePointStore& store);

/** Empties every list once if a bank was restored since they were last emptied for one: at the
    restore's notice, when a window opens and before every history step. */
void catchUpWithRestoredBanks (WavePointStore& store);

/** The wave's whole state becomes the copy buffer. */
void copyToBuffer (WavePointStore& store, int wave);

/** The copy buffer, or null before the first copy. */
const WaveState* getCopiedState (const WavePointStore& store) noexcept;

} // namespace tl
