// A note event taken from a block's MIDI, waiting for the sample at which it takes effect.
#pragma once

namespace tl
{

struct NoteEventType
{
    enum : int
    {
        NoteOn = 0,
        NoteOff = 1,
        AllNotesOff = 2
    };
};

struct NoteEvent
{
    int samplePosition = 0;   // from the start of the current chunk (of the host block when queued)
    int note = 0;             // 0..127
    int velocity = 0;         // 1..127 for a note-on, 0 otherwise
    int type = NoteEventType::NoteOn;
};

} // namespace tl
