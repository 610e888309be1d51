/*
 * Builds a 47 x 57 unit with the knob at the top, the caption in rows 36 to 46 and the value text
 * in rows 47 to 56. The knob and the value display are controls of their own on the same
 * parameter. The unit receives their mouse events and the caption's. setValue forwards each value
 * to both, and each ignores a value equal to its current one.
 */
#include "editor/controls/KnobUnit.h"

#include "editor/controls/Knob.h"
#include "editor/toolkit/Label.h"
#include "engine/constants/ProductConstants.h"

#include "BinaryData.h"

namespace tl
{

KnobUnit::KnobUnit (AudioEditorBase& editor, int parameterIndex, const juce::String& captionText,
                    const juce::String& helpText, float defaultValue, ParamDisplay::ValueToText valueToText)
    : AudioControl (editor, parameterIndex, helpText),
      knob (new Knob (editor, parameterIndex, BinaryData::knob_png, BinaryData::knob_pngSize,
                      BinaryData::knob_disabled_png, BinaryData::knob_disabled_pngSize, "", defaultValue)),
      caption (new Label (1, captionText)),
      valueDisplay (new ParamDisplay (editor, parameterIndex, "", defaultValue))
{
    setSize (width, height);

    // Nested listening is needed because the value display draws its text in a Label child, and
    // events over that label must also reach the unit.
    knob->addMouseListener (this, true);
    knob->setTopLeftPosition (6, 0);
    addAndMakeVisible (knob);

    caption->setJustificationType (juce::Justification::centredBottom);
    caption->addMouseListener (this, false);
    caption->setBounds (0, 36, width, 11);
    addAndMakeVisible (caption);

    valueDisplay->setValueToTextFunction (valueToText);
    valueDisplay->addMouseListener (this, true);
    valueDisplay->setDisplayBounds (0, 47, width, 10);
    addAndMakeVisible (valueDisplay);

    // Run once here so that the first colours match the initial state. Later changes of state call
    // it again.
    enablementChanged();
}

KnobUnit::~KnobUnit() = default;

void KnobUnit::setValue (float value)
{
    knob->setValue (value);
    valueDisplay->setValue (value);
}

void KnobUnit::enablementChanged()
{
    if (isEnabled())
    {
        caption->setTextColour (textColour);
        valueDisplay->setColours (valueColour, hoverColour);
    }
    else
    {
        caption->setTextColour (disabledTextColour);
        // While disabled, hovering the value text still changes its colour, but to the muted
        // accent.
        valueDisplay->setColours (disabledValueColour, mutedAccentColour);
    }
}

} // namespace tl
