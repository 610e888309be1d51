/*
 * Tests Mouse, which hides and shows the pointer over a component and moves it, here through a
 * RecordingCursor that logs each call. It checks several rules: repeated hides and shows make one
 * call each, and showing gives the component back the cursor it had before. Destroying a Mouse
 * while hidden shows the pointer again. Deleting the component under a hidden pointer counts as
 * showing it, and moves pass on unchanged screen points.
 */
#include "editor/controls/Mouse.h"

#include "tests/editor/support/RecordingCursor.h"

#include <gtest/gtest.h>

namespace tl
{
namespace
{

using Call = test::RecordingCursor::Call;

TEST (Mouse, HidesOnceAndGivesBackTheComponentsOwnCursor)
{
    test::RecordingCursor cursor;
    juce::Component view;
    view.setMouseCursor (juce::MouseCursor::CrosshairCursor);

    {
        Mouse mouse (cursor);
        mouse.hideCursor (view);
        mouse.hideCursor (view);
        EXPECT_EQ (cursor.count (Call::Hide), 1);
        EXPECT_TRUE (mouse.isCursorHidden());

        mouse.showCursor();
        mouse.showCursor();
        EXPECT_EQ (cursor.count (Call::Show), 1);
        EXPECT_FALSE (mouse.isCursorHidden());

        // Left hidden on purpose, so the Mouse's destructor must be the one that shows the
        // pointer.
        mouse.hideCursor (view);
    }

    // Destroyed while hidden: shown again.
    EXPECT_FALSE (cursor.isHiddenAnywhere());
}

TEST (Mouse, RestoresTheCursorTheComponentHadBeforeHiding)
{
    juce::Component view;
    view.setMouseCursor (juce::MouseCursor::CrosshairCursor);

    // Built without a recording sink; only the component's own cursor is checked, which is
    // NoCursor while hidden.
    Mouse mouse;
    mouse.hideCursor (view);
    EXPECT_TRUE (view.getMouseCursor() == juce::MouseCursor (juce::MouseCursor::NoCursor));

    mouse.showCursor();
    EXPECT_TRUE (view.getMouseCursor() == juce::MouseCursor (juce::MouseCursor::CrosshairCursor));
}

TEST (Mouse, ShowsThePointerWhenTheComponentUnderItIsDeleted)
{
    test::RecordingCursor cursor;
    Mouse mouse (cursor);
    auto label = std::make_unique<juce::Component>();
    const auto* deleted = label.get();

    mouse.hideCursor (*label);
    label.reset();

    // Two calls: the hide, then the show that Mouse sent for the deleted component.
    ASSERT_EQ (cursor.calls.size(), 2u);
    EXPECT_EQ (cursor.calls[1].kind, Call::Show);
    EXPECT_EQ (cursor.calls[1].component, deleted);
    EXPECT_FALSE (mouse.isCursorHidden());

    // The deletion already counted as showing, so this adds no call.
    mouse.showCursor();
    EXPECT_EQ (cursor.calls.size(), 2u);
}

TEST (Mouse, MovesThePointerToScreenPositions)
{
    test::RecordingCursor cursor;
    Mouse mouse (cursor);
    mouse.moveCursorTo ({ 40, 70 });
    mouse.moveCursorTo ({ -5, 3 });

    EXPECT_EQ (cursor.moves(), (std::vector<juce::Point<int>> { { 40, 70 }, { -5, 3 } }));
}

} // namespace
} // namespace tl
