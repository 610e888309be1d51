// The play head of the render tool: playing from 0 in 4/4 at the given tempo, at each block's frame.
#include "tools/render/RenderPlayHead.h"

#include <gtest/gtest.h>

namespace tl::render
{
namespace
{

// At 48000 Hz and 120 bpm a beat is 24000 frames: frame 36000 is 0.75 s and 1.5 quarter notes,
// still in the bar that starts at 0. Frame 216000 is 4.5 s and 9 quarter notes, and with bars of 4
// quarters starting at 0, 4 and 8, its bar starts at 8.
TEST (RenderPlayHeadTest, ReportsTheBlocksPosition)
{
    struct Case { juce::int64 frame; double seconds; double quarterNotes; double barStart; };
    const Case cases[] = {
        { 0,      0.0,   0.0,  0.0 },
        { 36000,  0.75,  1.5,  0.0 },
        { 216000, 4.5,   9.0,  8.0 },
    };

    RenderPlayHead playHead (48000.0, 120.0);

    for (const auto& c : cases)
    {
        // One play head serves every case, so the position depends only on the frame set last.
        playHead.setFrame (c.frame);
        const auto position = playHead.getPosition();
        ASSERT_TRUE (position.hasValue());
        EXPECT_EQ (position->getTimeInSamples(), c.frame);
        EXPECT_DOUBLE_EQ (*position->getTimeInSeconds(), c.seconds);
        EXPECT_DOUBLE_EQ (*position->getPpqPosition(), c.quarterNotes);
        EXPECT_DOUBLE_EQ (*position->getPpqPositionOfLastBarStart(), c.barStart);
        EXPECT_EQ (*position->getBpm(), 120.0);
        EXPECT_EQ (position->getTimeSignature()->numerator, 4);
        EXPECT_TRUE (position->getIsPlaying());
        EXPECT_FALSE (position->getIsRecording());
    }
}

} // namespace
} // namespace tl::render
