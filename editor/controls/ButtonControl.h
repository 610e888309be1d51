// A picture button bound to no parameter: a click posts an action event (a shift-click may post
// another), and a toggling button reports its new state and follows two state events.
#pragma once

#include "editor/toolkit/Control.h"

namespace tl
{

class AudioEditorBase;
class Button;

class ButtonControl : public Control
{
public:
    /** Ids of 0 mean none. A shift-click without a shift id posts the click id. */
    ButtonControl (AudioEditorBase& editor, const void* imageData, int imageSize, int clickActionId,
                   int shiftClickActionId, const juce::String& helpText, int frames,
                   bool clickingTogglesState, int offStateId, int onStateId);
    ~ButtonControl() override;

    /** A release on the button: the click's action, then the state id of the new toggle state. */
    void mouseUp (const juce::MouseEvent& e) override;

    /** The state events: toggled unless it is the off-state id. */
    void handleEvent (const Event& event) override;

    void setToggleState (bool on);
    bool getToggleState() const;

    Button& getButton() const noexcept      { return *button; }

private:
    const int clickActionId;
    const int shiftClickActionId;
    const int offStateId;
    const int onStateId;
    Button* button;                         // child, deleted with the control

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ButtonControl)
};

} // namespace tl
