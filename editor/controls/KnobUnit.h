// A knob with its caption below and its value text under that, all bound to one parameter:
// the unit is what the editor registers, and it hands every value to the knob and the text.
#pragma once

#include "editor/controls/ParamDisplay.h"
#include "editor/toolkit/AudioControl.h"

namespace tl
{

class Knob;
class Label;

class KnobUnit : public AudioControl
{
public:
    static constexpr int width = 47;
    static constexpr int height = 57;

    /** The knob and the value text write the parameter themselves and carry no help text of
        their own: hovering any of them shows the unit's. */
    KnobUnit (AudioEditorBase& editor, int parameterIndex, const juce::String& caption,
              const juce::String& helpText, float defaultValue, ParamDisplay::ValueToText valueToText);
    ~KnobUnit() override;

    void setValue (float value) override;

    /** Caption and value text in the colours of the state; the knob picks its strip itself. */
    void enablementChanged() override;

    Knob& getKnob() const noexcept                  { return *knob; }
    Label& getCaption() const noexcept              { return *caption; }
    ParamDisplay& getValueDisplay() const noexcept  { return *valueDisplay; }

private:
    Knob* knob;                     // children, deleted with the unit
    Label* caption;
    ParamDisplay* valueDisplay;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KnobUnit)
};

} // namespace tl
