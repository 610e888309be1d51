#include "tools/snapshot/MessagePump.h"

namespace juce
{
    // JUCE's own step of its Linux message loop (juce_linux_Messaging.cpp), which its plug-in
    // wrappers also call when a host drives the loop.
    bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace tl::snapshot
{

void dispatchPendingMessages()
{
    while (juce::dispatchNextMessageOnSystemQueue (true)) {}
}

} // namespace tl::snapshot
