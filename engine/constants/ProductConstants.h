// The product's name, version, about text and the colour palette of its interface.
// Built once when the library loads; read-only afterwards, so any thread may read them.
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace tl
{

extern const juce::String productName;          // "Pulsemold3"
extern const char* const productVersion;        // "3.1.2"
extern const juce::String aboutText;            // shown in the info line when the editor opens

extern const juce::Colour accentColour;
extern const juce::Colour textColour;
extern const juce::Colour disabledTextColour;
extern const juce::Colour valueColour;
extern const juce::Colour disabledValueColour;
extern const juce::Colour mutedAccentColour;
extern const juce::Colour accentColourSoft;
extern const juce::Colour hoverColour;

} // namespace tl
