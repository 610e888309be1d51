/*
 * Tests KnobUnit, which stacks a Knob, a caption and a value display in one 47 by 57 component
 * tied to one parameter. A value set on the unit reaches both the knob's frame and the text made
 * by speedValueToText. Colours follow enablement and hover, and entering the unit posts its help
 * text. Both the knob and the text drag the parameter through Begin, Set and End writes. The unit
 * sits in a panel so that disabling the panel disables it, and both dragging parts share one
 * RecordingCursor.
 */
#include "editor/controls/Knob.h"
#include "editor/controls/KnobUnit.h"
#include "editor/controls/ValueTexts.h"
#include "editor/toolkit/Label.h"
#include "engine/constants/ProductConstants.h"
#include "engine/events/EventId.h"

#include "tests/editor/support/EditorTestSupport.h"
#include "tests/editor/support/RecordingCursor.h"
#include "tests/editor/support/SyntheticMouse.h"
#include "tests/support/EventLog.h"

#include <gtest/gtest.h>

namespace tl
{
namespace
{

using test::Write;

constexpr int speedIndex = 4;

struct KnobUnitTest : ::testing::Test
{
    KnobUnitTest()
    {
        panel.setBounds (0, 0, 200, 100);
        panel.addAndMakeVisible (*unit);
        unit->setTopLeftPosition (20, 10);
        unit->getKnob().getMouse().useCursor (cursor);
        unit->getValueDisplay().getMouse().useCursor (cursor);
    }

    juce::Colour captionColour() const  { return unit->getCaption().findColour (juce::Label::textColourId); }
    juce::Colour valueColour() const    { return unit->getValueDisplay().getLabel().findColour (juce::Label::textColourId); }

    test::EditorFixture fixture;
    test::RecordingCursor cursor;
    juce::Component panel;
    // The unit is built after fixture because it needs fixture.editor, and it is held by
    // unique_ptr so a test can delete it in the middle of a drag.
    std::unique_ptr<KnobUnit> unit = std::make_unique<KnobUnit> (*fixture.editor, speedIndex, "Speed",
                                                                 "Turn me.", 0.6f, speedValueToText);
};

TEST_F (KnobUnitTest, KnobCaptionAndValueSitOneBelowTheOther)
{
    // The knob is centred: (47 − 36) / 2 = 5.5 places it at 6. The caption lies below from y 36,
    // 11 high, and the value from y 47, 10 high, 57 in all.
    EXPECT_EQ (unit->getBounds(), juce::Rectangle<int> (20, 10, 47, 57));
    EXPECT_EQ (unit->getKnob().getBounds(), juce::Rectangle<int> (6, 0, 36, 36));
    EXPECT_EQ (unit->getCaption().getBounds(), juce::Rectangle<int> (0, 36, 47, 11));
    EXPECT_EQ (unit->getValueDisplay().getBounds(), juce::Rectangle<int> (0, 47, 47, 10));
    EXPECT_EQ (unit->getValueDisplay().getLabel().getBounds(), juce::Rectangle<int> (0, 0, 47, 10));
    EXPECT_EQ (unit->getCaption().getText(), "Speed");
    EXPECT_EQ (unit->getCaption().getJustificationType(), juce::Justification::centredBottom);
    EXPECT_EQ (unit->getValueDisplay().getLabel().getJustificationType(), juce::Justification::centredBottom);
}

TEST_F (KnobUnitTest, AValueReachesTheKnobAndTheText)
{
    unit->setValue (0.5f);

    // 0.5 × 120 = 60, so the offset is 60 × 36 = 2160.
    EXPECT_EQ (unit->getKnob().getFrameOffset(), 60 * 36);
    EXPECT_EQ (unit->getValueDisplay().getLabel().getText(), "10.2Hz");
    EXPECT_EQ (unit->getKnob().getCurrentValue(), 0.5f);
    EXPECT_EQ (unit->getValueDisplay().getCurrentValue(), 0.5f);
}

struct ColourCase
{
    bool enabled;
    bool hovered;
    juce::Colour caption;
    juce::Colour value;
};

TEST_F (KnobUnitTest, ColoursFollowEnablementAndHover)
{
    // The last case repeats the first to show that colours return after the disabled and hovered
    // states.
    const ColourCase cases[] = {
        { true, false, textColour, tl::valueColour },
        { true, true, textColour, hoverColour },
        { false, false, disabledTextColour, disabledValueColour },
        { false, true, disabledTextColour, mutedAccentColour },
        { true, false, textColour, tl::valueColour },
    };

    auto& display = unit->getValueDisplay();

    for (const auto& c : cases)
    {
        // Enablement comes from the panel, the unit's parent.
        panel.setEnabled (c.enabled);

        if (c.hovered)
            display.mouseEnter (test::mouseEvent (display.getLabel(), { 5, 5 }, {}));
        else
            display.mouseExit (test::mouseEvent (display.getLabel(), { 5, 5 }, {}));

        EXPECT_EQ (captionColour(), c.caption) << c.enabled << c.hovered;
        EXPECT_EQ (valueColour(), c.value) << c.enabled << c.hovered;
    }
}

TEST_F (KnobUnitTest, HoveringAnyPartShowsTheUnitsHelp)
{
    fixture.deliverEvents();    // the about text the editor opens with
    test::EventLog log (fixture.editor->getDispatcher());
    log.listen (EventType::String, EventId::HoverText).listen (EventType::String, EventId::HoverEnd);

    // The parts report to the unit as their mouse listener.
    unit->mouseEnter (test::mouseEvent (unit->getKnob(), { 3, 3 }, {}));
    unit->mouseExit (test::mouseEvent (unit->getKnob(), { 3, 3 }, {}));
    // Calling the knob's own mouseEnter adds no entry, so only the unit's enter and exit reach the
    // log.
    unit->getKnob().mouseEnter (test::mouseEvent (unit->getKnob(), { 3, 3 }, {}));
    fixture.deliverEvents();

    // Two entries: the help text on enter, then HoverEnd on exit.
    ASSERT_EQ (log.entries.size(), 2u);
    EXPECT_EQ (log.entries[0].text, "Turn me.");
    EXPECT_EQ (log.entries[1].id, EventId::HoverEnd);
}

TEST_F (KnobUnitTest, KnobAndTextBothDragTheUnitsParameter)
{
    unit->setValue (0.5f);
    auto& knob = unit->getKnob();
    auto& label = unit->getValueDisplay().getLabel();

    knob.mouseDown (test::mouseEvent (knob, { 18, 18 }, test::leftButton));
    knob.mouseDrag (test::mouseEvent (knob, { 18, 8 }, test::leftButton, { 18, 18 }));
    knob.mouseUp (test::mouseEvent (knob, { 18, 8 }, {}, { 18, 18 }));

    // The text hears its label's events: the pointer hides over the label, which got the press.
    unit->getValueDisplay().mouseDown (test::mouseEvent (label, { 5, 5 }, test::leftButton));
    EXPECT_TRUE (cursor.isHiddenOver (label));
    unit->getValueDisplay().mouseDrag (test::mouseEvent (label, { 5, 25 }, test::leftButton, { 5, 5 }));
    unit->getValueDisplay().mouseUp (test::mouseEvent (label, { 5, 25 }, {}, { 5, 5 }));

    // The knob drag 10 pixels up gives 0.5 + 0.05 = 0.55. The text drag 20 pixels down gives 0.5 −
    // 0.1 = 0.4, not 0.55 − 0.1, because the writes do not come back to the unit's value.
    EXPECT_EQ (fixture.writer.writes, (std::vector<Write> {
        { Write::Begin, speedIndex }, { Write::Set, speedIndex, 0.55f }, { Write::End, speedIndex },
        { Write::Begin, speedIndex }, { Write::Set, speedIndex, 0.4f }, { Write::End, speedIndex } }));
    EXPECT_FALSE (cursor.isHiddenAnywhere());
    // After release the pointer is put back at the label's press point, in screen coordinates.
    EXPECT_EQ (cursor.moves().back(), label.localPointToGlobal (juce::Point<int> (5, 5)));
}

TEST_F (KnobUnitTest, DeletedMidDragTheGestureEndsAndThePointerShows)
{
    unit->setValue (0.5f);
    auto& knob = unit->getKnob();
    knob.mouseDown (test::mouseEvent (knob, { 18, 18 }, test::leftButton));
    knob.mouseDrag (test::mouseEvent (knob, { 18, 8 }, test::leftButton, { 18, 18 }));
    ASSERT_TRUE (cursor.isHiddenOver (knob));

    // Destroying the unit mid-drag must still write End and show the pointer again.
    unit.reset();

    EXPECT_EQ (fixture.writer.writes, (std::vector<Write> {
        { Write::Begin, speedIndex }, { Write::Set, speedIndex, 0.55f }, { Write::End, speedIndex } }));
    EXPECT_FALSE (cursor.isHiddenAnywhere());
}

} // namespace
} // namespace tl
