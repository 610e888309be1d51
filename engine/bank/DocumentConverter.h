// Brings a stored bank of any version the product has written (0 to 6) up to the current
// version, one version at a time; refuses newer versions and data too short for its version.
#pragma once

#include <cstddef>

namespace tl
{

enum class ConversionStatus
{
    converted,
    newerVersion,   // a bank version above the current one, or negative
    damaged         // too few bytes for its version, or a record that cannot be read or converted
};

class DocumentConverter
{
public:
    virtual ~DocumentConverter() = default;

    /** Converts `size` bytes of a stored bank into the kBankSize-byte destination, record by
        record, each record from its own version (a version-6 bank of version-6 records is copied
        as stored). A bank is refused as damaged when a record does not fit its slot or cannot be
        converted to the bank's next version (its own, for a version-6 bank). The destination is
        written only when the result is converted; bytes after a complete bank are ignored. */
    ConversionStatus convert (const void* bank, std::size_t size, void* destination) const;

    /** Converts one stored record of `size` bytes (its own version first) to targetVersion,
        into a destination of recordSizeForVersion (targetVersion) bytes. Returns false, leaving
        the destination untouched, for a version outside 0 to targetVersion or a record that
        runs past `size`. */
    bool convertProgram (const void* record, std::size_t size, void* destination, int targetVersion) const;
};

} // namespace tl
