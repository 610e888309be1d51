#include "engine/bank/Document.h"
#include "engine/bank/LittleEndian.h"

#include "engine/bank/DocumentConverter.h"
#include "engine/bank/FactoryBank.h"

namespace tl
{

static std::size_t recordOffset (int p) noexcept
{
    return 4 + (std::size_t) p * kRecordSize;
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

    // Whole characters only: stop before the first one whose bytes would not all fit in 23.
    auto* text = name.toRawUTF8();
    int used = 0;

    for (auto t = name.getCharPointer(); ! t.isEmpty(); ++t)
    {
        const auto bytes = (int) juce::CharPointer_UTF8::getBytesRequiredFor (*t);

        if (used + bytes > kProgramNameBytes - 1)
            break;

        used += bytes;
    }

    std::copy (text, text + used, field);
}

juce::String Document::getProgramName (int p) const
{
    const auto* field = reinterpret_cast<const char*> (getProgram (p) + 4);
    int length = 0;

    while (length < kProgramNameBytes && field[length] != 0)
        ++length;

    return juce::String::fromUTF8 (field, length);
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
