// The face shared by the small image buttons: a raised dark key that lightens under the mouse
// and turns dark olive with an accent icon when pressed or lit.
#pragma once

#include "tools/artwork/Artwork.h"

namespace tl::artwork
{

enum class Face
{
    normal,
    hovered,
    pressed,
    lit,
    litHovered
};

/** The face of a plain strip's frame: normal, hovered, pressed. */
Face plainFace (int frame);

/** The face of a toggling strip's frame: dark, dark hovered, lit, lit hovered. */
Face toggleFace (int frame);

void paintFace (juce::Graphics&, juce::Rectangle<int> area, Face);

/** The colour of the icon on a face. */
juce::Colour iconColour (Face);

/** Pressed icons sit one pixel lower, as if pushed in. */
int iconDrop (Face);

} // namespace tl::artwork
