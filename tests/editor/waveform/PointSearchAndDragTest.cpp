// Hit test, neighbours and the drag maths: clamps, free mode with its hops, snapping.
#include "editor/waveform/PointDrag.h"
#include "editor/waveform/WavePointSearch.h"
#include "tests/editor/waveform/RecordingWave.h"

#include <gtest/gtest.h>

namespace tl
{

using test::makeFixtureWave;

namespace
{
    WaveState pointsAt (std::initializer_list<std::pair<int, float>> points)
    {
        WaveState s;
        int slot = 0;

        for (const auto& [position, level] : points)
        {
            s.position[slot] = position;
            s.level[slot] = level;
            s.mode[slot++] = 1;
        }

        return s;
    }
}

TEST (WavePointSearch, HitsWithinFivePixelsOfTheTruncatedHandlePixel)
{
    const WaveGeometry g;
    // A point at 4096, 0.5: handle pixel (int 328.5, int 91.5) = (328, 91).
    const WaveState s = pointsAt ({ { 4096, 0.5f } });

    struct Case { int x, y, slot; };
    const Case cases[] = {
        { 328, 91, 0 }, { 333, 91, 0 }, { 334, 91, -1 }, { 323, 91, 0 }, { 322, 91, -1 },
        { 328, 96, 0 }, { 328, 97, -1 }, { 332, 94, 0 },    // 5 px diagonally (3-4-5)
        { 332, 95, 0 },                                     // sqrt 32 = 5.66 truncates to 5
        { 333, 95, -1 },                                    // sqrt 41 = 6.4
    };

    for (const auto& c : cases)
        EXPECT_EQ (findPointAt (s, g, c.x, c.y), c.slot) << c.x << "," << c.y;
}

TEST (WavePointSearch, NearestPointWinsThenTheLowestSlotAndEmptySlotsNeverHit)
{
    const WaveGeometry g;
    WaveState s = pointsAt ({ { 4096, 0.5f }, { 4160, 0.5f }, { 4096, 0.5f } });   // x 328, 332, 328
    EXPECT_EQ (findPointAt (s, g, 331, 91), 1);
    EXPECT_EQ (findPointAt (s, g, 329, 91), 0);     // slots 0 and 2 tie at 1 px
    s.mode[0] = 0;
    EXPECT_EQ (findPointAt (s, g, 329, 91), 2);
    EXPECT_EQ (findPointAt (WaveState(), g, 72, 176), -1);
}

TEST (WavePointSearch, NeighboursByPosition)
{
    // Fixture positions: slot 0 at 1000, 1 at 3000, 3 at 8000, 5 at 100.
    WaveState s = makeFixtureWave();
    struct Case { int slot, right, left; };
    for (const auto& c : { Case { 0, 1, 5 }, Case { 1, 3, 0 }, Case { 3, -1, 1 }, Case { 5, 0, -1 } })
    {
        EXPECT_EQ (findRightNeighbour (s, c.slot), c.right) << c.slot;
        EXPECT_EQ (findLeftNeighbour (s, c.slot), c.left) << c.slot;
    }

    // Points at the same position are neither's neighbour; equal distances go to the lowest slot.
    s.position[7] = 1000; s.mode[7] = 2;
    s.position[8] = 3000; s.mode[8] = 1;
    EXPECT_EQ (findRightNeighbour (s, 0), 1);
    EXPECT_EQ (findLeftNeighbour (s, 7), 5);
    EXPECT_EQ (findLeftNeighbour (s, 8), 0);
    EXPECT_EQ (findFreeSlot (s), 2);
}

TEST (PointDrag, PointerIsKeptNearTheInnerArea)
{
    const WaveGeometry g;
    struct Case { int x, y, cx, cy; bool limited; };
    const Case cases[] = {
        { 300, 90, 300, 90, false }, { 62, 6, 62, 6, false }, { 595, 177, 595, 177, false },
        { 61, 90, 62, 90, true }, { 596, 90, 595, 90, true }, { 300, 5, 300, 6, true },
        { 300, 178, 300, 177, true }, { -1000, 1000, 62, 177, true },
    };

    for (const auto& c : cases)
    {
        const auto p = PointDrag::limitPointer (g, c.x, c.y);
        EXPECT_EQ (p.x, c.cx) << c.x;
        EXPECT_EQ (p.y, c.cy) << c.y;
        EXPECT_EQ (p.limited, c.limited) << c.x << "," << c.y;
    }
}

TEST (PointDrag, SnappingTakesTheGridColumnLeftOfThePointer)
{
    struct Case { int margin, x; bool triplet; int position; };
    const Case cases[] = {
        { 72, 328, false, 3968 }, { 72, 329, false, 4096 }, { 72, 62, false, 0 }, { 72, 595, false, 8191 },
        { 72, 584, false, 8064 }, { 72, 328, true, 3925 }, { 72, 339, true, 4096 }, { 0, 657, false, 8191 },
    };

    for (const auto& c : cases)
    {
        WaveGeometry g;
        g.sideMargin = c.margin;
        EXPECT_EQ (PointDrag::snappedPosition (g, c.x, c.triplet), c.position) << c.x << (c.triplet ? " triplet" : "");
    }
}

TEST (PointDrag, FreeModeStopsOneShortOfANeighbourAndHopsOnlyBeyondTenPixels)
{
    const WaveGeometry g;
    // Dragged slot 0 between a left neighbour at 2048 (pixel 200) and a right one at 6144 (pixel 456).
    const WaveState s = pointsAt ({ { 4096, 0.5f }, { 2048, 0.5f }, { 6144, 0.5f } });

    struct Case { int x, position, skip; };
    const Case cases[] = {
        { 300, 3640, 0 },       // the position under the pointer
        { 456, 6132, 0 },       // on the neighbour's pixel: still the position under it
        { 457, 6143, 0 },       // right of it: one short
        { 466, 6143, 0 },       // 10 px past: still one short
        { 467, 6145, 4 },       // beyond 10 px: hops over it and pauses 4 moves
        { 199, 2049, 0 },       // left of the left neighbour: one short of it, on its right
        { 190, 2049, 0 },
        { 189, 2047, 20 },      // beyond 10 px: hops and pauses 20 moves
    };

    for (const auto& c : cases)
    {
        const auto p = PointDrag::freePosition (g, s, 0, c.x);
        EXPECT_EQ (p.position, c.position) << c.x;
        EXPECT_EQ (p.skipMoves, c.skip) << c.x;
    }
}

TEST (PointDrag, NeighboursAtTheCycleEndsCannotBePassed)
{
    const WaveGeometry g;
    const WaveState s = pointsAt ({ { 4096, 0.5f }, { 0, 0.5f }, { 8191, 0.5f } });
    EXPECT_EQ (PointDrag::freePosition (g, s, 0, 595).position, 8190);
    EXPECT_EQ (PointDrag::freePosition (g, s, 0, 595).skipMoves, 0);
    EXPECT_EQ (PointDrag::freePosition (g, s, 0, 62).position, 1);
    EXPECT_EQ (PointDrag::freePosition (g, s, 0, 62).skipMoves, 0);

    // Without neighbours the position is limited to the cycle.
    const WaveState alone = pointsAt ({ { 4096, 0.5f } });
    EXPECT_EQ (PointDrag::freePosition (g, alone, 0, 62).position, 0);
    EXPECT_EQ (PointDrag::freePosition (g, alone, 0, 595).position, 8191);
}

TEST (PointDrag, LevelsSnapDownToSteps0f005)
{
    const WaveGeometry g;
    struct Case { int y; bool snapping; float level; };
    const Case cases[] = {
        { 91, false, 0.50295858f }, { 91, true, 0.5f }, { 7, true, 1.0f }, { 6, true, 1.0f },
        { 176, true, 0.0f }, { 177, false, 0.0f }, { 100, true, 0.4f }, { 8, true, 0.95f },
    };

    for (const auto& c : cases)
        EXPECT_FLOAT_EQ (PointDrag::level (g, c.y, c.snapping), c.level) << c.y << (c.snapping ? " snapped" : "");
}

} // namespace tl
