/*
 * Filters raw MIDI bytes by channel on the device's thread and copies them into a fixed-size ring.
 * The audio thread drains the ring with a bound, either into a caller's span or by discarding.
 */
#include "engine/midi/MidiInputCallback.h"

namespace tl
{

int MidiInputCallback::getChannel (std::uint8_t status) noexcept
{
    // Example: status 0x93 gives channel 4 (0x3 + 1), while 0xF8 gives 0, which no filter of 1..16
    // matches.
    return status >= 0xf0 ? 0 : (status & 0x0f) + 1;
}

void MidiInputCallback::handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& message)
{
    addMessage (message.getRawData(), message.getRawDataSize());
}

bool MidiInputCallback::addMessage (const std::uint8_t* data, int size) noexcept
{
    // The maxSize limit drops long messages such as system exclusive before any byte is copied.
    if (data == nullptr || size <= 0 || size > ShortMidiMessage::maxSize)
        return false;

    // Read once, so a filter change during the call applies to the whole message.
    const int filter = channelFilter.load (std::memory_order_relaxed);

    if (filter != 0 && getChannel (data[0]) != filter)
        return false;

    ShortMidiMessage message;
    message.size = (std::uint8_t) size;

    for (int i = 0; i < size; ++i)
        message.bytes[i] = data[i];

    return fifo.push (message);
}

int MidiInputCallback::drainInto (std::span<ShortMidiMessage> out) noexcept
{
    int count = 0;

    while ((size_t) count < out.size() && fifo.pop (out[(size_t) count]))
        ++count;

    return count;
}

void MidiInputCallback::discardPending() noexcept
{
    ShortMidiMessage message;

    for (int i = 0; i < capacity && fifo.pop (message); ++i) {}
}

} // namespace tl
