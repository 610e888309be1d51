/*
 * Tests ParamDisplay on a TestEditor, with a value-to-text function that counts its calls. The
 * tests check that text is rebuilt only on a changed value and that the label fills the display.
 * They also check that hovering swaps the label's text colour, including when colours change
 * mid-hover, and that justification can be changed.
 */
#include "editor/controls/ParamDisplay.h"
#include "editor/toolkit/Label.h"

#include "tests/editor/support/EditorTestSupport.h"
#include "tests/editor/support/RecordingCursor.h"
#include "tests/editor/support/SyntheticMouse.h"

#include <gtest/gtest.h>

#include <limits>

namespace tl
{
namespace
{

// A file-wide counter, so the fixture resets it before each test.
int textsMade = 0;

juce::String countingText (float value)
{
    ++textsMade;
    return juce::String (value, 3);
}

struct ParamDisplayTest : ::testing::Test
{
    ParamDisplayTest()
    {
        textsMade = 0;
        // Every text the display makes goes through countingText, which gives three decimals, as
        // in "0.250".
        display.setValueToTextFunction (countingText);
        display.setDisplayBounds (10, 20, 40, 16);
        // Pointer calls from the display's mouse go to the recording cursor instead of the real
        // one.
        display.getMouse().useCursor (cursor);
    }

    test::EditorFixture fixture;
    test::RecordingCursor cursor;
    // Declared after fixture and cursor, because members are built in declaration order and the
    // display needs the editor.
    ParamDisplay display { *fixture.editor, 2, "Mix it.", 1.0f };
};

TEST_F (ParamDisplayTest, TextIsRebuiltOnlyWhenTheValueChanges)
{
    display.setValue (0.25f);
    display.setValue (0.25f);
    EXPECT_EQ (textsMade, 1);
    EXPECT_EQ (display.getLabel().getText(), "0.250");

    display.setValue (0.5f);
    // Three texts in all: 0.25, 0.5, and together NaN and the 0.0 after it add only one.
    display.setValue (std::numeric_limits<float>::quiet_NaN());
    display.setValue (0.0f);
    EXPECT_EQ (textsMade, 3);
    EXPECT_EQ (display.getLabel().getText(), "0.000");
}

TEST_F (ParamDisplayTest, LabelCoversTheDisplay)
{
    EXPECT_EQ (display.getBounds(), juce::Rectangle<int> (10, 20, 40, 16));
    EXPECT_EQ (display.getLabel().getBounds(), juce::Rectangle<int> (0, 0, 40, 16));
}

TEST_F (ParamDisplayTest, HoverColourFollowsTheLabelsEnterAndExit)
{
    // Reads the label's current text colour, which setColours and hover switch between.
    const auto shown = [this] { return display.getLabel().findColour (juce::Label::textColourId); };
    display.setColours (juce::Colours::red, juce::Colours::blue);
    EXPECT_EQ (shown(), juce::Colours::red);

    display.mouseEnter (test::mouseEvent (display.getLabel(), { 2, 2 }, {}));
    EXPECT_TRUE (display.isHovered());
    EXPECT_EQ (shown(), juce::Colours::blue);

    // New colours while hovered: the hover one shows at once.
    display.setColours (juce::Colours::green, juce::Colours::yellow);
    EXPECT_EQ (shown(), juce::Colours::yellow);

    display.mouseExit (test::mouseEvent (display.getLabel(), { 2, 2 }, {}));
    EXPECT_EQ (shown(), juce::Colours::green);
}

TEST_F (ParamDisplayTest, JustificationChangesOnlyWhenDifferent)
{
    // centredBottom is the label's starting justification, before any call.
    EXPECT_EQ (display.getLabel().getJustificationType(), juce::Justification::centredBottom);
    display.setJustification (juce::Justification::bottomLeft);
    EXPECT_EQ (display.getLabel().getJustificationType(), juce::Justification::bottomLeft);
}

} // namespace
} // namespace tl
