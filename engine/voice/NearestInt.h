// The oscillator's fast conversion to the nearest integer (ties to even), defined for every input,
// so that a phase gone to infinity or NaN still gives an index that masking keeps in range.
#pragma once

#include <cmath>
#include <climits>

#if defined (__SSE2__) || defined (_M_X64) || (defined (_M_IX86_FP) && _M_IX86_FP >= 2)
 #include <emmintrin.h>
#endif

namespace tl
{

/** Nearest integer, ties to even (the default rounding mode); INT_MIN for NaN and values out of range. */
inline int nearestInt (double x) noexcept
{
   #if defined (__SSE2__) || defined (_M_X64) || (defined (_M_IX86_FP) && _M_IX86_FP >= 2)
    // cvtsd2si: one instruction, and its out-of-range answer (INT_MIN) is defined by the hardware.
    return _mm_cvtsd_si32 (_mm_set_sd (x));
   #else
    return (x >= (double) INT_MIN && x <= (double) INT_MAX) ? (int) std::nearbyint (x) : INT_MIN;
   #endif
}

} // namespace tl
