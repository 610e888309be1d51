/*
 * Checks the built-in factory bank and what a new Document makes of it. The raw factory data is an
 * older version-two bank, while a constructed Document holds version-six records with the same
 * sixteen names. The tests read the converted values through getValue and compare them with fixed
 * tables of expected steps, speeds and drawn wave points. The helpers read a wave point as its
 * three values, x, y and type, and treat a type of zero as a point that is off.
 */
#include "tests/support/BankBytes.h"

#include "engine/bank/Document.h"
#include "engine/bank/FactoryBank.h"

#include <gtest/gtest.h>

namespace tl::test
{
namespace
{

// Listed in record order. The tests compare these names exactly, against both the raw bank and the
// Document.
const char* const factoryNames[] = {
    "Extract the One", "Extract the Snare", "Ramp Up", "Rhythm 1", "Ryhthm 2", "Stop'n'Go", "Spikes",
    "Sidechain Soft 1", "Sidechain Soft 2", "Sidechain Full 1", "Sidechain Full 2", "Slow and Shy",
    "Tonal Destruction", "Saw Destruction", "Shrill", "Init"
};

// The y level of both end points of the flat wave, compared exactly.
constexpr float flatLevel = 0.7106816f;

struct Point { float x, y, type; };

// Fetches the x, y and type of one slot through wavePointValueIndex, so the tests never depend on
// the value layout itself.
Point pointOf (const Document& d, int p, int wave, int slot)
{
    return { d.getValue (p, wavePointValueIndex (wave, slot, 0)),
             d.getValue (p, wavePointValueIndex (wave, slot, 1)),
             d.getValue (p, wavePointValueIndex (wave, slot, 2)) };
}

void expectPoint (const Document& d, int p, int wave, int slot, Point expected)
{
    const auto actual = pointOf (d, p, wave, slot);
    // Program, wave and slot are printed counting from 1, to match how the comments below count
    // them.
    EXPECT_EQ (actual.x, expected.x) << "program " << p + 1 << " wave " << wave + 1 << " slot " << slot + 1;
    EXPECT_EQ (actual.y, expected.y) << "program " << p + 1 << " wave " << wave + 1 << " slot " << slot + 1;
    EXPECT_EQ (actual.type, expected.type) << "program " << p + 1 << " wave " << wave + 1 << " slot " << slot + 1;
}

// A wave is flat when slots 1 to 18 are all off and slots 0 and 19 are on, at x 0 and x 1, both at
// flatLevel. A wave with other points on, or with its end points off, is not flat.
bool isFlatWave (const Document& d, int p, int wave)
{
    for (int slot = 1; slot < 19; ++slot)
        if (pointOf (d, p, wave, slot).type != 0.0f)
            return false;

    const auto first = pointOf (d, p, wave, 0);
    const auto last = pointOf (d, p, wave, 19);
    return first.x == 0.0f && first.y == flatLevel && first.type == 1.0f
        && last.x == 1.0f && last.y == flatLevel && last.type == 1.0f;
}

int pointsOn (const Document& d, int p, int wave)
{
    int count = 0;

    // Counts every slot with a nonzero type, the end points included.
    for (int slot = 0; slot < kNumRecordPoints; ++slot)
        count += pointOf (d, p, wave, slot).type != 0.0f ? 1 : 0;

    return count;
}

//==============================================================================
TEST (FactoryBank, IsAVersionTwoBankOfSixteenRecords)
{
    // 40388 = 4 + 16 × 2524. Each version-two record has 28 header bytes, which leaves 2496 bytes,
    // room for 624 floats.
    ASSERT_EQ (getFactoryBankSize(), 40388u);
    const auto* bank = getFactoryBankData();
    EXPECT_EQ (getInt (bank), 2);

    for (int p = 0; p < kNumPrograms; ++p)
    {
        // Records start at 4 + p × 2524. EXPECT_STREQ needs each name to be zero-terminated within
        // its record.
        EXPECT_EQ (getInt (bank + 4 + p * 2524), 2);
        EXPECT_STREQ (reinterpret_cast<const char*> (bank + 4 + p * 2524 + 4), factoryNames[p]);
    }
}

TEST (FactoryBank, NewDocumentHoldsTheFactoryNamesInOrder)
{
    Document d;
    // The factory data is converted when the Document is constructed, so both the bank and its
    // records report version 6.
    EXPECT_EQ (getInt (d.getBankData()), 6);

    for (int p = 0; p < kNumPrograms; ++p)
    {
        EXPECT_EQ (d.getProgramName (p), factoryNames[p]);
        EXPECT_EQ (getInt (d.getProgram (p)), 6);
    }
}

TEST (FactoryBank, GlobalValuesAfterConversion)
{
    const int loopLengthSteps[] = { 10, 8, 14, 8, 8, 10, 3, 6, 6, 6, 6, 10, 10, 10, 5, 10 };
    const float speeds[] = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.039000027f, 0.75000054f, 0.67499983f, 0.9000001f, 0 };
    // This speed type applies only to programs 11 to 14; all other programs have 0.
    const auto fixedSynced = (float) (3.0 / 7.0);

    Document d;

    for (int p = 0; p < kNumPrograms; ++p)
    {
        SCOPED_TRACE (factoryNames[p]);
        // Loop length is stored as a step count over 18. For example, program 0 has 10 steps,
        // giving 10/18.
        EXPECT_EQ (d.getValue (p, 0), (float) loopLengthSteps[p] / 18.0f);
        EXPECT_EQ (d.getValue (p, 1), 0.0f);
        EXPECT_EQ (d.getValue (p, 2), 0.0f);
        EXPECT_EQ (d.getValue (p, 3), 1.0f);
        EXPECT_EQ (d.getValue (p, 4), p >= 11 && p <= 14 ? fixedSynced : 0.0f);
        EXPECT_EQ (d.getValue (p, 5), speeds[p]);
        EXPECT_EQ (d.getValue (p, 8), 0.0f);
        EXPECT_EQ (d.getValue (p, 9), 1.0f / 17.0f);
        EXPECT_EQ (d.getValue (p, 10), 0.0f);
        EXPECT_EQ (d.getValue (p, 11), 0.0f);
        EXPECT_EQ (d.getValue (p, 14), 5.0f / 13.0f);
        EXPECT_EQ (d.getValue (p, 16), 1.0f);

        for (int i : { 6, 7, 12, 13, 15, 17, 18, 19, 20, 21, 22, 23 })
            EXPECT_EQ (d.getValue (p, i), 0.0f) << i;

        // Index 624 is the first value past what a version-two record holds, so everything from
        // there on comes out zero. ASSERT stops the test at the first mismatch instead of logging
        // up to 600 failures per program.
        for (int i = 624; i < kNumParameters; ++i)   // points 21 to 40 of every wave: off
            ASSERT_EQ (d.getValue (p, i), 0.0f) << i;
    }

    EXPECT_EQ (d.getValue (0, 0), 10.0f / 18.0f);
    EXPECT_EQ (d.getValue (11, 5), 0.039000027f);
}

TEST (FactoryBank, EveryDrawnPointIsInPlace)
{
    // Points on in waves 1 and 2 of every program; every other wave is the flat wave.
    const int onInWave1[] = { 5, 8, 2, 19, 13, 5, 12, 5, 5, 6, 4, 4, 18, 2, 4, 0 };
    const int onInWave2[] = { 2, 2, 2, 16, 5, 2, 18, 2, 2, 2, 2, 2, 2, 2, 2, 2 };
    // Marks the programs whose wave 2 has drawn points. The others have the flat wave there, and
    // its two end points are the 2 counted in onInWave2.
    const bool wave2Drawn[] = { false, false, false, true, true, false, true, false, false, false, false, false, false, false, false, false };

    Document d;

    for (int p = 0; p < kNumPrograms; ++p)
    {
        SCOPED_TRACE (factoryNames[p]);
        EXPECT_EQ (pointsOn (d, p, 0), onInWave1[p]);
        EXPECT_EQ (pointsOn (d, p, 1), onInWave2[p]);
        EXPECT_EQ (isFlatWave (d, p, 1), ! wave2Drawn[p]);

        // Every wave from wave 3 up must be the flat wave in every program.
        for (int wave = 2; wave < kNumRecordWaves; ++wave)
            EXPECT_TRUE (isFlatWave (d, p, wave)) << "wave " << wave + 1;
    }
}

TEST (FactoryBank, PointsKeepTheirDrawnValues)
{
    Document d;

    // "Stop'n'Go": five points on wave 1, the rest of the slots off.
    expectPoint (d, 5, 0, 0, { 0.0f, 1.0f, 1.0f });
    // X is checked as a drawn coordinate divided by 8192. Slot 4 lies left of slot 3 here, so
    // slots keep their stored order and are not sorted by x.
    expectPoint (d, 5, 0, 1, { 5932.994f / 8192.0f, 1.0f, 0.75f });
    expectPoint (d, 5, 0, 2, { 6677.721f / 8192.0f, 0.0f, 0.5f });
    expectPoint (d, 5, 0, 3, { 7695.515f / 8192.0f, 0.0f, 0.5f });
    expectPoint (d, 5, 0, 4, { 7037.673f / 8192.0f, 0.0f, 0.75f });
    // From slot 5 on, every slot is off with all three values zero, up to slot 19.
    expectPoint (d, 5, 0, 5, { 0.0f, 0.0f, 0.0f });
    expectPoint (d, 5, 0, 19, { 0.0f, 0.0f, 0.0f });

    expectPoint (d, 0, 0, 4, { 8179.588f / 8192.0f, 0.0588f, 0.5f });         // "Extract the One"
    expectPoint (d, 3, 1, 17, { 7161.794f / 8192.0f, 0.0f, 0.25f });          // "Rhythm 1", wave 2
    expectPoint (d, 4, 1, 10, { 74.473f / 8192.0f, 0.0107f, 0.5f });          // "Ryhthm 2", wave 2
    expectPoint (d, 6, 1, 16, { 5039.321f / 8192.0f, 1.0f, 0.75f });         // "Spikes", wave 2
    expectPoint (d, 12, 0, 19, { 7767.987f / 8192.0f, 0.7358f, 0.5f });       // "Tonal Destruction"
    // Slot 4 is off here while slot 19 is on, so the points that are on need not be consecutive.
    expectPoint (d, 12, 0, 4, { 0.0f, 0.0f, 0.0f });
    expectPoint (d, 14, 0, 1, { 0.1f, 1.0f, 0.75f });                          // "Shrill": 819.2 / 8192

    // "Init": the flat wave's points, both off.
    expectPoint (d, 15, 0, 0, { 0.0f, flatLevel, 0.0f });
    // Unlike the flat waves counted above, Init's wave 1 has type 0 at both ends. isFlatWave would
    // therefore call it not flat, and pointsOn counts 0 for it.
    expectPoint (d, 15, 0, 19, { 1.0f, flatLevel, 0.0f });
}

} // namespace
} // namespace tl::test
