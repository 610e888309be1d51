/*
 * Tests Knob, which paints one 36-pixel frame of a picture strip chosen by its value, and uses a
 * second strip when disabled. The NumberedStrip pictures let frameAt and tagAt read back from a
 * single painted pixel which frame was drawn and from which strip. The enabled strip reads tag 0
 * and the disabled strip reads tag 200.
 */
#include "editor/controls/Knob.h"

#include "tests/editor/controls/NumberedStrip.h"
#include "tests/editor/support/EditorTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace tl
{
namespace
{

using test::NumberedStrip;

// Static: the image cache knows a picture by the address of its data, for the whole run.
const NumberedStrip& knobStrip()
{
    static const NumberedStrip strip (36, 36, 121, false, 0);
    return strip;
}

const NumberedStrip& disabledKnobStrip()
{
    static const NumberedStrip strip (36, 36, 121, false, 200);
    return strip;
}

struct KnobTest : ::testing::Test
{
    // The disabled strip's size is passed even when its data is null.
    std::unique_ptr<Knob> makeKnob (bool withDisabledStrip = true)
    {
        const auto& disabled = disabledKnobStrip();
        return std::make_unique<Knob> (*fixture.editor, 3, knobStrip().data(), knobStrip().size(),
                                       withDisabledStrip ? disabled.data() : nullptr, disabled.size(), "", 0.5f);
    }

    static juce::Colour shownPixel (Knob& knob)
    {
        // The centre pixel, 18, 18, is enough to tell which frame was painted.
        return test::paintToImage (knob).getPixelAt (18, 18);
    }

    test::EditorFixture fixture;
};

struct KnobFrameCase
{
    float value;
    int expectedFrame;
};

TEST_F (KnobTest, ShowsTheFrameOfItsValue)
{
    // The frame is the value times 120 rounded down and clamped to 0 to 120: 0.999 × 120 = 119.88
    // gives 119, and only 1.0 reaches 120. NaN and negative values give 0.
    const KnobFrameCase cases[] = {
        { 0.0f, 0 }, { 0.5f, 60 }, { 0.999f, 119 }, { 1.0f, 120 }, { 0.25f, 30 },
        { -3.0f, 0 }, { 9.0f, 120 }, { std::numeric_limits<float>::quiet_NaN(), 0 },
    };

    auto knob = makeKnob();
    EXPECT_EQ (knob->getWidth(), 36);
    EXPECT_EQ (knob->getHeight(), 36);
    EXPECT_EQ (knob->getFrameCount(), 121);

    for (const auto& c : cases)
    {
        knob->setValue (c.value);
        // The offset is the frame times the 36-pixel frame size, for example 60 × 36 = 2160.
        EXPECT_EQ (knob->getFrameOffset(), c.expectedFrame * 36) << c.value;

        const auto pixel = shownPixel (*knob);
        EXPECT_EQ (NumberedStrip::frameAt (pixel), c.expectedFrame) << c.value;
        EXPECT_EQ (NumberedStrip::tagAt (pixel), 0) << c.value;
    }
}

TEST_F (KnobTest, DisabledKnobShowsTheSameFrameOfTheDisabledStrip)
{
    juce::Component parent;
    auto knob = makeKnob();
    parent.addAndMakeVisible (*knob);
    knob->setValue (0.999f);

    // Disabling the parent is enough: the knob keeps frame 119 but paints it from the strip tagged
    // 200.
    parent.setEnabled (false);
    EXPECT_EQ (NumberedStrip::frameAt (shownPixel (*knob)), 119);
    EXPECT_EQ (NumberedStrip::tagAt (shownPixel (*knob)), 200);

    parent.setEnabled (true);
    EXPECT_EQ (NumberedStrip::tagAt (shownPixel (*knob)), 0);
}

TEST_F (KnobTest, DisabledKnobWithoutADisabledStripDrawsNothing)
{
    auto knob = makeKnob (false);
    knob->setValue (1.0f);
    knob->setEnabled (false);

    // frameAt gives −1 where no frame was painted.
    EXPECT_EQ (NumberedStrip::frameAt (shownPixel (*knob)), -1);
}

TEST_F (KnobTest, AStripThatIsNoPictureGivesAnEmptyKnob)
{
    const char notAPicture[] = "not a picture";
    // Data that does not load as a picture leaves zero frames and a zero-width knob, and setValue
    // still runs on it.
    Knob knob (*fixture.editor, 3, notAPicture, (int) sizeof (notAPicture), nullptr, 0, "", 0.5f);
    knob.setValue (1.0f);

    EXPECT_EQ (knob.getFrameCount(), 0);
    EXPECT_EQ (knob.getFrameOffset(), 0);
    EXPECT_EQ (knob.getWidth(), 0);
}

} // namespace
} // namespace tl
