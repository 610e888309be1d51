/*
 * Compares two images pixel by pixel on red, green and blue only, ignoring alpha. The result is
 * reduced to a mean per-channel difference and the share of pixels where some channel passes the
 * threshold.
 */
#include "tests/editor/support/ScreenDifference.h"

#include <algorithm>
#include <cstdlib>

namespace tl::test
{

ScreenDifference compareScreens (const juce::Image& a, const juce::Image& b, int threshold)
{
    if (a.isNull() || a.getBounds() != b.getBounds())
        return { 255.0, 1.0 };

    double sum = 0.0;
    int different = 0;

    for (int y = 0; y < a.getHeight(); ++y)
    {
        for (int x = 0; x < a.getWidth(); ++x)
        {
            const auto p = a.getPixelAt (x, y), q = b.getPixelAt (x, y);
            const int dr = std::abs (p.getRed() - q.getRed());
            const int dg = std::abs (p.getGreen() - q.getGreen());
            const int db = std::abs (p.getBlue() - q.getBlue());
            sum += dr + dg + db;
            // The test is strictly greater, so a channel off by exactly the threshold still counts
            // as matching.
            different += std::max ({ dr, dg, db }) > threshold ? 1 : 0;
        }
    }

    const double pixels = (double) a.getWidth() * a.getHeight();
    // For example, on a 10x10 pair where red is off by 30 everywhere, the sum is 3000 and the mean
    // is 3000/300 = 10. The fraction is 1 for any threshold below 30.
    return { sum / (3.0 * pixels), different / pixels };
}

} // namespace tl::test
