/*
 * Tests the converter that turns a bank stored in any version from 0 to 6 into a version-6 bank,
 * and a single record into a version-6 record. Each test builds bytes with the bank helpers,
 * converts them into a destination pre-filled with 0xAB and reads the result back through
 * Converted. Refusals, as newerVersion or damaged, must leave the fill untouched; conversions must
 * rescale raw old values, remap or drop speed settings, zero the values an old record lacks, and
 * keep names and slot order.
 */
#include "tests/support/BankBytes.h"

#include "engine/bank/DocumentConverter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace tl::test
{
namespace
{

// A conversion result read through the version-6 layout, the only layout a successful conversion
// produces.
struct Converted
{
    ConversionStatus status;
    Bytes bank;

    // p is the program slot and i the value index in its record; value i sits 28 + 4 × i bytes
    // into the record.
    float value (int p, int i) const    { return getFloat (bank.data() + valueOffset (kCurrentBankVersion, p, i)); }
    // A record's first four bytes hold its version.
    int version (int p) const           { return getInt (bank.data() + recordOffset (kCurrentBankVersion, p)); }

    std::string name (int p) const
    {
        // The name follows the 4-byte version; strnlen caps it at kProgramNameBytes, so a name
        // that fills the field without a terminator still reads in full.
        const auto* field = reinterpret_cast<const char*> (bank.data() + recordOffset (kCurrentBankVersion, p) + 4);
        return std::string (field, strnlen (field, kProgramNameBytes));
    }
};

/** Converts into a destination pre-filled with 0xAB, so an untouched destination shows. */
Converted convert (const Bytes& data, std::size_t size)
{
    // Any refusal that wrote even one byte leaves a value other than 0xAB, which untouched()
    // catches.
    Converted result { {}, Bytes ((std::size_t) kBankSize, 0xAB) };
    // size is passed apart from the buffer so tests can claim fewer bytes than the buffer holds.
    result.status = DocumentConverter().convert (data.data(), size, result.bank.data());
    return result;
}

Converted convert (const Bytes& data)    { return convert (data, data.size()); }

bool untouched (const Converted& c)
{
    return std::all_of (c.bank.begin(), c.bank.end(), [] (std::uint8_t b) { return b == 0xAB; });
}

// Every program's record stores the given values by index and 0 elsewhere; the program argument is
// ignored, so all programs carry the same values.
Bytes bankWithRecordValues (int version, const std::map<int, float>& stored)
{
    return makeBank (version, [&] (int, int i)
    {
        const auto found = stored.find (i);
        return found != stored.end() ? found->second : 0.0f;
    });
}

// Computed in double and rounded once to float, so they match the converter's constants exactly,
// as ConstantsAreTheNearestSinglePrecisionValues checks for its literals.
const float threeSevenths = (float) (3.0 / 7.0);
const float oneSeventeenth = (float) (1.0 / 17.0);
const float fiveThirteenths = (float) (5.0 / 13.0);

//==============================================================================
TEST (DocumentConverter, VersionSixBankIsCopiedUnchanged)
{
    const auto bank = makeBank (6);
    const auto c = convert (bank);

    ASSERT_EQ (c.status, ConversionStatus::converted);
    EXPECT_EQ (c.bank, bank);
}

TEST (DocumentConverter, EveryOlderVersionReachesVersionSixWithItsValueChanges)
{
    // Raw numbers as versions 0 to 2 stored them: a Loop Length step, wave numbers, value 3 out of
    // 3 and the two-way speed choice; versions 3 and later store values in 0..1.
    const std::map<int, float> raw { { 0, 9.0f }, { 1, 3.0f }, { 2, 5.0f }, { 3, 2.0f }, { 4, 1.0f }, { 5, 0.6f },
                                     { 8, 0.3f }, { 9, 0.4f }, { 10, 0.5f }, { 11, 0.7f }, { 14, 0.2f }, { 16, 0.25f },
                                     { 100, 0.123f }, { 623, 0.9f } };
    // Versions 3 and later keep values in 0..1, so one map serves versions 3 to 6; 624 and 1223
    // lie past the 624 values that a 2524-byte record holds, (2524 − 28) / 4.
    const std::map<int, float> normalised { { 0, 0.5f }, { 1, 0.3f }, { 2, 0.5f }, { 3, 0.6f }, { 4, 0.5f }, { 5, 0.6f },
                                            { 8, 0.3f }, { 9, 0.4f }, { 10, 0.5f }, { 11, 0.7f }, { 14, 0.2f }, { 16, 0.25f },
                                            { 100, 0.123f }, { 623, 0.9f }, { 624, 0.77f }, { 1223, 0.66f } };

    // What every version-6 result shares: the MIDI, scope and Mix settings of versions 5 and 6.
    const std::map<int, float> fromBeforeFive { { 0, 9.0f / 18.0f }, { 1, 3.0f / 10.0f }, { 2, 5.0f / 10.0f }, { 3, 1.0f },
                                                { 8, 0.0f }, { 9, oneSeventeenth }, { 10, 0.0f }, { 11, 0.0f },
                                                { 14, fiveThirteenths }, { 16, 1.0f }, { 100, 0.123f }, { 623, 0.9f } };

    // With shared set, expected adds to or overrides fromBeforeFive; without it, expected is the
    // whole check. Indices not listed are not checked.
    struct Case
    {
        int version;
        std::map<int, float> stored;
        std::map<int, float> expected;   // on top of the shared part where `shared` is set
        bool shared;
    };

    // Versions 0 to 2 store raw numbers and meet the shared map: raw value 0 of 9.0 becomes 9/18 =
    // 0.5, value 1 of 3.0 becomes 3/10.
    const Case cases[] = {
        // Versions 0 and 1: their speed settings are dropped; points 21 to 40 arrive off.
        { 0, raw, { { 4, 0.0f }, { 5, 0.0f }, { 624, 0.0f }, { 1223, 0.0f } }, true },
        { 1, raw, { { 4, 0.0f }, { 5, 0.0f }, { 624, 0.0f }, { 1223, 0.0f } }, true },
        // Version 2: the fixed-rate choice (1) becomes "Fixed Synced", Speed stays.
        { 2, raw, { { 4, threeSevenths }, { 5, 0.6f }, { 624, 0.0f }, { 1223, 0.0f } }, true },
        { 3, normalised, { { 0, 0.5f }, { 1, 0.3f }, { 2, 0.5f }, { 3, 1.0f }, { 4, threeSevenths }, { 5, 0.6f },
                           { 8, 0.0f }, { 9, oneSeventeenth }, { 10, 0.0f }, { 11, 0.0f }, { 14, fiveThirteenths },
                           { 16, 1.0f }, { 623, 0.9f }, { 624, 0.0f }, { 1223, 0.0f } }, false },
        { 4, normalised, { { 0, 0.5f }, { 3, 1.0f }, { 4, threeSevenths }, { 5, 0.6f }, { 8, 0.0f }, { 9, oneSeventeenth },
                           { 14, fiveThirteenths }, { 16, 1.0f }, { 624, 0.77f }, { 1223, 0.66f } }, false },
        // Version 5 already has a Speed Type and the MIDI settings: only Mix arrives.
        { 5, normalised, { { 3, 0.6f }, { 4, 0.5f }, { 8, 0.3f }, { 9, 0.4f }, { 11, 0.7f }, { 14, 0.2f },
                           { 16, 1.0f }, { 624, 0.77f }, { 1223, 0.66f } }, false },
        { 6, normalised, normalised, false },
    };

    for (const auto& testCase : cases)
    {
        SCOPED_TRACE ("version " + std::to_string (testCase.version));
        const auto c = convert (bankWithRecordValues (testCase.version, testCase.stored));
        ASSERT_EQ (c.status, ConversionStatus::converted);

        // Copying the shared map first lets a case's own entries replace it, e.g. versions 0 and 1
        // set values 4 and 5 to 0.
        auto expected = testCase.shared ? fromBeforeFive : std::map<int, float> {};

        for (const auto& [i, v] : testCase.expected)
            expected[i] = v;

        for (int p = 0; p < kNumPrograms; ++p)
        {
            EXPECT_EQ (c.version (p), 6);
            // Banks with fewer programs repeat them: with 8 programs, slot 9 gets 9 % 8 + 1 and
            // reads "Program 2".
            EXPECT_EQ (c.name (p), "Program " + std::to_string (p % programCountForBankVersion (testCase.version) + 1));

            for (const auto& [i, v] : expected)
                EXPECT_EQ (c.value (p, i), v) << "program " << p << " value " << i;
        }
    }
}

TEST (DocumentConverter, EightProgramBanksFillSixteenSlotsTwice)
{
    for (int version : { 0, 1 })
    {
        const auto bank = makeBank (version);
        // 4 + 8 × 2524 = 20196: a 4-byte bank version followed by eight 2524-byte records.
        ASSERT_EQ (bank.size(), 20196u);

        const auto c = convert (bank);
        ASSERT_EQ (c.status, ConversionStatus::converted);

        for (int p = 0; p < 8; ++p)
        {
            EXPECT_EQ (c.name (p + 8), c.name (p));
            // Slot p + 8 must be a byte-for-byte copy of slot p.
            EXPECT_EQ (std::memcmp (c.bank.data() + recordOffset (6, p), c.bank.data() + recordOffset (6, p + 8), (size_t) kRecordSize), 0);
        }

        // Relies on makeBank's default values differing between programs; equal values would mean
        // one program filled every slot.
        EXPECT_NE (c.value (0, 100), c.value (1, 100));   // the slots did not all get one program
    }
}

TEST (DocumentConverter, RecordsKeepTheirSlotsWhenTheRecordsGrow)
{
    // Version 3 to 4 reads record i at 4 + i x 2524 and writes it at 4 + i x 4924.
    const auto bank = makeBank (3, [] (int p, int i) { return i == 200 ? (float) p / 16.0f : 0.25f; });
    // Value 200 carries the program number, so a record landing in another slot shows a wrong
    // p/16; 623 is the last value a version-3 record holds and 624 the first it lacks, which
    // arrives as 0.
    const auto c = convert (bank);
    ASSERT_EQ (c.status, ConversionStatus::converted);

    for (int p = 0; p < kNumPrograms; ++p)
    {
        EXPECT_EQ (c.name (p), "Program " + std::to_string (p + 1));
        EXPECT_EQ (c.value (p, 200), (float) p / 16.0f);
        EXPECT_EQ (c.value (p, 623), 0.25f);
        EXPECT_EQ (c.value (p, 624), 0.0f);
    }
}

TEST (DocumentConverter, OldSpeedChoiceBecomesFixedSyncedOnlyForItsMiddleValue)
{
    // Only the cases from 0.5 up to 0.99 map to three sevenths; 0, 0.25, 1.0, −1, 7, NaN and
    // infinity all give 0.
    const std::pair<float, float> cases[] = {
        { 0.5f, threeSevenths }, { 0.75f, threeSevenths }, { 0.99f, threeSevenths },
        { 0.0f, 0.0f }, { 0.25f, 0.0f }, { 1.0f, 0.0f }, { -1.0f, 0.0f }, { 7.0f, 0.0f },
        { std::numeric_limits<float>::quiet_NaN(), 0.0f }, { std::numeric_limits<float>::infinity(), 0.0f },
    };

    for (const auto& [stored, expected] : cases)
    {
        // Value 4 of every record in a version-4 bank holds the stored choice.
        const auto c = convert (bankWithRecordValues (4, { { 4, stored } }));
        ASSERT_EQ (c.status, ConversionStatus::converted);
        EXPECT_EQ (c.value (0, 4), expected) << "stored " << stored;
    }
}

TEST (DocumentConverter, ConstantsAreTheNearestSinglePrecisionValues)
{
    // Values 9 and 14 are set by the conversion from version 4 whatever was stored, so any program
    // shows them; the literals are 1/17 and 5/13 rounded to float.
    const auto c = convert (makeBank (4));
    ASSERT_EQ (c.status, ConversionStatus::converted);

    EXPECT_EQ (c.value (3, 9), 0.05882353f);
    EXPECT_EQ (c.value (3, 14), 0.3846154f);
    EXPECT_EQ (threeSevenths, 0.42857143f);
}

//==============================================================================
TEST (DocumentConverter, NewerAndNegativeVersionsAreRefusedWithoutWriting)
{
    // Each version above 6 or below 0 here, down to the lowest int, is refused as newerVersion
    // with the 0xAB fill intact.
    for (int version : { 7, 8, 1000, -1, std::numeric_limits<int>::min() })
    {
        auto bank = makeBank (6);
        putInt (bank, 0, version);

        const auto c = convert (bank);
        EXPECT_EQ (c.status, ConversionStatus::newerVersion) << version;
        EXPECT_TRUE (untouched (c));
    }
}

TEST (DocumentConverter, DataShorterThanItsVersionIsRefusedAsDamaged)
{
    for (int version = 0; version <= 6; ++version)
    {
        const auto bank = makeBank (version);

        // 0 and 3 bytes lack a whole version field, 4 holds only the version, 2528 is the version
        // plus one 2524-byte record, and one byte short of the bank checks the exact bound.
        for (std::size_t size : { (std::size_t) 0, (std::size_t) 3, (std::size_t) 4, (std::size_t) 2528, bank.size() - 1 })
        {
            const auto c = convert (bank, size);
            EXPECT_EQ (c.status, ConversionStatus::damaged) << "version " << version << ", " << size << " bytes";
            EXPECT_TRUE (untouched (c));
        }
    }
}

TEST (DocumentConverter, BytesAfterACompleteBankAreIgnored)
{
    for (int version = 0; version <= 6; ++version)
    {
        const auto bank = makeBank (version);
        auto longer = bank;
        // 5000 bytes of 0x5A past the end must change nothing: the result equals the exact-size
        // conversion.
        longer.resize (bank.size() + 5000, 0x5A);

        const auto exact = convert (bank);
        const auto extra = convert (longer);
        ASSERT_EQ (extra.status, ConversionStatus::converted);
        EXPECT_EQ (extra.bank, exact.bank);
    }
}

TEST (DocumentConverter, RecordsThatCannotBeReadOrConvertedRefuseTheBank)
{
    struct Case { int bankVersion; int recordVersion; };

    // Each case writes a record version above its bank's version, above 6, or below 0 into the
    // last slot; even with every other slot valid, the whole bank is refused and nothing is
    // written.
    const Case cases[] = {
        { 2, 4 },    // a 4924-byte record in a 2524-byte slot
        { 3, 6 },
        { 0, 5 },
        { 4, 6 },    // newer than the step it meets: it cannot be converted down
        { 2, 7 },
        { 5, -1 },
        { 0, 1000000 },
        { 6, 7 },    // a version-6 bank's records are held to the same rule
        { 6, 1234567 },
        { 6, -1 },
    };

    for (const auto& [bankVersion, recordVersion] : cases)
    {
        auto bank = makeBank (bankVersion);
        // The last slot, so the converter must check every record before it writes any.
        putInt (bank, recordOffset (bankVersion, programCountForBankVersion (bankVersion) - 1), recordVersion);

        const auto c = convert (bank);
        EXPECT_EQ (c.status, ConversionStatus::damaged) << "bank " << bankVersion << ", record " << recordVersion;
        EXPECT_TRUE (untouched (c));
    }
}

TEST (DocumentConverter, OlderRecordsInANewerBankAreConvertedFromTheirOwnVersion)
{
    // A version-2 record in a 4924-byte slot of a version-4 bank still holds raw numbers.
    auto bank = bankWithRecordValues (4, { { 0, 0.5f }, { 4, 0.5f } });
    // Slot 3 of a version-4 bank claims version 2, so its values must be read as raw numbers from
    // the start of its 4924-byte slot.
    const auto slot = recordOffset (4, 3);
    putInt (bank, slot, 2);
    putFloat (bank, valueOffset (4, 3, 0), 9.0f);
    putFloat (bank, valueOffset (4, 3, 4), 1.0f);
    putFloat (bank, valueOffset (4, 3, 700), 0.5f);   // beyond a version-2 record: not read

    const auto c = convert (bank);
    ASSERT_EQ (c.status, ConversionStatus::converted);
    // Raw 9 becomes 9/18 = 0.5, raw choice 1 becomes three sevenths, and value 700 lies past the
    // 624 values of a version-2 record, so it arrives as 0.
    EXPECT_EQ (c.value (3, 0), 0.5f);
    EXPECT_EQ (c.value (3, 4), threeSevenths);
    EXPECT_EQ (c.value (3, 700), 0.0f);
    // Program 2 is a true version-4 record whose stored 0.5 maps to three sevenths in the same
    // bank.
    EXPECT_EQ (c.value (2, 4), threeSevenths);
}

TEST (DocumentConverter, OlderRecordsInAVersionSixBankBecomeVersionSixRecords)
{
    auto bank = makeBank (6);
    // Only slot 5 claims version 4; it still passes the remaining steps, so its choice maps and
    // value 16 arrives as 1.0, as in the version-4 case above.
    putInt (bank, recordOffset (6, 5), 4);
    putFloat (bank, valueOffset (6, 5, 4), 0.5f);

    const auto c = convert (bank);
    ASSERT_EQ (c.status, ConversionStatus::converted);
    EXPECT_EQ (c.version (5), 6);
    EXPECT_EQ (c.value (5, 4), threeSevenths);
    EXPECT_EQ (c.value (5, 16), 1.0f);
}

//==============================================================================
TEST (DocumentConverter, ConversionDropsNameBytesAfterTheTerminator)
{
    auto bank = makeBank (2);
    auto* field = bank.data() + recordOffset (2, 0) + 4;
    // 24 bytes: the name, its terminator and trailing junk; after conversion every byte past the
    // terminator must be zero.
    std::memcpy (field, "Kick\0garbage-after-zero", 24);

    const auto c = convert (bank);
    ASSERT_EQ (c.status, ConversionStatus::converted);

    const auto* converted = c.bank.data() + recordOffset (6, 0) + 4;
    EXPECT_EQ (std::string (reinterpret_cast<const char*> (converted)), "Kick");
    EXPECT_TRUE (std::all_of (converted + 4, converted + 24, [] (std::uint8_t b) { return b == 0; }));
}

TEST (DocumentConverter, NameWithoutTerminatorKeepsAllTwentyFourBytes)
{
    auto bank = makeBank (3);
    // A name of exactly 24 bytes with no terminator in the field.
    std::memcpy (bank.data() + recordOffset (3, 1) + 4, "ABCDEFGHIJKLMNOPQRSTUVWX", 24);

    const auto c = convert (bank);
    ASSERT_EQ (c.status, ConversionStatus::converted);
    EXPECT_EQ (c.name (1), "ABCDEFGHIJKLMNOPQRSTUVWX");
    EXPECT_EQ (c.value (1, 0), getFloat (bank.data() + valueOffset (3, 1, 0)));   // the values follow untouched
}

//==============================================================================
TEST (DocumentConverter, SingleRecordsConvertOrAreRefusedBySize)
{
    // A version-2 record, raw choice 1 at value 4 and 0.5 elsewhere, cut from the bank between
    // slots 0 and 1.
    const auto bank = makeBank (2, [] (int, int i) { return i == 4 ? 1.0f : 0.5f; });
    const Bytes record (bank.begin() + (long) recordOffset (2, 0), bank.begin() + (long) recordOffset (2, 1));

    Bytes destination ((std::size_t) kRecordSize, 0xAB);
    // The last argument is the target version, which the destination then carries in its first
    // four bytes.
    ASSERT_TRUE (DocumentConverter().convertProgram (record.data(), record.size(), destination.data(), 6));
    EXPECT_EQ (getInt (destination.data()), 6);
    EXPECT_EQ (getFloat (destination.data() + 28 + 4 * 4), threeSevenths);
    EXPECT_EQ (getFloat (destination.data() + 28 + 4 * 16), 1.0f);
    // Value 1000 is past the 624 values of a version-2 record, so it arrives as 0.
    EXPECT_EQ (getFloat (destination.data() + 28 + 4 * 1000), 0.0f);

    Bytes untouchedRecord ((std::size_t) kRecordSize, 0xAB);
    // One byte short or smaller than a version field fails, as does a record claiming version 7;
    // the check below shows none of the three wrote.
    EXPECT_FALSE (DocumentConverter().convertProgram (record.data(), record.size() - 1, untouchedRecord.data(), 6));
    EXPECT_FALSE (DocumentConverter().convertProgram (record.data(), 3, untouchedRecord.data(), 6));

    auto newer = record;
    putInt (newer, 0, 7);
    EXPECT_FALSE (DocumentConverter().convertProgram (newer.data(), newer.size(), untouchedRecord.data(), 6));
    EXPECT_TRUE (std::all_of (untouchedRecord.begin(), untouchedRecord.end(), [] (std::uint8_t b) { return b == 0xAB; }));
}

} // namespace
} // namespace tl::test
