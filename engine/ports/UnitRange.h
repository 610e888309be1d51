// Brings any float into the 0 ... 1 range of a parameter value: values outside are clamped and a
// value that is not a number counts as 0, so no integer conversion downstream ever sees one.
#pragma once

#include <cmath>

namespace tl
{

inline float toUnitRange (float v) noexcept
{
    if (std::isnan (v))
        return 0.0f;

    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}

} // namespace tl
