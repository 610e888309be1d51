/*
 * Shows a parameter's value as text in a child Label that covers the whole display. The label's
 * mouse events also reach this display, so dragging over the text drives the inherited dragger.
 * The hovered flag, set on enter and cleared on exit, picks which of the two stored colours the
 * label gets.
 */
#include "editor/controls/ParamDisplay.h"

#include "editor/toolkit/Label.h"

namespace tl
{

ParamDisplay::ParamDisplay (AudioEditorBase& editor, int parameterIndex, const juce::String& helpText,
                            float defaultValue)
    : MouseMovable (editor, parameterIndex, helpText, defaultValue),
      label (new Label (0, ""))
{
    label->setJustificationType (juce::Justification::centredBottom);
    label->addMouseListener (this, false);
    addAndMakeVisible (label);
}

ParamDisplay::~ParamDisplay() = default;

void ParamDisplay::setColours (juce::Colour normal, juce::Colour hover)
{
    normalTextColour = normal;
    hoverTextColour = hover;
    // The new colours apply at once, in the current hover state.
    applyTextColour();
}

void ParamDisplay::setJustification (juce::Justification justification)
{
    label->setJustificationType (justification);     // repaints only on a change
}

void ParamDisplay::setSmallFont()
{
    label->setFont (makeFont (1));
}

void ParamDisplay::setDisplayBounds (int x, int y, int width, int height)
{
    setBounds (x, y, width, height);
    // The label sits at 0, 0 in the display's own coordinates, so it fills the display exactly.
    label->setBounds (0, 0, width, height);
}

void ParamDisplay::showValue (float value)
{
    // Without a function the label keeps its old text. dontSendNotification keeps the label's
    // listeners from being called for a value that came from the parameter.
    if (valueToText != nullptr)
        label->setText (valueToText (value), juce::dontSendNotification);
}

//==============================================================================
void ParamDisplay::mouseEnter (const juce::MouseEvent& e)
{
    Control::mouseEnter (e);
    hovered = true;
    // The label is recoloured on every enter and exit, even when the colour is already the one
    // that applies.
    applyTextColour();
}

void ParamDisplay::mouseExit (const juce::MouseEvent& e)
{
    Control::mouseExit (e);
    hovered = false;
    applyTextColour();
}

void ParamDisplay::enablementChanged()
{
    repaint();
}

void ParamDisplay::applyTextColour()
{
    label->setTextColour (hovered ? hoverTextColour : normalTextColour);
}

} // namespace tl
