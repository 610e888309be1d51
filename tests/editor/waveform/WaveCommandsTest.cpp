// The edit commands through the view on the real processor: the parameters read back, the
// messages, undo and redo, copy and paste across waves, and the command frame.
#include "editor/waveform/WaveHistory.h"
#include "engine/events/EventId.h"
#include "tests/editor/waveform/WaveViewRig.h"

#include <gtest/gtest.h>

namespace tl
{

using test::WaveViewRig;
using test::stepOf;
using test::wavePointIndex;

namespace
{
    // One expected wave point: the slot, its position as a step out of 8192, its level as the raw
    // parameter value, and its mode as a step out of 4.
    struct PointValues
    {
        int slot, position;
        float level;
        int mode;
    };

    // Reads the processor's three parameters for the wave and slot: component 0 is the position,
    // read as a step of 8192; component 1 is the level, compared as a float; component 2 is the
    // mode, read as a step of 4. `what` and the slot label each failure.
    void expectParameters (test::Product& product, int wave, const PointValues& p, const char* what)
    {
        EXPECT_EQ (stepOf (product, wavePointIndex (wave, p.slot, 0), 8192), p.position) << what << " slot " << p.slot;
        EXPECT_FLOAT_EQ (product.get (wavePointIndex (wave, p.slot, 1)), p.level) << what << " slot " << p.slot;
        EXPECT_EQ (stepOf (product, wavePointIndex (wave, p.slot, 2), 4), p.mode) << what << " slot " << p.slot;
    }

    // Checks every slot of the wave, so a command that changes the store but not the parameters,
    // or the reverse, fails here.
    void expectStoreMatchesParameters (WaveViewRig& rig, int wave)
    {
        const auto& s = rig.store->waves[wave];

        for (int slot = 0; slot < kNumWavePoints; ++slot)
            expectParameters (rig.product, wave, { slot, s.position[slot], s.level[slot], s.mode[slot] }, "store");
    }
}

TEST (WaveCommands, EveryCommandOnTheFirstWaveReachesTheParameters)
{
    // Each runs on the sine shape (0, 0.5, 3), (2048, 1, 1), (4096, 0.5, 3), (6144, 0, 1).
    struct Case { int id; const char* name; std::vector<PointValues> points; size_t writes; };
    // Expected points follow from the sine start by plain arithmetic. ShiftRight adds 512, so 6144
    // becomes 6656. ShiftLeft wraps, so 0 becomes 8192 - 512 = 7680. ScaleUp gives 0.5 × 1.05 =
    // 0.525 and keeps 1 at 1. ScaleDown gives 0.5 / 1.05 = 0.47619048. The fine steps use 1.006
    // and 32. Mirror moves slot s to slot 39 - s at position 8191 - p, so 2048 becomes 6143 in
    // slot 38.
    const Case cases[] = {
        { EventId::SineShape, "sine", { { 0, 0, 0.5f, 3 }, { 1, 2048, 1.0f, 1 }, { 2, 4096, 0.5f, 3 }, { 3, 6144, 0.0f, 1 } }, 52 },
        { EventId::FlatBottomShape, "flat bottom", { { 0, 0, 0.0f, 3 }, { 1, 2048, 1.0f, 0 } }, 43 },
        { EventId::FlatTopShape, "flat top", { { 0, 0, 1.0f, 3 }, { 3, 6144, 0.0f, 0 } }, 43 },
        { EventId::SawShape, "saw", { { 0, 0, 1.0f, 3 }, { 1, 8191, 0.0f, 3 }, { 2, 4096, 0.5f, 0 } }, 46 },
        { EventId::SquareShape, "square", { { 1, 4096, 1.0f, 3 }, { 2, 4097, 0.0f, 3 }, { 3, 8191, 0.0f, 3 } }, 52 },
        { EventId::PulseShape, "pulse", { { 1, 819, 1.0f, 3 }, { 2, 820, 0.0f, 3 }, { 3, 8191, 0.0f, 3 } }, 52 },
        { EventId::TriangleShape, "triangle", { { 0, 2048, 1.0f, 3 }, { 1, 6144, 0.0f, 3 }, { 2, 4096, 0.5f, 0 } }, 46 },
        { EventId::ClearShape, "clear", { { 0, 0, 0.5f, 0 }, { 2, 4096, 0.5f, 0 } }, 40 },
        { EventId::InvertLevels, "invert", { { 0, 0, 0.5f, 3 }, { 1, 2048, 0.0f, 1 }, { 3, 6144, 1.0f, 1 } }, 40 },
        { EventId::MirrorPositions, "mirror", { { 39, 8191, 0.5f, 3 }, { 38, 6143, 1.0f, 1 }, { 37, 4095, 0.5f, 3 }, { 36, 2047, 0.0f, 1 } }, 120 },
        { EventId::ScaleDown, "scale down", { { 0, 0, 0.47619048f, 3 }, { 1, 2048, 0.95238095f, 1 } }, 40 },
        { EventId::ScaleDownFine, "scale down fine", { { 1, 2048, 0.99403579f, 1 } }, 40 },
        { EventId::ScaleUp, "scale up", { { 0, 0, 0.525f, 3 }, { 1, 2048, 1.0f, 1 } }, 40 },
        { EventId::ScaleUpFine, "scale up fine", { { 0, 0, 0.503f, 3 }, { 1, 2048, 1.0f, 1 } }, 40 },
        { EventId::ShiftLeft, "shift left", { { 0, 7680, 0.5f, 3 }, { 1, 1536, 1.0f, 1 } }, 40 },
        { EventId::ShiftLeftFine, "shift left fine", { { 0, 8160, 0.5f, 3 }, { 1, 2016, 1.0f, 1 } }, 40 },
        { EventId::ShiftRight, "shift right", { { 0, 512, 0.5f, 3 }, { 3, 6656, 0.0f, 1 } }, 40 },
        { EventId::ShiftRightFine, "shift right fine", { { 0, 32, 0.5f, 3 }, { 3, 6176, 0.0f, 1 } }, 40 },
    };

    // Each case gets a fresh rig, so no history or store state carries over from the case before.
    for (const auto& c : cases)
    {
        WaveViewRig rig;
        ASSERT_TRUE (rig.view->runCommand (EventId::SineShape));
        // The sine shape's own writes are cleared, so the count compares only the writes of the
        // command under test.
        rig.owner.writes.clear();

        ASSERT_TRUE (rig.view->runCommand (c.id)) << c.name;
        // Mirror's 120 is 40 slots × 3 parameters. The cases with 40 writes match the clearing
        // writes counted in the next test.
        EXPECT_EQ (rig.owner.writes.size(), c.writes) << c.name;

        for (const auto& p : c.points)
            expectParameters (rig.product, 0, p, c.name);

        expectStoreMatchesParameters (rig, 0);
    }
}

// The rig's wave 9 is the comment's "wave 10".
TEST (WaveCommands, WritesUseTheLayoutOfThePointParameters)
{
    WaveViewRig rig;
    rig.view->setCurrentWave (9);
    rig.view->runCommand (EventId::SawShape);

    // The clear first (40 types), then slot 0 and slot 1 of wave 10.
    ASSERT_EQ (rig.owner.writes.size(), 46u);
    // The clearing writes start with slot 0's mode parameter, set to 0.
    EXPECT_EQ (rig.owner.writes[0], std::make_pair (wavePointIndex (9, 0, 2), 0.0f));
    EXPECT_EQ (rig.owner.writes[39], std::make_pair (1223, 0.0f));
    // Slot 0's saw point is written as position 0 / 8192 at 564, level 1 at 565, and mode 3 / 4 =
    // 0.75 at 566. The fourth write carries slot 1's position 8191 as 8191 / 8192.
    EXPECT_EQ (rig.owner.writes[40], std::make_pair (564, 0.0f));
    EXPECT_EQ (rig.owner.writes[41], std::make_pair (565, 1.0f));
    EXPECT_EQ (rig.owner.writes[42], std::make_pair (566, 0.75f));
    EXPECT_EQ (rig.owner.writes[43], std::make_pair (567, 8191.0f / 8192.0f));
}

TEST (WaveCommands, UndoAndRedoRestoreStatesAndReportWhenThereIsNothing)
{
    WaveViewRig rig;
    const WaveState before = rig.store->waves[0];

    // With both histories empty, each command posts its own status text instead of changing the
    // wave.
    rig.view->runCommand (EventId::Undo);
    EXPECT_EQ (rig.owner.lastText (EventId::StatusText), "There is no edit to undo.");
    rig.view->runCommand (EventId::Redo);
    EXPECT_EQ (rig.owner.lastText (EventId::StatusText), "There is no edit to redo.");

    rig.view->runCommand (EventId::SineShape);
    const WaveState sine = rig.store->waves[0];
    // Cleared so the check at 165 can show that a successful undo or redo posts no text at all.
    rig.owner.texts.clear();

    rig.view->runCommand (EventId::Undo);
    EXPECT_TRUE (rig.store->waves[0] == before);
    expectStoreMatchesParameters (rig, 0);

    rig.view->runCommand (EventId::Redo);
    EXPECT_TRUE (rig.store->waves[0] == sine);
    expectStoreMatchesParameters (rig, 0);
    EXPECT_TRUE (rig.owner.texts.empty());

    // The one undone step was redone, so the redo history is empty again.
    rig.view->runCommand (EventId::Redo);
    EXPECT_EQ (rig.owner.lastText (EventId::StatusText), "There is no edit to redo.");
}

// Undo and redo keep a history per wave. Undoing while wave 0 is shown reverts its sine, so slot 1
// leaves 2048. Wave 1 keeps its saw.
TEST (WaveCommands, UndoActsOnTheShownWaveOnly)
{
    WaveViewRig rig;
    rig.view->runCommand (EventId::SineShape);
    rig.view->setCurrentWave (1);
    rig.view->runCommand (EventId::SawShape);
    const WaveState saw = rig.store->waves[1];

    rig.view->setCurrentWave (0);
    rig.view->runCommand (EventId::Undo);
    EXPECT_TRUE (rig.store->waves[1] == saw);
    EXPECT_NE (rig.store->waves[0].position[1], 2048);
}

TEST (WaveCommands, RandomizeReportsThePointsAndStaysInRange)
{
    WaveViewRig rig;
    rig.view->runCommand (EventId::SineShape);
    rig.view->runCommand (EventId::RandomShape);
    // The count is the points that already exist: 4 after the sine, 0 after a clear.
    EXPECT_EQ (rig.owner.lastText (EventId::StatusText), "Randomized 4 existing points.");
    expectStoreMatchesParameters (rig, 0);

    for (int slot = 0; slot < kNumWavePoints; ++slot)
    {
        // Positions are normalised to at most 1, and levels must stay within 0 to 1.
        EXPECT_LE (rig.product.get (wavePointIndex (0, slot, 0)), 1.0f);
        EXPECT_LE (rig.product.get (wavePointIndex (0, slot, 1)), 1.0f);
        EXPECT_GE (rig.product.get (wavePointIndex (0, slot, 1)), 0.0f);
    }

    rig.view->runCommand (EventId::ClearShape);
    rig.view->runCommand (EventId::RandomShape);
    EXPECT_EQ (rig.owner.lastText (EventId::StatusText), "Randomized 0 existing points.");
}

TEST (WaveCommands, CopyAndPasteAcrossWaves)
{
    WaveViewRig rig;
    rig.view->runCommand (EventId::RecallSnapshot);
    // Pasting before any copy only reports, and writes no parameters.
    EXPECT_EQ (rig.owner.lastText (EventId::StatusText), "There is no copied waveform to paste from buffer.");
    EXPECT_TRUE (rig.owner.writes.empty());

    rig.view->runCommand (EventId::SquareShape);
    rig.owner.writes.clear();
    rig.view->runCommand (EventId::TakeSnapshot);
    EXPECT_EQ (rig.owner.lastText (EventId::StatusText), "Copied waveform to buffer.");
    // Copying touches only the buffer, so it causes no parameter writes.
    EXPECT_TRUE (rig.owner.writes.empty());

    rig.view->setCurrentWave (1);
    rig.view->runCommand (EventId::RecallSnapshot);
    EXPECT_EQ (rig.owner.lastText (EventId::StatusText), "Pasted waveform from buffer.");
    // A paste writes all 40 slots × 3 parameters, so the target wave ends up equal to the source.
    EXPECT_EQ (rig.owner.writes.size(), 120u);
    EXPECT_TRUE (rig.store->waves[1] == rig.store->waves[0]);
    expectStoreMatchesParameters (rig, 1);

    // The buffer belongs to the store: a new view on it still pastes.
    rig.view.reset();
    // The new view is built without scope traces, because only the store's buffer matters here.
    rig.view = std::make_unique<WaveComponent> (rig.owner, *rig.store, 0.0f, 1.0f, juce::Colours::green,
                                                nullptr, nullptr, nullptr, nullptr);
    rig.view->setCurrentWave (2);
    rig.view->runCommand (EventId::RecallSnapshot);
    EXPECT_TRUE (rig.store->waves[2] == rig.store->waves[0]);
}

TEST (WaveCommands, ACommandStartedWhileAnotherRunsIsDropped)
{
    WaveViewRig rig;
    bool nested = false;
    // The hook runs during the first write of the sine command. The ClearShape it starts is still
    // recognised, so it returns true, but it must not run.
    rig.owner.onWrite = [&]
    {
        if (! nested)
        {
            nested = true;
            EXPECT_TRUE (rig.view->runCommand (EventId::ClearShape));   // recognised, but dropped
        }
    };

    rig.view->runCommand (EventId::SineShape);
    // Mode 3 in slot 0 and all 52 writes show that the sine finished untouched by the nested
    // clear.
    EXPECT_EQ (rig.store->waves[0].mode[0], 3);
    EXPECT_EQ (rig.owner.writes.size(), 52u);
    // WaveRendered is not an edit command, so the view reports it as not handled.
    EXPECT_FALSE (rig.view->runCommand (EventId::WaveRendered));
}

TEST (WaveCommands, ARestoredBankForgetsEveryWavesStepsOnce)
{
    juce::MemoryBlock bank;
    {
        WaveViewRig source;
        // The bank is saved by a separate rig before any edit, so restoring it brings back
        // untouched waves.
        source.product.processor->getStateInformation (bank);
    }

    // The notice of the restore, or a command that comes before it, empties the histories.
    for (const bool noticeFirst : { true, false })
    {
        WaveViewRig rig;
        rig.view->runCommand (EventId::SineShape);
        rig.product.processor->setStateInformation (bank.getData(), (int) bank.getSize());
        // The view only sees the restored points after they are handed to it.
        rig.handCurrentPointsToView();

        // In both orders, the notice or the next command must find the restore and drop the sine's
        // undo step.
        if (noticeFirst)
            catchUpWithRestoredBanks (*rig.store);

        rig.view->runCommand (EventId::Undo);
        EXPECT_EQ (rig.owner.lastText (EventId::StatusText), "There is no edit to undo.") << noticeFirst;
    }

    // A notice that comes after the command it was caught up with leaves that command's steps.
    WaveViewRig rig;
    rig.view->runCommand (EventId::SineShape);
    rig.product.processor->setStateInformation (bank.getData(), (int) bank.getSize());
    rig.handCurrentPointsToView();
    const WaveState restored = rig.store->waves[0];

    // The square runs after the restore, so the catch-up there already dropped the older steps.
    // The later notice leaves the square's own step, and undo returns to the restored wave.
    rig.view->runCommand (EventId::SquareShape);
    catchUpWithRestoredBanks (*rig.store);
    rig.view->runCommand (EventId::Undo);
    EXPECT_TRUE (rig.store->waves[0] == restored);
}

} // namespace tl
