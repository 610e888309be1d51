/*
 * The constructor starts the thread last; run then sleeps one interval between jobs, and the
 * destructor sets the stop flag, wakes the thread and joins it.
 */
#include "engine/midi/PeriodicWorker.h"

namespace tl
{

PeriodicWorker::PeriodicWorker (std::function<void()> jobToRun, std::chrono::milliseconds pollInterval)
    : job (std::move (jobToRun)), interval (pollInterval), thread ([this] { run(); })
{
}

PeriodicWorker::~PeriodicWorker()
{
    {
        const std::lock_guard<std::mutex> lock (mutex);
        stopping = true;
    }

    wake.notify_all();
    thread.join();
}

void PeriodicWorker::run()
{
    std::unique_lock<std::mutex> lock (mutex);

    while (! wake.wait_for (lock, interval, [this] { return stopping; }))
    {
        // The mutex is released while the job runs, so the destructor can set the flag meanwhile;
        // the next wait sees it at once.
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace tl
