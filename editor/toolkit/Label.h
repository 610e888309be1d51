// A juce::Label with the editor's defaults: one of the four font styles, bottom-left text, never
// squeezed, no border. Captions, value texts and dialog titles are Labels.
#pragma once

#include "editor/toolkit/Font.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace tl
{

class Label : public juce::Label
{
public:
    Label (FontStyle style, const juce::String& text);
    ~Label() override;

    /** Does nothing: the owner of a label sets its colour where enablement matters. */
    void enablementChanged() override;

    void setTextColour (juce::Colour colour)    { setColour (juce::Label::textColourId, colour); }

    /** Draws the text in its own colour whether enabled or not (JUCE would halve a disabled
        label's alpha); the owner picks the disabled colour. */
    void paint (juce::Graphics&) override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Label)
};

/** Draws a label as JUCE does, but in its text colour at full alpha, enabled or not. */
void drawLabelInItsOwnColour (juce::Graphics& g, juce::Label& label);

} // namespace tl
