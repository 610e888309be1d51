/*
 * Turns presses, drags and wheel steps into parameter writes. A press opens a gesture, hides the
 * pointer and records the screen position. Each drag offsets currentValue by the vertical movement
 * and puts the pointer back. Release or destruction shows the pointer and closes the gesture.
 * Written values are not stored here: currentValue changes only when setCurrentValue delivers the
 * parameter's value.
 */
#include "editor/controls/ValueDragger.h"

#include "engine/ports/UnitRange.h"

namespace tl
{

ValueDragger::ValueDragger (DraggedParameter& p, float defaultV, Cursor& cursor)
    : parameter (p), mouse (cursor), defaultValue (defaultV)
{
}

ValueDragger::~ValueDragger()
{
    abandon();
}

//==============================================================================
void ValueDragger::setCurrentValue (float value) noexcept
{
    currentValue = toUnitRange (value);
}

void ValueDragger::changeValue (float value)
{
    parameter.writeParameter (toUnitRange (value));
}

//==============================================================================
void ValueDragger::press (const juce::MouseEvent& e)
{
    parameter.beginParameterGesture();
    gestureOpen = true;

    if (e.eventComponent != nullptr)
        mouse.hideCursor (*e.eventComponent);

    // A Ctrl-press writes the default value inside the gesture just opened.
    if (e.mods.isCtrlDown())
        parameter.writeParameter (defaultValue);

    pressPosition = e.getScreenPosition();
}

void ValueDragger::drag (const juce::MouseEvent& e)
{
    const bool left = e.mods.isLeftButtonDown();
    const bool right = e.mods.isRightButtonDown();

    // A drag with neither button held changes nothing and leaves the pointer where it is.
    if (! left && ! right)
        return;

    if (e.eventComponent != nullptr)
        mouse.hideCursor (*e.eventComponent);

    // The pointer goes back to the press position after every event, so this is the movement
    // since the previous one; positive upwards.
    const int delta = e.getMouseDownScreenY() - e.getScreenY();

    if (delta == 0)
        return;

    mouse.moveCursorTo (pressPosition);

    // Shift or both buttons held together switch to the fine step.
    const float step = e.mods.isShiftDown() || (left && right) ? fineDragStepPerPixel : dragStepPerPixel;
    // The base is the last delivered value, not the last one sent, so a write the parameter has
    // not yet returned is not added to.
    changeValue (currentValue + (float) delta * step);
}

void ValueDragger::release()
{
    // The pointer is moved back before it is shown, so it reappears where the drag began.
    mouse.moveCursorTo (pressPosition);
    abandon();
}

void ValueDragger::turnWheel (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    // Upwards increases whatever direction the system's scrolling preference reports.
    const float increment = wheel.isReversed ? -wheel.deltaY : wheel.deltaY;

    // A Ctrl wheel step is five times a plain one. Wheel writes go out without a gesture of their
    // own.
    if (e.mods.isCtrlDown())
        changeValue (currentValue + increment * dragStepPerPixel * 25.0f);
    else
        changeValue (currentValue + increment * (e.mods.isShiftDown() ? fineDragStepPerPixel : dragStepPerPixel) * 5.0f);
}

void ValueDragger::abandon()
{
    mouse.showCursor();

    // The flag makes the gesture end once only, even when a release is followed by destruction.
    if (gestureOpen)
    {
        gestureOpen = false;
        parameter.endParameterGesture();
    }
}

} // namespace tl
