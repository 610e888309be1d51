// Undo and redo as whole-wave snapshots, per wave, and the shared copy buffer, on the store alone.
#include "editor/waveform/WaveHistory.h"
#include "tests/editor/waveform/RecordingWave.h"

#include <gtest/gtest.h>

namespace tl
{

using test::makeFixtureWave;

namespace
{
    /** Runs a change to wave w as a command does: a state before and after it. */
    template <typename Change>
    void command (WavePointStore& store, int w, Change&& change)
    {
        pushUndoState (store, w);
        change (store.waves[w]);
        pushUndoState (store, w);
    }

    /** Undo or redo as the command does: a state first, then the step, applying its result. */
    bool undo (WavePointStore& store, int w)
    {
        pushUndoState (store, w);
        const WaveState* state = stepBack (store, w);
        if (state != nullptr)
            store.waves[w] = *state;
        return state != nullptr;
    }

    bool redo (WavePointStore& store, int w)
    {
        pushUndoState (store, w);
        const WaveState* state = stepForward (store, w);
        if (state != nullptr)
            store.waves[w] = *state;
        return state != nullptr;
    }
}

TEST (WaveHistory, StatesCompareSlotBySlotWithALevelTolerance)
{
    const WaveState a = makeFixtureWave();

    struct Case { const char* what; void (*change) (WaveState&); bool equal; };
    const Case cases[] = {
        { "same", [] (WaveState&) {}, true },
        { "level within 1e-6", [] (WaveState& s) { s.level[0] += 0.0000009f; }, true },
        { "level beyond 1e-6", [] (WaveState& s) { s.level[0] += 0.000002f; }, false },
        { "position", [] (WaveState& s) { s.position[3] += 1; }, false },
        { "type", [] (WaveState& s) { s.mode[1] = 3; }, false },
        { "empty slot's position", [] (WaveState& s) { s.position[39] = 5; }, false },
    };

    for (const auto& c : cases)
    {
        WaveState b = a;
        c.change (b);
        EXPECT_EQ (a == b, c.equal) << c.what;
    }
}

TEST (WaveHistory, UndoWithoutHistoryTakesTheCurrentStateAndReportsNothingToUndo)
{
    WavePointStore store;
    store.waves[1] = makeFixtureWave();

    EXPECT_FALSE (undo (store, 1));
    EXPECT_EQ (store.undoStates[1].size(), 1u);
    EXPECT_TRUE (store.waves[1] == makeFixtureWave());
}

TEST (WaveHistory, UndoRestoresTheStateBeforeACommandAndRedoItsResult)
{
    WavePointStore store;
    store.waves[1] = makeFixtureWave();
    command (store, 1, [] (WaveState& s) { s.position[0] = 2000; });
    const WaveState after = store.waves[1];

    ASSERT_TRUE (undo (store, 1));
    EXPECT_TRUE (store.waves[1] == makeFixtureWave());
    ASSERT_TRUE (redo (store, 1));
    EXPECT_TRUE (store.waves[1] == after);
    EXPECT_FALSE (redo (store, 1));

    // A new edit between undo and redo empties the redo list.
    ASSERT_TRUE (undo (store, 1));
    command (store, 1, [] (WaveState& s) { s.level[5] = 0.0f; });
    EXPECT_FALSE (redo (store, 1));
}

TEST (WaveHistory, ACommandThatChangesNothingAddsNoStep)
{
    WavePointStore store;
    command (store, 2, [] (WaveState& s) { s.mode[0] = 0; });   // clear on an empty wave
    command (store, 2, [] (WaveState& s) { s.mode[0] = 0; });
    EXPECT_EQ (store.undoStates[2].size(), 1u);
    EXPECT_FALSE (undo (store, 2));
}

TEST (WaveHistory, ChangesBetweenCommandsBecomeStepsOfTheirOwn)
{
    WavePointStore store;
    command (store, 0, [] (WaveState& s) { s.mode[0] = 1; });
    store.waves[0].position[0] = 700;                           // host automation, say
    command (store, 0, [] (WaveState& s) { s.mode[1] = 2; });

    ASSERT_TRUE (undo (store, 0));
    EXPECT_EQ (store.waves[0].position[0], 700);
    EXPECT_EQ (store.waves[0].mode[1], 0);
    ASSERT_TRUE (undo (store, 0));
    EXPECT_EQ (store.waves[0].position[0], 0);
    EXPECT_EQ (store.waves[0].mode[0], 1);
}

TEST (WaveHistory, EachWaveKeepsItsOwnHistoryUntilTheBankIsRestored)
{
    WavePointStore store;
    command (store, 3, [] (WaveState& s) { s.mode[0] = 1; });
    command (store, 4, [] (WaveState& s) { s.mode[0] = 2; });

    ASSERT_TRUE (undo (store, 3));
    EXPECT_EQ (store.waves[3].mode[0], 0);
    EXPECT_EQ (store.waves[4].mode[0], 2);

    clearEditHistory (store);
    for (int w = 0; w < kNumWaves; ++w)
    {
        EXPECT_TRUE (store.undoStates[w].empty());
        EXPECT_TRUE (store.redoStates[w].empty());
    }
    EXPECT_FALSE (undo (store, 4));
}

TEST (WaveHistory, ABankRestoredSinceTheLastStepEmptiesEveryHistoryOnce)
{
    WavePointStore store;
    command (store, 3, [] (WaveState& s) { s.mode[0] = 1; });
    command (store, 4, [] (WaveState& s) { s.mode[0] = 2; });
    ASSERT_TRUE (undo (store, 4));

    // Two restores counted by the engine before the editor looks: the next step of any wave
    // empties all of them first, once.
    store.banksRestored += 2;
    command (store, 3, [] (WaveState& s) { s.mode[0] = 3; });
    EXPECT_EQ (store.undoStates[3].size(), 2u);
    EXPECT_TRUE (store.undoStates[4].empty());
    EXPECT_TRUE (store.redoStates[4].empty());

    // Caught up: the steps since then stay, whoever looks next.
    catchUpWithRestoredBanks (store);
    EXPECT_EQ (store.undoStates[3].size(), 2u);
    ASSERT_TRUE (undo (store, 3));
    EXPECT_EQ (store.waves[3].mode[0], 1);

    // Undo and redo themselves look first too.
    store.banksRestored += 1;
    EXPECT_EQ (stepForward (store, 3), nullptr);
    command (store, 3, [] (WaveState& s) { s.mode[0] = 2; });
    store.banksRestored += 1;
    EXPECT_EQ (stepBack (store, 3), nullptr);
}

TEST (WaveHistory, TheCopyBufferIsSharedByAllWavesAndStartsEmpty)
{
    WavePointStore store;
    EXPECT_EQ (getCopiedState (store), nullptr);

    store.waves[0] = makeFixtureWave();
    copyToBuffer (store, 0);
    store.waves[0].mode[0] = 0;                 // later edits leave the copy alone

    const WaveState* copied = getCopiedState (store);
    ASSERT_NE (copied, nullptr);
    EXPECT_TRUE (*copied == makeFixtureWave());
    EXPECT_TRUE (store.undoStates[0].empty());  // copying takes no undo state
}

TEST (WaveHistory, AWaveOutsideTheTenChangesNothing)
{
    WavePointStore store;
    for (int w : { -1, 10 })
    {
        pushUndoState (store, w);
        copyToBuffer (store, w);
        EXPECT_EQ (stepBack (store, w), nullptr);
        EXPECT_EQ (stepForward (store, w), nullptr);
    }
    EXPECT_FALSE (store.copyBufferFilled);
}

} // namespace tl
