// The painters of the editor's pictures, one per picture (or per family of strips). Each paints
// one frame with the origin at the frame's top-left corner; Catalogue.cpp gives the sizes.
#pragma once

#include "tools/artwork/Artwork.h"

namespace tl::artwork
{

// The window's panel, the about picture and the lit logo (Panel.cpp)
void paintBackground (juce::Graphics&, const Fonts&, int frame);
void paintAbout (juce::Graphics&, const Fonts&, int frame);
void paintLogoHover (juce::Graphics&, const Fonts&, int frame);

// Menus and the message box (Menus.cpp): frames normal, hovered, disabled, disabled hovered
void paintWideMenu (juce::Graphics&, const Fonts&, int frame);
void paintNarrowMenu (juce::Graphics&, const Fonts&, int frame);
void paintUsedWaveMenu (juce::Graphics&, const Fonts&, int frame);
void paintTick (juce::Graphics&, const Fonts&, int frame);
void paintOkButton (juce::Graphics&, const Fonts&, int frame);

// The knob strips (Knob.cpp): frame k shows the value k / 120
void paintKnob (juce::Graphics&, const Fonts&, int frame);
void paintDisabledKnob (juce::Graphics&, const Fonts&, int frame);

// Buttons beside the wave (Buttons.cpp)
void paintZoomButton (juce::Graphics&, const Fonts&, int frame);
void paintShowUsedWave (juce::Graphics&, const Fonts&, int frame);
void paintWaveSelector (juce::Graphics&, const Fonts&, int frame);

// Point handles and their overlays (Points.cpp)
void paintPointType1 (juce::Graphics&, const Fonts&, int frame);
void paintPointType2 (juce::Graphics&, const Fonts&, int frame);
void paintPointType3 (juce::Graphics&, const Fonts&, int frame);
void paintPointDrag (juce::Graphics&, const Fonts&, int frame);
void paintPointHover (juce::Graphics&, const Fonts&, int frame);

/** The toolbar's strips (Toolbar.cpp), each named after the event its button posts. */
std::vector<Picture> toolbarPictures();

} // namespace tl::artwork
