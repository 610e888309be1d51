// Mouse editing of the view with synthesized events, the parameters read back from the processor:
// new points, the hit test, the 41st point, type cycling, drags with their clamps, free mode,
// snapping, the readout, and an editor closed in the middle of a drag.
#include "editor/waveform/WaveHistory.h"
#include "engine/events/EventId.h"
#include "tests/editor/support/RecordingCursor.h"
#include "tests/editor/support/SyntheticMouse.h"
#include "tests/editor/waveform/WaveViewRig.h"

#include <gtest/gtest.h>

namespace tl
{

using test::RecordingCursor;
using test::leftButton;
using test::rightButton;
using test::stepOf;
using test::wavePointIndex;

namespace
{
    // Tests add this offset to view-local pixels to get the positions the recording pointer is
    // moved to.
    const juce::Point<int> viewOnScreen { 29, 16 };     // where the view sits in its parent

    /** The rig with the view inside a parent at (29, 16), a recording pointer and an empty wave 1. */
    struct MouseRig : test::WaveViewRig
    {
        // Wave 1 (index 0) is cleared, then the recorded parameter writes and posted texts are
        // emptied, so each test counts only what it does itself.
        MouseRig()
        {
            view->getMouse().useCursor (cursor);
            parent.setSize (700, 220);
            parent.addAndMakeVisible (*view);
            view->setTopLeftPosition (viewOnScreen);
            view->runCommand (EventId::ClearShape);
            owner.writes.clear();
            owner.texts.clear();
        }

        ~MouseRig()
        {
            // Before the recording pointer the view may still use.
            parent.removeChildComponent (view.get());
            view.reset();
        }

        void press (int x, int y, juce::ModifierKeys mods = leftButton)
        {
            view->mouseDown (test::mouseEvent (*view, { x, y }, mods));
        }

        void drag (int x, int y, juce::ModifierKeys mods = leftButton)
        {
            view->mouseDrag (test::mouseEvent (*view, { x, y }, mods));
        }

        void release (int x, int y)
        {
            // A release carries no buttons or modifiers.
            view->mouseUp (test::mouseEvent (*view, { x, y }, {}));
        }

        void click (int x, int y, juce::ModifierKeys mods = leftButton)
        {
            // A click is a press and a release at the same pixel, with no drag between them.
            press (x, y, mods);
            release (x, y);
        }

        /** A point set straight into wave 1 (store and parameters), as a host change would. */
        void putPoint (int slot, int position, float level, int mode)
        {
            view->setPoint (0, slot, position, level, mode);
            // Writes from this setup are dropped, so the following checks count only the gesture's
            // own writes.
            owner.writes.clear();
        }

        juce::Component parent;
        RecordingCursor cursor;
    };
}

TEST (WaveMouse, APressOnAnEmptySpotCreatesATypeOnePointThere)
{
    MouseRig rig;
    // At margin 72, column 328 maps to position 4088 and row 91 to level 0.50295858, which matches
    // the geometry tests.
    rig.press (328, 91);

    EXPECT_TRUE (rig.view->isDragging());
    EXPECT_EQ (rig.view->getHoverPoint(), 0);
    // stepOf reads a parameter back in 8192 steps for the position and in 4 steps for the type.
    EXPECT_EQ (stepOf (rig.product, wavePointIndex (0, 0, 0), 8192), 4088);
    EXPECT_FLOAT_EQ (rig.product.get (wavePointIndex (0, 0, 1)), 0.50295858f);
    EXPECT_EQ (stepOf (rig.product, wavePointIndex (0, 0, 2), 4), 1);
    EXPECT_EQ (rig.owner.writes.size(), 3u);    // three gestures: X, Y, Type
    // The pointer is hidden while a point is being dragged.
    EXPECT_TRUE (rig.cursor.isHiddenOver (*rig.view));

    rig.release (328, 91);
    EXPECT_FALSE (rig.view->isDragging());
    EXPECT_FALSE (rig.cursor.isHiddenAnywhere());
    // Put back onto the point: int (position to x) 327.99..., int (level to y) 91.
    ASSERT_FALSE (rig.cursor.moves().empty());
    EXPECT_EQ (rig.cursor.moves().back(), viewOnScreen + juce::Point<int> (327, 91));
    // On release the last posted text is an empty HoverEnd.
    EXPECT_EQ (rig.owner.lastText (EventId::HoverEnd), "");
    EXPECT_EQ (rig.owner.texts.back().first, EventId::HoverEnd);
}

TEST (WaveMouse, PressesInTheMarginsCreateNothingButTakeAnUndoState)
{
    // Columns 0 and 71 lie in the left margin; 585 and 656 lie right of the 513-pixel inner area
    // (72 + 513 = 585).
    for (int x : { 0, 71, 585, 656 })
    {
        MouseRig rig;
        const auto undoSteps = rig.store->undoStates[0].size();
        rig.press (x, 91);
        EXPECT_FALSE (rig.view->isDragging()) << x;
        EXPECT_TRUE (rig.owner.writes.empty()) << x;
        // The undo list may grow, but it must not shrink, even though nothing is created.
        EXPECT_GE (rig.store->undoStates[0].size(), undoSteps) << x;
        EXPECT_FALSE (rig.cursor.isHiddenAnywhere()) << x;

        rig.press (x, 91, rightButton);
        EXPECT_TRUE (rig.owner.writes.empty()) << x;
    }
}

TEST (WaveMouse, HandlesAreGrabbedWithinFivePixelsAndMissedAtSix)
{
    struct Case { int x, y; bool grabs; };
    // The handle sits at (328, 91). Offsets of up to 5 pixels along either axis grab it, and 6
    // pixels miss.
    for (const auto& c : { Case { 333, 91, true }, Case { 334, 91, false }, Case { 328, 96, true }, Case { 328, 97, false },
                           Case { 323, 91, true }, Case { 322, 91, false } })
    {
        MouseRig rig;
        rig.putPoint (0, 4096, 0.5f, 2);        // handle pixel (328, 91)
        rig.press (c.x, c.y);

        EXPECT_TRUE (rig.view->isDragging());
        EXPECT_EQ (rig.view->getHoverPoint(), c.grabs ? 0 : 1) << c.x << "," << c.y;
        // A grab writes nothing on press. A miss creates a new point in slot 1, with three writes.
        EXPECT_EQ (rig.owner.writes.size(), c.grabs ? 0u : 3u) << c.x << "," << c.y;
    }
}

TEST (WaveMouse, TheFortyFirstPointIsRefusedWithAMessage)
{
    MouseRig rig;
    // All 40 slots are filled at positions 0, 200, ..., 7800, each with level 0.9.
    for (int slot = 0; slot < kNumWavePoints; ++slot)
        rig.putPoint (slot, slot * 200, 0.9f, 1);

    rig.press (300, 150);
    EXPECT_EQ (rig.owner.lastText (EventId::StatusText),
               "Unable to create new point. Maximum number of points has been reached. Only 40 points per wave can be created.");
    EXPECT_TRUE (rig.owner.writes.empty());
    EXPECT_FALSE (rig.view->isDragging());

    // Slot 2 sits at position 400, so a press on its drawn handle grabs it even with the wave
    // full.
    rig.press (rig.view->getGeometry().handleX (400), rig.view->getGeometry().handleY (0.9f));   // a point still grabs
    EXPECT_TRUE (rig.view->isDragging());
    EXPECT_EQ (rig.view->getHoverPoint(), 2);
}

TEST (WaveMouse, RightClickCtrlClickAndDoubleClickStepThePointType)
{
    const juce::ModifierKeys ctrlLeft (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::ctrlModifier);
    struct Case { int from, to; };

    for (auto mods : { rightButton, ctrlLeft })
    {
        // Each step advances the type 1 -> 2 -> 3 -> 0, and type 0 takes the point out of the
        // active set. A stepping click starts no drag.
        for (const auto& c : { Case { 1, 2 }, Case { 2, 3 }, Case { 3, 0 } })
        {
            MouseRig rig;
            rig.putPoint (0, 4096, 0.5f, c.from);
            rig.click (328, 91, mods);
            EXPECT_EQ (rig.store->waves[0].mode[0], c.to);
            EXPECT_EQ (stepOf (rig.product, wavePointIndex (0, 0, 2), 4), c.to);
            EXPECT_FALSE (rig.view->isDragging());
        }
    }

    // A plain-left double-click: both presses grab and release the point, then it steps.
    MouseRig rig;
    rig.putPoint (0, 4096, 0.5f, 1);
    rig.click (328, 91);
    rig.click (328, 91);
    // Only the double-click event steps the type; the two plain clicks just grab and release the
    // point.
    rig.view->mouseDoubleClick (test::mouseEvent (*rig.view, { 328, 91 }, leftButton));
    EXPECT_EQ (rig.store->waves[0].mode[0], 2);

    // A right press on an empty spot adds a type-3 point and drags it.
    rig.press (200, 50, rightButton);
    // The new point goes into slot 1, the first slot free.
    EXPECT_EQ (rig.store->waves[0].mode[1], 3);
    EXPECT_TRUE (rig.view->isDragging());
}

TEST (WaveMouse, ARemovedPointsSlotIsReusedByTheNextNewPoint)
{
    MouseRig rig;
    rig.putPoint (0, 4096, 0.5f, 3);
    rig.putPoint (1, 1000, 0.5f, 1);
    // Stepping type 3 gives 0, which frees slot 0 while slot 1 stays taken.
    rig.click (328, 91, rightButton);               // 3 -> 0: slot 0 is free again
    rig.press (328, 91);
    // The new point takes slot 0 again, with type 1 from the left button.
    EXPECT_EQ (rig.view->getHoverPoint(), 0);
    EXPECT_EQ (rig.store->waves[0].mode[0], 1);
}

TEST (WaveMouse, DragsKeepThePointerNearTheInnerArea)
{
    struct Case { int x, y; juce::Point<int> warp; int position; float level; };
    // The pointer is held to x 62..595 and y 6..177, which is 10 pixels into each side margin and
    // one row past the rows for levels 1 and 0. The point itself is clamped to position 0..8191
    // and level 0..1; row 90 gives 0.50887573.
    const Case cases[] = {
        { 1000, -50, { 595, 6 }, 8191, 1.0f },
        { -300, 400, { 62, 177 }, 0, 0.0f },
        { 596, 90, { 595, 90 }, 8191, 0.50887573f },
    };

    for (const auto& c : cases)
    {
        MouseRig rig;
        rig.press (328, 91);
        rig.drag (c.x, c.y);
        ASSERT_FALSE (rig.cursor.moves().empty());
        EXPECT_EQ (rig.cursor.moves().back(), viewOnScreen + c.warp) << c.x << "," << c.y;
        EXPECT_EQ (rig.store->waves[0].position[0], c.position) << c.x;
        EXPECT_FLOAT_EQ (rig.store->waves[0].level[0], c.level) << c.y;
    }

    // Inside the limits the pointer is left alone.
    MouseRig rig;
    rig.press (328, 91);
    // The corner (595, 177) lies on the limits, so the pointer is not moved.
    rig.drag (595, 177);
    EXPECT_TRUE (rig.cursor.moves().empty());
}

TEST (WaveMouse, FreeDragsStopShortOfANeighbourAndHopOnlyWellPastIt)
{
    MouseRig rig;
    rig.putPoint (1, 6144, 0.5f, 1);                // right neighbour, pixel 456
    rig.press (328, 91);                            // a new point in slot 0 at 4088

    // The neighbour's handle is at pixel 456. Up to 10 pixels past it, the point stops one
    // position short at 6143; from 11 pixels on it hops to 6145.
    rig.drag (466, 91);                             // 10 px past: one short
    EXPECT_EQ (rig.store->waves[0].position[0], 6143);
    rig.drag (467, 91);                             // beyond 10 px: one past, then 4 moves ignored
    EXPECT_EQ (rig.store->waves[0].position[0], 6145);

    rig.owner.writes.clear();
    rig.cursor.calls.clear();
    // The first four moves after a hop to the right write nothing.
    for (int move = 0; move < 4; ++move)
        rig.drag (500 + move, 80);
    EXPECT_TRUE (rig.owner.writes.empty());
    // After the last ignored move the pointer is put onto the point.
    ASSERT_EQ (rig.cursor.moves().size(), 1u);
    EXPECT_EQ (rig.cursor.moves()[0], viewOnScreen + juce::Point<int> ((int) rig.view->getGeometry().positionToX (6145), 91));

    // The fifth move writes again.
    rig.drag (520, 80);
    EXPECT_FALSE (rig.owner.writes.empty());

    // Back to the left over the same neighbour: 20 moves are ignored.
    rig.drag (445, 80);
    EXPECT_EQ (rig.store->waves[0].position[0], 6143);
    rig.owner.writes.clear();
    for (int move = 0; move < 20; ++move)
        rig.drag (400 - move, 70);
    EXPECT_TRUE (rig.owner.writes.empty());
    rig.drag (300, 70);
    EXPECT_FALSE (rig.owner.writes.empty());
}

TEST (WaveMouse, SnappingStepsPositionsAndLevelsAndShiftSuspendsIt)
{
    const juce::ModifierKeys shiftLeft (juce::ModifierKeys::leftButtonModifier | juce::ModifierKeys::shiftModifier);
    struct Case { bool triplet; juce::ModifierKeys mods; int position; float level; };
    const Case cases[] = {
        { false, leftButton, 4096, 0.4f },
        { true, leftButton, 4096, 0.4f },
        { false, shiftLeft, 4119, 0.44970417f },
    };

    for (const auto& c : cases)
    {
        MouseRig rig;
        rig.store->snap = true;
        rig.store->tripletGrid = c.triplet;
        rig.press (200, 150);
        rig.drag (330, 100, c.mods);
        EXPECT_EQ (rig.store->waves[0].position[0], c.position);
        EXPECT_FLOAT_EQ (rig.store->waves[0].level[0], c.level);
        // The snapped value, not the raw one, is what reaches the processor.
        EXPECT_EQ (stepOf (rig.product, wavePointIndex (0, 0, 0), 8192), c.position);
    }

    MouseRig rig;
    rig.store->snap = true;
    rig.press (200, 150);
    rig.drag (328, 100);
    // The snapped position changes from 3968 to 4096 between columns 328 and 329.
    EXPECT_EQ (rig.store->waves[0].position[0], 3968);
    rig.drag (329, 100);
    EXPECT_EQ (rig.store->waves[0].position[0], 4096);
}

TEST (WaveMouse, MovesAlongOneAxisSendOnlyThatAxis)
{
    MouseRig rig;
    rig.press (328, 91);
    rig.owner.writes.clear();
    // Only the level changes here, so only the Y parameter (field 1) is written; the next move
    // changes only the position, field 0.
    rig.drag (328, 120);
    ASSERT_EQ (rig.owner.writes.size(), 1u);
    EXPECT_EQ (rig.owner.writes[0].first, wavePointIndex (0, 0, 1));

    rig.owner.writes.clear();
    rig.drag (340, 120);
    ASSERT_EQ (rig.owner.writes.size(), 1u);
    EXPECT_EQ (rig.owner.writes[0].first, wavePointIndex (0, 0, 0));
}

TEST (WaveMouse, TheReadoutIsPostedOnEveryPaintWhileDragging)
{
    MouseRig rig;
    rig.press (328, 91);
    // Row 7 is level 1.0, while the position stays at 4088.
    rig.drag (328, 7);
    rig.paint();
    EXPECT_EQ (rig.owner.lastText (EventId::HoverText), "x: 4088, y: 1.00");
    rig.owner.texts.clear();
    // The readout is posted again even though texts were emptied, so each paint while dragging
    // posts it.
    rig.paint();
    EXPECT_EQ (rig.owner.lastText (EventId::HoverText), "x: 4088, y: 1.00");

    rig.release (328, 7);
    rig.owner.texts.clear();
    rig.paint();
    // After release, a paint posts no readout.
    EXPECT_TRUE (rig.owner.texts.empty());
}

TEST (WaveMouse, TheReadoutCrossesAtTheDraggedHandle)
{
    MouseRig rig;
    rig.putPoint (1, 7000, 0.0f, 3);    // else the wave is flat at the handle and hides the readout
    rig.press (328, 91);
    rig.drag (400, 60);
    const auto& g = rig.view->getGeometry();
    const int x = g.handleX (rig.store->waves[0].position[0]);
    const int y = g.handleY (rig.store->waves[0].level[0]);
    const auto image = rig.paint();

    // Above the inner area nothing else is drawn; in the left margin only the wave's darker copy
    // may cross the readout's line.
    const juce::Colour readout (0xffa0a0a0);
    EXPECT_EQ (image.getPixelAt (x, 2), readout);
    EXPECT_NE (image.getPixelAt (x + 1, 2), readout);

    int readoutPixels = 0;
    for (int column = 0; column < g.sideMargin; ++column)
        readoutPixels += image.getPixelAt (column, y) == readout ? 1 : 0;

    EXPECT_GT (readoutPixels, g.sideMargin / 2);
    EXPECT_NE (image.getPixelAt (2, y + 1), readout);
}

TEST (WaveMouse, APressAndItsDragAreOneUndoStep)
{
    MouseRig rig;
    const WaveState before = rig.store->waves[0];
    // The press, both drags and the release together form a single undo step.
    rig.press (328, 91);
    rig.drag (400, 60);
    rig.drag (420, 50);
    rig.release (420, 50);

    rig.view->runCommand (EventId::Undo);
    EXPECT_TRUE (rig.store->waves[0] == before);
}

TEST (WaveMouse, AViewClosedMidDragShowsThePointerAndKeepsTheDragAsAnUndoStep)
{
    MouseRig rig;
    const WaveState before = rig.store->waves[0];
    rig.press (328, 91);
    rig.drag (400, 60);
    ASSERT_TRUE (rig.cursor.isHiddenOver (*rig.view));

    // Destroying the view mid-drag, with no mouseUp, must show the pointer again.
    rig.parent.removeChildComponent (rig.view.get());
    rig.view.reset();
    EXPECT_FALSE (rig.cursor.isHiddenAnywhere());

    // A new view on the same store still finds the unfinished drag as one undo step, which can be
    // undone and redone.
    rig.view = std::make_unique<WaveComponent> (rig.owner, *rig.store, 0.0f, 1.0f, juce::Colours::green,
                                                nullptr, nullptr, nullptr, nullptr);
    rig.parent.addAndMakeVisible (*rig.view);
    const WaveState dragged = rig.store->waves[0];
    rig.view->runCommand (EventId::Undo);
    EXPECT_TRUE (rig.store->waves[0] == before);
    rig.view->runCommand (EventId::Redo);
    EXPECT_TRUE (rig.store->waves[0] == dragged);
}

TEST (WaveMouse, HoverHighlightsThePointUnderThePointerUntilItLeaves)
{
    MouseRig rig;
    rig.putPoint (3, 4096, 0.5f, 1);
    // (330, 92) lies within reach of slot 3's handle at (328, 91).
    rig.view->mouseMove (test::mouseEvent (*rig.view, { 330, 92 }, {}));
    EXPECT_EQ (rig.view->getHoverPoint(), 3);
    rig.view->mouseMove (test::mouseEvent (*rig.view, { 100, 20 }, {}));
    EXPECT_EQ (rig.view->getHoverPoint(), -1);
    rig.view->mouseMove (test::mouseEvent (*rig.view, { 330, 92 }, {}));
    // Leaving the view clears the hover, even from a hovered point.
    rig.view->mouseExit (test::mouseEvent (*rig.view, { 700, 92 }, {}));
    EXPECT_EQ (rig.view->getHoverPoint(), -1);
}

} // namespace tl
