/*
 * Tests the full product processor: its 1224 parameters in a fixed layout, the first factory
 * program, dry output at Mix 0, wave selection, phase restart on a note, the editor's initial
 * parameter dump, allocation-free processing and event coalescing under dense notes. Parameters
 * are set through the Product helper by index. Global ports must be the same objects as the
 * registered parameters.
 */
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventId.h"
#include "engine/ports/AllPorts.h"
#include "engine/voice/Osc.h"
#include "engine/voice/TonePulsemold.h"
#include "tests/engine/product/ProductTestSupport.h"
#include "tests/support/AllocationGuard.h"
#include "tests/support/EventLog.h"

#include <gtest/gtest.h>

// The tests use index-based parameter calls that produce deprecation warnings, so those warnings
// are silenced until the end of the file.
JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

namespace tl
{

using test::Product;
using test::wavePointIndex;

namespace
{
    // Indices of the global parameters used by these tests; the indices not listed here hold
    // reserved placeholders.
    enum Global
    {
        loopLength = 0, usedWave = 1, visibleWave = 2, speedType = 4, speed = 5,
        midiIn = 8, midiInChannel = 9, midiInOctave = 10, midiInNote = 11, scopeZoom = 14, mix = 16
    };

    struct GlobalCase
    {
        int index;
        const char* name;
        int steps;   // 0 = continuous
    };
}

TEST (ProductProcessorTest, TheGlobalParametersInTheirLayout)
{
    Product product;
    auto& p = *product.processor;
    // 24 globals plus 10 waves x 40 points x 3 fields gives 24 + 1200 = 1224.
    ASSERT_EQ (p.getNumParameters(), 1224);

    const GlobalCase globals[] = {
        { 0, "Loop Length", 18 }, { 1, "Used Wave", 10 }, { 2, "Visible Wave", 10 }, { 3, "X (Reserved)", 0 },
        { 4, "Speed Type", 7 }, { 5, "Speed", 0 }, { 6, "X (Reserved)", 0 }, { 7, "X (Reserved)", 0 },
        { 8, "Midi In", 1 }, { 9, "Midi In Channel", 17 }, { 10, "Midi In Octave", 12 }, { 11, "Midi In Note", 12 },
        { 12, "X (Reserved)", 0 }, { 13, "X (Reserved)", 0 }, { 14, "Oscilloscope Zoom", 0 }, { 15, "X (Reserved)", 0 },
        { 16, "Mix", 0 }, { 17, "X (Reserved)", 0 }, { 23, "X (Reserved)", 0 } };

    for (auto& g : globals)
    {
        EXPECT_EQ (p.getParameterName (g.index), g.name) << g.index;
        EXPECT_EQ (p.getParameterPort (g.index)->steps, g.steps) << g.index;
    }

    // Point fields are interleaved across waves: index 24 + (point x 10 + wave) x 3 + field.
    // Wave1.21 X is 24 + 200 x 3 = 624, and Wave10.40 Type is 24 + 399 x 3 + 2 = 1223.
    EXPECT_EQ (p.getParameterName (24), "Wave1.1 X");
    EXPECT_EQ (p.getParameterName (624), "Wave1.21 X");
    EXPECT_EQ (p.getParameterName (1223), "Wave10.40 Type");

    EXPECT_EQ (p.loopLengthPort, p.getParameterPort (loopLength));
    EXPECT_EQ (p.mixPort, p.getParameterPort (mix));
    EXPECT_EQ (p.scopeZoomPort, p.getParameterPort (scopeZoom));
    EXPECT_EQ (p.midiInNotePort, p.getParameterPort (midiInNote));
}

TEST (ProductProcessorTest, MidiInHasOneStepPerDeviceFoundAtConstruction)
{
    // Three devices give 4 steps. Adding a fourth device afterwards leaves 4, because the list is
    // taken once at construction.
    Product product (test::threeDevices());
    EXPECT_EQ (product.processor->midiInPort->steps, 4);

    product.system->setPresent ({ juce::MidiDeviceInfo ("A", "a"), juce::MidiDeviceInfo ("B", "b"),
                                  juce::MidiDeviceInfo ("C", "c"), juce::MidiDeviceInfo ("D", "d") });
    EXPECT_EQ (product.processor->midiInPort->steps, 4);
}

TEST (ProductProcessorTest, StartsOnTheFirstFactoryProgram)
{
    Product product;
    EXPECT_EQ (product.processor->getCurrentProgram(), 0);
    // The first program sets loop length to step 10 of 18 and channel to step 1 of 17, and leaves
    // the note filter at all notes (-1).
    EXPECT_EQ (product.get (loopLength), 10.0f / 18.0f);
    EXPECT_EQ (product.get (speedType), 0.0f);
    EXPECT_EQ (product.get (midiInChannel), 1.0f / 17.0f);
    EXPECT_EQ (product.get (scopeZoom), 5.0f / 13.0f);
    EXPECT_EQ (product.get (mix), 1.0f);
    EXPECT_EQ (product.processor->getNoteFilter(), -1);
}

// At Mix 0 the output must equal the input bit for bit, not just approximately.
TEST (ProductProcessorTest, MixZeroPassesAudioUnchanged)
{
    Product product;
    product.set (mix, 0.0f);

    juce::Random random (7);
    juce::AudioBuffer<float> buffer (2, 1000);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 1000; ++i)
            buffer.setSample (ch, i, random.nextFloat() * 2.0f - 1.0f);

    juce::AudioBuffer<float> original (buffer);
    for (int block = 0; block < 30; ++block)   // past the smoother's glide from the program's Mix
    {
        buffer.makeCopyOf (original);
        product.processor->processBlock (buffer, product.midi);
    }

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 1000; ++i)
            ASSERT_EQ (buffer.getSample (ch, i), original.getSample (ch, i));
}

namespace
{
    /** Makes wave w one point flat at a level (0..1), so its oscillator value is 2 x level - 1. */
    void makeFlatWave (Product& product, int w, float level)
    {
        // Field 2 is cleared on all 40 points, then point 0 gets X 0, the given level and 0.25 in
        // field 2.
        for (int p = 0; p < 40; ++p)
            product.set (wavePointIndex (w, p, 2), 0.0f);

        product.set (wavePointIndex (w, 0, 0), 0.0f);
        product.set (wavePointIndex (w, 0, 1), level);
        product.set (wavePointIndex (w, 0, 2), 0.25f);
    }

    float lastGain (Product& product)
    {
        // The last sample of the block is read, after the output has settled within the block.
        const auto out = product.process (512);
        return out.getSample (0, 511);
    }
}

TEST (ProductProcessorTest, UsedWaveChoosesTheWaveTheVoicePlays)
{
    Product product;
    makeFlatWave (product, 0, 1.0f);   // gain 1 at Mix 1
    makeFlatWave (product, 3, 0.0f);   // gain 0 at Mix 1
    // Two blocks give both edited waves time to render before anything is compared.
    product.process (512);
    product.process (512);             // both waves rendered

    EXPECT_EQ (lastGain (product), 1.0f);

    // Used Wave has 10 steps, so 0.35 x 10 = 3.5 gives step 3, and 0.36 gives 3.6, which is the
    // same step.
    product.set (usedWave, 0.35f);     // step 3: the fourth wave
    EXPECT_EQ (lastGain (product), 0.0f);

    product.set (usedWave, 0.36f);     // the same step: nothing changes
    EXPECT_EQ (lastGain (product), 0.0f);

    product.set (visibleWave, 0.0f);   // what the editor shows has no effect on the sound
    EXPECT_EQ (lastGain (product), 0.0f);
}

TEST (ProductProcessorTest, ANoteRestartsTheRetriggeredWave)
{
    Product product;
    // Speed Type has 7 steps, and 1/7 selects step 1.
    product.set (speedType, 1.0f / 7.0f);   // Beat Retrig.
    product.process (512);
    product.process (512);

    product.midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 100);
    product.process (512);

    // The note at sample 100 resets the phase, which then advances for the remaining 512 - 100 =
    // 412 samples of the block.
    const double increment = 120.0 / (128 * 1.875) / 44100.0;   // one bar at 120 bpm
    EXPECT_NEAR (product.processor->getVoice().getOsc().getPhase(), 412 * increment, 1e-12);
}

TEST (ProductProcessorTest, ANewEditorHearsEveryParameterInIndexOrder)
{
    Product product;
    product.set (3, 0.75f);   // a placeholder keeps what is stored in it
    // Opening the channel queues every parameter in index order, each with whether it is stepped,
    // its value and, for stepped ones, its step.
    product.processor->openEditorChannel();

    QueuedParameter q;
    int expectedIndex = 0;
    while (product.processor->getEditorChannel().popParameter (q))
    {
        ASSERT_EQ (q.index, expectedIndex++);
        EXPECT_EQ (q.stepped, product.processor->getParameterPort (q.index)->steps > 0);
        if (q.index == 3)
        {
            EXPECT_EQ (q.value, 0.75f);
        }

        if (q.index == loopLength)
        {
            // The first program's loop length of 10/18 arrives as step 10.
            EXPECT_EQ (q.step, 10);
        }
    }
    EXPECT_EQ (expectedIndex, 1224);
}

TEST (ProductProcessorTest, ProcessingAllocatesNothingThroughProgramsNotesAndAutomation)
{
    Product product;
    // The playhead is playing, and the 20 notes come 61 samples apart across the 1300-sample
    // block.
    product.head.playing = true;
    juce::AudioBuffer<float> buffer (2, 1300);
    juce::MidiBuffer midi;
    for (int i = 0; i < 20; ++i)
        midi.addEvent (juce::MidiMessage::noteOn (1, 30 + i, (juce::uint8) 90), i * 61);

    for (int round = 0; round < 16; ++round)
    {
        product.processor->setCurrentProgram (round);     // the host's thread, between blocks
        // The block after a program change renders that program's waves outside the counted scope,
        // which is permitted to allocate.
        product.processor->processBlock (buffer, midi);   // renders the waves the program changed

        // Inside the scope, automation of speed type, mix, used wave and one point of each wave,
        // across 7 blocks, must allocate nothing.
        test::ScopedAllocationCount allocations;
        for (int type = 0; type < 7; ++type)
        {
            product.set (speedType, (float) type / 7.0f);
            product.set (mix, (float) type / 7.0f);
            product.set (usedWave, (float) type / 10.0f);
            product.set (wavePointIndex (type, 3, 1), 0.1f * (float) type);
            product.processor->processBlock (buffer, midi);
        }
        EXPECT_EQ (allocations.getCount(), 0) << "program " << round;
    }
}

TEST (ProductProcessorTest, DenseNotesBetweenTwoEditorTicksLeaveRoomForTheEditorsCommands)
{
    // A note every two samples: thousands of sub-blocks, each announcing new scope data, and a
    // wave point changed every block, between two ticks of an open editor.
    Product product;
    // The editor's dispatcher is built over the processor's, and the view listens on it for scope,
    // render and undo events.
    EventDispatcher editor (*product.processor->getDispatcher());
    test::EventLog view (&editor);
    view.listen (EventType::Action, EventId::ScopeUpdated).listen (EventType::Action, EventId::WaveRendered)
        .listen (EventType::Action, EventId::Undo);

    for (int tick = 1; tick <= 2; ++tick)
    {
        for (int block = 0; block < 8; ++block)
        {
            // A note every two samples gives 256 notes per 512-sample block.
            for (int at = 0; at < 512; at += 2)
                product.midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), at);

            product.set (wavePointIndex (0, 1, 1), 0.1f * (float) (block + tick));
            product.process (512);
        }

        EventPoster (&editor).postAction (EventId::Undo);
        editor.deliverQueued();

        // Per tick, exactly one undo, one scope update and one wave render arrive, however many
        // were raised. The counts are cumulative, so they equal the tick number.
        EXPECT_EQ (view.count (EventId::Undo), tick);
        EXPECT_EQ (view.count (EventId::ScopeUpdated), tick);
        EXPECT_EQ (view.count (EventId::WaveRendered), tick);
    }
}

} // namespace tl

JUCE_END_IGNORE_WARNINGS_GCC_LIKE
