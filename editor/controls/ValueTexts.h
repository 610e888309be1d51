// The texts the value displays show: a frequency, the speed knob's rate and the Mix percentage.
// Every function accepts any float; values it cannot show are clamped first, NaN counts as 0.
#pragma once

#include <juce_core/juce_core.h>

namespace tl
{

/** A frequency in Hz or kHz with 3 to 0 decimals by its size, e.g. "0.020Hz", "999Hz", "10.0kHz".
    Negative frequencies show as 0; the highest shown is one million Hz. */
juce::String formatFrequency (float hz);

/** The rate of the fixed speed types for a parameter value: 0.020Hz at 0 to 5.24kHz at 1. */
juce::String speedValueToText (float value);

/** The whole percentage of a parameter value, truncated: 0.999 gives "99%", 1 gives "100%". */
juce::String percentValueToText (float value);

} // namespace tl
