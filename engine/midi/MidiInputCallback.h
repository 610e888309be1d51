// Receives a MIDI input device's messages on the device's thread and hands them to the audio
// thread through a lock-free ring; the channel filter is applied as the messages arrive.
#pragma once

#include "engine/events/CircularFifo.h"
#include "engine/processing/ShortMidiMessage.h"

#include <juce_audio_devices/juce_audio_devices.h>

#include <atomic>
#include <cstdint>
#include <span>

namespace tl
{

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

    /** Audio thread: moves the waiting messages, oldest first, into `out`, at most as many as it
        holds, so a device that keeps sending cannot hold the audio thread here. Returns how many
        were moved. Never allocates. */
    int drainInto (std::span<ShortMidiMessage> out) noexcept;

    /** Audio thread: drops every waiting message, with the same bound. */
    void discardPending() noexcept;

private:
    CircularFifo<ShortMidiMessage, capacity> fifo;
    std::atomic<int> channelFilter { 1 };   // 0..16

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiInputCallback)
};

} // namespace tl
