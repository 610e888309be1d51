/*
 * Checks the editor's factory methods. Each one adds its control visibly to the editor's
 * background at a fixed place, and each except addButtonControl registers it under its parameter
 * index, so getControls(index) returns it. The ports get their indices in the fixture's
 * constructor, before any factory reads them.
 */
#include "editor/controls/ButtonControl.h"
#include "editor/controls/ButtonWithParameterControl.h"
#include "editor/controls/KnobUnit.h"
#include "editor/controls/ParamDisplay.h"
#include "editor/toolkit/ImagePanel.h"
#include "editor/toolkit/Label.h"
#include "engine/constants/ProductConstants.h"
#include "engine/events/EventId.h"
#include "engine/ports/Port.h"

#include "tests/editor/support/EditorTestSupport.h"

#include "BinaryData.h"

#include <gtest/gtest.h>

namespace tl
{
namespace
{

struct ControlFactoriesTest : ::testing::Test
{
    ControlFactoriesTest()
    {
        speed.index = 5;
        mix.index = 6;
    }

    // A control counts as placed only when its parent is the background and it is visible.
    bool isOnBackground (juce::Component* c) const
    {
        return c->getParentComponent() == editor.getBackground() && c->isVisible();
    }

    const std::vector<AudioControl*>& registered (int index) const { return editor.getControls (index); }

    // fixture is declared before editor, so it is built first and editor can bind to the editor it
    // owns.
    test::EditorFixture fixture;
    AudioEditorBase& editor = *fixture.editor;
    ScalarPort speed, mix;
};

TEST_F (ControlFactoriesTest, KnobUnitShowsTheSpeedAtItsPlace)
{
    auto* unit = editor.addKnobUnit (speed, "Speed", "", 0.4f);

    EXPECT_TRUE (isOnBackground (unit));
    EXPECT_EQ (unit->getBounds(), juce::Rectangle<int> (807, 23, 47, 57));
    EXPECT_EQ (registered (5), std::vector<AudioControl*> { unit });

    unit->setValue (1.0f);
    // At value 1 the unit's text comes from its value converter and reads 5.24kHz.
    EXPECT_EQ (unit->getValueDisplay().getLabel().getText(), "5.24kHz");
}

TEST_F (ControlFactoriesTest, ParamDisplayShowsThePercentageSmallAndLeft)
{
    auto* display = editor.addParamDisplay (mix, "Mix help", 1.0f);
    auto& label = display->getLabel();

    EXPECT_TRUE (isOnBackground (display));
    EXPECT_EQ (display->getBounds(), juce::Rectangle<int> (65, 207, 40, 16));
    EXPECT_EQ (label.getBounds(), juce::Rectangle<int> (0, 0, 40, 16));
    EXPECT_EQ (registered (6), std::vector<AudioControl*> { display });
    EXPECT_EQ (label.getJustificationType(), juce::Justification::bottomLeft);
    EXPECT_FLOAT_EQ (label.getFont().getHeight(), 11.4f);
    EXPECT_EQ (label.findColour (juce::Label::textColourId), valueColour);

    // Entering the label switches its text from the value colour to the hover colour.
    display->mouseEnter (test::mouseAt (label, 2, 2));
    EXPECT_EQ (label.findColour (juce::Label::textColourId), hoverColour);

    // 0.999 shows as 99%, so the percentage is not rounded up to 100.
    display->setValue (0.999f);
    EXPECT_EQ (label.getText(), "99%");
}

TEST_F (ControlFactoriesTest, ZoomButtonSitsBelowTheScope)
{
    auto* zoom = editor.addButtonWithParameterControl (12, 5.0f / 13.0f, "Zoom help");

    EXPECT_TRUE (isOnBackground (zoom));
    EXPECT_EQ (zoom->getBounds(), juce::Rectangle<int> (147, 206, 18, 18));
    EXPECT_EQ (registered (12), std::vector<AudioControl*> { zoom });
}

TEST_F (ControlFactoriesTest, ButtonControlIsPlacedButNeverRegistered)
{
    auto* button = editor.addButtonControl (30, 40, BinaryData::tool_undo_png, BinaryData::tool_undo_pngSize,
                                            EventId::Undo, 0, "Undo help", 3, false, 0, 0);

    EXPECT_TRUE (isOnBackground (button));
    EXPECT_EQ (button->getBounds(), juce::Rectangle<int> (30, 40, 18, 18));

    // Sweeps every index below 1224 to show the button is registered under none of them.
    for (int index = 0; index < 1224; ++index)
        EXPECT_TRUE (registered (index).empty()) << index;
}

} // namespace
} // namespace tl
