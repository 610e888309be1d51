// Base of every widget of the editor window: a component that posts and receives events through
// the editor's dispatcher and puts its help text on the info line while it is hovered.
#pragma once

#include "engine/events/EventPoster.h"
#include "engine/events/EventResponder.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace tl
{

class ControlEditor;

class Control : public juce::Component,
                public EventPoster,
                public EventResponder
{
public:
    /** Binds poster and responder to the editor's dispatcher; subclasses subscribe themselves. */
    Control (ControlEditor& editor, const juce::String& helpText);

    /** Deletes the child components still attached, the last one first: a control owns its
        children (members held by value or by smart pointer are gone by then). */
    ~Control() override;

    /** Posts the help text as a hover text; nothing with an empty help text. */
    void mouseEnter (const juce::MouseEvent&) override;

    /** Posts the end of the hover; nothing with an empty help text. */
    void mouseExit (const juce::MouseEvent&) override;

    const juce::String& getHelpText() const noexcept    { return helpText; }

private:
    juce::String helpText;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Control)
};

} // namespace tl
