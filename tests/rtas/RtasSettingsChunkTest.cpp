// The settings chunk's header on its own: what is written, and which chunks handed back are read.
#include "platform/rtas/RtasSettingsChunk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tl::test
{
namespace
{

using Bytes = std::vector<std::uint8_t>;

// These three codes appear as their characters at bytes 8 to 19 of the header, in this order, just
// ahead of the chunk type.
constexpr rtas::ChunkCodes codes { TL_RTAS_CODE ('T', 'o', 'l', 'v'), TL_RTAS_CODE ('T', 'L', 'P', '1'),
                                   TL_RTAS_CODE ('j', 'c', 'a', 'a') };

/** A chunk of a header and `stateSize` bytes of state counting up from 1. */
Bytes makeChunk (int stateSize)
{
    // The header size is 56, as the tests below rely on, so makeChunk (100) gives 156 bytes, the
    // total used in the refused cases.
    Bytes chunk ((size_t) (rtas::chunkHeaderSize + stateSize));
    // The whole size is passed, so the header's total field records header plus state.
    rtas::writeSettingsChunkHeader (chunk.data(), (int) chunk.size(), codes, "Init");

    // The values are cut to eight bits, so a long state repeats 1 to 255 and then 0.
    for (int i = 0; i < stateSize; ++i)
        chunk[(size_t) (rtas::chunkHeaderSize + i)] = (std::uint8_t) (i + 1);

    return chunk;
}

std::string textAt (const Bytes& chunk, int offset, int length)
{
    // The zeros are kept rather than ending the string, so the padding of a field is compared too.
    return std::string (reinterpret_cast<const char*> (chunk.data() + offset), (size_t) length);
}

TEST (RtasSettingsChunkTest, HeaderHoldsSizeCodesAndTheProgramName)
{
    // 78788 + 56 = 78844 = 0x133fc, which fills three bytes and so shows the byte order.
    const auto chunk = makeChunk (78788);

    const Bytes sizeField (chunk.begin(), chunk.begin() + 8);
    EXPECT_EQ (sizeField, (Bytes { 0xfc, 0x33, 0x01, 0x00, 0, 0, 0, 0 })) << "78844, then 0, little-endian";
    // After the three codes comes the chunk type, the field that the refused cases overwrite.
    EXPECT_EQ (textAt (chunk, 8, 16), "TolvTLP1jcaajuce");
    EXPECT_EQ (textAt (chunk, 24, 32), std::string ("Init") + std::string (28, '\0'));
}

TEST (RtasSettingsChunkTest, ALongNameIsCutToWholeCharactersBeforeAZero)
{
    // Filled with 0xff, so any byte of the name field that the writer leaves alone would show.
    Bytes header (rtas::chunkHeaderSize, 0xff);
    const auto name = juce::String (std::string (30, 'a')) + juce::String::fromUTF8 ("\xc3\xa9xyz");   // 30 + 2 + 3 bytes
    // The name field holds 32 bytes with a zero at the end, so 31 bytes of text at most. After 30
    // 'a's, the two-byte é would fill bytes 30 and 31 and leave no room for the zero, so the name
    // is cut after the 'a's.
    rtas::writeSettingsChunkHeader (header.data(), 56, codes, name);

    EXPECT_EQ (textAt (header, 24, 32), std::string (30, 'a') + std::string (2, '\0'))
        << "the two-byte character would leave no room for the zero";
}

TEST (RtasSettingsChunkTest, AnIntactChunkGivesTheStateAfterItsHeader)
{
    const auto chunk = makeChunk (100);
    const auto state = rtas::readSettingsChunk (chunk.data(), (std::int64_t) chunk.size());

    ASSERT_TRUE (state.accepted);
    // The state is not copied: it points into the chunk, just past its header.
    EXPECT_EQ (state.data, chunk.data() + 56);
    EXPECT_EQ (state.size, 100);
}

TEST (RtasSettingsChunkTest, AHeaderAloneCarriesNoState)
{
    const auto chunk = makeChunk (0);
    const auto state = rtas::readSettingsChunk (chunk.data(), 56);

    EXPECT_TRUE (state.accepted);
    EXPECT_EQ (state.size, 0);
}

TEST (RtasSettingsChunkTest, BytesBeyondTheTotalSizeAreNotPartOfTheChunk)
{
    auto chunk = makeChunk (100);
    // The size comes from the total field, 156, not from the 196 bytes handed over, so the state
    // stays at 100.
    chunk.resize (chunk.size() + 40, 0xee);

    const auto state = rtas::readSettingsChunk (chunk.data(), (std::int64_t) chunk.size());
    ASSERT_TRUE (state.accepted);
    EXPECT_EQ (state.size, 100);
}

TEST (RtasSettingsChunkTest, DamagedOrForeignChunksAreRefused)
{
    struct Case { const char* what; int totalSize; std::int64_t handedOver; const char* chunkType; };
    const Case cases[] = {
        { "cut short: the total is more than was handed over", 156, 155,  "juce" },
        { "a total far beyond the data",                       0x7fffffff, 156, "juce" },
        { "a total shorter than the header",                   55,  156,  "juce" },
        { "a negative total",                                  -1,  156,  "juce" },
        { "less than a header handed over",                    56,  55,   "juce" },
        { "nothing handed over",                               56,  0,    "juce" },
        { "a negative count",                                  56,  -56,  "juce" },
        { "another chunk type",                                156, 156,  "jucf" },
    };

    for (const auto& c : cases)
    {
        auto chunk = makeChunk (100);
        // The total is written over the first four bytes, after the header that makeChunk wrote.
        le::writeInt32 (c.totalSize, chunk.data());
        std::memcpy (chunk.data() + rtas::chunkField::chunkType, c.chunkType, 4);

        EXPECT_FALSE (rtas::readSettingsChunk (chunk.data(), c.handedOver).accepted) << c.what;
    }

    EXPECT_FALSE (rtas::readSettingsChunk (nullptr, 156).accepted) << "no data";
}

} // namespace
} // namespace tl::test
