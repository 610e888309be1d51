/*
 * Tests the parameter-backed button: a press released within a small vertical dead zone counts as
 * a click and posts CycleWaveWidth, a vertical drag beyond it changes the parameter instead, and a
 * ctrl-click resets the parameter. The fixture routes the control's pointer through a
 * RecordingCursor, collects parameter writes in fixture.writer and collects posted actions in an
 * EventLog. Each test drives the mouse methods directly and then inspects those three records.
 * Posted actions reach the log only after deliverEvents, so click ends with it.
 */
#include "editor/controls/Button.h"
#include "editor/controls/ButtonWithParameterControl.h"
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

constexpr int zoomIndex = 12;

struct ZoomButtonTest : ::testing::Test
{
    // The log starts listening only after the opening events are delivered, so it begins empty;
    // every test starts at value 0.5, and the drag values below are offsets from it.
    ZoomButtonTest()
    {
        fixture.deliverEvents();    // the about text the editor opens with
        log.listen (EventType::Action, EventId::CycleWaveWidth);
        zoom.getMouse().useCursor (cursor);
        zoom.setValue (0.5f);
    }

    /** Press in the middle of the button, one drag to `to`, release there. */
    void click (juce::Point<int> to, juce::ModifierKeys mods = {})
    {
        auto& button = zoom.getButton();
        const juce::Point<int> press (9, 9);
        // The press and the drag carry the left-button flag on top of the given modifiers, while
        // the release carries the bare modifiers, as a real button-up would.
        zoom.mouseDown (test::mouseEvent (button, press, mods.withFlags (juce::ModifierKeys::leftButtonModifier)));
        zoom.mouseDrag (test::mouseEvent (button, to, mods.withFlags (juce::ModifierKeys::leftButtonModifier), press));
        zoom.mouseUp (test::mouseEvent (button, to, mods, press));
        fixture.deliverEvents();
    }

    test::EditorFixture fixture;
    test::RecordingCursor cursor;
    test::EventLog log { fixture.editor->getDispatcher() };
    ButtonWithParameterControl zoom { *fixture.editor, zoomIndex, 5.0f / 13.0f, "zoom" };
};

struct DeadZoneCase
{
    juce::Point<int> releaseAt;
    bool posts;
    std::vector<Write> writes;
};

TEST_F (ZoomButtonTest, MovesUnderFourPixelsStillClick)
{
    // Even a plain click brackets the gesture with Begin and End, just with no Set between them.
    const std::vector<Write> plainClick { { Write::Begin, zoomIndex }, { Write::End, zoomIndex } };
    // Only vertical distance counts. From y 9, releases at 6 and 12 are three pixels away and
    // still click, while 5 and 13 are four away and set 0.5 ± 0.02, so each pixel is worth 0.005.
    // A release at y 30 is 21 pixels down, giving 0.5 − 0.105 = 0.395. A release at x 19 lies past
    // the 18-pixel button, so it posts nothing and sets nothing.
    const DeadZoneCase cases[] = {
        { { 9, 9 }, true, plainClick },
        { { 9, 6 }, true, plainClick },
        { { 9, 12 }, true, plainClick },
        { { 17, 9 }, true, plainClick },        // sideways never counts
        { { 0, 11 }, true, plainClick },
        { { 9, 5 }, false, { { Write::Begin, zoomIndex }, { Write::Set, zoomIndex, 0.52f }, { Write::End, zoomIndex } } },
        { { 9, 13 }, false, { { Write::Begin, zoomIndex }, { Write::Set, zoomIndex, 0.48f }, { Write::End, zoomIndex } } },
        { { 9, 30 }, false, { { Write::Begin, zoomIndex }, { Write::Set, zoomIndex, 0.395f }, { Write::End, zoomIndex } } },
        { { 19, 9 }, false, plainClick },       // released off the button
    };

    for (const auto& c : cases)
    {
        // Both records are cleared for each case, so counts and sizes refer to this release alone.
        fixture.writer.writes.clear();
        log.entries.clear();
        click (c.releaseAt);

        EXPECT_EQ (log.count (EventId::CycleWaveWidth), c.posts ? 1 : 0) << c.releaseAt.toString();
        // ASSERT ends the case before the index loop could read past the shorter list.
        ASSERT_EQ (fixture.writer.writes.size(), c.writes.size()) << c.releaseAt.toString();

        for (size_t i = 0; i < c.writes.size(); ++i)
        {
            EXPECT_EQ (fixture.writer.writes[i].kind, c.writes[i].kind);
            EXPECT_FLOAT_EQ (fixture.writer.writes[i].value, c.writes[i].value);
        }
    }
}

TEST_F (ZoomButtonTest, InsideTheDeadZoneThePointerStaysWhereItIs)
{
    auto& button = zoom.getButton();
    const juce::Point<int> press (9, 9);
    zoom.mouseDown (test::mouseEvent (button, press, test::leftButton));
    zoom.mouseDrag (test::mouseEvent (button, { 9, 7 }, test::leftButton, press));
    // A two-pixel drag stays inside the dead zone: the pointer is hidden but not moved.
    EXPECT_TRUE (cursor.moves().empty());
    EXPECT_TRUE (cursor.isHiddenOver (button));

    // Five pixels up leaves the dead zone, and the pointer is put back once at the press point,
    // given in screen coordinates.
    zoom.mouseDrag (test::mouseEvent (button, { 9, 4 }, test::leftButton, press));
    EXPECT_EQ (cursor.moves(), std::vector<juce::Point<int>> { button.localPointToGlobal (press) });

    zoom.mouseUp (test::mouseEvent (button, { 9, 4 }, {}, press));
    EXPECT_FALSE (cursor.isHiddenAnywhere());
}

TEST_F (ZoomButtonTest, CtrlClickResetsAndPostsNothing)
{
    // Ctrl-click writes the reset value the control was built with, 5/13, instead of posting the
    // action.
    click ({ 9, 9 }, juce::ModifierKeys (juce::ModifierKeys::ctrlModifier));

    EXPECT_EQ (fixture.writer.writes, (std::vector<Write> {
        { Write::Begin, zoomIndex }, { Write::Set, zoomIndex, 5.0f / 13.0f }, { Write::End, zoomIndex } }));
    EXPECT_EQ (log.count (EventId::CycleWaveWidth), 0);
}

TEST_F (ZoomButtonTest, ShiftClickPostsTheSameAction)
{
    click ({ 9, 9 }, juce::ModifierKeys (juce::ModifierKeys::shiftModifier));
    EXPECT_EQ (log.count (EventId::CycleWaveWidth), 1);
}

TEST_F (ZoomButtonTest, IsOneThreeFrameButtonBig)
{
    // The button is 18 by 18, and a click does not latch a toggle state.
    EXPECT_EQ (zoom.getBounds(), juce::Rectangle<int> (0, 0, 18, 18));
    EXPECT_FALSE (zoom.getButton().getClickingTogglesState());
}

TEST (ZoomButtonLifetime, DeletedMidDragItEndsTheGestureAndShowsThePointerOverItsButton)
{
    test::EditorFixture fixture;
    test::RecordingCursor cursor;
    // The control is built on the heap so the test can destroy it while the drag is still under
    // way.
    auto zoom = std::make_unique<ButtonWithParameterControl> (*fixture.editor, zoomIndex, 0.4f, "zoom");
    zoom->getMouse().useCursor (cursor);
    zoom->setValue (0.5f);

    auto& button = zoom->getButton();
    zoom->mouseDown (test::mouseEvent (button, { 9, 9 }, test::leftButton));
    zoom->mouseDrag (test::mouseEvent (button, { 9, 0 }, test::leftButton, { 9, 9 }));
    ASSERT_TRUE (cursor.isHiddenOver (button));

    // The address is taken before reset because the button reference dangles afterwards; only the
    // pointer value is compared.
    const auto* buttonAddress = &button;
    zoom.reset();

    // Destruction must still close the gesture with End and show the pointer again over that same
    // button.
    EXPECT_EQ (fixture.writer.writes.back(), (Write { Write::End, zoomIndex }));
    EXPECT_EQ (cursor.calls.back().kind, test::RecordingCursor::Call::Show);
    EXPECT_EQ (cursor.calls.back().component, buttonAddress);
    EXPECT_FALSE (cursor.isHiddenAnywhere());
}

} // namespace
} // namespace tl
