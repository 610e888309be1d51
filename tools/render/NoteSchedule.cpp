#include "tools/render/NoteSchedule.h"

#include <algorithm>
#include <cmath>

namespace tl::render
{

NoteSchedule::NoteSchedule (const RenderOptions& options, double sampleRate, juce::int64 frames)
    : framesPerBeat (sampleRate * 60.0 / options.tempo),
      noteLength (options.noteLength),
      totalFrames (frames)
{
    for (const auto& note : options.notes)
        addNote (note.noteNumber, note.beat);

    if (options.noteEvery > 0.0)
        for (juce::int64 i = 0; (double) i * options.noteEvery * framesPerBeat < (double) totalFrames; ++i)
            addNote (options.everyNoteNumber, (double) i * options.noteEvery);

    // A note-off and a note-on at the same frame (a note ending where the next one starts) must
    // reach the plug-in in that order.
    std::stable_sort (events.begin(), events.end(), [] (const Event& a, const Event& b)
    {
        return a.frame != b.frame ? a.frame < b.frame : (! a.isNoteOn && b.isNoteOn);
    });
}

void NoteSchedule::addNote (int noteNumber, double beat)
{
    // The beats were checked when parsed, and the render is at most an hour long: the frames are
    // far inside the range of a 64-bit integer.
    const auto start = (juce::int64) std::nearbyint (beat * framesPerBeat);

    if (start >= totalFrames)
        return;

    const auto end = (juce::int64) std::nearbyint ((beat + noteLength) * framesPerBeat);
    events.push_back ({ start, true, noteNumber });
    events.push_back ({ std::max (end, start + 1), false, noteNumber });
    ++numNotes;
}

void NoteSchedule::addEventsForBlock (juce::MidiBuffer& midi, juce::int64 blockStart, int numFrames)
{
    for (; nextEvent < events.size() && events[nextEvent].frame < blockStart + numFrames; ++nextEvent)
    {
        const auto& event = events[nextEvent];
        const auto message = event.isNoteOn ? juce::MidiMessage::noteOn (1, event.noteNumber, (juce::uint8) 100)
                                            : juce::MidiMessage::noteOff (1, event.noteNumber);
        midi.addEvent (message, (int) (event.frame - blockStart));
    }
}

} // namespace tl::render
