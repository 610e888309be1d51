/*
 * Gives labels fixed editor defaults and draws any juce::Label the way JUCE's look and feel would,
 * without dimming disabled ones. Layout reuses the same drawing for menu texts.
 */
#include "editor/toolkit/Label.h"

namespace tl
{

Label::Label (FontStyle style, const juce::String& text)
    : juce::Label ({}, text)
{
    setFont (makeFont (style));
    setJustificationType (juce::Justification::bottomLeft);
    // A scale of 1 means text that does not fit is never narrowed to fit.
    setMinimumHorizontalScale (1.0f);
    setBorderSize (juce::BorderSize<int> (0, 0, 0, 0));
}

Label::~Label() = default;

void Label::enablementChanged() {}

void Label::paint (juce::Graphics& g)
{
    drawLabelInItsOwnColour (g, *this);
}

void drawLabelInItsOwnColour (juce::Graphics& g, juce::Label& label)
{
    g.fillAll (label.findColour (juce::Label::backgroundColourId));

    if (label.isBeingEdited())
        return;

    const auto font = label.getLookAndFeel().getLabelFont (label);
    const auto area = label.getLookAndFeel().getLabelBorderSize (label).subtractedFrom (label.getLocalBounds());

    g.setColour (label.findColour (juce::Label::textColourId));
    g.setFont (font);
    // The line count is how many font heights fit in the area, at least one: a 30-pixel area with
    // 11.4-pixel text allows int(2.63) = 2 lines.
    g.drawFittedText (label.getText(), area, label.getJustificationType(),
                      juce::jmax (1, (int) ((float) area.getHeight() / font.getHeight())),
                      label.getMinimumHorizontalScale());

    g.setColour (label.findColour (juce::Label::outlineColourId));
    g.drawRect (label.getLocalBounds());
}

} // namespace tl
