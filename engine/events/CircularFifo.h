// A bounded ring of N items for any number of producer threads and one consumer thread.
// Producers never wait and never allocate: a push into a full ring is dropped.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

namespace tl
{

/*  Each slot carries a sequence number that tells producers and the consumer whose turn it is
    (the bounded queue of D. Vyukov). A producer claims a position with one compare-and-swap and
    publishes the slot with a release store; the consumer takes items strictly in claim order.
    A producer that has claimed a slot but not yet published it holds back the items behind it
    until it finishes: the consumer then simply finds the ring empty and tries again later.

    Items are copied in and moved out; the consumer resets every slot it empties, so whatever an
    item references (a shared text) is released on the consumer's thread, never a producer's.
*/
template <typename T, int N>
class CircularFifo
{
public:
    static_assert (N > 1, "a ring needs room for at least two items");
    using Item = T;
    static constexpr int capacity = N;

    CircularFifo() noexcept
    {
        for (std::uint64_t i = 0; i < (std::uint64_t) N; ++i)
            slots[i].sequence.store (i, std::memory_order_relaxed);
    }

    CircularFifo (const CircularFifo&) = delete;
    CircularFifo& operator= (const CircularFifo&) = delete;

    /** A place a producer has claimed for its item; not claimed when the ring was full. */
    struct Place
    {
        std::uint64_t position = 0;
        bool claimed = false;
    };

    /** Any thread. Returns false, and drops the item, when the ring is full. */
    bool push (const T& item) noexcept
    {
        const auto place = claim();

        if (place.claimed)
            publish (place, item);

        return place.claimed;
    }

    /** Any thread: the first of a push's two steps. Until the place is published, the consumer
        takes nothing that lies behind it. */
    Place claim() noexcept
    {
        auto pos = writeIndex.load (std::memory_order_relaxed);

        for (;;)
        {
            const auto seq = slots[pos % N].sequence.load (std::memory_order_acquire);
            const auto diff = (std::int64_t) seq - (std::int64_t) pos;

            if (diff == 0)
            {
                if (writeIndex.compare_exchange_weak (pos, pos + 1, std::memory_order_relaxed))
                    return { pos, true };
            }
            else if (diff < 0)
            {
                return {};
            }
            else
            {
                pos = writeIndex.load (std::memory_order_relaxed);
            }
        }
    }

    /** The thread that claimed the place: the second step, which hands the item over. */
    void publish (Place place, const T& item) noexcept
    {
        auto& slot = slots[place.position % N];
        slot.item = item;
        slot.sequence.store (place.position + 1, std::memory_order_release);
    }

    /** The consumer thread only. Returns false when no published item is waiting. */
    bool pop (T& out) noexcept
    {
        auto& slot = slots[readIndex % N];

        if (slot.sequence.load (std::memory_order_acquire) != readIndex + 1)
            return false;

        out = slot.item;
        slot.item = T{};
        slot.sequence.store (readIndex + N, std::memory_order_release);
        ++readIndex;
        return true;
    }

    /** Any thread: how many places producers have claimed so far, that is the position behind
        the last item pushed; an item pushed later lies at this position or beyond it. */
    std::uint64_t getClaimedCount() const noexcept   { return writeIndex.load (std::memory_order_acquire); }

    /** The consumer thread only: how many items it has taken (popped or cleared) so far. */
    std::uint64_t getTakenCount() const noexcept     { return readIndex; }

    /** The consumer thread only: drops what was published when called. At most a ring's worth,
        so that producers that never pause cannot hold the consumer here. */
    void clear() noexcept
    {
        T discarded;

        for (int i = 0; i < N && pop (discarded); ++i) {}
    }

private:
    struct Slot
    {
        std::atomic<std::uint64_t> sequence { 0 };
        T item {};
    };

    alignas (64) std::atomic<std::uint64_t> writeIndex { 0 };   // next position a producer claims
    alignas (64) std::uint64_t readIndex = 0;                  // next position the consumer takes
    std::array<Slot, N> slots;
};

} // namespace tl
