#include "engine/midi/MidiInputCallback.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

using namespace tl;

namespace
{

/*  Message k of the stream: a clock byte when k % 5 == 4, otherwise a note-on whose channel and
    two data bytes spell k, so that a torn, repeated, lost or reordered message shows.
*/
constexpr int numMessages = 20000;

std::vector<juce::uint8> messageFor (int k)
{
    if (k % 5 == 4)
        return { 0xf8 };

    return { (juce::uint8) (0x90 | (k & 0x0f)), (juce::uint8) ((k >> 4) & 0x7f), (juce::uint8) ((k >> 11) & 0x7f) };
}

} // namespace

TEST (MidiDeviceFifo, EveryMessageCrossesFromTheDeviceThreadOnceWholeAndInOrder)
{
    MidiInputCallback callback;
    callback.setChannelFilter (0);
    std::atomic<int> received { 0 };

    // The device sends as fast as it can but never more than the ring holds ahead of the
    // audio thread, so that nothing is dropped and the exact stream must arrive.
    std::thread device ([&] {
        for (int k = 0; k < numMessages; ++k)
        {
            while (k - received.load (std::memory_order_acquire) >= MidiInputCallback::capacity)
                std::this_thread::yield();

            const auto bytes = messageFor (k);
            ASSERT_TRUE (callback.addMessage (bytes.data(), (int) bytes.size()));
        }
    });

    std::vector<ShortMidiMessage> block ((size_t) MidiInputCallback::capacity);
    int next = 0;
    bool intact = true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds (60);

    while (next < numMessages && intact && std::chrono::steady_clock::now() < deadline)
    {
        const int taken = callback.drainInto (block);

        for (int i = 0; i < taken; ++i)
        {
            const auto& m = block[(size_t) i];
            const auto expected = messageFor (next);
            intact = intact && m.size == expected.size()
                            && std::equal (expected.begin(), expected.end(), m.bytes);
            ++next;
        }

        received.store (next, std::memory_order_release);
        std::this_thread::yield();
    }

    device.join();
    EXPECT_TRUE (intact) << "message " << next - 1 << " arrived torn or out of order";
    EXPECT_EQ (next, numMessages);

    EXPECT_EQ (callback.drainInto (block), 0) << "nothing arrives twice";
}

TEST (MidiDeviceFifo, AFullRingDropsTheNewestAndKeepsWhatItHolds)
{
    MidiInputCallback callback;
    callback.setChannelFilter (0);
    int accepted = 0;

    for (int k = 0; k < MidiInputCallback::capacity + 10; ++k)
    {
        const auto bytes = messageFor (k);
        accepted += callback.addMessage (bytes.data(), (int) bytes.size()) ? 1 : 0;
    }

    EXPECT_EQ (accepted, MidiInputCallback::capacity);

    std::vector<ShortMidiMessage> block ((size_t) MidiInputCallback::capacity + 10);
    ASSERT_EQ (callback.drainInto (block), MidiInputCallback::capacity);

    for (int k = 0; k < MidiInputCallback::capacity; ++k)
    {
        const auto expected = messageFor (k);
        ASSERT_TRUE (std::equal (expected.begin(), expected.end(), block[(size_t) k].bytes));
    }
}
