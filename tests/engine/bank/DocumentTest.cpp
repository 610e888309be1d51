/*
 * Checks how Document stores program names and lays out bank bytes. Each program record starts
 * with a four-byte version integer, then a 24-byte name field, then the float values. The helpers
 * below read that name field directly, so tests can compare the raw bytes with what getProgramName
 * returns. The name tests cover cutting to 23 bytes on a character boundary, zero padding, and
 * reading malformed or unterminated fields. The layout test checks the sizes and offsets of what
 * writeBank and writeProgram produce.
 */
#include "tests/support/BankBytes.h"

#include "engine/bank/Document.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tl::test
{
namespace
{

// The name field begins 4 bytes into a record, right after the version integer.
const std::uint8_t* nameField (const Document& d, int p)   { return d.getProgram (p) + 4; }

std::string storedName (const Document& d, int p)
{
    // Reads up to the first zero or all 24 bytes, so a field without a terminator still gives a
    // bounded string.
    return std::string (reinterpret_cast<const char*> (nameField (d, p)), strnlen (reinterpret_cast<const char*> (nameField (d, p)), 24));
}

//==============================================================================
TEST (DocumentNames, AreCutToTwentyThreeBytesAtACharacterBoundary)
{
    struct Case { juce::String name; std::string stored; };

    const auto e = juce::String::fromUTF8 ("\xc3\xa9");   // é, two bytes
    // Names longer than 23 bytes are cut, and a multi-byte character that would cross byte 23 is
    // dropped whole. The three-byte and four-byte sequences check the same rule for longer
    // characters: 20 + 3 bytes fit, while 22 + 4 do not. The empty name comes last, so the field
    // ends up cleared after the longer names.
    const Case cases[] = {
        { "12345678901234567890123", "12345678901234567890123" },
        { "123456789012345678901234", "12345678901234567890123" },
        { "This name is far too long for the bank", "This name is far too lo" },
        { "1234567890123456789012" + e, "1234567890123456789012" },                  // é would be bytes 23 and 24
        { "123456789012345678901" + e + "x", "123456789012345678901\xc3\xa9" },      // é fits as bytes 22 and 23
        { "12345678901234567890" + juce::String::fromUTF8 ("\xe2\x82\xac") + "!", "12345678901234567890\xe2\x82\xac" },
        { "1234567890123456789012" + juce::String::fromUTF8 ("\xf0\x9f\x8e\xb5"), "1234567890123456789012" },
        { "", "" },
    };

    Document d;

    // Every case writes to program 2, so each case also checks that a shorter name fully replaces
    // the one before it.
    for (const auto& [name, stored] : cases)
    {
        d.setProgramName (2, name);
        EXPECT_EQ (storedName (d, 2), stored) << name;
        // Reading back gives exactly the stored bytes, not the name that was asked for.
        EXPECT_EQ (d.getProgramName (2), juce::String::fromUTF8 (stored.data(), (int) stored.size()));
    }
}

TEST (DocumentNames, BytesAfterTheTerminatorAreZero)
{
    Document d;
    d.setProgramName (0, "A rather long program nam");
    d.setProgramName (0, "Short");

    EXPECT_EQ (d.getProgramName (0), "Short");
    // Bytes 5 to 23 held the tail of the longer name, and they must now be zero, not just hidden
    // behind the terminator.
    EXPECT_TRUE (std::all_of (nameField (d, 0) + 5, nameField (d, 0) + 24, [] (std::uint8_t b) { return b == 0; }));
}

TEST (DocumentNames, NonAsciiNamesReadBackUnchanged)
{
    const auto name = juce::String::fromUTF8 ("Gr\xc3\xbc\xc3\x9f" "e \xe2\x88\x9e \xe6\x97\xa5\xe6\x9c\xac");
    Document d;
    d.setProgramName (15, name);
    EXPECT_EQ (d.getProgramName (15), name);
}

TEST (DocumentNames, FieldWithoutZeroReadsAsItsTwentyFourBytes)
{
    Document d;
    std::memcpy (d.getProgram (4) + 4, "ABCDEFGHIJKLMNOPQRSTUVWX", 24);
    EXPECT_EQ (d.getProgramName (4), "ABCDEFGHIJKLMNOPQRSTUVWX");
    // 8/18 is the factory loop length of program 4, so the 24-byte write must stop before offset
    // 28, where the values begin.
    EXPECT_EQ (d.getValue (4, 0), 8.0f / 18.0f);   // the values after the name are not disturbed
}

TEST (DocumentNames, InvalidUtf8ReadsSafely)
{
    struct Case { const char* bytes; int length; const char* expected; };

    const Case cases[] = {
        { "\xff" "A\xc3", 3, "\xef\xbf\xbd" "A\xef\xbf\xbd" },                       // stray bytes
        { "\xc0\xaf", 2, "\xef\xbf\xbd\xef\xbf\xbd" },                               // overlong '/'
        { "\xed\xa0\x80", 3, "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd" },               // a surrogate
        { "\xf4\x90\x80\x80", 4, "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd" },   // above U+10FFFF
        { "ok\xe2\x82", 4, "ok\xef\xbf\xbd\xef\xbf\xbd" },                           // cut short
        { "\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80", 24, nullptr },
    };

    Document d;

    for (const auto& [bytes, length, expected] : cases)
    {
        // Clearing the whole field first keeps bytes of an earlier, longer case from trailing
        // after a shorter one.
        std::fill (d.getProgram (1) + 4, d.getProgram (1) + 28, (std::uint8_t) 0);
        std::memcpy (d.getProgram (1) + 4, bytes, (size_t) length);

        const auto name = d.getProgramName (1);

        // Each rejected byte reads as its own copy of one three-byte sequence. The last case, 24
        // stray bytes with no terminator, only checks that it gives 24 characters.
        if (expected != nullptr)
            EXPECT_EQ (name, juce::String::fromUTF8 (expected));
        else
            EXPECT_EQ (name.length(), 24);

        // What was read can be stored again as valid text.
        d.setProgramName (1, name);
        EXPECT_TRUE (juce::CharPointer_UTF8::isValidString (reinterpret_cast<const char*> (d.getProgram (1) + 4), 24));
    }
}

//==============================================================================
TEST (DocumentBytes, BankAndRecordLayout)
{
    Document d;
    d.setValue (0, 0, 0.25f);
    d.setValue (5, 1223, 0.75f);
    d.setValue (15, 624, -2.5f);
    d.setProgramName (5, "Five");

    juce::MemoryBlock bank (10, true);
    d.writeBank (bank);
    // The expected size is 4 bytes of bank version plus 16 records of 4924 bytes each. A record is
    // 4 bytes of version, 24 bytes of name and 1224 four-byte floats. writeBank replaces the
    // block's starting size of 10 bytes.
    ASSERT_EQ (bank.getSize(), 78788u);

    const auto* b = static_cast<const std::uint8_t*> (bank.getData());
    EXPECT_EQ (getInt (b), 6);

    // Every record carries its own version, equal to the bank's.
    for (int p = 0; p < kNumPrograms; ++p)
        EXPECT_EQ (getInt (b + 4 + p * 4924), 6) << p;

    EXPECT_EQ (std::string (reinterpret_cast<const char*> (b + 4 + 5 * 4924 + 4)), "Five");
    EXPECT_EQ (getFloat (b + 4 + 0 * 4924 + 28), 0.25f);
    // Value i of program p sits at 4 + p × 4924 + 28 + 4i. Index 1223 is the last value of a
    // record.
    EXPECT_EQ (getFloat (b + 4 + 5 * 4924 + 28 + 4 * 1223), 0.75f);
    EXPECT_EQ (getFloat (b + 4 + 15 * 4924 + 28 + 4 * 624), -2.5f);

    // Little-endian: 0.25f is 0x3e800000.
    const std::uint8_t quarter[] = { 0x00, 0x00, 0x80, 0x3e };
    EXPECT_EQ (std::memcmp (b + 4 + 28, quarter, 4), 0);

    juce::MemoryBlock record (100000, true);
    d.writeProgram (record, 5);
    // The 100000-byte block shrinks to one record, which must match that program's slice of the
    // bank byte for byte.
    ASSERT_EQ (record.getSize(), 4924u);
    EXPECT_EQ (std::memcmp (record.getData(), b + 4 + 5 * 4924, 4924), 0);
}

} // namespace
} // namespace tl::test
