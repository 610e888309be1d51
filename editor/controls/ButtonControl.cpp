/*
 * Wraps a strip-painted Button as a control that hears its child's mouse events: a release inside
 * posts the click or shift-click action, then the id matching the new toggle state, while state
 * events set the toggle silently.
 */
#include "editor/controls/ButtonControl.h"

#include "editor/controls/Button.h"
#include "editor/toolkit/AudioEditorBase.h"

namespace tl
{

ButtonControl::ButtonControl (AudioEditorBase& editor, const void* imageData, int imageSize,
                              int clickId, int shiftClickId, const juce::String& helpText, int frames,
                              bool clickingTogglesState, int offId, int onId)
    : Control (editor, helpText),
      clickActionId (clickId),
      shiftClickActionId (shiftClickId),
      offStateId (offId),
      onStateId (onId),
      button (new Button (imageData, imageSize, frames, clickingTogglesState))
{
    // Listening on the child lets mouseUp below hear releases on the button, which fills the whole
    // control.
    button->addMouseListener (this, false);
    addAndMakeVisible (button);
    setSize (button->getWidth(), button->getHeight());

    if (offStateId != 0)
        subscribe (EventType::Action, offStateId);

    if (onStateId != 0)
        subscribe (EventType::Action, onStateId);
}

ButtonControl::~ButtonControl() = default;

void ButtonControl::mouseUp (const juce::MouseEvent& e)
{
    // A release outside the control's bounds posts nothing.
    if (! juce::Rectangle<int> (getWidth(), getHeight()).contains (e.getPosition()))
        return;

    if (e.mods.isShiftDown() && shiftClickActionId != 0)
        postAction (shiftClickActionId);
    else if (clickActionId != 0)
        postAction (clickActionId);

    // JUCE has already flipped a toggling button when its listeners hear the release.
    const int stateId = getToggleState() ? onStateId : offStateId;

    if (stateId != 0)
        postAction (stateId);
}

void ButtonControl::handleEvent (const Event& event)
{
    // Any event but the off-state id, the on-state id included, turns the button on; no
    // notification is sent, so nothing is posted back.
    setToggleState (event.id != offStateId);
}

void ButtonControl::setToggleState (bool on)
{
    button->setToggleState (on, juce::dontSendNotification);
}

bool ButtonControl::getToggleState() const
{
    return button->getToggleState();
}

} // namespace tl
