/*
 * Tests a strip-drawn button and the control that wraps it. The Button tests paint a button into
 * an 18 by 18 image and read the centre pixel back as a frame number, so each state is matched to
 * the strip row it draws. The ButtonControl tests replay a mouse release the way JUCE delivers it,
 * flush the editor's events, and compare the action ids the log caught, in order. A control is
 * built with click, shift, off and on ids, where 0 posts nothing, and the last test drives it the
 * other way, from posted state ids.
 */
#include "editor/controls/Button.h"
#include "editor/controls/ButtonControl.h"
#include "engine/events/EventId.h"

#include "tests/editor/controls/NumberedStrip.h"
#include "tests/editor/support/EditorTestSupport.h"
#include "tests/editor/support/SyntheticMouse.h"
#include "tests/support/EventLog.h"

#include <gtest/gtest.h>

namespace tl
{
namespace
{

using test::NumberedStrip;

// Static: the image cache knows a picture by the address of its data, for the whole run.
const NumberedStrip& strip (int frames)
{
    // Any frame count other than 2 or 3 gets the four-frame strip.
    static const NumberedStrip two (18, 18, 2), three (18, 18, 3), four (18, 18, 4);
    return frames == 2 ? two : (frames == 3 ? three : four);
}

int rowPainted (Button& button, bool over, bool down)
{
    // The image starts fully transparent, so the centre pixel holds only what paintButton drew
    // there.
    juce::Image image (juce::Image::ARGB, 18, 18, true);
    juce::Graphics g (image);
    button.paintButton (g, over, down);
    // The centre pixel is read back as the row number the strip encodes at that point.
    return NumberedStrip::frameAt (image.getPixelAt (9, 9));
}

struct ButtonCase
{
    int frames;
    bool toggles;
    bool on, over, down;
    int expectedRow;
};

TEST (Button, PaintsTheRowOfItsState)
{
    // For example, with four frames a toggling button paints row 1 when it is on and hovered, and
    // row 3 when it is off, hovered and pressed.
    const ButtonCase cases[] = {
        { 4, true, true, false, false, 0 },     { 4, true, true, true, false, 1 },
        { 4, true, false, false, false, 2 },    { 4, true, false, true, true, 3 },
        { 2, true, false, true, false, 1 },     { 3, false, true, true, true, 2 },
        { 3, false, false, true, false, 1 },    { 2, false, true, true, true, 1 },
    };

    for (const auto& c : cases)
    {
        Button button (strip (c.frames).data(), strip (c.frames).size(), c.frames, c.toggles);
        button.setToggleState (c.on, juce::dontSendNotification);
        EXPECT_EQ (rowPainted (button, c.over, c.down), c.expectedRow)
            << c.frames << " frames, toggles " << c.toggles << ", on " << c.on << ", over " << c.over;
    }
}

// A new button is on whether or not clicking toggles it, so both kinds paint row 0 at rest.
TEST (Button, StartsToggledOnAndOneFrameBig)
{
    for (const bool toggles : { true, false })
    {
        Button button (strip (4).data(), strip (4).size(), 4, toggles);
        EXPECT_TRUE (button.getToggleState());
        EXPECT_EQ (button.getClickingTogglesState(), toggles);
        EXPECT_EQ (button.getName(), "tl::Button");
        EXPECT_EQ (button.getBounds(), juce::Rectangle<int> (0, 0, 18, 18));
        EXPECT_EQ (rowPainted (button, false, false), 0);
    }
}

//==============================================================================
struct ButtonControlTest : ::testing::Test
{
    ButtonControlTest()
    {
        // Flushed here, so that the first release's log holds only what the click posts.
        fixture.deliverEvents();    // the about text the editor opens with
        log.listen (EventType::Action, 18).listen (EventType::Action, 19)
           .listen (EventType::Action, 20).listen (EventType::Action, 21);
    }

    std::unique_ptr<ButtonControl> make (int clickId, int shiftId, int offId, int onId, bool toggles = true)
    {
        return std::make_unique<ButtonControl> (*fixture.editor, strip (4).data(), strip (4).size(), clickId, shiftId,
                                                "help", 4, toggles, offId, onId);
    }

    /** A release on the button as JUCE delivers it: a toggling button has flipped already. */
    std::vector<int> release (ButtonControl& control, juce::Point<int> at, juce::ModifierKeys mods = {})
    {
        auto& button = control.getButton();

        // JUCE flips a toggling button before mouseUp reaches the control, and only when the
        // release lands inside it; the control then reads the new state.
        if (button.getClickingTogglesState() && button.getLocalBounds().contains (at))
            button.setToggleState (! button.getToggleState(), juce::dontSendNotification);

        // Cleared before the release, so the returned ids come from this click alone and keep the
        // order they were posted in.
        log.entries.clear();
        control.mouseUp (test::mouseEvent (button, at, mods));
        fixture.deliverEvents();

        std::vector<int> ids;

        for (const auto& entry : log.entries)
            ids.push_back (entry.id);

        return ids;
    }

    test::EditorFixture fixture;
    test::EventLog log { fixture.editor->getDispatcher() };
};

const auto shift = juce::ModifierKeys (juce::ModifierKeys::shiftModifier);

TEST_F (ButtonControlTest, ClickPostsItsActionThenTheNewState)
{
    auto control = make (19, 0, 20, 0);
    EXPECT_EQ (control->getBounds(), juce::Rectangle<int> (0, 0, 18, 18));

    // The button starts on, so the first release leaves it off and posts the click id and then the
    // off id 20.
    EXPECT_EQ (release (*control, { 9, 9 }), (std::vector<int> { 19, 20 }));   // left it off
    // It is on again, and with an on id of 0 only the click id is posted.
    EXPECT_EQ (release (*control, { 9, 9 }), (std::vector<int> { 19 }));       // on: no on-state id

    auto both = make (19, 0, 20, 21);
    EXPECT_EQ (release (*both, { 9, 9 }), (std::vector<int> { 19, 20 }));
    EXPECT_EQ (release (*both, { 9, 9 }), (std::vector<int> { 19, 21 }));
}

TEST_F (ButtonControlTest, ShiftClickPostsTheShiftActionWhenThereIsOne)
{
    auto plain = make (19, 0, 0, 0, false);
    EXPECT_EQ (release (*plain, { 9, 9 }, shift), (std::vector<int> { 19 }));

    auto withShift = make (19, 18, 20, 0);
    // With shift held, the shift id 18 replaces the click id 19, and the new off state still
    // follows.
    EXPECT_EQ (release (*withShift, { 9, 9 }, shift), (std::vector<int> { 18, 20 }));
    EXPECT_EQ (release (*withShift, { 9, 9 }), (std::vector<int> { 19 }));
}

TEST_F (ButtonControlTest, ReleaseOutsidePostsNothing)
{
    auto control = make (19, 18, 20, 21);

    // Each point lies one pixel outside the 0 to 17 bounds on one side, so JUCE does not flip the
    // button and the control posts nothing.
    for (const auto at : { juce::Point<int> (18, 9), juce::Point<int> (9, -1), juce::Point<int> (-1, 9), juce::Point<int> (9, 18) })
        EXPECT_TRUE (release (*control, at).empty()) << at.toString();

    EXPECT_TRUE (control->getToggleState());
}

TEST_F (ButtonControlTest, StateEventsKeepTheButtonInStep)
{
    auto control = make (19, 0, 20, 21);
    EXPECT_EQ (rowPainted (control->getButton(), false, false), 0);

    // The off id, posted by the editor, turns the button off without a click.
    fixture.editor->postAction (20);
    fixture.deliverEvents();
    EXPECT_FALSE (control->getToggleState());
    // An off button under the mouse paints row 3, the same row as in the case table.
    EXPECT_EQ (rowPainted (control->getButton(), true, false), 3);

    // The on id, posted by the processor's dispatcher, also reaches the control.
    fixture.processor.postAction (21);
    fixture.deliverEvents();
    EXPECT_TRUE (control->getToggleState());
}

} // namespace
} // namespace tl
