/*
 * Pins the product's name, its version and the about text built from them, and checks colours
 * derived from others, including that disabled text and disabled values share one colour.
 */
#include "engine/constants/ProductConstants.h"

#include <gtest/gtest.h>

namespace tl
{

TEST (ProductConstantsTest, AboutTextNamesTheProductWithoutItsGenerationDigit)
{
    EXPECT_EQ (productName, "Pulsemold3");
    EXPECT_EQ (juce::String (productVersion), "3.1.2");
    EXPECT_EQ (aboutText, "Pulsemold 3.1.2. Click the Tolvane logo for additional information.");
}

// The soft accent has half alpha, and the hover colour has a fixed ARGB value.
TEST (ProductConstantsTest, DerivedColours)
{
    EXPECT_EQ (hoverColour.getARGB(), 0xffa5ca06u);
    EXPECT_EQ (accentColourSoft.getAlpha(), 0x80);
    EXPECT_EQ (disabledTextColour, disabledValueColour);
}

} // namespace tl
