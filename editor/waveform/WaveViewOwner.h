// What the waveform view needs from the control that hosts it: a way to post its texts on the
// editor's bus, to write one point parameter as a host gesture of its own, and its parameter queue.
#pragma once

#include <juce_core/juce_core.h>

namespace tl
{

class WaveViewOwner
{
public:
    virtual ~WaveViewOwner() = default;

    /** Posts a string event (status text, hover text, hover end) through the editor's bus. */
    virtual void postViewText (int eventId, const juce::String& text) = 0;

    /** Begins a gesture on the parameter, sets the value notifying the host, ends the gesture. */
    virtual void writePointParameter (int parameterIndex, float value) = 0;

    /** Delivers every change the editor's parameter queue holds from before the call. False when
        a producer still writing its place held some of them back: they come at a later tick. */
    virtual bool deliverEveryQueuedParameter() = 0;
};

} // namespace tl
