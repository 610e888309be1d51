// Mouse editing in the waveform view: hovering highlights a point, a left press adds or grabs a
// point and drags it, a right or ctrl-left press (or a double-click) adds a type-3 point or steps
// a point's type. Every value leaves through the point setters, one gesture each.
#include "editor/waveform/WaveComponent.h"

#include "editor/waveform/PointDrag.h"
#include "editor/waveform/WaveHistory.h"
#include "editor/waveform/WavePointSearch.h"
#include "engine/events/EventId.h"

namespace tl
{

//==============================================================================
void WaveComponent::mouseDown (const juce::MouseEvent& e)
{
    // Saved before this press overwrites leftPress, so a double-click, which follows the second
    // press, can check that both presses were plain left presses.
    previousLeftPress = leftPress;

    // Checked before the plain-left case, so a ctrl-left press retypes or adds a point and never
    // grabs one for dragging.
    if (e.mods.isRightButtonDown() || (e.mods.isLeftButtonDown() && e.mods.isCtrlDown()))
    {
        leftPress = false;
        cyclePointModeAt (e);
    }
    else if (e.mods.isLeftButtonDown())
    {
        leftPress = true;
        grabPointAt (e);
    }
    else
    {
        // Any other button counts as a non-left press, so a double-click that includes it does not
        // retype anything.
        leftPress = false;
    }
}

void WaveComponent::mouseDoubleClick (const juce::MouseEvent& e)
{
    // Right and ctrl-left presses have already stepped the type in mouseDown, so only a pair of
    // plain left presses steps it here; this stops a second step.
    if (previousLeftPress && leftPress)
        cyclePointModeAt (e);
}

void WaveComponent::mouseMove (const juce::MouseEvent& e)
{
    // mouseDrag comes here too, so whether a point follows the pointer depends only on the
    // dragging flag set at the press.
    if (dragging)
        dragStep (e);
    else
        hover (e.x, e.y);
}

void WaveComponent::mouseDrag (const juce::MouseEvent& e)
{
    mouseMove (e);
}

void WaveComponent::mouseUp (const juce::MouseEvent&)
{
    if (dragging)
        finishDrag();
}

void WaveComponent::mouseExit (const juce::MouseEvent&)
{
    // During a drag the dragged point stays in hoverPoint, so leaving the view keeps its drag
    // picture.
    if (! dragging && hoverPoint != -1)
    {
        repaintHandle (hoverPoint);
        hoverPoint = -1;
    }
}

//==============================================================================
void WaveComponent::hover (int x, int y)
{
    // If the shown wave changed since the last hover, the same slot number is a different point,
    // so both handles are repainted even when the hit is unchanged.
    const bool sameWave = editWave == currentWave;
    editWave = currentWave;
    const int hit = findPointAt (store.waves[currentWave], geometry, x, y);

    if (hit == hoverPoint && sameWave)
        return;

    // repaintHandle ignores -1, so this works when nothing was hovered before or nothing is hit
    // now.
    repaintHandle (hoverPoint);
    hoverPoint = hit;
    repaintHandle (hoverPoint);
}

void WaveComponent::grabPointAt (const juce::MouseEvent& e)
{
    if (dragging)
        return;

    editWave = currentWave;
    // This undo state is taken before the press changes anything; finishDrag pushes the state
    // after the drag, so the two bracket the add or move.
    pushUndoState (store, editWave);
    hoverPoint = findPointAt (store.waves[editWave], geometry, e.x, e.y);

    if (hoverPoint < 0)
    {
        // A press on empty space outside the cycle adds nothing, and dragging stays false.
        if (geometry.isInsideCycle (e.x))
            createPoint (editWave, e.x, e.y, 1);
    }
    else
    {
        dragging = true;
        repaint();
    }

    // Runs in every case but does nothing unless a hit or createPoint set dragging; a full wave
    // leaves dragging false.
    startDrag (e);
}

void WaveComponent::cyclePointModeAt (const juce::MouseEvent& e)
{
    if (dragging)
        return;

    editWave = currentWave;
    hoverPoint = findPointAt (store.waves[editWave], geometry, e.x, e.y);

    if (hoverPoint < 0)
    {
        if (geometry.isInsideCycle (e.x))
        {
            pushUndoState (store, editWave);
            // The new point starts dragged, just like a point added with a left press.
            createPoint (editWave, e.x, e.y, kMaxPointMode);
            startDrag (e);
        }

        return;
    }

    pushUndoState (store, editWave);
    const int mode = store.waves[editWave].mode[hoverPoint];
    // Steps the type upward and wraps to 0 after kMaxPointMode; paintHandles draws no handle for
    // mode 0.
    setPointMode (editWave, hoverPoint, mode >= kMaxPointMode ? 0 : mode + 1);
}

void WaveComponent::createPoint (int wave, int x, int y, int type)
{
    // A negative slot means every slot of the wave is taken.
    const int slot = findFreeSlot (store.waves[wave]);

    if (slot < 0)
    {
        postStatus ("Unable to create new point. Maximum number of points has been reached. Only "
                    + juce::String (kNumWavePoints) + " points per wave can be created.");
        return;
    }

    // Set before setPoint, so the new handle paints with the drag picture.
    dragging = true;
    hoverPoint = slot;
    setPoint (wave, slot, geometry.xToPosition (x), geometry.yToLevel (y), type);
    repaint();
}

//==============================================================================
void WaveComponent::startDrag (const juce::MouseEvent& e)
{
    if (! dragging)
        return;

    // Taken at the press so that view-local points can be turned into screen points while the
    // pointer is hidden.
    screenOffset = localPointToGlobal (juce::Point<int>());
    skipMoves = 0;
    mouse.hideCursor (*this);
    // Seeds the per-axis change test, so the first drag step sends only an axis that actually
    // moved.
    lastMouseX = e.x;
    lastMouseY = e.y;
}

void WaveComponent::dragStep (const juce::MouseEvent& e)
{
    if (hoverPoint < 0)
        return;

    // The pointer is clamped to the view, and the hidden system pointer is moved back when it
    // strays, so it cannot leave the area.
    const auto pointer = PointDrag::limitPointer (geometry, e.x, e.y);

    if (pointer.limited)
        mouse.moveCursorTo (screenOffset + juce::Point<int> (pointer.x, pointer.y));

    if (skipMoves > 0)
    {
        // After a hop past a neighbour, moves are ignored until the count runs out; on the last
        // one the pointer is put on the point's new place, so dragging continues from there.
        if (skipMoves-- == 1)
            moveCursorOntoPoint (editWave, hoverPoint);

        return;
    }

    const auto& state = store.waves[editWave];
    // Holding shift turns snapping off for this step only.
    const bool snapping = store.snap && ! e.mods.isShiftDown();

    if (pointer.x != lastMouseX)
    {
        int position;

        if (snapping)
        {
            position = PointDrag::snappedPosition (geometry, pointer.x, store.tripletGrid);
        }
        else
        {
            // A free position can hop past a neighbouring point; skipMoves then holds off the
            // moves that follow.
            const auto free = PointDrag::freePosition (geometry, state, hoverPoint, pointer.x);
            position = free.position;
            skipMoves = free.skipMoves;
        }

        setPointPosition (editWave, hoverPoint, position);
    }

    if (pointer.y != lastMouseY)
        setPointLevel (editWave, hoverPoint, PointDrag::level (geometry, pointer.y, snapping));

    // The readout is read back from the store, so it shows the value the setters stored.
    readoutPosition = state.position[hoverPoint];
    readoutLevel = state.level[hoverPoint];
    showReadout = true;
    lastMouseX = e.x;
    lastMouseY = e.y;
}

void WaveComponent::finishDrag()
{
    mouse.showCursor();
    // The second undo state, matching the one pushed at the press.
    pushUndoState (store, editWave);
    // The pointer reappears on the dropped point rather than where the hidden pointer ended up.
    moveCursorOntoPoint (editWave, hoverPoint);
    showReadout = false;
    repaint();
    // Clears the hover text that paintReadout posted during the drag.
    owner.postViewText (EventId::HoverEnd, {});
    dragging = false;
}

void WaveComponent::moveCursorOntoPoint (int wave, int slot)
{
    if (slot < 0)
        return;

    const auto& state = store.waves[wave];
    mouse.moveCursorTo (screenOffset + juce::Point<int> ((int) geometry.positionToX (state.position[slot]),
                                                         (int) geometry.levelToY (state.level[slot])));
}

void WaveComponent::repaintHandle (int slot)
{
    // This range check is what lets callers pass hoverPoint when it is -1.
    if (slot >= 0 && slot < kNumWavePoints)
        repaint (getHandleArea (slot));
}

} // namespace tl
