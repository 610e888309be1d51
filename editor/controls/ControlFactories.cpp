// The editor base's factories for the standard parameter controls: each creates the control,
// configures it, puts it on the background panel at this product's place and registers it.
#include "editor/controls/ButtonControl.h"
#include "editor/controls/ButtonWithParameterControl.h"
#include "editor/controls/KnobUnit.h"
#include "editor/controls/ParamDisplay.h"
#include "editor/controls/ValueTexts.h"
#include "editor/toolkit/AudioEditorBase.h"
#include "engine/constants/ProductConstants.h"

namespace tl
{

namespace
{
    // The product has one control of each of these kinds, always at the same place.
    constexpr juce::Point<int> knobUnitPosition { 807, 23 };
    const juce::Rectangle<int> paramDisplayBounds { 65, 207, 40, 16 };
    constexpr juce::Point<int> buttonWithParameterPosition { 147, 206 };
}

KnobUnit* AudioEditorBase::addKnobUnit (const ScalarPort& port, const juce::String& caption,
                                        const juce::String& helpText, float defaultValue)
{
    auto* unit = new KnobUnit (*this, port.index, caption, helpText, defaultValue, speedValueToText);
    placeOnBackground (unit, knobUnitPosition.x, knobUnitPosition.y);
    registerControl (unit);
    return unit;
}

ParamDisplay* AudioEditorBase::addParamDisplay (const ScalarPort& port, const juce::String& helpText,
                                                float defaultValue)
{
    auto* display = new ParamDisplay (*this, port.index, helpText, defaultValue);
    display->setSmallFont();
    display->setColours (valueColour, hoverColour);
    display->setJustification (juce::Justification::bottomLeft);
    display->setValueToTextFunction (percentValueToText);

    const auto b = paramDisplayBounds;
    display->setDisplayBounds (b.getX(), b.getY(), b.getWidth(), b.getHeight());
    placeOnBackground (display, b.getX(), b.getY());
    registerControl (display);
    return display;
}

ButtonWithParameterControl* AudioEditorBase::addButtonWithParameterControl (int parameterIndex, float defaultValue,
                                                                            const juce::String& helpText)
{
    auto* control = new ButtonWithParameterControl (*this, parameterIndex, defaultValue, helpText);
    placeOnBackground (control, buttonWithParameterPosition.x, buttonWithParameterPosition.y);
    registerControl (control);
    return control;
}

ButtonControl* AudioEditorBase::addButtonControl (int x, int y, const void* imageData, int imageSize, int clickId,
                                                  int shiftClickId, const juce::String& helpText, int frames,
                                                  bool clickingTogglesState, int offStateId, int onStateId)
{
    // Bound to no parameter, so not registered: parameter changes never reach it.
    auto* control = new ButtonControl (*this, imageData, imageSize, clickId, shiftClickId, helpText, frames,
                                       clickingTogglesState, offStateId, onStateId);
    placeOnBackground (control, x, y);
    return control;
}

} // namespace tl
