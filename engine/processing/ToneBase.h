// The voice interface: started and restarted by notes, rendering into the ports sub-block by sub-block.
#pragma once

#include "engine/node/AudioNode.h"

namespace tl
{

class ToneBase : public AudioNode
{
public:
    explicit ToneBase (AudioNode* parent) : AudioNode (parent) {}

    /** Starts or restarts the voice; glideFromNote -1 means none. */
    virtual void noteOn (int noteNumber, int velocity, bool retrigger, int glideFromNote) = 0;

    /** Releases; (-1, 0) means no note to return to. */
    virtual void noteOff (int /*returnNote*/, int /*returnVelocity*/) {}

    /** True once the voice has died away. */
    virtual bool isFinished() = 0;

    /** Renders the next numSamples (at most 512) samples into the ports. */
    virtual void render (int numSamples) = 0;

    int note = 0;
};

} // namespace tl
