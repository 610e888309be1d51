// A parameter's value written as text, with a normal and a hover colour; dragging or wheeling
// over the text edits the parameter as over a knob.
#pragma once

#include "editor/controls/MouseMovable.h"

namespace tl
{

class Label;

class ParamDisplay : public MouseMovable
{
public:
    using ValueToText = juce::String (*) (float value);

    ParamDisplay (AudioEditorBase& editor, int parameterIndex, const juce::String& helpText, float defaultValue);
    ~ParamDisplay() override;

    /** Must be given before the first value arrives. */
    void setValueToTextFunction (ValueToText function) noexcept     { valueToText = function; }

    /** Stores both colours and shows the one that applies now. */
    void setColours (juce::Colour normal, juce::Colour hover);
    void setJustification (juce::Justification justification);
    void setSmallFont();

    /** The display's bounds; its label covers all of it. */
    void setDisplayBounds (int x, int y, int width, int height);

    //==============================================================================
    void mouseEnter (const juce::MouseEvent& e) override;
    void mouseExit (const juce::MouseEvent& e) override;
    void enablementChanged() override;

    Label& getLabel() const noexcept                { return *label; }
    bool isHovered() const noexcept                 { return hovered; }

private:
    /** Writes the value's text: only a changed value rebuilds it. */
    void showValue (float value) override;
    void applyTextColour();

    Label* label;                                   // child, deleted with the control
    juce::Colour normalTextColour { 0xff00fa00 };   // replaced by every creator
    juce::Colour hoverTextColour { 0xff0000fa };
    ValueToText valueToText = nullptr;
    bool hovered = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParamDisplay)
};

} // namespace tl
