/*
 * Every node in a tree shares one dispatcher, port block and math. The root allocates them, and
 * children copy their parent's pointers in the initializer list.
 */
#include "engine/node/AudioNode.h"

#include "engine/events/EventDispatcher.h"
#include "engine/node/AudioMath.h"
#include "engine/ports/AllPorts.h"

namespace tl
{

AudioNode::AudioNode (AudioNode* parentNode)
    : ports (parentNode != nullptr ? parentNode->ports : nullptr),
      math (parentNode != nullptr ? parentNode->math : nullptr),
      parent (parentNode),
      dispatcher (parentNode != nullptr ? parentNode->dispatcher : nullptr)
{
    if (parent == nullptr)
    {
        dispatcher = new EventDispatcher();
        ports = new AllPorts();
        math = new AudioMath();
    }

    setPostDispatcher (dispatcher);
    setResponderDispatcher (dispatcher);
}

AudioNode::~AudioNode()
{
    // Only the root owns these, so children's pointers dangle once the root is destroyed.
    if (parent == nullptr)
    {
        delete dispatcher;
        delete ports;
        delete math;
        dispatcher = nullptr;
        ports = nullptr;
        math = nullptr;
    }
}

} // namespace tl
