// A thread of its own that runs one job at a fixed interval until it is destroyed: for work that
// must stay off the audio thread (opening devices) and may wait a moment.
#pragma once

#include <juce_core/juce_core.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace tl
{

/*  Nobody signals the worker: it polls. So a thread that must never wait (the audio thread) can
    leave it work through an atomic without touching a lock or an event. Only the destructor
    wakes it, to stop it at once.
*/
class PeriodicWorker
{
public:
    PeriodicWorker (std::function<void()> jobToRun, std::chrono::milliseconds pollInterval);

    /** Stops the thread and waits for a running job to finish. */
    ~PeriodicWorker();

private:
    void run();

    const std::function<void()> job;
    const std::chrono::milliseconds interval;
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;              // under mutex
    std::thread thread;                 // last: starts once everything above exists

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PeriodicWorker)
};

} // namespace tl
