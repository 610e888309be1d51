// What a drag control does with the mouse, apart from drawing: vertical drags with the pointer
// hidden and pinned, a fine mode, wheel steps, ctrl-click to the default.
#pragma once

#include "editor/controls/Mouse.h"
#include "editor/controls/DraggedParameter.h"

namespace tl
{

/*  A drag never changes the value it starts from: that follows only the value the parameter
    accepted (setCurrentValue), so every event until the next delivery starts again from it and
    the latest movement decides what is sent.
*/
class ValueDragger
{
public:
    static constexpr float dragStepPerPixel = 0.005f;
    static constexpr float fineDragStepPerPixel = 0.00025f;     // shift, or both buttons held

    ValueDragger (DraggedParameter& parameter, float defaultValue, Cursor& cursor = Cursor::getSystemCursor());

    /** Ends a gesture still open and shows the pointer again. */
    ~ValueDragger();

    //==============================================================================
    /** The value the parameter holds now; -1 until the first one arrives. NaN counts as 0 and
        values outside 0 ... 1 are clamped. */
    void setCurrentValue (float value) noexcept;
    float getCurrentValue() const noexcept { return currentValue; }

    /** Sends the value clamped to 0 ... 1 (NaN as 0); the current value stays as it is. */
    void changeValue (float value);

    //==============================================================================
    /** Any button: opens the gesture, hides the pointer, ctrl sends the default as it is. */
    void press (const juce::MouseEvent& e);

    /** Left or right button: the value moves by the pixels moved up since the press. */
    void drag (const juce::MouseEvent& e);

    /** The pointer back where it was pressed, shown again; the gesture closes. */
    void release();

    /** The vertical wheel steps the value; no gesture. */
    void turnWheel (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel);

    /** Ends an open gesture and shows the pointer, as if released (without moving it). */
    void abandon();

    //==============================================================================
    bool isGestureOpen() const noexcept { return gestureOpen; }
    Mouse& getMouse() noexcept { return mouse; }

private:
    DraggedParameter& parameter;
    Mouse mouse;
    const float defaultValue;
    float currentValue = -1.0f;                 // -1 until the parameter's first value arrives
    juce::Point<int> pressPosition;             // screen position of the press
    bool gestureOpen = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ValueDragger)
};

} // namespace tl
