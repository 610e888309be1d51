// The view's mapping between pixels and wave values, at each side margin of the width cycle.
#include "editor/waveform/WaveGeometry.h"

#include <gtest/gtest.h>

namespace tl
{

TEST (WaveGeometry, WidthCycleRunsThroughFourMarginsAndBack)
{
    struct Case { int margin, next, innerWidth; };
    const Case cases[] = { { 72, 0, 513 }, { 0, 219, 657 }, { 219, 144, 219 }, { 144, 72, 369 } };

    for (const auto& c : cases)
    {
        WaveGeometry g;
        g.sideMargin = c.margin;
        EXPECT_EQ (g.getInnerWidth(), c.innerWidth) << c.margin;
        EXPECT_EQ (WaveGeometry::nextSideMargin (c.margin, g.width), c.next) << c.margin;
    }
}

TEST (WaveGeometry, ConvertsAtEachMargin)
{
    // margin, position, x of the position, pixel column, position under the column
    struct Case { int margin, position; float x; int column, positionAtColumn; };
    const Case cases[] = {
        { 72, 0, 72.0f, 72, 0 },
        { 72, 4096, 328.5f, 328, 4088 },
        { 72, 8191, 584.93738f, 584, 8176 },
        { 0, 4096, 328.5f, 329, 4102 },
        { 219, 8191, 437.97327f, 437, 8154 },
        { 144, 2048, 236.25f, 236, 2042 },
        { 72, 0, 72.0f, 62, -159 },         // in the margin: not limited here
    };

    for (const auto& c : cases)
    {
        WaveGeometry g;
        g.sideMargin = c.margin;
        EXPECT_FLOAT_EQ (g.positionToX (c.position), c.x) << c.margin << " " << c.position;
        EXPECT_EQ (g.xToPosition (c.column), c.positionAtColumn) << c.margin << " " << c.column;
    }
}

TEST (WaveGeometry, LevelsAndTableValuesToRows)
{
    const WaveGeometry g;

    struct Case { float level; float y; };
    for (const auto& c : { Case { 1.0f, 7.0f }, Case { 0.0f, 176.0f }, Case { 0.5f, 91.5f } })
        EXPECT_FLOAT_EQ (g.levelToY (c.level), c.y) << c.level;

    struct Row { int y; float level; };
    for (const auto& r : { Row { 91, 0.50295858f }, Row { 7, 1.0f }, Row { 0, 1.0f }, Row { 176, 0.0f }, Row { 183, 0.0f } })
        EXPECT_FLOAT_EQ (g.yToLevel (r.y), r.level) << r.y;

    // Centre 183 / 2 = 91, half height 169 / 2 = 84: positive values above the centre.
    struct Value { float value; float y; };
    for (const auto& v : { Value { 0.0f, 91.0f }, Value { 1.0f, 7.0f }, Value { -1.0f, 175.0f }, Value { 0.5f, 49.0f } })
        EXPECT_FLOAT_EQ (g.tableValueToY (v.value), v.y) << v.value;
}

TEST (WaveGeometry, HandlesAreDrawnAtTheNudgedPixelButHitAtTheTruncatedOne)
{
    const WaveGeometry g;
    // 513 * 1041 / 8192 = 65.19...; positions whose column lands just below a whole pixel
    // differ between the two roundings.
    int differing = 0;

    for (int position = 0; position < kPositionsPerCycle; ++position)
    {
        const int hit = (int) g.positionToX (position);
        const int drawn = g.handleX (position);
        EXPECT_GE (drawn, hit);
        EXPECT_LE (drawn, hit + 1);
        differing += drawn != hit ? 1 : 0;
    }

    EXPECT_GT (differing, 0);
}

} // namespace tl
