// The render tool's MIDI: notes land on the frame their beat gives at the tempo and rate, in the
// block that holds that frame, with a note-off ahead of a note-on on the same frame.
#include "tools/render/NoteSchedule.h"

#include <gtest/gtest.h>

namespace tl::render
{
namespace
{

/** Every event of a render cut into blocks, as (frame, note-on?, note) in the order delivered. */
struct Delivered
{
    juce::int64 frame;
    bool isNoteOn;
    int noteNumber;

    bool operator== (const Delivered& other) const
    {
        return frame == other.frame && isNoteOn == other.isNoteOn && noteNumber == other.noteNumber;
    }
};

std::vector<Delivered> deliver (NoteSchedule& schedule, juce::int64 totalFrames, int blockSize)
{
    std::vector<Delivered> events;
    juce::MidiBuffer midi;

    for (juce::int64 start = 0; start < totalFrames; start += blockSize)
    {
        const int numFrames = (int) std::min ((juce::int64) blockSize, totalFrames - start);
        midi.clear();
        schedule.addEventsForBlock (midi, start, numFrames);

        for (const auto metadata : midi)
        {
            EXPECT_GE (metadata.samplePosition, 0);
            EXPECT_LT (metadata.samplePosition, numFrames);
            const auto message = metadata.getMessage();
            events.push_back ({ start + metadata.samplePosition, message.isNoteOn(), message.getNoteNumber() });
        }
    }

    return events;
}

TEST (NoteScheduleTest, NotesLandOnTheirFrames)
{
    RenderOptions options;
    options.tempo = 120.0;                              // 24000 frames per beat at 48 kHz
    options.notes = { { 64, 1.5 }, { 60, 0.0 }, { 62, 4.0 } };  // the last starts at the end: left out
    options.noteLength = 0.25;

    NoteSchedule schedule (options, 48000.0, 96000);
    EXPECT_EQ (schedule.getNumNotes(), 2);

    const std::vector<Delivered> expected {
        { 0, true, 60 }, { 6000, false, 60 }, { 36000, true, 64 }, { 42000, false, 64 }
    };
    EXPECT_EQ (deliver (schedule, 96000, 500), expected);
}

TEST (NoteScheduleTest, RegularNotesEndBeforeTheNextStarts)
{
    RenderOptions options;
    options.tempo = 130.0;                              // 20353.85 frames per beat at 44.1 kHz
    options.noteEvery = 1.0;
    options.everyNoteNumber = 48;
    options.noteLength = 1.0;

    NoteSchedule schedule (options, 44100.0, 61062);
    EXPECT_EQ (schedule.getNumNotes(), 3) << "beat 3 rounds to frame 61062, just past the end";

    const std::vector<Delivered> expected {
        { 0, true, 48 }, { 20354, false, 48 }, { 20354, true, 48 }, { 40708, false, 48 }, { 40708, true, 48 }
    };
    EXPECT_EQ (deliver (schedule, 61062, 512), expected) << "frames round to nearest; the last note-off falls after the end";
}

} // namespace
} // namespace tl::render
