#include "editor/controls/StripFrames.h"

#include <gtest/gtest.h>

#include <limits>

namespace tl
{
namespace
{

struct ButtonFrameCase
{
    int frames;
    bool toggles, on, over, down;
    int expectedRow;
};

TEST (StripFrames, ButtonRowFollowsStateHoverAndPress)
{
    const ButtonFrameCase cases[] = {
        // Toggling, two frames: on, off; hovering changes nothing.
        { 2, true, true, false, false, 0 },     { 2, true, true, true, true, 0 },
        { 2, true, false, false, false, 1 },    { 2, true, false, true, false, 1 },
        // Toggling, four frames: on, on hovered, off, off hovered; pressing changes nothing.
        { 4, true, true, false, false, 0 },     { 4, true, true, true, false, 1 },
        { 4, true, true, true, true, 1 },       { 4, true, false, false, true, 2 },
        { 4, true, false, true, false, 3 },
        // Plain, three frames: normal, hovered, pressed; the toggle state changes nothing.
        { 3, false, true, false, false, 0 },    { 3, false, false, false, true, 0 },
        { 3, false, true, true, false, 1 },     { 3, false, false, true, true, 2 },
        // Plain, two and four frames: normal, hovered, whether pressed or not.
        { 2, false, true, false, false, 0 },    { 2, false, true, true, true, 1 },
        { 4, false, false, true, false, 1 },    { 4, false, false, true, true, 1 },
    };

    for (const auto& c : cases)
    {
        const int stripHeight = 18 * c.frames;
        const ButtonLook look { c.toggles, c.on, c.over, c.down };
        EXPECT_EQ (buttonFrameOffset (stripHeight, c.frames, look), 18 * c.expectedRow)
            << c.frames << " frames, toggles " << c.toggles << ", on " << c.on
            << ", over " << c.over << ", down " << c.down;
    }
}

TEST (StripFrames, ButtonRowsMultiplyBeforeDividing)
{
    // A 4-frame strip 30 pixels high: rows at 0, 7, 15 and 22 (k * 30 / 4), not multiples of 7.
    EXPECT_EQ (buttonFrameOffset (30, 4, { true, false, false, false }), 15);
    EXPECT_EQ (buttonFrameOffset (30, 4, { true, false, true, false }), 22);
    EXPECT_EQ (buttonFrameOffset (31, 3, { false, true, true, true }), 20);
}

TEST (StripFrames, ButtonFrameCountBelowOneCountsAsOne)
{
    EXPECT_EQ (buttonFrameOffset (18, 0, { false, true, true, false }), 18);
    EXPECT_EQ (buttonFrameOffset (18, -3, { false, true, false, false }), 0);
}

struct KnobFrameCase
{
    float value;
    int expectedOffset;
};

TEST (StripFrames, KnobShowsTheLastFrameOnlyAtOne)
{
    const KnobFrameCase cases[] = {
        { 0.0f, 0 },        { 0.5f, 60 * 36 },      { 0.999f, 4284 },       { 1.0f, 4320 },
        { 0.00833f, 0 },    { 0.0084f, 36 },
        { -0.5f, 0 },       { 2.0f, 4320 },         { std::numeric_limits<float>::quiet_NaN(), 0 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (knobFrameOffset (121, c.value), c.expectedOffset) << c.value;

    EXPECT_EQ (knobFrameOffset (0, 1.0f), 0);
}

} // namespace
} // namespace tl
