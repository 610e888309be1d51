// A running position p += a, added one step at a time, written down many steps at once: while p
// stays within one binade, every addition rounds a to the same multiple of p's ulp.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

namespace tl
{

/** The additions that follow p exactly: after j of them (j = 1..count) the position is p + j x step,
    with the same bits as adding a j times. */
struct SteadyAdditions
{
    double step = 0.0;      // what each of them adds, exactly; always finite
    int count = 0;
};

/*  Within the binade [2^e, 2^(e+1)) of p the doubles are the multiples of ulp = 2^(e-52). x + a
    rounds to x + step for every such x, step being a rounded to a multiple of ulp, unless a lies
    exactly halfway between two multiples (then the rounding follows x's last bit) or the sum leaves
    the binade. p + j x step is exact while it stays below 2^(e+1), so the limit test is exact too.
*/

/** The additions of a to p, at most maxCount, that stay steady and keep the position below limit.
    count is 0 where no step is certain: p not a positive normal number, a negative or not finite,
    a halfway between two multiples of p's ulp, or the first addition reaching the limit or the
    next binade. */
[[gnu::always_inline]] inline SteadyAdditions steadyAdditions (double p, double a, double limit, int maxCount) noexcept
{
    constexpr std::uint64_t exponentBits = 0x7ff0000000000000ull;
    const auto bits = std::bit_cast<std::uint64_t> (p);
    const double next = p + a;

    if (maxCount <= 0 || ! (next < limit) || ! (a >= 0.0) || ! (p > 0.0) || (bits & exponentBits) == 0
         || (bits & exponentBits) == exponentBits)
        return {};

    const double binadeStart = std::bit_cast<double> (bits & exponentBits);
    const double binadeEnd = 2.0 * binadeStart;
    const double bound = limit < binadeEnd ? limit : binadeEnd;

    if (! (next < bound))
        return {};

    const double step = next - p;               // both multiples of ulp in one binade: exact
    const double halfUlp = binadeStart * 0x1p-53;

    if (std::abs (a - step) == halfUlp)         // exact: a and step are within half an ulp
        return {};

    if (step == 0.0)                            // a below half an ulp: p never moves
        return { 0.0, maxCount };

    // The largest j with p + j step below the bound, from an estimate corrected exactly.
    const double room = (bound - p) / step;
    int j = room < (double) maxCount ? (int) room : maxCount;

    while (j > 0 && ! (p + j * step < bound))
        --j;

    while (j < maxCount && p + (j + 1) * step < bound)
        ++j;

    return { step, j };
}

} // namespace tl
