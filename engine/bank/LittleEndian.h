// Reading and writing the little-endian 32-bit numbers of the stored formats.
#pragma once

#include <juce_core/juce_core.h>

#include <cstdint>
#include <cstring>

namespace tl::le
{

// Copies the four bytes with memcpy, so p need not be aligned, then swaps them on big-endian hosts
// only.
inline std::uint32_t readUInt32 (const void* p) noexcept
{
    std::uint32_t v;
    std::memcpy (&v, p, 4);
    return juce::ByteOrder::swapIfBigEndian (v);
}

inline void writeUInt32 (std::uint32_t v, void* p) noexcept
{
    v = juce::ByteOrder::swapIfBigEndian (v);
    std::memcpy (p, &v, 4);
}

// The casts reinterpret the 32 bits, so a negative int is stored as its two's-complement pattern.
inline int readInt32 (const void* p) noexcept                 { return (int) readUInt32 (p); }
inline void writeInt32 (int v, void* p) noexcept              { writeUInt32 ((std::uint32_t) v, p); }

// Moves the raw bits with memcpy rather than a numeric cast, so any bit pattern, NaN included,
// round-trips unchanged.
inline float readFloat (const void* p) noexcept
{
    const auto bits = readUInt32 (p);
    float v;
    std::memcpy (&v, &bits, 4);
    return v;
}

inline void writeFloat (float v, void* p) noexcept
{
    std::uint32_t bits;
    std::memcpy (&bits, &v, 4);
    writeUInt32 (bits, p);
}

} // namespace tl::le
