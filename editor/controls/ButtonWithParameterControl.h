// A drag control that looks like a button: a vertical drag changes its continuous parameter, a
// click without a drag posts an action event (the oscilloscope zoom button).
#pragma once

#include "editor/controls/MouseMovable.h"

namespace tl
{

class Button;

class ButtonWithParameterControl : public MouseMovable
{
public:
    /** Vertical movement below this many pixels from the press still counts as a click. */
    static constexpr int dragThreshold = 4;

    ButtonWithParameterControl (AudioEditorBase& editor, int parameterIndex, float defaultValue,
                                const juce::String& helpText);
    ~ButtonWithParameterControl() override;

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;

    /** Ends the drag as any drag control does; a plain click on the button then posts its action. */
    void mouseUp (const juce::MouseEvent& e) override;

    Button& getButton() const noexcept      { return *button; }

private:
    const int clickActionId;                // posted by a click, with or without shift
    Button* button;                         // child, deleted with the control
    bool dragged = false;                   // the current press has become a drag

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ButtonWithParameterControl)
};

} // namespace tl
