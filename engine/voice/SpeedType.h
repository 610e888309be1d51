// The seven ways the oscillator's rate and phase follow the host, the notes or the Speed knob:
// the steps of the "Speed Type" parameter.
#pragma once

namespace tl
{

struct SpeedType
{
    enum : int
    {
        BeatSynced = 0,     // host tempo, phase from the host position
        BeatRetrig = 1,     // host tempo, restarted by notes
        BeatOneShot = 2,    // host tempo, one pass per note, then hold
        FixedSynced = 3,    // Speed knob, phase from the host time in seconds
        FixedRetrig = 4,    // Speed knob, restarted by notes
        FixedOneShot = 5,   // Speed knob, one pass per note, then hold
        Note = 6            // pitch of the last note
    };

    static constexpr int numTypes = 7;

    static constexpr bool isOneShot (int type) noexcept  { return type == BeatOneShot || type == FixedOneShot; }
};

} // namespace tl
