/*
 * Forwards mouse and wheel events to a ValueDragger, which writes the parameter through this
 * control's private gesture methods. setValue stores the value the editor hands back. It calls
 * showValue only when that stored value actually changed.
 */
#include "editor/controls/MouseMovable.h"

namespace tl
{

MouseMovable::MouseMovable (AudioEditorBase& editor, int parameterIndex, const juce::String& helpText,
                            float defaultValue)
    : AudioControl (editor, parameterIndex, helpText),
      dragger (*this, defaultValue)
{
}

MouseMovable::~MouseMovable() = default;

void MouseMovable::setValue (float value)
{
    const float previous = dragger.getCurrentValue();
    dragger.setCurrentValue (value);

    // The comparison happens after clamping, so delivering 1.3 while at 1 shows nothing new.
    if (dragger.getCurrentValue() != previous)
        showValue (dragger.getCurrentValue());
}

// Subclasses that draw their value override this.
void MouseMovable::showValue (float) {}

//==============================================================================
void MouseMovable::mouseDown (const juce::MouseEvent& e)
{
    dragger.press (e);
}

void MouseMovable::mouseDrag (const juce::MouseEvent& e)
{
    dragger.drag (e);
}

void MouseMovable::mouseUp (const juce::MouseEvent&)
{
    dragger.release();
}

void MouseMovable::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    dragger.turnWheel (e, wheel);
}

} // namespace tl
