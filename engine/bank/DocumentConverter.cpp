#include "engine/bank/DocumentConverter.h"

#include "engine/bank/BankLayout.h"
#include "engine/bank/LittleEndian.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace tl
{

namespace
{
    using Bytes = std::vector<std::uint8_t>;

    float readValue (const Bytes& r, int i) noexcept      { return le::readFloat (r.data() + kRecordHeaderBytes + 4 * i); }
    void writeValue (Bytes& r, int i, float v) noexcept   { le::writeFloat (v, r.data() + kRecordHeaderBytes + 4 * i); }

    bool isKnownVersion (int version) noexcept            { return version >= 0 && version <= kCurrentBankVersion; }

    /** The old two-way speed choice: trunc ((v + 0.00001) x 2) == 1, in single precision, without
        converting an out-of-range or NaN value to an integer. */
    bool choosesFixedRate (float v) noexcept
    {
        const auto scaled = (v + 0.00001f) * 2.0f;
        return scaled >= 1.0f && scaled < 2.0f;
    }

    /** The value changes that lead from record version `from` to from + 1. */
    void upgradeValues (Bytes& r, int from)
    {
        switch (from)
        {
            case 1:   // the speed settings of versions 0 and 1 meant something else
                writeValue (r, 4, 0.0f);
                writeValue (r, 5, 0.0f);
                break;

            case 2:   // raw steps and wave numbers become values in 0..1
                writeValue (r, 0, readValue (r, 0) / 18.0f);
                writeValue (r, 1, readValue (r, 1) / 10.0f);
                writeValue (r, 2, readValue (r, 2) / 10.0f);
                writeValue (r, 3, readValue (r, 3) / 3.0f);
                writeValue (r, 4, readValue (r, 4) * 0.5f);
                break;

            case 4:   // the two-way speed choice becomes a Speed Type; the MIDI and scope settings arrive
                writeValue (r, 3, 1.0f);
                writeValue (r, 4, choosesFixedRate (readValue (r, 4)) ? 3.0f / 7.0f : 0.0f);
                writeValue (r, 8, 0.0f);
                writeValue (r, 9, 1.0f / 17.0f);
                writeValue (r, 10, 0.0f);
                writeValue (r, 11, 0.0f);
                writeValue (r, 14, 5.0f / 13.0f);
                break;

            case 5:   // Mix arrives, fully on
                writeValue (r, 16, 1.0f);
                break;

            default:  // 0 to 1 changes nothing; 3 to 4 only grows the record by points 21 to 40, all off
                break;
        }
    }

    /** The next version of a record: zero-filled, the name up to its terminator, the values copied. */
    Bytes nextRecordVersion (const std::uint8_t* record, int version)
    {
        Bytes next ((size_t) recordSizeForVersion (version + 1), 0);
        le::writeInt32 (version + 1, next.data());

        const auto* name = record + 4;
        const auto* terminator = std::find (name, name + kProgramNameBytes, (std::uint8_t) 0);
        const auto nameBytes = std::min ((int) (terminator - name) + 1, kProgramNameBytes);
        std::memcpy (next.data() + 4, name, (size_t) nameBytes);

        std::memcpy (next.data() + kRecordHeaderBytes, record + kRecordHeaderBytes,
                     4 * (size_t) valueCountForVersion (version));

        upgradeValues (next, version);
        return next;
    }
}

bool DocumentConverter::convertProgram (const void* record, std::size_t size, void* destination, int targetVersion) const
{
    if (size < 4 || ! isKnownVersion (targetVersion))
        return false;

    const auto* bytes = static_cast<const std::uint8_t*> (record);
    const int version = le::readInt32 (bytes);

    if (! isKnownVersion (version) || version > targetVersion
         || (std::size_t) recordSizeForVersion (version) > size)
        return false;

    if (version == targetVersion)
    {
        std::memcpy (destination, bytes, (size_t) recordSizeForVersion (version));
        return true;
    }

    const auto next = nextRecordVersion (bytes, version);
    return convertProgram (next.data(), next.size(), destination, targetVersion);
}

ConversionStatus DocumentConverter::convert (const void* bank, std::size_t size, void* destination) const
{
    if (size < 4)
        return ConversionStatus::damaged;

    const auto* bytes = static_cast<const std::uint8_t*> (bank);
    int version = le::readInt32 (bytes);

    if (! isKnownVersion (version))
        return ConversionStatus::newerVersion;

    if (size < (std::size_t) bankSizeForVersion (version))
        return ConversionStatus::damaged;

    Bytes current (bytes, bytes + bankSizeForVersion (version));

    // One version at a time; the slot spacing follows the bank's version, each record is read as
    // long as its own version says and may not run past its slot. The 8 programs of versions 0
    // and 1 fill the 16 slots of version 2 twice. A record that cannot be converted refuses the
    // whole bank rather than turning into an empty program. A bank of the current version takes
    // one pass into its own version, so that its records are held to the same rule: a record of
    // a foreign version would otherwise reach the host's presets and never load again.
    do
    {
        const int nextVersion = std::min (version + 1, (int) kCurrentBankVersion);
        const auto oldRecordSize = (size_t) recordSizeForVersion (version);
        const auto newRecordSize = (size_t) recordSizeForVersion (nextVersion);
        const int oldCount = programCountForBankVersion (version);

        Bytes next ((size_t) bankSizeForVersion (nextVersion), 0);
        le::writeInt32 (nextVersion, next.data());

        for (int slot = 0; slot < programCountForBankVersion (nextVersion); ++slot)
        {
            const auto* source = current.data() + 4 + (size_t) (slot % oldCount) * oldRecordSize;

            if (! convertProgram (source, oldRecordSize, next.data() + 4 + (size_t) slot * newRecordSize, nextVersion))
                return ConversionStatus::damaged;
        }

        current = std::move (next);
        version = nextVersion;
    }
    while (version < kCurrentBankVersion);

    std::memcpy (destination, current.data(), (size_t) kBankSize);
    return ConversionStatus::converted;
}

} // namespace tl
