// Running JUCE's messages (timers, repaints, asynchronous updates) from a program's own loop, where
// no JUCE application runs the message loop.
#pragma once

namespace tl::snapshot
{

/** Message thread: dispatches every message that is waiting now and returns. */
void dispatchPendingMessages();

} // namespace tl::snapshot
