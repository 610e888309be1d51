// Base of every engine object that takes part in processing. The root node creates and owns the
// engine's dispatcher, the port block and AudioMath; every other node borrows its parent's.
#pragma once

#include "engine/events/EventPoster.h"
#include "engine/events/EventResponder.h"

namespace tl
{

class AllPorts;
class AudioMath;
class EventDispatcher;

class AudioNode : public EventPoster,
                  public EventResponder
{
public:
    /** With a parent, shares its dispatcher, ports and math; without one, creates them. */
    explicit AudioNode (AudioNode* parent);
    ~AudioNode() override;

    AllPorts* getPorts() const noexcept                { return ports; }
    AudioMath* getMath() const noexcept                { return math; }
    EventDispatcher* getDispatcher() const noexcept    { return dispatcher; }
    AudioNode* getParentNode() const noexcept          { return parent; }

protected:
    AllPorts* ports;
    AudioMath* math;
    AudioNode* parent;
    EventDispatcher* dispatcher;

    JUCE_DECLARE_NON_COPYABLE (AudioNode)
};

} // namespace tl
