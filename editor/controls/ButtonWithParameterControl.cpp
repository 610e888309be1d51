/*
 * Turns a three-frame zoom picture button into a drag control: presses and drags go through
 * MouseMovable to change the parameter once vertical movement reaches the threshold, and a release
 * without drag or ctrl, inside the bounds, posts the cycle-wave-width action.
 */
#include "editor/controls/ButtonWithParameterControl.h"

#include "editor/controls/Button.h"
#include "engine/events/EventId.h"

#include "BinaryData.h"

namespace tl
{

ButtonWithParameterControl::ButtonWithParameterControl (AudioEditorBase& editor, int parameterIndex,
                                                        float defaultValue, const juce::String& helpText)
    : MouseMovable (editor, parameterIndex, helpText, defaultValue),
      clickActionId (EventId::CycleWaveWidth),
      button (new Button (BinaryData::zoom_button_png, BinaryData::zoom_button_pngSize, 3, false))
{
    button->addMouseListener (this, false);
    addAndMakeVisible (button);
    setSize (button->getWidth(), button->getHeight());
}

ButtonWithParameterControl::~ButtonWithParameterControl() = default;

void ButtonWithParameterControl::mouseDown (const juce::MouseEvent& e)
{
    MouseMovable::mouseDown (e);
    // Reset on every press, so that an earlier drag does not suppress the next click.
    dragged = false;
}

void ButtonWithParameterControl::mouseDrag (const juce::MouseEvent& e)
{
    // Nothing happens, not even the pointer's return, until the pointer is this far from the press.
    if (std::abs (e.getMouseDownScreenY() - e.getScreenY()) < dragThreshold)
        return;

    MouseMovable::mouseDrag (e);
    dragged = true;
}

void ButtonWithParameterControl::mouseUp (const juce::MouseEvent& e)
{
    // MouseMovable ends its gesture first, even when no action follows.
    MouseMovable::mouseUp (e);

    if (dragged || e.mods.isCtrlDown() || ! juce::Rectangle<int> (getWidth(), getHeight()).contains (e.getPosition()))
        return;

    postAction (clickActionId);
}

} // namespace tl
