#include "editor/controls/ValueTexts.h"

#include "engine/ports/UnitRange.h"
#include "engine/voice/Osc.h"

#include <cmath>
#include <cstdint>

namespace tl
{

namespace
{
    // Large enough for any rate the product shows, small enough that scaled by 1000 it stays
    // an exact 64-bit integer.
    constexpr float highestShownFrequency = 1.0e6f;

    float toShownFrequency (float hz) noexcept
    {
        if (std::isnan (hz) || hz < 0.0f)
            return 0.0f;

        return hz > highestShownFrequency ? highestShownFrequency : hz;
    }

    // A value of 0 or more with exactly `decimals` decimals, the last one rounded half up.
    juce::String formatFixed (double value, int decimals)
    {
        const auto unitsPerWhole = (std::int64_t) std::pow (10.0, decimals);
        const auto units = (std::int64_t) (value * (double) unitsPerWhole + 0.5);
        auto text = juce::String ((juce::int64) (units / unitsPerWhole));

        if (decimals > 0)
            text << "." << juce::String ((juce::int64) (units % unitsPerWhole)).paddedLeft ('0', decimals);

        return text;
    }
}

juce::String formatFrequency (float hz)
{
    hz = toShownFrequency (hz);

    // The branch is chosen on the exact value, before rounding: 9999.99 shows as "10.00kHz".
    if (hz >= 10000.0f)  return formatFixed (hz / 1000.0f, 1) + "kHz";
    if (hz >= 1000.0f)   return formatFixed (hz / 1000.0f, 2) + "kHz";
    if (hz >= 100.0f)    return juce::String ((int) hz) + "Hz";
    if (hz >= 10.0f)     return formatFixed (hz, 1) + "Hz";
    if (hz >= 1.0f)      return formatFixed (hz, 2) + "Hz";

    return formatFixed (hz, 3) + "Hz";
}

juce::String speedValueToText (float value)
{
    return formatFrequency (Osc::fixedRateOf (toUnitRange (value)));
}

juce::String percentValueToText (float value)
{
    return juce::String ((int) (toUnitRange (value) * 100.0f)) + "%";
}

} // namespace tl
