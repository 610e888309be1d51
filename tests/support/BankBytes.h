// Crafting and reading stored banks byte by byte in the tests, independently of the engine's own
// little-endian helpers, so that a fault in those cannot hide in both sides of a comparison.
#pragma once

#include "engine/bank/BankLayout.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace tl::test
{

using Bytes = std::vector<std::uint8_t>;

inline void putInt (Bytes& b, std::size_t offset, std::int32_t v)
{
    const auto u = (std::uint32_t) v;

    for (int i = 0; i < 4; ++i)
        b[offset + (std::size_t) i] = (std::uint8_t) (u >> (8 * i));
}

inline std::int32_t getInt (const std::uint8_t* p)
{
    std::uint32_t u = 0;

    for (int i = 0; i < 4; ++i)
        u |= (std::uint32_t) p[i] << (8 * i);

    return (std::int32_t) u;
}

inline void putFloat (Bytes& b, std::size_t offset, float v)
{
    std::int32_t bits;
    std::memcpy (&bits, &v, 4);
    putInt (b, offset, bits);
}

inline float getFloat (const std::uint8_t* p)
{
    const auto bits = getInt (p);
    float v;
    std::memcpy (&v, &bits, 4);
    return v;
}

/** Where record p starts in a bank whose slots are those of bankVersion. */
inline std::size_t recordOffset (int bankVersion, int p)
{
    return 4 + (std::size_t) p * (std::size_t) recordSizeForVersion (bankVersion);
}

inline std::size_t valueOffset (int bankVersion, int p, int i)
{
    return recordOffset (bankVersion, p) + 28 + 4 * (std::size_t) i;
}

/** A bank of the given version whose records carry the same version, are named "Program <p+1>"
    and hold `value (p, i)` for every value i the version stores. */
template <typename ValueFunction>
Bytes makeBank (int version, ValueFunction value)
{
    Bytes bank ((std::size_t) bankSizeForVersion (version), 0);
    putInt (bank, 0, version);

    for (int p = 0; p < programCountForBankVersion (version); ++p)
    {
        putInt (bank, recordOffset (version, p), version);

        const auto name = "Program " + std::to_string (p + 1);
        std::memcpy (bank.data() + recordOffset (version, p) + 4, name.data(), name.size());

        for (int i = 0; i < valueCountForVersion (version); ++i)
            putFloat (bank, valueOffset (version, p, i), value (p, i));
    }

    return bank;
}

inline Bytes makeBank (int version)
{
    return makeBank (version, [] (int p, int i) { return (float) ((p * 131 + i) % 997) / 997.0f; });
}

} // namespace tl::test
