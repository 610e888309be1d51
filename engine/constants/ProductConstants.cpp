/*
 * Defines the product's name, version, about line and interface colours once, during static
 * initialisation. Within one file these run in order of definition, so aboutText and the derived
 * colours find productName and accentColour already built.
 */
#include "engine/constants/ProductConstants.h"

namespace tl
{

const juce::String productName ("Pulsemold3");
const char* const productVersion = "3.1.2";

// The product word without its generation digits, the version, and where to learn more.
const juce::String aboutText = productName.removeCharacters ("2").removeCharacters ("3")
                             + " " + productVersion
                             + ". Click the Tolvane logo for additional information.";

const juce::Colour accentColour (0xffa5ca06);
const juce::Colour textColour (0xffe6e6e6);
const juce::Colour disabledTextColour (0xff505050);
const juce::Colour valueColour (0xffd2d2d2);
const juce::Colour disabledValueColour (0xff505050);
const juce::Colour mutedAccentColour (0xff9f632b);
// Half the accent's saturation at half opacity; it is built from accentColour, so it must stay
// defined after it.
const juce::Colour accentColourSoft = accentColour.withMultipliedSaturation (0.5f).withAlpha (0.5f);
const juce::Colour hoverColour = accentColour;

} // namespace tl
