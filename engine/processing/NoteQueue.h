// The queue of note events of one host block: fixed capacity, audio thread only, never allocates.
#pragma once

#include "engine/processing/NoteEvent.h"

#include <array>

namespace tl
{

class NoteQueue
{
public:
    static constexpr int capacity = 4096;   // events beyond this many in one block are dropped

    bool isEmpty() const noexcept                  { return count == 0; }
    int size() const noexcept                      { return count; }
    const NoteEvent& front() const noexcept        { return events[(size_t) head]; }

    void push (const NoteEvent& e) noexcept
    {
        if (count < capacity)
            events[(size_t) ((head + count++) % capacity)] = e;
    }

    void pop() noexcept
    {
        head = (head + 1) % capacity;
        --count;
    }

    /** Moves every waiting event earlier by a number of samples. */
    void shiftPositions (int samples) noexcept
    {
        for (int i = 0; i < count; ++i)
            events[(size_t) ((head + i) % capacity)].samplePosition -= samples;
    }

private:
    std::array<NoteEvent, capacity> events;
    int head = 0;
    int count = 0;
};

} // namespace tl
