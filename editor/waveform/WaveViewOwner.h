// What the waveform view needs from the control that hosts it: a way to post its texts on the
// editor's bus, to write one point parameter as a host gesture of its own, and its parameter queue.
#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>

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

    /** Delivers what the editor's parameter queue holds, then returns the queue's mark: every
        change queued after this call lies beyond it. */
    virtual std::uint64_t deliverQueuedParameters() = 0;

    /** While a parameter change is being handed to the view: whether it was queued beyond the mark. */
    virtual bool isDeliveringChangeQueuedAfter (std::uint64_t mark) const = 0;
};

} // namespace tl
