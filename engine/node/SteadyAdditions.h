// A running position p += a, added one step at a time, written down many steps at once: while p
// stays within one binade, every addition rounds a to the same multiple of p's ulp.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace tl
{

/** The additions that follow p exactly: after j of them (j = 1..count) the position is p + j x step,
    with the same bits as adding a j times. */
template <typename Real>
struct SteadyAdditions
{
    Real step = 0;          // what each of them adds, exactly; always finite
    int count = 0;
};

/*  Within the binade [2^e, 2^(e+1)) of p the numbers are the multiples of ulp = 2^(e-m), m being
    the mantissa's bits (52 for double, 23 for float). x + a rounds to x + step for every such x,
    step being a rounded to a multiple of ulp, unless a lies exactly halfway between two multiples
    (then the rounding follows x's last bit) or the sum leaves the binade. p + j x step is exact
    while it stays below 2^(e+1), so the limit test is exact too.
*/

/** The additions of a to p (float or double), at most maxCount, that stay steady and keep the
    position below limit. count is 0 where no step is certain: p not a positive normal number, a
    negative or not finite, a halfway between two multiples of p's ulp, or the first addition
    reaching the limit or the next binade. */
template <typename Real>
[[gnu::always_inline]] inline SteadyAdditions<Real> steadyAdditions (Real p, Real a, Real limit, int maxCount) noexcept
{
    static_assert (std::is_same_v<Real, double> || std::is_same_v<Real, float>);
    using Bits = std::conditional_t<std::is_same_v<Real, double>, std::uint64_t, std::uint32_t>;
    constexpr Bits exponentBits = std::is_same_v<Real, double> ? (Bits) 0x7ff0000000000000ull : (Bits) 0x7f800000u;
    constexpr Real halfUlpPerBinadeStart = std::is_same_v<Real, double> ? (Real) 0x1p-53 : (Real) 0x1p-24;

    const auto bits = std::bit_cast<Bits> (p);
    const Real next = p + a;

    if (maxCount <= 0 || ! (next < limit) || ! (a >= 0) || ! (p > 0) || (bits & exponentBits) == 0
         || (bits & exponentBits) == exponentBits)
        return {};

    const Real binadeStart = std::bit_cast<Real> ((Bits) (bits & exponentBits));
    const Real binadeEnd = 2 * binadeStart;
    const Real bound = limit < binadeEnd ? limit : binadeEnd;

    if (! (next < bound))
        return {};

    const Real step = next - p;                 // both multiples of ulp in one binade: exact

    if (std::abs (a - step) == binadeStart * halfUlpPerBinadeStart)   // exact: within half an ulp
        return {};

    if (step == 0)                              // a below half an ulp: p never moves
        return { 0, maxCount };

    // The largest j with p + j step below the bound, from an estimate corrected exactly.
    const Real room = (bound - p) / step;
    int j = room < (Real) maxCount ? (int) room : maxCount;

    while (j > 0 && ! (p + (Real) j * step < bound))
        --j;

    while (j < maxCount && p + (Real) (j + 1) * step < bound)
        ++j;

    return { step, j };
}

} // namespace tl
