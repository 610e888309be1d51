/*
 * Gives each widget a help text, which it posts through the editor's dispatcher as hover events
 * while the pointer is over it.
 */
#include "editor/toolkit/Control.h"

#include "editor/toolkit/ControlEditor.h"
#include "engine/events/EventId.h"

namespace tl
{

Control::Control (ControlEditor& editor, const juce::String& text)
    : EventPoster (editor.getDispatcher()),
      EventResponder (editor.getDispatcher()),
      helpText (text)
{
}

Control::~Control()
{
    deleteAllChildren();
}

void Control::mouseEnter (const juce::MouseEvent&)
{
    if (helpText.isNotEmpty())
        postString (EventId::HoverText, helpText);
}

void Control::mouseExit (const juce::MouseEvent&)
{
    // Guarded like mouseEnter, so a hover end is posted only where a hover text was.
    if (helpText.isNotEmpty())
        postString (EventId::HoverEnd, {});
}

} // namespace tl
