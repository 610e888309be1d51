// A MIDI message of one to three bytes, held by value: what a MIDI input device hands the audio
// thread, copied whole through rings and fixed arrays without allocating.
#pragma once

#include <cstdint>

namespace tl
{

struct ShortMidiMessage
{
    static constexpr int maxSize = 3;

    std::uint8_t bytes[maxSize] {};
    std::uint8_t size = 0;
};

} // namespace tl
