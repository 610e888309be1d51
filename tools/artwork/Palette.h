// The colours of the editor's pictures: the product palette plus the shades of the panel,
// its boxes and the button faces, so every picture draws from the same few colours.
#pragma once

#include "engine/constants/ProductConstants.h"

namespace tl::artwork::palette
{

// Panel and boxes
inline const juce::Colour panelTop { 0xff2c2f34 };
inline const juce::Colour panelBottom { 0xff202226 };
inline const juce::Colour boxFill { 0xff1b1d20 };
inline const juce::Colour boxOutline { 0xff3b3f46 };
inline const juce::Colour boxShadow { 0xff141518 };
inline const juce::Colour wellFill { 0xff0f1012 };      // the wave area, the fields, the info bar
inline const juce::Colour wellOutline { 0xff34383e };
inline const juce::Colour caption { 0xff8e939a };
inline const juce::Colour dimCaption { 0xff5d6168 };
inline const juce::Colour separatorDot { 0xff656a72 };

// Button faces
inline const juce::Colour faceTop { 0xff3a3e44 };
inline const juce::Colour faceBottom { 0xff2c2f34 };
inline const juce::Colour faceHoverTop { 0xff464b52 };
inline const juce::Colour faceHoverBottom { 0xff363a40 };
inline const juce::Colour faceLitTop { 0xff2a3017 };
inline const juce::Colour faceLitBottom { 0xff1f2412 };
inline const juce::Colour faceOutline { 0xff121316 };
inline const juce::Colour faceHighlight { 0x1effffff };
inline const juce::Colour icon { 0xffa3a7ad };
inline const juce::Colour iconHover { 0xffeeeeee };
inline const juce::Colour accentBright { 0xffcdf03a };   // the accent under the mouse
inline const juce::Colour accentDim { 0xff5f7410 };      // outlines of lit faces

} // namespace tl::artwork::palette
