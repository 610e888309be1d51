/*
 * Checks how MIDI inside a block splits rendering into sub-blocks. Each distinct event position
 * ends a sub-block, events at one position apply together between two sub-blocks, and the
 * 512-sample chunking still applies on top. The Notes fixture renders one block from its shared
 * MIDI buffer, clears that buffer, and returns only pre-render, note-on and note-off calls, so
 * each expectation reads as an interleaved timeline of sub-blocks and notes. Further cases cover
 * the transport at each sub-block, the note filter, velocity-zero notes and all-notes-off,
 * out-of-block and out-of-range MIDI, and ignored messages.
 */
#include "engine/node/AudioMath.h"
#include "tests/support/TestPlayHead.h"
#include "tests/support/TestProcessor.h"

#include <gtest/gtest.h>

namespace tl
{

using test::Call;

namespace
{
    struct Notes : ::testing::Test
    {
        /** Sub-blocks (pre-render calls) and notes, in the order they happened. */
        std::vector<Call> process (int numSamples)
        {
            // Clearing the log first leaves only this block's calls, and clearing midi afterwards
            // makes each added event apply to one block only.
            processor.log.clear();
            juce::AudioBuffer<float> buffer (2, numSamples);
            buffer.clear();
            processor.processBlock (buffer, midi);
            midi.clear();

            std::vector<Call> calls;
            for (auto& c : processor.log)
                if (c.kind == Call::PreRender || c.kind == Call::NoteOn || c.kind == Call::NoteOff)
                    calls.push_back (c);
            return calls;
        }

        void add (const juce::MidiMessage& m, int position)    { midi.addEvent (m, position); }
        void addRaw (std::initializer_list<juce::uint8> bytes, int position)
        {
            // Copying into a vector lets addRaw pass arbitrary bytes, including too-short or
            // out-of-range messages that the MidiMessage factories would not produce.
            const std::vector<juce::uint8> data (bytes);
            midi.addEvent (data.data(), (int) data.size(), position);
        }

        test::TestProcessor processor;
        juce::MidiBuffer midi;
    };

    // Shorthands for expected calls: sub-blocks carry start and length, note-ons carry note and
    // velocity, and note-offs carry nothing.
    Call sub (int start, int length) { return { Call::PreRender, start, length }; }
    Call on (int note, int velocity) { return { Call::NoteOn, note, velocity }; }
    Call off()                        { return { Call::NoteOff, 0, 0 }; }
    juce::MidiMessage noteOn (int note, int channel = 1) { return juce::MidiMessage::noteOn (channel, note, (juce::uint8) 100); }
}

TEST_F (Notes, EventsAtOneSampleApplyBackToBackBetweenTwoSubBlocks)
{
    add (noteOn (60), 100);
    add (juce::MidiMessage::noteOff (1, 60), 100);
    EXPECT_EQ (process (512), (std::vector<Call> { sub (0, 100), on (60, 100), off(), sub (100, 412) }));
}

TEST_F (Notes, EachDistinctPositionEndsASubBlock)
{
    add (noteOn (60), 50);
    add (noteOn (61), 100);
    add (noteOn (62), 100);
    EXPECT_EQ (process (512), (std::vector<Call> { sub (0, 50), on (60, 100), sub (50, 50),
                                                   on (61, 100), on (62, 100), sub (100, 412) }));
}

TEST_F (Notes, ANoteAtTheFirstSampleRendersAnEmptySubBlockFirst)
{
    add (noteOn (60), 0);
    // A note at sample 0 still ends a sub-block, so a zero-length sub-block precedes it.
    EXPECT_EQ (process (512), (std::vector<Call> { sub (0, 0), on (60, 100), sub (0, 512) }));
}

TEST_F (Notes, ANoteInALaterChunkWaitsForIt)
{
    add (noteOn (60), 600);
    // The chunk boundary at 512 splits first, then the note at 600 ends the second sub-block after
    // 88 samples.
    EXPECT_EQ (process (1024), (std::vector<Call> { sub (0, 512), sub (512, 88), on (60, 100), sub (600, 424) }));
}

TEST_F (Notes, EachSubBlockStartsWithTheTransportAtItsFirstSample)
{
    test::TestPlayHead head;
    head.playing = true;
    head.ppq = 2.0;
    processor.setPlayHead (&head);
    add (noteOn (60), 700);
    const auto calls = process (1024);

    // Assumes 120 bpm at 44100 Hz, starting from the host's ppq of 2.0.
    const auto ppqAt = [] (int sample) { return 2.0 + sample * 120.0 / (60.0 * 44100.0); };
    ASSERT_EQ (calls.size(), 4u);
    EXPECT_DOUBLE_EQ (calls[1].ppq, ppqAt (512));   // the sub-block [512, 700)
    EXPECT_DOUBLE_EQ (calls[2].ppq, ppqAt (512));   // the note applies before the transport moves on
    EXPECT_DOUBLE_EQ (calls[3].ppq, ppqAt (700));   // the sub-block after it starts at the note
    EXPECT_DOUBLE_EQ (processor.getMath()->ppqPosition, ppqAt (1024));
}

TEST_F (Notes, VelocityZeroIsANoteOffAndAllNotesOffPassesEveryFilter)
{
    processor.setNoteFilter (60);
    add (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 0), 10);
    add (juce::MidiMessage::allNotesOff (9), 20);
    // Velocity 0 logs as a note-off. The all-notes-off on channel 9 also yields a note-off despite
    // the filter for note 60.
    EXPECT_EQ (process (64), (std::vector<Call> { sub (0, 10), off(), sub (10, 10), off(), sub (20, 44) }));
}

TEST_F (Notes, TheNoteFilterLetsOnlyItsNoteThrough)
{
    processor.setNoteFilter (60);
    add (noteOn (61), 5);
    add (noteOn (60, 16), 9);
    // Note 61 is dropped and causes no split. Note 60 passes on channel 16, so the filter checks
    // the note, not the channel.
    EXPECT_EQ (process (64), (std::vector<Call> { sub (0, 9), on (60, 100), sub (9, 55) }));
}

TEST_F (Notes, OutsideMidiIsKeptInsideTheBlockAndToSevenBits)
{
    addRaw ({ 0x90, 0xbc, 0xc0 }, -5);      // data bytes with their top bit set, before the block
    addRaw ({ 0x90, 61 }, 3);               // too short to be a note
    addRaw ({ 0x90, 62, 90 }, 5000);        // after the block
    // The message at -5 moves to sample 0, and its data bytes lose their top bit, giving note 60
    // at velocity 64. The short message at 3 is dropped without a split, and the one at 5000 lands
    // on the last sample, 63.
    EXPECT_EQ (process (64), (std::vector<Call> { sub (0, 0), on (60, 64), sub (0, 63), on (62, 90), sub (63, 1) }));
}

TEST_F (Notes, OtherMessagesAreIgnored)
{
    add (juce::MidiMessage::controllerEvent (1, 7, 100), 3);
    add (juce::MidiMessage::pitchWheel (1, 9000), 4);
    add (juce::MidiMessage::programChange (1, 3), 5);
    // Controller, pitch-wheel and program-change messages neither split the block nor log a note.
    EXPECT_EQ (process (64), (std::vector<Call> { sub (0, 64) }));
}

} // namespace tl
