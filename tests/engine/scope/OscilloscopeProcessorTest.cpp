/*
 * Checks the oscilloscope sub-processor inside a ScopeTestProcessor whose voice halves the audio:
 * its zoom parameter, the alignment of its four traces, one ScopeUpdated notice per sub-block,
 * freezing, clearing on notes by speed type, the end of a one-shot pass, and traces at extreme
 * rates. Tests either run blocks through runBlock, where a note-on splits the block into
 * sub-blocks, or call the sub-block hooks directly. They then compare copies of the traces column
 * by column. Every test starts in FixedRetrig at speed 0.5.
 */
#include "tests/engine/scope/ScopeTestProcessor.h"
#include "tests/support/AllocationGuard.h"

#include <gtest/gtest.h>

using namespace tl;
using namespace tl::test;

namespace
{

// Checks every one of maxColumns entries, not only the first columnsPerCycle, so stray writes past
// the cycle count as content.
bool isEmpty (const OscilloscopeData::Trace& trace)
{
    for (int i = 0; i < OscilloscopeData::maxColumns; ++i)
        if (trace.minimum[i] != 0.0f || trace.maximum[i] != 0.0f)
            return false;

    return true;
}

// Exact comparison of the column count and of all maxColumns entries of both arrays.
bool sameColumns (const OscilloscopeData::Trace& a, const OscilloscopeData::Trace& b)
{
    return a.columnsPerCycle == b.columnsPerCycle
        && std::equal (a.minimum, a.minimum + OscilloscopeData::maxColumns, b.minimum)
        && std::equal (a.maximum, a.maximum + OscilloscopeData::maxColumns, b.maximum);
}

class Scope : public ::testing::Test
{
protected:
    Scope()
    {
        processor.setSpeedType (SpeedType::FixedRetrig);
        processor.setSpeed (0.5f);      // 10.24 Hz: a cycle of about 4300 samples
    }

    // The tests check the scope's state right after posting, so they rely on the event having been
    // handled by the time this returns.
    void post (int id)     { processor.getDispatcher()->post (ActionEvent (id), true); }

    ScopeTestProcessor processor;
    OscilloscopeProcessor& scope = *processor.scope;
};

} // namespace

TEST_F (Scope, RegistersTheZoomPortAsTheContinuousOscilloscopeZoom)
{
    ASSERT_EQ (processor.getNumParameters(), 1);
    EXPECT_EQ (processor.getParameterName (0), "Oscilloscope Zoom");
    EXPECT_EQ (processor.getParameterPort (0), &processor.getPorts()->scopeZoom);
    EXPECT_EQ (scope.getZoomPort(), &processor.getPorts()->scopeZoom);
    EXPECT_EQ (processor.getParameterPort (0)->steps, 0);
    EXPECT_EQ (processor.getParameterPort (0)->kind, PortKind::Plain);

    // Zoom 1 gives 2^13 ÷ 32 = 256 and zoom 0 gives 1/32, read through two different traces, so
    // both follow the one port.
    processor.setParameter (0, 1.0f);
    EXPECT_FLOAT_EQ (scope.getOutputRightData()->getZoomFactor(), 256.0f);
    processor.setParameter (0, 0.0f);
    EXPECT_FLOAT_EQ (scope.getInputLeftData()->getZoomFactor(), 1.0f / 32.0f);
}

TEST_F (Scope, InputAndOutputColumnsLineUp)
{
    processor.runBlock (0.8f, 512);
    processor.runBlock (0.8f, 512);

    const auto inLeft = processor.read (0);
    const auto inRight = processor.read (1);
    const auto outLeft = processor.read (2);
    const auto outRight = processor.read (3);
    ASSERT_FALSE (isEmpty (inLeft));

    // The voice halves the audio: column for column the output band is half the input band.
    for (int i = 0; i < OscilloscopeData::maxColumns; ++i)
    {
        // Halving by 0.5 is exact in float, so equality holds only if each output column gathered
        // the samples of the matching input column.
        ASSERT_EQ (outLeft.minimum[i], 0.5f * inLeft.minimum[i]) << i;
        ASSERT_EQ (outLeft.maximum[i], 0.5f * inLeft.maximum[i]) << i;
        // The right channel is the left negated, so its minimum is minus the left maximum.
        ASSERT_EQ (inRight.minimum[i], -inLeft.maximum[i]) << i;
        ASSERT_EQ (outRight.maximum[i], 0.5f * inRight.maximum[i]) << i;
    }
}

TEST_F (Scope, ScopeUpdatedIsPostedAfterEverySubBlock)
{
    processor.runBlock (0.5f, 256);
    EXPECT_EQ (processor.updates.count.load(), 1);

    // A note at 100 splits the block into samples 0–100 and 100–256, adding two updates.
    processor.runBlock (0.5f, 256, 100);        // split at the note: two sub-blocks
    EXPECT_EQ (processor.updates.count.load(), 3);

    // A note at 0 still gives a sub-block of zero samples before it, so two more updates.
    processor.runBlock (0.5f, 256, 0);          // an empty sub-block before the note counts too
    EXPECT_EQ (processor.updates.count.load(), 5);
}

TEST_F (Scope, FreezingKeepsTheTracesButStillPostsUpdates)
{
    processor.runBlock (0.8f, 512);
    const auto before = processor.read (0);

    post (EventId::ToggleScopeFreeze);
    ASSERT_TRUE (scope.isFrozen());
    processor.runBlock (-0.3f, 512);
    processor.runBlock (0.1f, 512);

    EXPECT_TRUE (sameColumns (processor.read (0), before));
    // One update from the block before freezing plus one for each frozen block.
    EXPECT_EQ (processor.updates.count.load(), 3);

    post (EventId::ToggleScopeFreeze);
    ASSERT_FALSE (scope.isFrozen());
    processor.runBlock (-0.3f, 512);
    EXPECT_FALSE (sameColumns (processor.read (0), before));
}

TEST_F (Scope, CycleWaveWidthUnfreezesAndNeverFreezes)
{
    // Cycling the wave width leaves an unfrozen scope unfrozen and unfreezes a frozen one.
    post (EventId::CycleWaveWidth);
    EXPECT_FALSE (scope.isFrozen());

    post (EventId::ToggleScopeFreeze);
    post (EventId::CycleWaveWidth);
    EXPECT_FALSE (scope.isFrozen());
}

TEST_F (Scope, NotesClearTheTracesOnlyInTheTypesThatRestartTheWave)
{
    const std::pair<int, bool> cases[] = {
        { SpeedType::BeatSynced, false }, { SpeedType::BeatRetrig, true }, { SpeedType::BeatOneShot, true },
        { SpeedType::FixedSynced, false }, { SpeedType::FixedRetrig, true }, { SpeedType::FixedOneShot, true },
        { SpeedType::Note, true }
    };

    for (const auto& [type, clears] : cases)
    {
        for (const bool frozen : { false, true })
        {
            // Each pass first fills the traces in FixedRetrig, then switches to the type under
            // test.
            processor.setSpeedType (SpeedType::FixedRetrig);
            processor.runBlock (0.8f, 512);
            processor.setSpeedType (type);

            // Frozen passes expect the same result as unfrozen ones, so freezing does not stop a
            // note from clearing.
            if (frozen)
                post (EventId::ToggleScopeFreeze);

            // Called directly rather than through a block, so no collection refills the traces
            // before they are read.
            scope.noteTriggered ({ 0, 60, 100, NoteEventType::NoteOn });

            for (int which = 0; which < 4; ++which)
                EXPECT_EQ (isEmpty (processor.read (which)), clears) << "type " << type << " frozen " << frozen;

            if (frozen)
                post (EventId::ToggleScopeFreeze);
        }
    }
}

TEST_F (Scope, AFinishedOneShotPassStopsCollectionUntilTheNextNote)
{
    processor.setSpeedType (SpeedType::FixedOneShot);
    processor.setSpeed (1.0f);                      // 5242.88 Hz: a pass ends within nine samples
    processor.runBlock (0.8f, 256);                 // the first sub-block after a change still loops
    processor.runBlock (0.8f, 256);
    ASSERT_TRUE (processor.getOsc().isOneShotFinished());

    const auto held = processor.read (0);
    // Blocks after the finished pass leave the trace untouched, yet each still posts an update:
    // four blocks, four updates.
    processor.runBlock (-0.6f, 256);
    processor.runBlock (0.2f, 256);
    EXPECT_TRUE (sameColumns (processor.read (0), held));
    EXPECT_EQ (processor.updates.count.load(), 4);

    // The same block both clears at the note and collects after it, so the trace is non-empty and
    // differs from the held one.
    processor.runBlock (-0.6f, 256, 0);            // the note clears and starts a new pass
    const auto afterNote = processor.read (0);
    EXPECT_FALSE (isEmpty (afterNote));
    EXPECT_FALSE (sameColumns (afterNote, held));
}

TEST_F (Scope, ExtremeRatesKeepEveryTraceInsideItsColumns)
{
    struct Case { int type; double sampleRate; double bpm; int note; };
    const Case cases[] = {
        { SpeedType::BeatSynced, 44100.0, 1.0e12, 60 },     // a huge host tempo, the shortest loop
        { SpeedType::BeatRetrig, 8000.0, 1.0e300, 60 },
        { SpeedType::Note, 8000.0, 120.0, 127 },            // a high note at a low sample rate
        { SpeedType::FixedRetrig, 8000.0, 120.0, 60 }
    };

    // Only the input left trace asks for 657 columns; the request is applied during the runs
    // below, as the check after them shows.
    scope.getInputLeftData()->setColumnsPerCycle (657);
    processor.getPorts()->loopLength.setStep (0);

    for (const auto& c : cases)
    {
        processor.getMath()->setSampleRate (c.sampleRate);
        processor.setSpeedType (c.type);
        processor.setSpeed (1.0f);
        processor.getOsc().noteOn (c.note, 100, 0.0);
        processor.getMath()->bpm = c.bpm;

        // Straight through the hooks: a block would read the tempo from the (absent) play head.
        juce::AudioBuffer<float> audio (2, 512);
        juce::MidiBuffer midi;
        audio.clear();
        // Silence except a single 1 on the left, so every band must lie within [0, 1]; a NaN band
        // fails the check as well.
        audio.setSample (0, 0, 1.0f);

        for (int run = 0; run < 4; ++run)
        {
            scope.preRenderSubBlock (audio, 0, 512);
            scope.postRenderSubBlock (audio, midi, 0, 512);
        }

        const auto trace = processor.read (0);
        ASSERT_EQ (trace.columnsPerCycle, 657);

        for (int i = 0; i < OscilloscopeData::maxColumns; ++i)
            ASSERT_TRUE (trace.minimum[i] >= 0.0f && trace.maximum[i] <= 1.0f) << "type " << c.type << " column " << i;
    }
}

TEST_F (Scope, SubBlockHooksNeverAllocate)
{
    juce::AudioBuffer<float> audio (2, 512);
    juce::MidiBuffer midi;
    audio.clear();

    ScopedAllocationCount allocations;
    scope.preRenderSubBlock (audio, 0, 512);
    scope.postRenderSubBlock (audio, midi, 0, 512);
    scope.noteTriggered ({ 0, 60, 100, NoteEventType::NoteOn });

    EXPECT_EQ (allocations.getCount(), 0);
}
