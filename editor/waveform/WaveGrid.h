// The still part of the waveform view: its backdrop, the grid (fine, medium and coarse steps, the
// triplet grid in threes) and the cycle-boundary lines, rendered once into an image.
#pragma once

#include "editor/waveform/WaveGeometry.h"

#include <juce_graphics/juce_graphics.h>

namespace tl
{

/** The opaque colour behind the grid. */
extern const juce::Colour waveBackdropColour;

/** The backdrop with the grid drawn on it, the size of the view. */
juce::Image renderWaveGrid (const WaveGeometry& geometry, bool tripletGrid);

} // namespace tl
