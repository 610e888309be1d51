/*
 * Checks the value-to-text formats. Frequency picks its decimal count from the value before
 * rounding and switches to kHz at 1000. Speed maps 0...1 onto a frequency, and percent truncates
 * toward zero. Negative, oversized and NaN inputs are clamped into range.
 */
#include "editor/controls/ValueTexts.h"

#include <gtest/gtest.h>

#include <limits>

namespace tl
{
namespace
{

constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();

struct TextCase
{
    float input;
    const char* expected;
};

TEST (ValueTexts, FrequencyPicksItsDecimalsBeforeRounding)
{
    // 9.999 rounds to 10.00Hz with two decimals, because it was below 10 before rounding. 999.99
    // shows as 999Hz instead of becoming 1000Hz.
    const TextCase cases[] = {
        { 0.02f, "0.020Hz" },       { 0.0f, "0.000Hz" },        { 0.9996f, "1.000Hz" },
        { 1.0f, "1.00Hz" },         { 9.999f, "10.00Hz" },      { 10.0f, "10.0Hz" },
        { 10.24f, "10.2Hz" },       { 99.96f, "100.0Hz" },      { 100.0f, "100Hz" },
        { 999.99f, "999Hz" },       { 1000.0f, "1.00kHz" },     { 5242.88f, "5.24kHz" },
        { 9999.99f, "10.00kHz" },   { 10000.0f, "10.0kHz" },    { 12345.0f, "12.3kHz" },
        // Nothing to show below 0 or beyond a million; no number at all shows as 0.
        { -5.0f, "0.000Hz" },       { notANumber, "0.000Hz" },  { infinity, "1000.0kHz" },
        { 3.0e9f, "1000.0kHz" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (formatFrequency (c.input), c.expected) << c.input;
}

TEST (ValueTexts, SpeedRunsFromFiftySecondsToFiveKilohertz)
{
    // The cases fit 0.02 * 2^(18 * v): 0.5 gives 0.02 * 512 = 10.24, and 1 gives 0.02 * 262144 =
    // 5242.88. 0.25 gives 0.02 * 2^4.5, about 0.4525.
    const TextCase cases[] = {
        { 0.0f, "0.020Hz" },    { 0.5f, "10.2Hz" },     { 1.0f, "5.24kHz" },
        { 0.25f, "0.453Hz" },    { 0.75f, "231Hz" },
        { -1.0f, "0.020Hz" },   { 7.0f, "5.24kHz" },    { notANumber, "0.020Hz" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (speedValueToText (c.input), c.expected) << c.input;
}

TEST (ValueTexts, PercentTruncatesTowardZero)
{
    // 0.999 gives 99% and 0.0099 gives 0%, because the fraction is cut off, not rounded.
    const TextCase cases[] = {
        { 0.0f, "0%" },         { 0.999f, "99%" },      { 1.0f, "100%" },
        { 0.5f, "50%" },        { 0.0099f, "0%" },
        { -0.5f, "0%" },        { 1.5f, "100%" },       { notANumber, "0%" },
        { -infinity, "0%" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (percentValueToText (c.input), c.expected) << c.input;
}

} // namespace
} // namespace tl
