// Many additions written down at once against the same additions made one at a time, bit for bit,
// including steps that fall exactly halfway between two doubles and positions at binade edges.
#include "engine/node/SteadyAdditions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <random>

namespace tl
{
namespace
{
    template <typename Real>
    bool sameBits (Real a, Real b)
    {
        return std::memcmp (&a, &b, sizeof (Real)) == 0;
    }

    /** Checks the promise against one addition at a time; returns the count. */
    template <typename Real>
    int checkAgainstAdditions (Real p, Real a, Real limit, int maxCount)
    {
        const auto steady = steadyAdditions (p, a, limit, maxCount);
        EXPECT_TRUE (std::isfinite (steady.step));
        EXPECT_GE (steady.count, 0);
        EXPECT_LE (steady.count, std::max (maxCount, 0));
        Real x = p;

        for (int j = 1; j <= steady.count; ++j)
        {
            x += a;

            if (! sameBits (x, p + (Real) j * steady.step) || ! (x < limit))
            {
                ADD_FAILURE() << "p " << p << ", a " << a << ", addition " << j << " of " << steady.count;
                break;
            }
        }

        return steady.count;
    }
}

TEST (SteadyAdditions, MatchRepeatedAdditionOnRandomPositionsAndSteps)
{
    std::mt19937_64 random (77);
    std::uniform_real_distribution<double> unit (0.0, 1.0);
    std::uniform_int_distribution<int> exponent (-60, 10);
    int steadyCases = 0;

    for (int trial = 0; trial < 20000; ++trial)
    {
        const double p = std::ldexp (0.5 + unit (random), exponent (random));
        const double a = std::ldexp (unit (random), exponent (random) - 8);
        const double limit = trial % 3 == 0 ? std::numeric_limits<double>::infinity() : p + unit (random) * 300.0 * a;

        if (checkAgainstAdditions (p, a, limit, 511) > 0)
            ++steadyCases;
    }

    EXPECT_GT (steadyCases, 10000);
}

TEST (SteadyAdditions, MatchRepeatedAdditionInFloat)
{
    std::mt19937 random (78);
    std::uniform_real_distribution<float> unit (0.0f, 1.0f);
    std::uniform_int_distribution<int> exponent (-30, 4);
    int steadyCases = 0;

    for (int trial = 0; trial < 20000; ++trial)
    {
        const float p = std::ldexp (0.5f + unit (random), exponent (random));
        const float a = std::ldexp (unit (random), exponent (random) - 6);

        if (checkAgainstAdditions (p, a, std::numeric_limits<float>::infinity(), 5000) > 0)
            ++steadyCases;
    }

    EXPECT_GT (steadyCases, 10000);

    // 1.5 ulps of [0.5, 1) in float: halfway, never steady.
    EXPECT_EQ (steadyAdditions (0.75f, 1.5f * 0x1p-24f, 2.0f, 100).count, 0);
    EXPECT_EQ (checkAgainstAdditions (0.6f, 1.0f / 32768.0f, 2.0f, 1 << 30), 13107);   // up to 0.99997
    EXPECT_EQ (checkAgainstAdditions (0.0001f, 1.0f / 32768.0f, 2.0f, 1 << 30), 0);     // the first leaves the binade
}

TEST (SteadyAdditions, StepsHalfwayBetweenDoublesAreNeverSteady)
{
    // In [0.5, 1) the ulp is 2^-53: 1.5 and 2.5 ulps round to odd and even neighbours by turns.
    for (double ulps : { 0.5, 1.5, 2.5, 1001.5 })
        for (double p : { 0.5, 0.75, 0.75 + 0x1p-53, 0.999 })
        {
            const double a = ulps * 0x1p-53;
            EXPECT_EQ (steadyAdditions (p, a, 2.0, 100).count, 0) << p << " " << ulps;
            checkAgainstAdditions (p, a, 2.0, 100);
        }

    // Just off halfway the step is steady again.
    EXPECT_GT (checkAgainstAdditions (0.75, 1.5 * 0x1p-53 + 0x1p-70, 2.0, 100), 50);
}

TEST (SteadyAdditions, StopAtTheBinadeTheLimitAndTheMaximum)
{
    // The number of additions one at a time that stay below the bound, counted.
    const auto additionsBelow = [] (double p, double a, double bound, int maxCount)
    {
        int j = 0;

        for (double x = p + a; j < maxCount && x < bound; x += a)
            ++j;

        return j;
    };

    EXPECT_EQ (checkAgainstAdditions (0.999, 0.0001, 10.0, 1000), additionsBelow (0.999, 0.0001, 1.0, 1000));
    EXPECT_EQ (checkAgainstAdditions (3.2, 0.1, 3.5, 1000), additionsBelow (3.2, 0.1, 3.5, 1000));
    EXPECT_EQ (checkAgainstAdditions (300.0, 1.0e-3, 301.0, 5000), additionsBelow (300.0, 1.0e-3, 301.0, 5000));
    EXPECT_EQ (checkAgainstAdditions (300.0, 1.0e-3, 400.0, 17), 17);
    EXPECT_EQ (checkAgainstAdditions (300.0, 1.0e-20, 400.0, 17), 17);     // below half an ulp: p stays
    EXPECT_EQ (steadyAdditions (300.0, 1.0e-20, 400.0, 17).step, 0.0);
}

TEST (SteadyAdditions, UnusualInputsGiveNoSteps)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double tiny = std::numeric_limits<double>::denorm_min();

    for (auto [p, a] : { std::pair { 0.0, 0.1 }, { -0.0, 0.1 }, { -0.5, 0.1 }, { tiny, tiny }, { inf, 0.1 },
                         { nan, 0.1 }, { 0.5, nan }, { 0.5, inf }, { 0.5, -0.1 } })
    {
        const auto steady = steadyAdditions (p, a, inf, 100);
        EXPECT_EQ (steady.count, 0) << p << " " << a;
        EXPECT_EQ (steady.step, 0.0);
    }

    EXPECT_EQ (steadyAdditions (0.5, 0.001, 1.0, 0).count, 0);
    EXPECT_EQ (steadyAdditions (0.5, 0.001, 1.0, -3).count, 0);
    EXPECT_EQ (steadyAdditions (0.5, 0.001, nan, 10).count, 0);
}

} // namespace tl
