/*
 * Feeds the processor thousands of damaged banks and single records, made from a few valid seeds
 * by seeded random mutation, and predicts each outcome by running DocumentConverter on the same
 * bytes. When the converter accepts a bank, the processor must report BankLoaded and hold the
 * converted bank, with the current record's values clamped and stepped. When it refuses, the
 * processor must report that status's failure text and leave bank and parameters untouched. Single
 * records go through convertProgram and setCurrentProgramStateInformation in the same way, but
 * neither outcome may raise an event. Each case is checked against the state the previous case
 * left.
 */
#include "tests/support/BankBytes.h"
#include "tests/support/ProductWithoutDevices.h"

#include "engine/bank/DocumentConverter.h"
#include "engine/bank/FactoryBank.h"
#include "engine/bank/BankRestore.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace tl::test
{
namespace
{

/*  Saved state from a damaged project file or a foreign plug-in: thousands of banks and single
    records, truncated, overwritten, stretched and given impossible versions, from a fixed seed.
    Each one either restores completely (with every value clamped on its way to the parameters)
    or changes nothing at all and says why; it never reads past the data or crashes.
*/
using Random = std::mt19937;

// Index in [0, count) from the generator's next value; count must be positive, so callers guard
// sizes before passing them.
int pick (Random& random, int count)   { return (int) (random() % (unsigned) count); }

// Copies the block's bytes into an owned vector, so snapshots compare by value.
Bytes toBytes (const juce::MemoryBlock& block)
{
    const auto* data = static_cast<const std::uint8_t*> (block.getData());
    return Bytes (data, data + block.getSize());
}

// Gives the layout for computing record offsets: the bank's leading version when it is readable
// and in 0..kCurrentBankVersion, otherwise the current layout. For example, a mutated version of
// 9, or data under four bytes, both give kCurrentBankVersion.
int storedBankVersion (const Bytes& data)
{
    const int version = data.size() >= 4 ? getInt (data.data()) : -1;
    return version >= 0 && version <= kCurrentBankVersion ? version : kCurrentBankVersion;
}

// Applies one to three random damages in place. Each round reads the size again, because an
// earlier round may have cut or stretched the data.
void mutate (Bytes& data, Random& random, bool singleRecord)
{
    const float specials[] = { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity(), -1.0f, 2.0f, 1.0e30f, -0.0f,
                               std::numeric_limits<float>::denorm_min(), 0.99999f };

    for (int n = 1 + pick (random, 3); --n >= 0;)
    {
        const auto size = data.size();
        const int slots = singleRecord ? 1 : kNumPrograms;
        // A lone record starts at zero. In a bank, the start is a random program's record in the
        // stored version's layout, and after a cut it can lie past the end, so the cases that use
        // it check bounds.
        const auto recordStart = singleRecord ? (std::size_t) 0 : recordOffset (storedBankVersion (data), pick (random, slots));

        switch (pick (random, 7))
        {
            case 0:   // cut anywhere, or just short of the end
                // Half the time the data is cut to any length from 0 to size inclusive; otherwise
                // up to 63 bytes come off the end, with std::min keeping a short buffer from
                // underflowing.
                data.resize (pick (random, 2) == 0 ? (std::size_t) pick (random, (int) size + 1)
                                                   : size - std::min (size, (std::size_t) pick (random, 64)));
                break;

            case 1:   // stray bytes
                // Up to 16 random bytes are overwritten; the size check keeps pick's count
                // positive on empty data.
                for (int k = 1 + pick (random, 16); size > 0 && --k >= 0;)
                    data[(std::size_t) pick (random, (int) size)] = (std::uint8_t) random();
                break;

            case 2:   // any version in the version field of a bank or record
                if (size >= 4)
                    putInt (data, 0, pick (random, 4) == 0 ? (int) random() : pick (random, 10) - 1);
                break;

            case 3:   // a record claiming another version than its bank
                if (recordStart + 4 <= size)
                    putInt (data, recordStart, pick (random, 11) - 2);
                break;

            case 4:   // values no writer stores
                for (int k = 1 + pick (random, 8); size >= 4 && --k >= 0;)
                    putFloat (data, (std::size_t) pick (random, (int) size / 4) * 4, specials[pick (random, (int) std::size (specials))]);
                break;

            case 5:   // more bytes than a bank holds
                data.resize (size + 1 + (std::size_t) pick (random, 10000), (std::uint8_t) random());
                break;

            default:  // a name of arbitrary bytes without a terminator
                // Up to 24 bytes after the record's version field become non-zero, so the name has
                // no terminator; writing stops at the data's end.
                for (std::size_t b = recordStart + 4; b < recordStart + 28 && b < size; ++b)
                    data[b] = (std::uint8_t) (1 + pick (random, 255));
                break;
        }
    }
}

// NaN fails v >= 0 and becomes 0, as negatives do; above 1 becomes 1. For example 1e30 gives 1 and
// 0.5 stays 0.5.
float clamped (float v)
{
    return ! (v >= 0.0f) ? 0.0f : (v > 1.0f ? 1.0f : v);
}

/** What a restore may change: the saved bank (names included) and every parameter. */
struct Snapshot
{
    explicit Snapshot (ProductWithoutDevices& processor)
        : bank (toBytes (processor.saveBank())), parameters (processor.parameterValues()) {}

    bool operator== (const Snapshot&) const = default;

    Bytes bank;
    std::vector<float> parameters;
};

/** Checks that the processor holds `expected` (a converted bank) with its current record applied. */
void expectRestored (ProductWithoutDevices& processor, const Snapshot& after, const Bytes& expected)
{
    // Records other than the current one must match the converted bank byte for byte. The current
    // record is compared only in its header, and its values are checked against the live
    // parameters below. Both buffers are read in the version-6 layout.
    const int current = processor.getCurrentProgram();

    for (int p = 0; p < kNumPrograms; ++p)
    {
        const auto* record = after.bank.data() + recordOffset (6, p);
        const auto* wanted = expected.data() + recordOffset (6, p);
        const auto compared = p == current ? (std::size_t) kRecordHeaderBytes : (std::size_t) kRecordSize;
        ASSERT_EQ (std::memcmp (record, wanted, compared), 0) << "record " << p;
    }

    std::vector<float> wanted;

    for (int i = 0; i < kNumParameters; ++i)
    {
        const int steps = processor.getParameterPort (i)->steps;
        const auto v = clamped (getFloat (expected.data() + valueOffset (6, current, i)));
        // A stepped port's expected value is the clamped value rounded to a step and mapped back,
        // so it equals what the port holds; continuous ports keep the clamped value.
        wanted.push_back (steps > 0 ? ScalarPort::stepToValue (ScalarPort::valueToStep (v, steps), steps) : v);
    }

    ASSERT_TRUE (after.parameters == wanted);
}

//==============================================================================
TEST (CorruptState, EveryBankEitherRestoresOrChangesNothing)
{
    ProductWithoutDevices processor;
    // Taking the events discards those from construction and the program change, so each case sees
    // only its own restore's events.
    processor.setCurrentProgram (7);
    processor.events.take();

    // Seeds are the factory bank, the processor's own saved bank, and a made-up bank for every
    // version from 0 to current.
    std::vector<Bytes> seeds { Bytes (getFactoryBankData(), getFactoryBankData() + getFactoryBankSize()),
                               toBytes (processor.saveBank()) };

    for (int version = 0; version <= kCurrentBankVersion; ++version)
        seeds.push_back (makeBank (version));

    Random random (0x5eed);
    int restored = 0, refused = 0;
    Snapshot before (processor);

    for (int n = 0; n < 2000; ++n)
    {
        auto mutated = seeds[(size_t) pick (random, (int) seeds.size())];
        mutate (mutated, random, false);
        const Bytes data (mutated.begin(), mutated.end());   // exactly as long as its bytes, so reading past them shows

        Bytes expected ((std::size_t) kBankSize);
        // The converter's status on these bytes decides which outcome the processor must show.
        const auto status = DocumentConverter().convert (data.data(), data.size(), expected.data());

        processor.setStateInformation (data.data(), (int) data.size());
        const auto events = processor.events.take();
        Snapshot after (processor);
        // A whole-bank restore raises exactly one event, whether it succeeds or is refused.
        ASSERT_EQ (events.size(), 1u) << "case " << n;

        if (status == ConversionStatus::converted)
        {
            ++restored;
            EXPECT_EQ (events[0].first, EventId::BankLoaded);
            expectRestored (processor, after, expected);
        }
        else
        {
            ++refused;
            EXPECT_EQ (events[0].first, EventId::StatusText);
            EXPECT_EQ (events[0].second, describeRestoreFailure (status));
            // A refused bank must leave bank and parameters exactly as the previous case left
            // them.
            ASSERT_TRUE (after == before) << "case " << n;
        }

        // A successful restore changed the state, so the next case's baseline is this one.
        before = std::move (after);

        if (HasFatalFailure())
            return;
    }

    // Each outcome must occur over 400 times in 2000 cases, so the mutations exercise both paths.
    EXPECT_GT (restored, 400) << refused;
    EXPECT_GT (refused, 400) << restored;
}

TEST (CorruptState, EverySingleProgramIsEitherAppliedOrIgnored)
{
    ProductWithoutDevices processor;
    // Program 12 is current, so an applied record is expected in slot 12.
    processor.setCurrentProgram (12);
    processor.events.take();

    const auto saved = toBytes (processor.saveBank());
    const auto* factory = getFactoryBankData();
    const auto older = makeBank (4);

    // Each seed spans one record, from its offset to the next one's: record 3 of a version-6 bank,
    // record 6 of the factory bank in version-2 layout, and record 1 of a version-4 bank.
    const std::vector<Bytes> seeds {
        Bytes (saved.begin() + (long) recordOffset (6, 3), saved.begin() + (long) recordOffset (6, 4)),
        Bytes (factory + recordOffset (2, 6), factory + recordOffset (2, 7)),
        Bytes (older.begin() + (long) recordOffset (4, 1), older.begin() + (long) recordOffset (4, 2)),
    };

    Random random (0xf00d);
    int applied = 0, ignored = 0;
    Snapshot before (processor);

    for (int n = 0; n < 1000; ++n)
    {
        auto mutated = seeds[(size_t) pick (random, (int) seeds.size())];
        mutate (mutated, random, true);
        const Bytes data (mutated.begin(), mutated.end());

        Bytes record ((std::size_t) kRecordSize);
        // Converts the record to the current version; readable tells whether that succeeded.
        const bool readable = DocumentConverter().convertProgram (data.data(), data.size(), record.data(), kCurrentBankVersion);

        processor.setCurrentProgramStateInformation (data.data(), (int) data.size());
        // A single-program restore raises no event, whether it is applied or ignored.
        ASSERT_TRUE (processor.events.take().empty());
        Snapshot after (processor);

        if (readable)
        {
            ++applied;
            // The expected bank is the previous one with only slot 12 replaced by the converted
            // record.
            auto expected = before.bank;
            std::copy (record.begin(), record.end(), expected.begin() + (long) recordOffset (6, 12));
            expectRestored (processor, after, expected);
        }
        else
        {
            ++ignored;
            ASSERT_TRUE (after == before) << "case " << n;
        }

        before = std::move (after);

        if (HasFatalFailure())
            return;
    }

    // Each outcome must occur over 200 times in 1000 cases.
    EXPECT_GT (applied, 200) << ignored;
    EXPECT_GT (ignored, 200) << applied;
}

} // namespace
} // namespace tl::test
