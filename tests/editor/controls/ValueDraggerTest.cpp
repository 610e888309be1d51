/*
 * Tests ValueDragger, which turns vertical mouse drags, wheel turns and ctrl-clicks into writes on
 * a parameter. It records them with RecordingDraggedParameter and records pointer calls with
 * RecordingCursor. A press opens a gesture with Begin and a release or destruction closes it with
 * End. Each drag sends one value, measured from the press and the last value passed to
 * setCurrentValue. The pointer is hidden over the knob while dragging, sent back to the press
 * point and shown on release. Wheel turns send a value without a gesture, and every value is
 * clamped to 0...1, with NaN counted as 0.
 */
#include "editor/controls/ValueDragger.h"

#include "tests/editor/controls/RecordingDraggedParameter.h"
#include "tests/editor/support/RecordingCursor.h"
#include "tests/editor/support/SyntheticMouse.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace tl
{
namespace
{

using test::leftButton;
using test::middleButton;
using test::mouseEvent;
using test::rightButton;
using test::DragWrite;

const auto shift = juce::ModifierKeys (juce::ModifierKeys::shiftModifier);
const auto ctrl = juce::ModifierKeys (juce::ModifierKeys::ctrlModifier);
// Left and right held together, which the drag cases treat as a fine drag like shift.
const auto bothButtons = leftButton.withFlags (juce::ModifierKeys::rightButtonModifier);

// A knob-sized component somewhere on a panel, so that screen and local positions differ.
struct Dragging : ::testing::Test
{
    // Panel at (100, 50) and knob at (20, 30) inside it, so the press at (18, 18) is (138, 98) on
    // screen.
    Dragging()
    {
        panel.setBounds (100, 50, 300, 200);
        knob.setBounds (20, 30, 36, 36);
        panel.addAndMakeVisible (knob);
    }

    void pressAndDrag (juce::ModifierKeys mods, juce::Point<int> to)
    {
        // The drag event carries the press position as its mouse-down point, as a real drag would.
        dragger.press (mouseEvent (knob, press, mods));
        dragger.drag (mouseEvent (knob, to, mods, press));
    }

    juce::Point<int> pressOnScreen() const { return knob.localPointToGlobal (press); }

    juce::Component panel, knob;
    const juce::Point<int> press { 18, 18 };
    test::RecordingDraggedParameter parameter;
    test::RecordingCursor cursor;
    // Default value 0.7, used by ctrl-click; the cursor receives hide, show and move calls.
    ValueDragger dragger { parameter, 0.7f, cursor };
};

struct DragCase
{
    const char* what;
    juce::ModifierKeys mods;
    float startValue;
    juce::Point<int> moveBy;
    std::optional<float> expected;   // none: nothing sent
};

TEST_F (Dragging, DragStepsFollowTheVerticalMovement)
{
    // From 0.5, 10 px up gives 0.55, so a normal drag is 0.005 per pixel and a fine one 0.00025
    // (0.5025). Moving 150 px asks for 0.5 +/- 0.75, which is clamped to 1 or 0.
    const DragCase cases[] = {
        { "10 px up", leftButton, 0.5f, { 0, -10 }, 0.55f },
        { "10 px down", leftButton, 0.5f, { 0, 10 }, 0.45f },
        { "right button alone", rightButton, 0.5f, { 0, -10 }, 0.55f },
        { "fine with shift", leftButton.withFlags (juce::ModifierKeys::shiftModifier), 0.5f, { 0, -10 }, 0.5025f },
        { "fine with both buttons", bothButtons, 0.5f, { 0, -10 }, 0.5025f },
        { "clamped at the top", leftButton, 0.5f, { 3, -150 }, 1.0f },
        { "clamped at the bottom", leftButton, 0.5f, { 0, 150 }, 0.0f },
        { "before the first value", leftButton, -1.0f, { 0, -200 }, 0.0f },
        { "sideways only", leftButton, 0.5f, { 25, 0 }, std::nullopt },
        { "middle button", middleButton, 0.5f, { 0, -10 }, std::nullopt },
    };

    // Each case gets a fresh dragger but shares the fixture's parameter and cursor, so their logs
    // are cleared before the press.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        ValueDragger d { parameter, 0.7f, cursor };

        // A negative start value means none is delivered, which the "before the first value" case
        // relies on.
        if (c.startValue >= 0.0f)
            d.setCurrentValue (c.startValue);

        parameter.writes.clear();
        cursor.calls.clear();
        d.press (mouseEvent (knob, press, c.mods));
        d.drag (mouseEvent (knob, press + c.moveBy, c.mods, press));

        if (c.expected)
        {
            ASSERT_EQ (parameter.values().size(), 1u);
            EXPECT_FLOAT_EQ (parameter.values()[0], *c.expected);
            // After a drag that sent a value, the pointer is moved back once, to the press point
            // in screen coordinates.
            EXPECT_EQ (cursor.moves(), std::vector<juce::Point<int>> { pressOnScreen() });
        }
        else
        {
            EXPECT_TRUE (parameter.values().empty());
            EXPECT_TRUE (cursor.moves().empty());
        }

        // Even when nothing was sent, release must close the gesture opened by the press and leave
        // the pointer shown.
        d.release();
        EXPECT_EQ (parameter.writes.front().kind, DragWrite::Begin);
        EXPECT_EQ (parameter.writes.back().kind, DragWrite::End);
        EXPECT_FALSE (cursor.isHiddenAnywhere());
    }
}

TEST_F (Dragging, EveryDragStartsFromTheLastDeliveredValue)
{
    dragger.setCurrentValue (0.5f);
    dragger.press (mouseEvent (knob, press, leftButton));
    // Sends 0.5 + 10 * 0.005 = 0.55.
    dragger.drag (mouseEvent (knob, press + juce::Point<int> (0, -10), leftButton, press));
    // Measured from the press again, not from the last drag: 0.5 + 4 * 0.005 = 0.52.
    dragger.drag (mouseEvent (knob, press + juce::Point<int> (0, -4), leftButton, press));
    dragger.setCurrentValue (0.52f);
    // Now starts from the newly delivered 0.52, giving 0.54.
    dragger.drag (mouseEvent (knob, press + juce::Point<int> (0, -4), leftButton, press));

    const auto sent = parameter.values();
    ASSERT_EQ (sent.size(), 3u);
    EXPECT_FLOAT_EQ (sent[0], 0.55f);
    EXPECT_FLOAT_EQ (sent[1], 0.52f);
    EXPECT_FLOAT_EQ (sent[2], 0.54f);
    // Sending 0.54 does not change the current value; only setCurrentValue does.
    EXPECT_FLOAT_EQ (dragger.getCurrentValue(), 0.52f);
}

TEST_F (Dragging, PointerHidesOverThePressedComponentAndReturnsToThePress)
{
    dragger.setCurrentValue (0.5f);
    // Dragging far outside the knob still keeps the pointer hidden over the knob, not over
    // whatever lies under it.
    pressAndDrag (leftButton, { 200, -300 });

    EXPECT_TRUE (cursor.isHiddenOver (knob));
    EXPECT_TRUE (dragger.isGestureOpen());

    dragger.release();

    EXPECT_FALSE (cursor.isHiddenOver (knob));
    EXPECT_EQ (cursor.moves().back(), pressOnScreen());
    // Panel origin plus knob origin plus press point: (138, 98).
    EXPECT_EQ (cursor.moves().back(), juce::Point<int> (100 + 20 + 18, 50 + 30 + 18));
    EXPECT_FALSE (dragger.isGestureOpen());
}

TEST_F (Dragging, MiddleButtonOpensAndClosesAGestureWithoutAValue)
{
    dragger.setCurrentValue (0.5f);
    // The middle button sends no value but still hides the pointer and brackets the press with
    // Begin and End.
    pressAndDrag (middleButton, { 18, -40 });

    EXPECT_TRUE (cursor.isHiddenOver (knob));

    dragger.release();

    const std::vector<DragWrite> expected { { DragWrite::Begin }, { DragWrite::End } };
    EXPECT_EQ (parameter.writes, expected);
    EXPECT_FALSE (cursor.isHiddenAnywhere());
}

TEST_F (Dragging, CtrlClickSendsTheDefaultAsItIs)
{
    // 1.5 and -0.25 go out unclamped, unlike drag and wheel values.
    for (const float defaultValue : { 0.7f, 1.5f, -0.25f })
    {
        test::RecordingDraggedParameter p;
        ValueDragger d { p, defaultValue, cursor };
        d.setCurrentValue (0.2f);
        d.press (mouseEvent (knob, press, leftButton.withFlags (juce::ModifierKeys::ctrlModifier)));
        d.release();

        const std::vector<DragWrite> expected { { DragWrite::Begin }, { DragWrite::Value, defaultValue }, { DragWrite::End } };
        EXPECT_EQ (p.writes, expected) << defaultValue;
    }
}

struct WheelCase
{
    const char* what;
    juce::ModifierKeys mods;
    float deltaY;
    bool reversed;
    float expected;
};

TEST_F (Dragging, WheelStepsWithoutAGesture)
{
    // One wheel unit is 0.025, 0.125 with ctrl and 0.00125 with shift, and reversed scrolling
    // flips the sign. Deltas scale linearly, so 0.195 moves 0.195 * 0.025. Ctrl with 8 units asks
    // for 0.5 + 1.0, which is clamped to 1.
    const WheelCase cases[] = {
        { "one unit up", {}, 1.0f, false, 0.525f },
        { "one unit down", {}, -1.0f, false, 0.475f },
        { "coarse with ctrl", ctrl, 1.0f, false, 0.625f },
        { "fine with shift", shift, 1.0f, false, 0.50125f },
        { "ctrl wins over shift", ctrl.withFlags (juce::ModifierKeys::shiftModifier), 1.0f, false, 0.625f },
        { "reversed scrolling", {}, -1.0f, true, 0.525f },
        { "one X11 notch", {}, 0.195f, false, 0.5f + 0.195f * 0.025f },
        { "clamped", ctrl, 8.0f, false, 1.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        parameter.writes.clear();
        dragger.setCurrentValue (0.5f);
        // Pressed at the knob's centre, with no press or release around the turn.
        dragger.turnWheel (mouseEvent (knob, press, c.mods), test::wheelTurn (c.deltaY, c.reversed));

        ASSERT_EQ (parameter.writes.size(), 1u);
        EXPECT_EQ (parameter.writes[0].kind, DragWrite::Value);
        EXPECT_FLOAT_EQ (parameter.writes[0].value, c.expected);
    }

    // Wheel turns never hide, show or move the pointer.
    EXPECT_TRUE (cursor.calls.empty());
}

TEST_F (Dragging, ValuesThatAreNoNumberCountAsZero)
{
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();

    // NaN is stored as 0 and 4 is clamped to 1.
    dragger.setCurrentValue (nan);
    EXPECT_EQ (dragger.getCurrentValue(), 0.0f);
    dragger.setCurrentValue (4.0f);
    EXPECT_EQ (dragger.getCurrentValue(), 1.0f);

    // changeValue applies the same rule to what it sends: NaN and -3 both go out as 0.
    dragger.changeValue (nan);
    dragger.changeValue (-3.0f);
    EXPECT_EQ (parameter.values(), (std::vector<float> { 0.0f, 0.0f }));
}

// A dragger destroyed mid-drag must send exactly one End from its destructor and show the pointer
// again.
TEST_F (Dragging, DyingMidDragEndsTheGestureAndShowsThePointer)
{
    {
        ValueDragger d { parameter, 0.7f, cursor };
        d.setCurrentValue (0.5f);
        d.press (mouseEvent (knob, press, leftButton));
        d.drag (mouseEvent (knob, press + juce::Point<int> (0, -10), leftButton, press));
        ASSERT_TRUE (cursor.isHiddenOver (knob));
    }

    EXPECT_EQ (parameter.writes.back().kind, DragWrite::End);
    EXPECT_EQ (std::count (parameter.writes.begin(), parameter.writes.end(), DragWrite { DragWrite::End }), 1);
    EXPECT_FALSE (cursor.isHiddenAnywhere());
}

} // namespace
} // namespace tl
