// A sequence lock for data that the audio thread writes and the message thread reads:
// the writer never waits; a reader copies and copies again when a write overlapped its copy.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

namespace tl
{

/*  Every access to the guarded data goes through loadRelaxed / storeRelaxed (relaxed atomics,
    plain moves on x86), so a torn read is detected by the sequence instead of being a data race.
    Writer: beginWrite, stores, endWrite. Reader: read (copyFunction) returns false only when the
    writer kept writing through every attempt.
*/
class SeqLock
{
public:
    void beginWrite() noexcept
    {
        sequence.store (sequence.load (std::memory_order_relaxed) + 1, std::memory_order_relaxed);
        std::atomic_thread_fence (std::memory_order_release);
    }

    void endWrite() noexcept
    {
        sequence.store (sequence.load (std::memory_order_relaxed) + 1, std::memory_order_release);
    }

    template <typename CopyFunction>
    bool read (CopyFunction&& copy, int maxAttempts = 1000) const
    {
        for (int attempt = 0; attempt < maxAttempts; ++attempt)
        {
            const auto before = sequence.load (std::memory_order_acquire);

            if ((before & 1) == 0)
            {
                copy();
                std::atomic_thread_fence (std::memory_order_acquire);

                if (sequence.load (std::memory_order_relaxed) == before)
                    return true;
            }

            std::this_thread::yield();
        }

        return false;
    }

private:
    std::atomic<std::uint32_t> sequence { 0 };   // odd while a write is in progress
};

inline float loadRelaxed (const float& source) noexcept
{
    return std::atomic_ref<float> (const_cast<float&> (source)).load (std::memory_order_relaxed);
}

inline void storeRelaxed (float& destination, float value) noexcept
{
    std::atomic_ref<float> (destination).store (value, std::memory_order_relaxed);
}

inline void copyRelaxed (float* destination, const float* source, int count) noexcept
{
    for (int i = 0; i < count; ++i)
        destination[i] = loadRelaxed (source[i]);
}

inline void publishRelaxed (float* destination, const float* source, int count) noexcept
{
    for (int i = 0; i < count; ++i)
        storeRelaxed (destination[i], source[i]);
}

} // namespace tl
