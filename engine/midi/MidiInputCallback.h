// Receives a MIDI input device's messages on the device's thread and hands them to the audio
// thread through a lock-free ring; the channel filter is applied as the messages arrive.
#pragma once

#include "engine/events/CircularFifo.h"

#include <juce_audio_devices/juce_audio_devices.h>

#include <atomic>
#include <cstdint>

namespace tl
{

/** A MIDI message of one to three bytes, copied whole into a ring slot. */
struct ShortMidiMessage
{
    static constexpr int maxSize = 3;

    std::uint8_t bytes[maxSize] {};
    std::uint8_t size = 0;
};

/*  One producer (the device's thread) and one consumer (the audio thread). Neither side waits or
    allocates: a message that finds the ring full is dropped. Only note-on, note-off and the
    all-notes-off controller act on the sound, and all three are three-byte messages, so longer
    messages (system exclusive) are dropped on arrival without changing anything that is heard.
*/
class MidiInputCallback : public juce::MidiInputCallback
{
public:
    static constexpr int capacity = 1024;   // messages between two blocks; far above any real device

    MidiInputCallback() = default;

    /** Any thread. 0: every channel; 1..16: only that channel, and no system messages. */
    void setChannelFilter (int channel) noexcept    { channelFilter.store (channel, std::memory_order_relaxed); }
    int getChannelFilter() const noexcept           { return channelFilter.load (std::memory_order_relaxed); }

    /** The channel a message counts on for the filter: 0 for a system message (status 0xF0 to
        0xFF), otherwise 1..16. */
    static int getChannel (std::uint8_t status) noexcept;

    /** The device's thread, called by the device. */
    void handleIncomingMidiMessage (juce::MidiInput* source, const juce::MidiMessage& message) override;

    /** The device's thread: filters and queues raw bytes. False when the message was dropped
        (filtered, too long, empty, or the ring is full). */
    bool addMessage (const std::uint8_t* data, int size) noexcept;

    /** Audio thread: appends every waiting message to the block's MIDI at sample position 0,
        after the events already there. Takes at most `capacity` messages per call, so a device
        that keeps sending cannot hold the audio thread here. The buffer is the host's: JUCE's
        wrappers reserve its storage, so adding a few short messages does not allocate. */
    void drainInto (juce::MidiBuffer& midi);

    /** Audio thread: drops every waiting message, with the same bound. */
    void discardPending() noexcept;

private:
    CircularFifo<ShortMidiMessage, capacity> fifo;
    std::atomic<int> channelFilter { 1 };   // 0..16

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiInputCallback)
};

} // namespace tl
