/*
 * Drives a test processor through processBlock and checks the hooks it records in its log: their
 * order and arguments, the splitting of long blocks into chunks of at most 512 samples, and how
 * the transport position moves from chunk to chunk and block to block. It also covers the prepare
 * and release announcements, the processor's fixed capabilities, and that a warmed-up processBlock
 * allocates nothing. The Blocks fixture sets the play head and prepares at 48 kHz with a
 * 512-sample maximum, then clears the log, so each test sees only the calls its own blocks cause.
 * The standalone tests build their own processor when they need a different setup.
 */
#include "engine/events/EventId.h"
#include "engine/node/AudioMath.h"
#include "tests/support/AllocationGuard.h"
#include "tests/support/EventLog.h"
#include "tests/support/TestPlayHead.h"
#include "tests/support/TestProcessor.h"

#include <gtest/gtest.h>

namespace tl
{

using test::Call;

namespace
{
    struct Blocks : ::testing::Test
    {
        Blocks()
        {
            processor.setPlayHead (&head);
            processor.prepareToPlay (48000.0, 512);
            // Preparing may log calls of its own, so the log is cleared afterwards and expected
            // sequences start at the first processBlock.
            processor.log.clear();
        }

        // Renders a silent buffer of the given size. The channel count defaults to the stereo pair
        // the processor handles. The shared midi buffer is passed as it is, so events added before
        // a call are seen by that call.
        void process (int numSamples, int numChannels = 2)
        {
            juce::AudioBuffer<float> buffer (numChannels, numSamples);
            buffer.clear();
            processor.processBlock (buffer, midi);
        }

        // Filters the log down to one kind of call and keeps their order, so the chunk tests
        // ignore the per-block hooks around the chunks.
        std::vector<Call> callsOf (Call::Kind kind) const
        {
            std::vector<Call> calls;
            for (auto& c : processor.log)
                if (c.kind == kind)
                    calls.push_back (c);
            return calls;
        }

        test::TestProcessor processor;
        test::TestPlayHead head;
        juce::MidiBuffer midi;
    };
}

// One parameterised case: a block size and the (start, length) chunks that block must produce.
struct ChunkCase
{
    int blockSize;
    std::vector<std::pair<int, int>> chunks;
};

class ChunkSplitting : public Blocks, public ::testing::WithParamInterface<ChunkCase> {};

TEST_P (ChunkSplitting, BlocksAreRenderedInChunksOfAtMost512)
{
    process (GetParam().blockSize);

    std::vector<Call> expected;
    for (auto [start, length] : GetParam().chunks)
        expected.push_back ({ Call::Chunk, start, length });

    EXPECT_EQ (callsOf (Call::Chunk), expected);
}

// 1300 splits as 512 + 512 + 276. Exactly 512 or 1024 samples give whole chunks, 511 stays one
// chunk, and 0 produces none.
INSTANTIATE_TEST_SUITE_P (Sizes, ChunkSplitting, ::testing::Values (
    ChunkCase { 1300, { { 0, 512 }, { 512, 512 }, { 1024, 276 } } },
    ChunkCase { 512, { { 0, 512 } } },
    ChunkCase { 511, { { 0, 511 } } },
    ChunkCase { 1024, { { 0, 512 }, { 512, 512 } } },
    ChunkCase { 0, {} }));

TEST_F (Blocks, EachChunkSeesTheTransportMovedOnByTheChunksBeforeIt)
{
    head.bpm = 120.0;
    process (1300);

    const auto chunks = callsOf (Call::Chunk);
    ASSERT_EQ (chunks.size(), 3u);
    // ppq advances by samples × bpm / (60 × sample rate). The second chunk starts 512 samples in,
    // at 512 × 120 / 2 880 000 ≈ 0.0213 ppq, and after the block the shared math holds the
    // position of sample 1300.
    EXPECT_DOUBLE_EQ (chunks[1].ppq, 512 * 120.0 / (60.0 * 48000.0));
    EXPECT_DOUBLE_EQ (chunks[2].ppq, 1024 * 120.0 / (60.0 * 48000.0));
    EXPECT_DOUBLE_EQ (processor.getMath()->ppqPosition, 1300 * 120.0 / (60.0 * 48000.0));
}

TEST_F (Blocks, WhileStoppedTheTransportRunsOnAndWhilePlayingItFollowsTheHost)
{
    // While stopped, the host's ppq of 50 is ignored and the position runs on from its own value.
    // Two 480-sample blocks at 48 kHz add 960 samples, which is 0.02 s, and 0.04 ppq over that
    // time means 120 bpm.
    head.playing = false;
    head.ppq = 50.0;
    process (480);
    process (480);
    EXPECT_NEAR (processor.getMath()->ppqPosition, 0.04, 1e-12);
    EXPECT_NEAR (processor.getMath()->timeInSeconds, 0.02, 1e-12);

    // Once playing, the block starts from the host's position and ends one block later: 8.0 + 0.02
    // ppq and 4.0 + 0.01 s.
    head.playing = true;
    head.ppq = 8.0;
    head.seconds = 4.0;
    process (480);
    EXPECT_NEAR (processor.getMath()->ppqPosition, 8.02, 1e-12);
    EXPECT_NEAR (processor.getMath()->timeInSeconds, 4.01, 1e-12);
}

TEST_F (Blocks, HooksMeetInTheirOrder)
{
    process (100);

    // The MIDI hook runs before the block begins. Inside the single chunk, the pre-render and
    // post-render hooks bracket the render, and the block hooks carry the sample count in their
    // first field.
    const std::vector<Call> expected {
        { Call::MidiInput, 0, 0 }, { Call::BeginBlock, 100, 0 }, { Call::Chunk, 0, 100 },
        { Call::PreRender, 0, 100 }, { Call::PostRender, 0, 100 }, { Call::EndBlock, 100, 0 } };
    EXPECT_EQ (processor.log, expected);
}

TEST_F (Blocks, AnEmptyBlockStillRunsTheBlockHooks)
{
    process (0);

    // With zero samples no chunk is logged, but the MIDI input hook and both block hooks still
    // run.
    const std::vector<Call> expected { { Call::MidiInput, 0, 0 }, { Call::BeginBlock, 0, 0 }, { Call::EndBlock, 0, 0 } };
    EXPECT_EQ (processor.log, expected);
}

TEST_F (Blocks, ABufferWithoutAStereoPairPassesUnchanged)
{
    juce::AudioBuffer<float> mono (1, 64);
    for (int i = 0; i < 64; ++i)
        mono.setSample (0, i, (float) i);

    // A one-channel buffer skips processing entirely: no hook is logged and every sample keeps its
    // ramp value.
    processor.processBlock (mono, midi);

    EXPECT_TRUE (processor.log.empty());
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ (mono.getSample (0, i), (float) i);
}

TEST (BlockProcessingTest, ProcessorWithoutSubProcessorsStillProcesses)
{
    // Built with false, the processor has no sub-processors. A 600-sample block still logs two
    // chunks and the note-on at sample 10, but neither the pre-render hook nor the stepped hook
    // for the parameter change appears.
    test::TestProcessor processor (false);
    juce::AudioBuffer<float> buffer (2, 600);
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 10);
    processor.setParameter (0, 0.5f);
    processor.processBlock (buffer, midi);

    int chunks = 0, notes = 0;
    for (auto& c : processor.log)
    {
        chunks += c.kind == Call::Chunk ? 1 : 0;
        notes += c.kind == Call::NoteOn ? 1 : 0;
        EXPECT_NE (c.kind, Call::PreRender);
        EXPECT_NE (c.kind, Call::Stepped);
    }
    EXPECT_EQ (chunks, 2);
    EXPECT_EQ (notes, 1);
}

TEST (BlockProcessingTest, PreparingAndReleasingAreAnnounced)
{
    test::TestProcessor processor;
    test::EventLog events (processor.getDispatcher());
    // listen returns the log itself, so both subscriptions chain on one line.
    events.listen (EventType::Action, EventId::ProcessingPrepared).listen (EventType::Action, EventId::ProcessingReleased);

    processor.prepareToPlay (96000.0, 256);
    processor.releaseResources();
    processor.prepareToPlay (44100.0, 256);

    // Each prepareToPlay announces once, giving two prepares and one release. The math keeps the
    // latest sample rate, and the expected angular step is the same constant divided by that rate,
    // 44100.
    EXPECT_EQ (events.count (EventId::ProcessingPrepared), 2);
    EXPECT_EQ (events.count (EventId::ProcessingReleased), 1);
    EXPECT_EQ (processor.getMath()->sampleRate.load(), 44100.0);
    EXPECT_EQ (processor.getMath()->angularStep25Hz.load(), 157.07963267948966 / 44100.0);
}

TEST (BlockProcessingTest, CapabilitiesAndNames)
{
    test::TestProcessor processor;
    // The channel-name and stereo-pair queries are deprecated in JUCE, so their warnings are
    // silenced only around them.
    JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")
    EXPECT_EQ (processor.getInputChannelName (0), "1");
    EXPECT_EQ (processor.getOutputChannelName (1), "2");
    EXPECT_TRUE (processor.isInputChannelStereoPair (0));
    JUCE_END_IGNORE_WARNINGS_GCC_LIKE
    EXPECT_EQ (processor.getName(), "Pulsemold3");
    EXPECT_TRUE (processor.acceptsMidi());
    EXPECT_FALSE (processor.producesMidi());
    EXPECT_EQ (processor.getTailLengthSeconds(), 0.0);
    EXPECT_EQ (processor.getTotalNumInputChannels(), 2);
    EXPECT_EQ (processor.getTotalNumOutputChannels(), 2);

    juce::AudioProcessor::BusesLayout mono;
    mono.inputBuses.add (juce::AudioChannelSet::mono());
    mono.outputBuses.add (juce::AudioChannelSet::mono());
    // A mono input and output layout is rejected.
    EXPECT_FALSE (processor.checkBusesLayoutSupported (mono));
}

TEST (BlockProcessingTest, TheAllocationGuardSeesAllocations)
{
    {
        test::ScopedAllocationCount allocations;
        auto boxed = std::make_unique<int> (1);
        EXPECT_EQ (allocations.getCount(), 1);
    }

    // make_unique goes through operator new and is counted unconditionally above. The MidiBuffer
    // check runs only when the guard counts malloc as well.
    if (test::ScopedAllocationCount::countsMalloc)
    {
        test::ScopedAllocationCount allocations;
        juce::MidiBuffer midi;   // JUCE's containers allocate through malloc
        midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 1), 0);
        EXPECT_GE (allocations.getCount(), 1);
    }
}

TEST (BlockProcessingTest, ProcessBlockAllocatesNothing)
{
    test::TestProcessor processor;
    test::TestPlayHead head;
    head.playing = true;
    processor.setPlayHead (&head);
    processor.prepareToPlay (44100.0, 512);
    // With the editor channel open, parameter changes also push to its queue, so that path is
    // measured inside the guard too.
    processor.getEditorChannel().open();

    juce::AudioBuffer<float> buffer (2, 1300);
    juce::MidiBuffer midi;
    // Forty note-ons 31 samples apart, from sample 0 to 1209, plus an all-notes-off at 700 force
    // many sub-block splits across the three chunks of 1300 samples.
    for (int i = 0; i < 40; ++i)
        midi.addEvent (juce::MidiMessage::noteOn (1, 40 + i, (juce::uint8) 90), i * 31);
    midi.addEvent (juce::MidiMessage::allNotesOff (3), 700);

    processor.processBlock (buffer, midi);   // first touch of everything outside the guard

    for (int round = 0; round < 3; ++round)
    {
        // Each round counts the allocations of one block plus two parameter writes whose values
        // change with the round. Round 0 writes zero to both.
        test::ScopedAllocationCount allocations;
        processor.processBlock (buffer, midi);
        processor.setParameter (2, 0.1f * (float) round);   // automation on the audio thread
        processor.setParameter (0, 0.3f * (float) round);
        EXPECT_EQ (allocations.getCount(), 0) << "round " << round;
    }
}

} // namespace tl
