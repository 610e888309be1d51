#include "engine/bank/Document.h"
#include "engine/bank/LittleEndian.h"

#include "engine/bank/DocumentConverter.h"
#include "engine/bank/FactoryBank.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace tl
{

static std::size_t recordOffset (int p) noexcept
{
    return 4 + (std::size_t) p * kRecordSize;
}

/** The longest prefix of at most maxBytes that ends on a character boundary. */
static std::size_t utf8Prefix (const std::uint8_t* text, std::size_t length, std::size_t maxBytes) noexcept
{
    if (length <= maxBytes)
        return length;

    auto cut = maxBytes;

    while (cut > 0 && (text[cut] & 0xc0) == 0x80)   // text[cut] continues the character before it
        --cut;

    return cut;
}

/** One well-formed UTF-8 sequence at text (no overlong forms, surrogates or values above
    U+10FFFF): its code point and byte count, or a count of 0 when the bytes are not one. */
static std::pair<juce::juce_wchar, int> decodeUtf8Character (const std::uint8_t* text, int available) noexcept
{
    const auto lead = text[0];

    if (lead < 0x80)
        return { (juce::juce_wchar) lead, 1 };

    const int count = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;

    if (count == 0 || lead > 0xf4 || count > available)
        return { 0, 0 };

    std::uint32_t c = lead & (0x7fu >> count);

    for (int i = 1; i < count; ++i)
    {
        if ((text[i] & 0xc0) != 0x80)
            return { 0, 0 };

        c = (c << 6) | (text[i] & 0x3fu);
    }

    constexpr std::uint32_t smallestOfLength[] = { 0, 0, 0x80, 0x800, 0x10000 };

    if (c < smallestOfLength[count] || c > 0x10ffff || (c >= 0xd800 && c <= 0xdfff))
        return { 0, 0 };

    return { (juce::juce_wchar) c, count };
}

/** Stored names are UTF-8, but a bank from elsewhere may hold anything: every byte that does not
    start a well-formed character reads as U+FFFD, so a damaged name still reads safely. */
static juce::String decodeUtf8 (const std::uint8_t* text, int length)
{
    juce::juce_wchar decoded[kProgramNameBytes + 1] {};
    int count = 0;

    for (int i = 0; i < length;)
    {
        const auto [c, bytes] = decodeUtf8Character (text + i, length - i);
        decoded[count++] = bytes > 0 ? c : (juce::juce_wchar) 0xfffd;
        i += bytes > 0 ? bytes : 1;
    }

    return juce::String (juce::CharPointer_UTF32 (decoded));
}

Document::Document()
{
    bank.fill (0);
    le::writeInt32 (kCurrentBankVersion, bank.data());

    [[maybe_unused]] const auto status = DocumentConverter().convert (getFactoryBankData(), getFactoryBankSize(), bank.data());
    jassert (status == ConversionStatus::converted);
}

const std::uint8_t* Document::getProgram (int p) const noexcept    { return bank.data() + recordOffset (p); }
std::uint8_t* Document::getProgram (int p) noexcept                { return bank.data() + recordOffset (p); }

float Document::getValue (int p, int i) const noexcept
{
    return le::readFloat (getProgram (p) + kRecordHeaderBytes + 4 * i);
}

void Document::setValue (int p, int i, float v) noexcept
{
    le::writeFloat (v, getProgram (p) + kRecordHeaderBytes + 4 * i);
}

void Document::setProgramName (int p, const juce::String& name) noexcept
{
    auto* field = getProgram (p) + 4;
    std::fill (field, field + kProgramNameBytes, (std::uint8_t) 0);

    const auto* text = name.toRawUTF8();
    const auto* bytes = reinterpret_cast<const std::uint8_t*> (text);
    std::memcpy (field, bytes, utf8Prefix (bytes, std::strlen (text), kProgramNameBytes - 1));
}

juce::String Document::getProgramName (int p) const
{
    const auto* field = getProgram (p) + 4;
    const auto* end = std::find (field, field + kProgramNameBytes, (std::uint8_t) 0);
    return decodeUtf8 (field, (int) (end - field));
}

void Document::writeBank (juce::MemoryBlock& block) const
{
    block.replaceAll (bank.data(), bank.size());
}

void Document::writeProgram (juce::MemoryBlock& block, int p) const
{
    block.replaceAll (getProgram (p), (size_t) kRecordSize);
}

} // namespace tl
