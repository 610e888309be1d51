/*
 * Checks how the processor maps program selection, renaming and saving onto the Document's sixteen
 * records. The processor holds live parameter values separately from the records. Selecting a
 * different program first writes the current edits back into the record being left, then loads the
 * new one, and saving also stores the current edits first. The tests use a processor built without
 * devices and read posted events through its event queue.
 */
#include "tests/support/BankBytes.h"
#include "tests/support/ProductWithoutDevices.h"

#include "engine/bank/Document.h"

#include <gtest/gtest.h>


namespace tl::test
{
namespace
{

// Value indexes of the global parameters used here, as laid out in each record.
constexpr int loopLength = 0, speedType = 4, speed = 5, mix = 16;
const int wave1Point2X = wavePointValueIndex (0, 1, 0);

float savedValue (const juce::MemoryBlock& bank, int p, int i)
{
    // Reads program p's value i from a saved bank, at the offset for the current bank version.
    return getFloat (static_cast<const std::uint8_t*> (bank.getData()) + valueOffset (kCurrentBankVersion, p, i));
}

//==============================================================================
TEST (Programs, ConstructionAppliesTheFirstFactoryProgram)
{
    ProductWithoutDevices processor;

    EXPECT_EQ (processor.getNumParameters(), 1224);
    EXPECT_EQ (processor.getNumPrograms(), 16);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_EQ (processor.getProgramName (0), "Extract the One");
    EXPECT_EQ (processor.getProgramName (4), "Ryhthm 2");
    EXPECT_EQ (processor.getParameterValue (loopLength), 10.0f / 18.0f);
    EXPECT_EQ (processor.getParameterValue (mix), 1.0f);
    EXPECT_EQ (processor.getParameterValue (wave1Point2X), 831.0f / 8192.0f);   // 831.612 as a step
}

TEST (Programs, SelectingAppliesTheRecord)
{
    ProductWithoutDevices processor;
    processor.setCurrentProgram (11);

    EXPECT_EQ (processor.getCurrentProgram(), 11);
    // Program 11 is one of the four programs with the synced speed type of 3/7.
    EXPECT_EQ (processor.getParameterValue (speedType), 3.0f / 7.0f);
    EXPECT_EQ (processor.getParameterValue (speed), 0.039000027f);
    EXPECT_EQ (processor.getParameterValue (wavePointValueIndex (0, 0, 0)), 2016.0f / 8192.0f);
}

TEST (Programs, OutOfRangeIndexesChangeNothing)
{
    ProductWithoutDevices processor;
    processor.setParameter (mix, 0.3f);
    const auto before = processor.parameterValues();

    // Both 16 and -1 fall outside the 16 programs. None of these calls may change the selection,
    // the values or the names, or post an event.
    processor.setCurrentProgram (16);
    processor.setCurrentProgram (-1);
    processor.changeProgramName (16, "Nope");
    processor.changeProgramName (-1, "Nope");

    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_EQ (processor.parameterValues(), before);
    EXPECT_EQ (processor.getProgramName (16), "");
    EXPECT_EQ (processor.getProgramName (-1), "");
    EXPECT_TRUE (processor.events.take().empty());
}

TEST (Programs, LeavingAProgramKeepsItsEdits)
{
    ProductWithoutDevices processor;
    processor.setParameter (mix, 0.3f);
    processor.setParameter (loopLength, 0.52f);

    processor.setCurrentProgram (1);
    EXPECT_EQ (processor.getParameterValue (mix), 1.0f);
    EXPECT_EQ (processor.getParameterValue (loopLength), 8.0f / 18.0f);

    processor.setCurrentProgram (0);
    EXPECT_EQ (processor.getParameterValue (mix), 0.3f);
    // 0.52 × 18 = 9.36, which lies on step 9, and 9/18 reads back as 0.5.
    EXPECT_EQ (processor.getParameterValue (loopLength), 0.5f);   // stored as its step's written form
}

TEST (Programs, ReselectingTheCurrentProgramDiscardsItsEdits)
{
    ProductWithoutDevices processor;
    processor.setParameter (mix, 0.3f);
    // Selecting the program that is already current reloads its record instead of storing the
    // edit, so the 0.3 is lost.
    processor.setCurrentProgram (0);
    EXPECT_EQ (processor.getParameterValue (mix), 1.0f);
}

TEST (Programs, RenameStoresWholeCharactersAndPostsTheFullName)
{
    ProductWithoutDevices processor;
    const juce::String longName ("A thirty character name, yes!!");
    ASSERT_EQ (longName.length(), 30);

    processor.changeProgramName (3, longName);
    // The 30 ASCII characters are cut to the 23 that fit, while the event carries the name as it
    // was given.
    EXPECT_EQ (processor.getProgramName (3), longName.substring (0, 23));

    const auto events = processor.events.take();
    ASSERT_EQ (events.size(), 1u);
    EXPECT_EQ (events[0].first, EventId::ProgramRenamed);
    EXPECT_EQ (events[0].second, longName);

    // Here 22 bytes plus a two-byte character would need 24 bytes, so the character is dropped
    // whole.
    processor.changeProgramName (3, "1234567890123456789012" + juce::String::fromUTF8 ("\xc3\xa9"));
    EXPECT_EQ (processor.getProgramName (3), "1234567890123456789012");
}

TEST (Programs, StateRequestsStoreTheCurrentEditsFirst)
{
    ProductWithoutDevices processor;
    processor.setCurrentProgram (2);
    processor.setParameter (mix, 0.3f);

    const auto bank = processor.saveBank();
    ASSERT_EQ (bank.getSize(), 78788u);
    // saveBank stored program 2's edit before writing, while program 0 keeps its factory mix of
    // 1.0.
    EXPECT_EQ (savedValue (bank, 2, mix), 0.3f);
    EXPECT_EQ (savedValue (bank, 0, mix), 1.0f);

    processor.setParameter (mix, 0.4f);
    juce::MemoryBlock record (3, true);
    // This call also stores the current edit first, and it resizes the 3-byte block to one record.
    processor.getCurrentProgramStateInformation (record);
    ASSERT_EQ (record.getSize(), 4924u);

    const auto* r = static_cast<const std::uint8_t*> (record.getData());
    EXPECT_EQ (getInt (r), 6);
    EXPECT_STREQ (reinterpret_cast<const char*> (r + 4), "Ramp Up");
    // The mix value sits at 28 + 4 × 16 = 92 bytes into the record.
    EXPECT_EQ (getFloat (r + 28 + 4 * mix), 0.4f);
}

} // namespace
} // namespace tl::test
