// The edit commands on one small fixture wave: their exact values and the writes they make.
#include "editor/waveform/WaveEdits.h"
#include "tests/editor/waveform/RecordingWave.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace tl
{

using test::PointWrite;
using test::RecordingWave;
using test::makeFixtureWave;

namespace
{
    // One active slot copied out of a WaveState, so that expected and actual lists can be compared
    // field by field.
    struct Point
    {
        int slot, position;
        float level;
        int mode;
    };

    // Collects the slots whose mode is above zero, in ascending slot order. Slots of mode 0 are
    // left out even though their position and level stay stored, so every expected list must also
    // be in slot order.
    std::vector<Point> activePoints (const WaveState& s)
    {
        std::vector<Point> points;

        for (int slot = 0; slot < kNumWavePoints; ++slot)
            if (s.mode[slot] > 0)
                points.push_back ({ slot, s.position[slot], s.level[slot], s.mode[slot] });

        return points;
    }

    void expectPoints (const WaveState& s, const std::vector<Point>& expected, const char* what)
    {
        const auto actual = activePoints (s);
        // ASSERT_EQ returns from this helper on a size mismatch, so the loop below never indexes
        // past the end of actual.
        ASSERT_EQ (actual.size(), expected.size()) << what;

        for (size_t i = 0; i < expected.size(); ++i)
        {
            EXPECT_EQ (actual[i].slot, expected[i].slot) << what << " point " << i;
            EXPECT_EQ (actual[i].position, expected[i].position) << what << " point " << i;
            EXPECT_FLOAT_EQ (actual[i].level, expected[i].level) << what << " point " << i;
            EXPECT_EQ (actual[i].mode, expected[i].mode) << what << " point " << i;
        }
    }
}

TEST (WaveEdits, PresetShapesClearAllTypesThenSetTheirPointsFromSlotZero)
{
    struct Case { WaveShape shape; const char* name; std::vector<Point> points; };
    // Positions run from 0 to 8191 over one cycle, so 8191 is the last position. Square and pulse
    // drop from level 1 to 0 between two neighbouring positions.
    const Case cases[] = {
        { WaveShape::FlatBottom, "flat bottom", { { 0, 0, 0.0f, 3 } } },
        { WaveShape::FlatTop, "flat top", { { 0, 0, 1.0f, 3 } } },
        { WaveShape::Sine, "sine", { { 0, 0, 0.5f, 3 }, { 1, 2048, 1.0f, 1 }, { 2, 4096, 0.5f, 3 }, { 3, 6144, 0.0f, 1 } } },
        { WaveShape::Saw, "saw", { { 0, 0, 1.0f, 3 }, { 1, 8191, 0.0f, 3 } } },
        { WaveShape::Square, "square", { { 0, 0, 1.0f, 3 }, { 1, 4096, 1.0f, 3 }, { 2, 4097, 0.0f, 3 }, { 3, 8191, 0.0f, 3 } } },
        { WaveShape::Pulse, "pulse", { { 0, 0, 1.0f, 3 }, { 1, 819, 1.0f, 3 }, { 2, 820, 0.0f, 3 }, { 3, 8191, 0.0f, 3 } } },
        { WaveShape::Triangle, "triangle", { { 0, 2048, 1.0f, 3 }, { 1, 6144, 0.0f, 3 } } },
    };

    for (const auto& c : cases)
    {
        // A fresh fixture for each case keeps one shape's state and recorded writes out of the
        // next case.
        RecordingWave wave (makeFixtureWave());
        setShape (wave, c.shape);
        expectPoints (wave.state, c.points, c.name);

        // 40 type writes of 0 first, then position, level and type of each listed point.
        ASSERT_EQ (wave.writes.size(), 40 + 3 * c.points.size()) << c.name;
        // The literal 40 in the size check and the index 40 below only line up with these writes
        // while kNumWavePoints is 40.
        for (int slot = 0; slot < kNumWavePoints; ++slot)
            EXPECT_EQ (wave.writes[(size_t) slot], (PointWrite { PointWrite::Type, slot, 0.0f })) << c.name;

        // The first write after the clearing pass is slot 0's position. That puts position before
        // level and type; for the triangle it is X of slot 0 at 2048.
        EXPECT_EQ (wave.writes[40], (PointWrite { PointWrite::X, 0, (float) c.points[0].position })) << c.name;

        // Slot 5 of the fixture is beyond every shape: it keeps its position and level, type 0.
        EXPECT_EQ (wave.state.position[5], 100) << c.name;
        EXPECT_FLOAT_EQ (wave.state.level[5], 0.5f) << c.name;
    }
}

TEST (WaveEdits, ClearSetsEveryTypeToZeroAndKeepsPositionsAndLevels)
{
    // Clearing touches only types, so the fixture's slot 3 position 8000 and slot 1 level 0.75
    // must survive.
    RecordingWave wave (makeFixtureWave());
    clearPoints (wave);
    EXPECT_TRUE (activePoints (wave.state).empty());
    EXPECT_EQ (wave.countWrites (PointWrite::Type), 40);
    EXPECT_EQ (wave.writes.size(), 40u);
    EXPECT_EQ (wave.state.position[3], 8000);
    EXPECT_FLOAT_EQ (wave.state.level[1], 0.75f);
}

TEST (WaveEdits, ShiftsMoveEverySlotAndWrapAroundTheCycle)
{
    // Fixture positions by slot 0, 1, 3, 5 are 1000, 3000, 8000, 100; empty slots sit at 0.
    struct Case { int delta; int slot0, slot1, slot3, slot5, empty; };
    // Positions wrap modulo 8192. For example, 8000 + 512 = 8512 becomes 320, 100 - 512 = -412
    // becomes 7780, and an empty slot at 0 shifted by -32 becomes 8160.
    const Case cases[] = {
        { 512, 1512, 3512, 320, 612, 512 },
        { -512, 488, 2488, 7488, 7780, 7680 },
        { 32, 1032, 3032, 8032, 132, 32 },
        { -32, 968, 2968, 7968, 68, 8160 },
    };

    for (const auto& c : cases)
    {
        RecordingWave wave (makeFixtureWave());
        shiftPositions (wave, c.delta);
        EXPECT_EQ (wave.state.position[0], c.slot0) << c.delta;
        EXPECT_EQ (wave.state.position[1], c.slot1) << c.delta;
        EXPECT_EQ (wave.state.position[3], c.slot3) << c.delta;
        EXPECT_EQ (wave.state.position[5], c.slot5) << c.delta;
        EXPECT_EQ (wave.state.position[2], c.empty) << c.delta;
        // Every slot, empty ones included, gets exactly one position write, and nothing else is
        // written.
        EXPECT_EQ (wave.countWrites (PointWrite::X), 40) << c.delta;
        EXPECT_EQ (wave.writes.size(), 40u) << c.delta;
    }
}

TEST (WaveEdits, ScalesAndInvertChangeEveryLevel)
{
    // Fixture levels by slot 0, 1, 3, 5 are 0.25, 0.75, 1.0, 0.5; empty slots are at 0.
    struct Case { const char* name; void (*edit) (PointWriter&); float slot0, slot1, slot3, slot5, empty; };
    // Up multiplies by 1.05 (0.25 gives 0.2625) or by 1.006 when fine (0.2515). Down divides by
    // the same factors (0.25 / 1.05 = 0.23809524). Slot 3 at 1.0 stays at 1.0 going up, and empty
    // slots at 0 stay at 0. Invert gives 1 - level, so empty slots go to 1.
    const Case cases[] = {
        { "up", [] (PointWriter& w) { scaleLevelsUp (w, false); }, 0.2625f, 0.7875f, 1.0f, 0.525f, 0.0f },
        { "up fine", [] (PointWriter& w) { scaleLevelsUp (w, true); }, 0.2515f, 0.7545f, 1.0f, 0.503f, 0.0f },
        { "down", [] (PointWriter& w) { scaleLevelsDown (w, false); }, 0.23809524f, 0.71428571f, 0.95238095f, 0.47619048f, 0.0f },
        { "down fine", [] (PointWriter& w) { scaleLevelsDown (w, true); }, 0.24850895f, 0.74552684f, 0.99403579f, 0.49701789f, 0.0f },
        { "invert", [] (PointWriter& w) { invertLevels (w); }, 0.75f, 0.25f, 0.0f, 0.5f, 1.0f },
    };

    for (const auto& c : cases)
    {
        RecordingWave wave (makeFixtureWave());
        c.edit (wave);
        EXPECT_FLOAT_EQ (wave.state.level[0], c.slot0) << c.name;
        EXPECT_FLOAT_EQ (wave.state.level[1], c.slot1) << c.name;
        EXPECT_FLOAT_EQ (wave.state.level[3], c.slot3) << c.name;
        EXPECT_FLOAT_EQ (wave.state.level[5], c.slot5) << c.name;
        EXPECT_FLOAT_EQ (wave.state.level[2], c.empty) << c.name;
        // Each edit writes one level per slot and no positions or types.
        EXPECT_EQ (wave.countWrites (PointWrite::Y), 40) << c.name;
        EXPECT_EQ (wave.writes.size(), 40u) << c.name;
    }
}

TEST (WaveEdits, ScalingUpStopsAtOneAlsoInFineSteps)
{
    // A default WaveState supplies the other 38 slots; only the two levels near 1 matter here.
    WaveState s;
    s.level[0] = 0.999f;
    s.level[1] = 0.97f;
    RecordingWave wave (s);

    for (int i = 0; i < 10; ++i)
        scaleLevelsUp (wave, true);

    // Exact equality, not FLOAT_EQ: for example, 0.999 * 1.006 = 1.004994 must be clamped to
    // exactly 1.0.
    EXPECT_EQ (wave.state.level[0], 1.0f);
    EXPECT_EQ (wave.state.level[1], 1.0f);

    for (int i = 0; i < 10; ++i)
        scaleLevelsUp (wave, false);

    EXPECT_EQ (wave.state.level[0], 1.0f);
}

TEST (WaveEdits, ScalingDownNeverMakesALevelNegative)
{
    RecordingWave wave (makeFixtureWave());

    // Five hundred coarse steps shrink every level by a factor of 1.05^500, and none of them may
    // cross below zero.
    for (int i = 0; i < 500; ++i)
        scaleLevelsDown (wave, false);

    for (float level : wave.state.level)
        EXPECT_GE (level, 0.0f);
}

TEST (WaveEdits, MirrorReversesTheSlotsAndReflectsThePositions)
{
    RecordingWave saw;
    setShape (saw, WaveShape::Saw);
    // Only the mirror's own writes are counted: three per slot for all 40 slots makes 120.
    saw.writes.clear();
    mirrorPositions (saw);

    EXPECT_EQ (saw.writes.size(), 120u);
    // Slot i moves to slot 39 - i and its position becomes 8191 - position. The saw's slot 1 at
    // (8191, 0.0) lands in slot 38 at 0, and slot 0 at (0, 1.0) lands in slot 39 at 8191.
    expectPoints (saw.state, { { 38, 0, 0.0f, 3 }, { 39, 8191, 1.0f, 3 } }, "saw");

    RecordingWave wave (makeFixtureWave());
    mirrorPositions (wave);
    // Fixture slot 5 at 100 goes to slot 34 at 8091, slot 3 at 8000 to slot 36 at 191, slot 1 at
    // 3000 to slot 38 at 5191, and slot 0 at 1000 to slot 39 at 7191. Levels and types travel with
    // them.
    expectPoints (wave.state, { { 34, 8091, 0.5f, 1 }, { 36, 191, 1.0f, 3 }, { 38, 5191, 0.75f, 2 }, { 39, 7191, 0.25f, 1 } }, "fixture");
    EXPECT_EQ (wave.state.position[0], 8191);   // an empty slot at 0 goes to the end of the cycle

    // Slot by slot: position, level, type.
    EXPECT_EQ (wave.writes[0], (PointWrite { PointWrite::X, 0, 8191.0f }));
    EXPECT_EQ (wave.writes[1], (PointWrite { PointWrite::Y, 0, 0.0f }));
    EXPECT_EQ (wave.writes[2], (PointWrite { PointWrite::Type, 0, 0.0f }));
}

TEST (WaveEdits, ApplyStateWritesEverySlotInOrder)
{
    // Starting from an empty wave, applyState still writes all three values for every slot, empty
    // ones included.
    RecordingWave wave;
    const WaveState target = makeFixtureWave();
    applyState (wave, target);

    ASSERT_EQ (wave.writes.size(), 120u);
    for (int slot = 0; slot < kNumWavePoints; ++slot)
    {
        EXPECT_EQ (wave.writes[(size_t) (3 * slot)], (PointWrite { PointWrite::X, slot, (float) target.position[slot] }));
        EXPECT_EQ (wave.writes[(size_t) (3 * slot + 1)], (PointWrite { PointWrite::Y, slot, target.level[slot] }));
        EXPECT_EQ (wave.writes[(size_t) (3 * slot + 2)], (PointWrite { PointWrite::Type, slot, (float) target.mode[slot] }));
    }
}

TEST (WaveEdits, RandomizeStaysInRangeAndKeepsTheNumberOfPoints)
{
    struct Case { WaveState initial; int points; };
    // The return value is the number of active points: 4 in the fixture and 0 in a default state.
    const Case cases[] = { { makeFixtureWave(), 4 }, { WaveState(), 0 } };

    for (const auto& c : cases)
    {
        // The seeds include 0xffffffff as an extreme value.
        for (std::uint32_t seed : { 1u, 2u, 12345u, 0xffffffffu })
        {
            RecordingWave wave (c.initial);
            Random15 random (seed);
            EXPECT_EQ (randomizePoints (wave, random), c.points);
            EXPECT_EQ ((int) activePoints (wave.state).size(), c.points);

            for (int slot = 0; slot < kNumWavePoints; ++slot)
            {
                EXPECT_GE (wave.state.position[slot], 0);
                EXPECT_LE (wave.state.position[slot], 8191);
                EXPECT_GE (wave.state.level[slot], 0.0f);
                EXPECT_LE (wave.state.level[slot], 1.0f);
                // Active slots stay active with a type of 1 to 3, and empty slots stay empty.
                EXPECT_EQ (wave.state.mode[slot] > 0, c.initial.mode[slot] > 0);
                EXPECT_LE (wave.state.mode[slot], 3);
            }

            // Every slot gets a level write, but only active slots get a type write. Position
            // writes can number fewer than 40, so some slots may keep their old position.
            EXPECT_EQ (wave.countWrites (PointWrite::Y), 40);
            EXPECT_EQ (wave.countWrites (PointWrite::Type), c.points);
            EXPECT_LE (wave.countWrites (PointWrite::X), 40);
            EXPECT_GT (wave.countWrites (PointWrite::X), 30);   // candidates rarely collide
        }
    }
}

TEST (WaveEdits, RandomizeLeavesTheProcessWideGeneratorAlone)
{
    // Reseeding with 77 after taking the first value means that the next std::rand() call only
    // matches if randomizePoints drew nothing from the process-wide generator.
    std::srand (77);
    const int expected = std::rand();
    std::srand (77);

    RecordingWave wave (makeFixtureWave());
    Random15 random (Random15::seedFromClock());
    randomizePoints (wave, random);

    EXPECT_EQ (std::rand(), expected);
}

TEST (Random15, DrawsFifteenBitValuesOverTheWholeRange)
{
    Random15 random (99);
    // Starting lowest at the top value and highest at 0 means the first draw sets both.
    int lowest = Random15::maxValue;
    int highest = 0;

    for (int i = 0; i < 1000000; ++i)
    {
        const int r = random.next();
        lowest = std::min (lowest, r);
        highest = std::max (highest, r);
    }

    // A million draws from seed 99 must reach both ends, 0 and 32767, of the 15-bit range.
    EXPECT_EQ (lowest, 0);
    EXPECT_EQ (highest, 32767);
}

} // namespace tl
