// The bank of 16 programs in its current (version 6) byte layout, exactly as the host stores it.
// Starts as the factory programs; nothing in it locks: the processor serialises its callers.
#pragma once

#include "engine/bank/BankLayout.h"

#include <juce_core/juce_core.h>

#include <array>
#include <cstdint>

namespace tl
{

class Document
{
public:
    /** The factory programs, converted to the current version. */
    Document();
    virtual ~Document() = default;

    /** The bytes of program p's record (kRecordSize of them). Program 0..15. */
    const std::uint8_t* getProgram (int p) const noexcept;
    std::uint8_t* getProgram (int p) noexcept;

    float getValue (int p, int i) const noexcept;
    void setValue (int p, int i, float v) noexcept;

    /** Writes the name as UTF-8, whole characters only, at most 23 bytes and a zero byte. */
    void setProgramName (int p, const juce::String& name) noexcept;
    juce::String getProgramName (int p) const;

    /** The block becomes exactly kBankSize bytes: the version field and the 16 records. */
    void writeBank (juce::MemoryBlock& block) const;

    /** The block becomes exactly kRecordSize bytes: record p. */
    void writeProgram (juce::MemoryBlock& block, int p) const;

    /** The whole bank, kBankSize bytes, version field first. */
    const std::uint8_t* getBankData() const noexcept    { return bank.data(); }
    std::uint8_t* getBankData() noexcept                { return bank.data(); }

private:
    std::array<std::uint8_t, kBankSize> bank;

    JUCE_LEAK_DETECTOR (Document)
};

} // namespace tl
