// The settings chunk in which an RTAS plug-in of ours hands its state to the host: a 56-byte header
// followed by the plug-in's own state. Written by the layer and by the preset files; read back here.
#pragma once

#include "engine/bank/LittleEndian.h"
#include "platform/rtas/RtasPlugInInterface.h"

#include <juce_core/juce_core.h>

#include <cstdint>
#include <cstring>

namespace tl::rtas
{

constexpr int chunkHeaderSize = 56;
constexpr int chunkNameBytes = 32;

/** The one chunk type we keep our state in, and its name as the host shows it. */
constexpr std::uint32_t settingsChunkType = TL_RTAS_CODE ('j', 'u', 'c', 'e');
constexpr const char* settingsChunkName = "Juce Audio Plugin Data";

/*  Header layout: offsets in bytes. Sizes are little-endian int32; codes are their four characters
    in reading order, first character first. */
namespace chunkField
{
    constexpr int totalSize = 0;        // header and state, bytes
    constexpr int version = 4;          // always 0
    constexpr int manufacturer = 8;
    constexpr int product = 12;
    constexpr int type = 16;
    constexpr int chunkType = 20;
    constexpr int name = 24;            // the current program's name, UTF-8, zero-padded to 32 bytes
}

/** The codes a plug-in writes into the header of its chunks. */
struct ChunkCodes
{
    std::uint32_t manufacturer;
    std::uint32_t product;
    std::uint32_t type;
};

inline void writeCode (std::uint32_t code, std::uint8_t* dest) noexcept
{
    for (int i = 0; i < 4; ++i)
        dest[i] = (std::uint8_t) (code >> (24 - 8 * i));
}

inline std::uint32_t readCode (const std::uint8_t* source) noexcept
{
    return ((std::uint32_t) source[0] << 24) | ((std::uint32_t) source[1] << 16)
         | ((std::uint32_t) source[2] << 8) | (std::uint32_t) source[3];
}

/** Fills the chunkHeaderSize bytes at `header` for a settings chunk of `totalSize` bytes. The
    name is cut to whole UTF-8 characters so that at least one zero byte ends it. */
inline void writeSettingsChunkHeader (std::uint8_t* header, int totalSize, const ChunkCodes& codes,
                                      const juce::String& programName) noexcept
{
    std::memset (header, 0, (size_t) chunkHeaderSize);
    le::writeInt32 (totalSize, header + chunkField::totalSize);
    writeCode (codes.manufacturer, header + chunkField::manufacturer);
    writeCode (codes.product, header + chunkField::product);
    writeCode (codes.type, header + chunkField::type);
    writeCode (settingsChunkType, header + chunkField::chunkType);
    programName.copyToUTF8 (reinterpret_cast<char*> (header + chunkField::name), (size_t) chunkNameBytes);
}

/** The plug-in state inside a chunk handed back by the host. */
struct ChunkState
{
    bool accepted = false;              // false: damaged or of another type, the state must not be used
    const std::uint8_t* data = nullptr; // the state after the header
    int size = 0;                       // its bytes; 0 for a chunk of only its header
};

/** Reads a chunk of `size` bytes at `chunk`. It is accepted only when it is a settings chunk whose
    total size lies between the header's size and the bytes actually handed over (bytes beyond
    the total are not part of it). */
inline ChunkState readSettingsChunk (const void* chunk, std::int64_t size) noexcept
{
    if (chunk == nullptr || size < chunkHeaderSize)
        return {};

    const auto* bytes = static_cast<const std::uint8_t*> (chunk);
    const int totalSize = le::readInt32 (bytes + chunkField::totalSize);

    if (totalSize < chunkHeaderSize || totalSize > size || readCode (bytes + chunkField::chunkType) != settingsChunkType)
        return {};

    return { true, bytes + chunkHeaderSize, totalSize - chunkHeaderSize };
}

} // namespace tl::rtas
