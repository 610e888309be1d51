/*
 * Restores whole banks and single program records into fresh or edited processors, and checks the
 * results through saveBank, program names, parameter values, the current program and the event
 * queue. The bank tests cover a byte-exact round trip, applying the current program's record over
 * live edits, values an older bank gains on conversion, refusals that change nothing and report a
 * status text, and clamping of stored values. The single-record tests check that a record lands
 * only in the current program's slot, that an older record is converted, and that an unreadable
 * one is ignored silently.
 */
#include "tests/support/BankBytes.h"
#include "tests/support/ProductWithoutDevices.h"

#include "engine/bank/FactoryBank.h"

#include <gtest/gtest.h>

#include <limits>

namespace tl::test
{
namespace
{

// Indices of the parameters these tests set and read.
constexpr int loopLength = 0, speedType = 4, speed = 5, midiInChannel = 9, scopeZoom = 14, mix = 16;
// Also expected for a negative bank version, as the refusal cases show.
const juce::String newerVersionText ("Unable to load bank. It has been saved with a newer version of the software.");

Bytes toBytes (const juce::MemoryBlock& block)
{
    const auto* data = static_cast<const std::uint8_t*> (block.getData());
    return Bytes (data, data + block.getSize());
}

void restore (ProductWithoutDevices& processor, const Bytes& data)
{
    processor.setStateInformation (data.data(), (int) data.size());
}

/** Everything a restore may change: the saved bank (names included) and every parameter. */
struct Snapshot
{
    // Also records the current program, so a refusal that switched programs would show.
    explicit Snapshot (ProductWithoutDevices& processor)
        : bank (toBytes (processor.saveBank())), parameters (processor.parameterValues()), program (processor.getCurrentProgram()) {}

    bool operator== (const Snapshot&) const = default;

    Bytes bank;
    std::vector<float> parameters;
    int program;
};

/** A processor with edits in several programs and the current one, and a renamed program. */
void edit (ProductWithoutDevices& processor)
{
    // Leaves edits in program 3 (a value, a wave point and a name with a two-byte UTF-8 character)
    // and in program 9, which stays current.
    processor.setCurrentProgram (3);
    processor.setParameter (mix, 0.25f);
    processor.setParameter (wavePointValueIndex (2, 30, 1), 0.8f);
    processor.changeProgramName (3, juce::String::fromUTF8 ("Sch\xc3\xb6n"));
    processor.setCurrentProgram (9);
    processor.setParameter (speed, 0.6f);
    processor.setParameter (loopLength, 1.0f);
}

//==============================================================================
TEST (StateRestore, SavedBankRestoresEveryProgramInANewInstance)
{
    ProductWithoutDevices original;
    edit (original);
    // The bytes a new instance must reproduce exactly after the restore.
    const auto saved = toBytes (original.saveBank());
    original.events.take();

    ProductWithoutDevices reopened;
    reopened.events.take();
    restore (reopened, saved);

    EXPECT_EQ (toBytes (reopened.saveBank()), saved);
    EXPECT_EQ (reopened.getProgramName (3), juce::String::fromUTF8 ("Sch\xc3\xb6n"));

    // A new instance stays at program 0 and takes its values from the restored record 0.
    EXPECT_EQ (reopened.getCurrentProgram(), 0);
    // Switches the original to program 0 and takes its values, because the new instance applies
    // record 0.
    EXPECT_EQ (reopened.parameterValues(), [&] { original.setCurrentProgram (0); return original.parameterValues(); }());

    // Switching programs loads record 9, so its values come from the original's live edits saved
    // in the bank.
    reopened.setCurrentProgram (9);
    EXPECT_EQ (reopened.getParameterValue (speed), 0.6f);
    EXPECT_EQ (reopened.getParameterValue (loopLength), 1.0f);

    const auto events = reopened.events.take();
    ASSERT_EQ (events.size(), 1u);
    EXPECT_EQ (events[0].first, EventId::BankLoaded);
    // A successful bank restore raises one BankLoaded event with empty text.
    EXPECT_EQ (events[0].second, "");
}

TEST (StateRestore, AppliesTheRecordOfTheCurrentProgram)
{
    // Each program p stores mix as p/20 and every other value as 0, so program 5 holds 0.25.
    const auto bank = makeBank (6, [] (int p, int i) { return i == mix ? (float) p / 20.0f : 0.0f; });

    ProductWithoutDevices processor;
    processor.setCurrentProgram (5);
    processor.setParameter (mix, 0.9f);   // a live edit: replaced, not stored first
    restore (processor, bank);

    EXPECT_EQ (processor.getCurrentProgram(), 5);
    EXPECT_EQ (processor.getParameterValue (mix), 5.0f / 20.0f);
    // The live edit of 0.9 is not written into the bank: saving gives the input bytes back.
    EXPECT_EQ (toBytes (processor.saveBank()), bank);
}

TEST (StateRestore, OlderBanksGainTheCurrentDefaults)
{
    const Bytes factory (getFactoryBankData(), getFactoryBankData() + getFactoryBankSize());

    ProductWithoutDevices processor;
    processor.setParameter (mix, 0.2f);
    processor.setParameter (scopeZoom, 0.9f);
    processor.setParameter (wavePointValueIndex (0, 25, 2), 1.0f);
    // The values set just before are replaced by what conversion of the factory bank gives.
    restore (processor, factory);

    EXPECT_EQ (processor.getParameterValue (mix), 1.0f);
    EXPECT_EQ (processor.getParameterValue (scopeZoom), 5.0f / 13.0f);
    EXPECT_EQ (processor.getParameterValue (midiInChannel), 1.0f / 17.0f);
    EXPECT_EQ (processor.getParameterValue (wavePointValueIndex (0, 25, 2)), 0.0f);

    processor.setCurrentProgram (12);
    EXPECT_EQ (processor.getParameterValue (speedType), 3.0f / 7.0f);
    // Program 12's values come from converting its record in the factory bank.
    EXPECT_EQ (processor.getParameterValue (speed), 0.75000054f);
}

TEST (StateRestore, RefusedBanksChangeNothingAndSayWhy)
{
    const juce::String damagedText ("Unable to load bank. The saved data is damaged or incomplete.");

    // Refusals: version 7 and version -1 at bank level, a version-4 bank one byte short, record
    // versions that don't fit the bank (5 in a version-2 bank, 9 in a version-3 bank, 1234567 in a
    // version-6 bank), and two bytes of input.
    auto newer = makeBank (6);
    putInt (newer, 0, 7);
    auto negative = makeBank (6);
    putInt (negative, 0, -1);
    const auto full = makeBank (4);
    const Bytes truncated (full.begin(), full.end() - 1);
    auto recordTooLong = makeBank (2);
    putInt (recordTooLong, recordOffset (2, 7), 5);
    auto recordNewer = makeBank (3);
    putInt (recordNewer, recordOffset (3, 0), 9);
    auto foreignRecord = makeBank (6);
    putInt (foreignRecord, recordOffset (6, 9), 1234567);

    const std::pair<Bytes, juce::String> cases[] = {
        { newer, newerVersionText },
        { negative, newerVersionText },
        { truncated, damagedText },
        { recordTooLong, damagedText },
        { recordNewer, damagedText },
        { foreignRecord, damagedText },
        { Bytes { 6, 0 }, damagedText },
    };

    for (const auto& [data, text] : cases)
    {
        ProductWithoutDevices processor;
        // Every case starts from an edited processor, so "unchanged" is checked against more than
        // a default state.
        edit (processor);
        processor.events.take();
        const Snapshot before (processor);

        restore (processor, data);
        const auto events = processor.events.take();

        ASSERT_EQ (events.size(), 1u);
        EXPECT_EQ (events[0].first, EventId::StatusText);
        EXPECT_EQ (events[0].second, text);
        // Bank, parameters and current program must all be identical.
        EXPECT_TRUE (Snapshot (processor) == before);
    }
}

TEST (StateRestore, RestoredValuesAreClampedLikeEveryChange)
{
    const auto nan = std::numeric_limits<float>::quiet_NaN();
    const auto inf = std::numeric_limits<float>::infinity();
    // Raw values no writer stores are put into record 0 of a bank whose other values are all 0.5.
    const std::pair<int, float> stored[] = { { mix, nan }, { scopeZoom, inf }, { speed, -3.0f },
                                            { loopLength, nan }, { speedType, 2.0f }, { 3, nan },
                                            { wavePointValueIndex (4, 4, 1), -inf } };
    // NaN, negatives and minus infinity become 0, while infinity and 2.0 become 1.
    const std::pair<int, float> expected[] = { { mix, 0.0f }, { scopeZoom, 1.0f }, { speed, 0.0f },
                                              { loopLength, 0.0f }, { speedType, 1.0f }, { 3, 0.0f },
                                              { wavePointValueIndex (4, 4, 1), 0.0f } };

    auto bank = makeBank (6, [] (int, int) { return 0.5f; });

    for (const auto& [i, v] : stored)
        putFloat (bank, valueOffset (6, 0, i), v);

    ProductWithoutDevices processor;
    // A new instance is at program 0, so record 0's values are applied.
    restore (processor, bank);

    for (const auto& [i, v] : expected)
        EXPECT_EQ (processor.getParameterValue (i), v) << i;
}

//==============================================================================
TEST (StateRestore, SingleProgramBecomesTheCurrentProgram)
{
    ProductWithoutDevices source;
    source.setCurrentProgram (6);
    source.setParameter (mix, 0.35f);
    source.changeProgramName (6, "Host preset");

    juce::MemoryBlock record;
    // The record of program 6, carrying its mix value and name.
    source.getCurrentProgramStateInformation (record);

    ProductWithoutDevices processor;
    processor.setCurrentProgram (2);
    const auto before = toBytes (processor.saveBank());
    processor.setCurrentProgramStateInformation (record.getData(), (int) record.getSize());

    // The record goes into the current slot, 2, which stays current and takes the source's name
    // and all its values.
    EXPECT_EQ (processor.getCurrentProgram(), 2);
    EXPECT_EQ (processor.getProgramName (2), "Host preset");
    EXPECT_EQ (processor.getParameterValue (mix), 0.35f);
    EXPECT_EQ (processor.parameterValues(), source.parameterValues());

    // Only record 2 changed.
    const auto after = toBytes (processor.saveBank());
    const auto* sourceRecord = static_cast<const std::uint8_t*> (record.getData());

    // Record 2 must equal the source record byte for byte, and every other record must be
    // unchanged.
    for (int p = 0; p < kNumPrograms; ++p)
    {
        const auto* expected = p == 2 ? sourceRecord : before.data() + recordOffset (6, p);
        EXPECT_EQ (std::memcmp (after.data() + recordOffset (6, p), expected, (size_t) kRecordSize), 0) << p;
    }
}

TEST (StateRestore, SingleOlderProgramIsConverted)
{
    // Record 13 of the version-2 factory bank: "Saw Destruction" with its raw speed choice.
    const auto* factory = getFactoryBankData();
    // One record's bytes, sliced in the version-2 layout.
    const Bytes record (factory + recordOffset (2, 13), factory + recordOffset (2, 14));

    ProductWithoutDevices processor;
    // A new instance is at program 0, so the record lands in slot 0.
    processor.setCurrentProgramStateInformation (record.data(), (int) record.size());

    EXPECT_EQ (processor.getProgramName (0), "Saw Destruction");
    EXPECT_EQ (processor.getParameterValue (speedType), 3.0f / 7.0f);
    EXPECT_EQ (processor.getParameterValue (speed), 0.67499983f);
    EXPECT_EQ (processor.getParameterValue (mix), 1.0f);
}

TEST (StateRestore, SingleProgramThatCannotBeReadIsIgnored)
{
    const auto bank = makeBank (6);
    // Record 0 of a version-6 bank, which begins after the bank's four-byte version field.
    const Bytes record (bank.begin() + 4, bank.begin() + 4 + kRecordSize);
    auto newer = record;
    putInt (newer, 0, 7);
    const Bytes shortRecord (record.begin(), record.end() - 1);
    // A prefix of the record that is labelled version 3.
    auto olderButShort = Bytes (record.begin(), record.begin() + 2523);
    putInt (olderButShort, 0, 3);

    // Three bytes and empty input are also ignored.
    for (const auto& data : { newer, shortRecord, olderButShort, Bytes { 6, 0, 0 }, Bytes {} })
    {
        ProductWithoutDevices processor;
        edit (processor);
        processor.events.take();
        const Snapshot before (processor);

        processor.setCurrentProgramStateInformation (data.data(), (int) data.size());

        EXPECT_TRUE (Snapshot (processor) == before);
        // Ignored records raise no event.
        EXPECT_TRUE (processor.events.take().empty());
    }
}

} // namespace
} // namespace tl::test
