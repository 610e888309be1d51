// The byte layout of the saved bank and its program records, in every version the product
// has written. All numbers are little-endian 32-bit values.
#pragma once

#include <cstddef>

namespace tl
{

constexpr int kNumPrograms = 16;
constexpr int kNumParameters = 1224;
constexpr int kCurrentBankVersion = 6;

constexpr int kProgramNameBytes = 24;
constexpr int kRecordHeaderBytes = 4 + kProgramNameBytes;   // record version, then the name
constexpr int kNumGlobalValues = 24;
constexpr int kNumRecordWaves = 10;
constexpr int kNumRecordPoints = 40;
constexpr int kValuesBeforeVersion4 = 624;
constexpr int kValuesFromVersion4 = kNumParameters;

/** Bytes of a program record of a given record version (0..6). */
constexpr int recordSizeForVersion (int version) noexcept
{
    return kRecordHeaderBytes + 4 * (version >= 4 ? kValuesFromVersion4 : kValuesBeforeVersion4);
}

/** Values in a program record of a given record version (0..6). */
constexpr int valueCountForVersion (int version) noexcept
{
    return version >= 4 ? kValuesFromVersion4 : kValuesBeforeVersion4;
}

/** The value index of wave w (0..9), point p (0..39), component c (0 X, 1 Y, 2 Type): points
    0 to 19 of every wave first (all that records before version 4 hold), then points 20 to 39. */
constexpr int wavePointValueIndex (int w, int p, int c) noexcept
{
    return kNumGlobalValues + (p / 20) * 600 + w * 60 + (p % 20) * 3 + c;
}

/** Programs in a bank of a given bank version (0..6). */
constexpr int programCountForBankVersion (int version) noexcept
{
    return version <= 1 ? 8 : kNumPrograms;
}

/** Bytes of a whole bank of a given bank version (0..6). */
constexpr int bankSizeForVersion (int version) noexcept
{
    return 4 + programCountForBankVersion (version) * recordSizeForVersion (version);
}

constexpr int kRecordSize = recordSizeForVersion (kCurrentBankVersion);   // 4924
constexpr int kBankSize = bankSizeForVersion (kCurrentBankVersion);       // 78788

static_assert (kRecordSize == 4924 && kBankSize == 78788);
static_assert (bankSizeForVersion (0) == 20196 && bankSizeForVersion (2) == 40388);
static_assert (wavePointValueIndex (9, 19, 2) == kValuesBeforeVersion4 - 1);
static_assert (wavePointValueIndex (9, 39, 2) == kNumParameters - 1);

} // namespace tl
