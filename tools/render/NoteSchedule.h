// The MIDI of a render: the requested notes and the regular ones, turned into note-ons and
// note-offs at frame positions and handed to the plug-in block by block.
#pragma once

#include "tools/render/RenderOptions.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <vector>

namespace tl::render
{

class NoteSchedule
{
public:
    /** Every note of the options that starts within the render's totalFrames. */
    NoteSchedule (const RenderOptions& options, double sampleRate, juce::int64 totalFrames);

    /** The notes that start within the render. */
    int getNumNotes() const noexcept   { return numNotes; }

    /** Adds the events of the block starting at blockStart, at positions relative to it. Blocks
        must come in order, each starting where the previous one ended. */
    void addEventsForBlock (juce::MidiBuffer& midi, juce::int64 blockStart, int numFrames);

private:
    struct Event
    {
        juce::int64 frame;
        bool isNoteOn;
        int noteNumber;
    };

    void addNote (int noteNumber, double beat);

    const double framesPerBeat;
    const double noteLength;            // beats
    const juce::int64 totalFrames;
    std::vector<Event> events;          // in time order, note-offs before note-ons at the same frame
    std::size_t nextEvent = 0;
    int numNotes = 0;
};

} // namespace tl::render
