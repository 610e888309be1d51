// The look and feel of the menus, the font styles and the label defaults, in pixels and sizes.
#include "editor/toolkit/Label.h"
#include "editor/toolkit/Layout.h"
#include "editor/toolkit/Pictures.h"
#include "engine/constants/ProductConstants.h"
#include "tests/editor/support/EditorTestSupport.h"

#include <gtest/gtest.h>

namespace tl::test
{

TEST (LayoutTest, SetsTheFourPopupColours)
{
    Layout layout;

    struct Case { int id; juce::uint32 argb; };
    // Three colours are fixed ARGB values; the highlight background reuses the shared soft accent,
    // so menus highlight in the editor's accent.
    const Case cases[] = {
        { juce::PopupMenu::backgroundColourId, 0x80c80000 },
        { juce::PopupMenu::headerTextColourId, 0xff9f632b },
        { juce::PopupMenu::textColourId, 0xffd2d2d2 },
        { juce::PopupMenu::highlightedBackgroundColourId, accentColourSoft.getARGB() },
    };

    for (const auto& k : cases)
        EXPECT_EQ (layout.findColour (k.id).getARGB(), k.argb) << std::hex << k.id;

    EXPECT_EQ (accentColourSoft.getAlpha(), 0x80);
    // The highlighted text colour is left as it is, equal to what a plain LookAndFeel_V2 gives.
    EXPECT_EQ (layout.findColour (juce::PopupMenu::highlightedTextColourId),
               juce::LookAndFeel_V2().findColour (juce::PopupMenu::highlightedTextColourId));
}

TEST (LayoutTest, ItemsAreEighteenHighAndTheirTextPlus28WideSeparatorsThree)
{
    Layout layout;
    const auto font = layout.getPopupMenuFont();
    EXPECT_FLOAT_EQ (font.getHeight(), 13.8f);
    EXPECT_EQ (font.getTypefaceName(), "Verdana");

    // The standard height JUCE passes in is ignored: 0, 10 and 25 all give 18-pixel items.
    for (int standardHeight : { 0, 10, 25 })
    {
        int width = 0, height = 0;
        layout.getIdealPopupMenuItemSize ("Midi In Channel", false, standardHeight, width, height);
        EXPECT_EQ (height, 18) << standardHeight;
        // Width is the text measured in the 13.8 menu font plus 28 pixels.
        EXPECT_EQ (width, font.getStringWidth ("Midi In Channel") + 28);

        // A separator ignores text and standard height and always measures 50 by 3.
        layout.getIdealPopupMenuItemSize ({}, true, standardHeight, width, height);
        EXPECT_EQ (height, 3);
        EXPECT_EQ (width, 50);
    }
}

TEST (LayoutTest, PopupsHaveNoShadow)
{
    Layout layout;
    juce::Component c;
    EXPECT_EQ (layout.getMenuWindowFlags(), 0);
    // Zero window flags and no drop shadower object mean popups open with no shadow.
    EXPECT_EQ (layout.createDropShadowerForComponent (c), nullptr);
}

TEST (LayoutTest, ThePopupBackgroundIsADarkRoundedBoxWithALightRim)
{
    Layout layout;
    juce::Image picture (juce::Image::ARGB, 120, 80, true);
    {
        juce::Graphics g (picture);
        layout.drawPopupMenuBackground (g, 120, 80);
    }
    savePicture (picture, "popup-background", 4);

    // The middle pixel shows the fill; (0, 0) lies outside the rounded corner, row 0 is the light
    // rim and row 2 is just inside it.
    EXPECT_TRUE (coloursNear (picture.getPixelAt (60, 40), juce::Colour (Layout::popupFillArgb)));
    EXPECT_EQ (picture.getPixelAt (0, 0).getAlpha(), 0) << "the corners outside the rounded box stay clear";
    EXPECT_GT (picture.getPixelAt (60, 0).getBrightness(), 0.2f) << "the thin light rim";
    EXPECT_LT (picture.getPixelAt (60, 2).getBrightness(), 0.1f) << "the dark inner rim";
}

TEST (LayoutTest, ASeparatorIsOneGreyLineAtRowOne)
{
    Layout layout;
    juce::Image picture (juce::Image::ARGB, 100, 3, true);
    {
        juce::Graphics g (picture);
        // The first two flags mark a separator that is active; in a 3-pixel row the line lies on
        // the middle row, and a clear pixel at (0, 1) shows it starts in from the left edge.
        layout.drawPopupMenuItem (g, { 0, 0, 100, 3 }, true, true, false, false, false, {}, {}, nullptr, nullptr);
    }

    EXPECT_TRUE (coloursNear (picture.getPixelAt (50, 1), juce::Colour (Layout::separatorArgb)));
    EXPECT_EQ (picture.getPixelAt (50, 0).getAlpha(), 0);
    EXPECT_EQ (picture.getPixelAt (50, 2).getAlpha(), 0);
    EXPECT_EQ (picture.getPixelAt (0, 1).getAlpha(), 0);
}

TEST (LayoutTest, AHighlightedItemUsesTheSoftAccentAndATickedOneNoJuceTick)
{
    Layout layout;
    const auto drawItem = [&layout] (bool highlighted, bool ticked)
    {
        juce::Image picture (juce::Image::ARGB, 120, 18, true);
        juce::Graphics g (picture);
        layout.drawPopupMenuItem (g, { 0, 0, 120, 18 }, false, true, highlighted, ticked, false, "Sine", {}, nullptr, nullptr);
        return picture;
    };

    // x 110 lies past the end of "Sine", so it shows only the highlight fill.
    EXPECT_TRUE (coloursNear (drawItem (true, false).getPixelAt (110, 9), accentColourSoft));

    // The tick picture stands centred in the icon area left of the text, at (6, 4) in an 18-pixel
    // row, where JUCE would draw its own tick mark; with no picture the area stays as it was.
    const auto plain = drawItem (false, false);
    const auto ticked = drawItem (false, true);
    const auto tick = pictures::load (pictures::tick());

    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x)
        {
            // over composites the tick picture's pixel onto the plain item's pixel; a tolerance of
            // 3 allows for rounding in the blend.
            const auto expected = tick.isValid() ? over (tick.getPixelAt (x, y), plain.getPixelAt (6 + x, 4 + y))
                                                 : plain.getPixelAt (6 + x, 4 + y);
            EXPECT_TRUE (coloursNear (ticked.getPixelAt (6 + x, 4 + y), expected, 3)) << x << ", " << y;
        }
}

TEST (LayoutTest, TheMenuTextSitsInsideTheFrameInTheSmallFont)
{
    Layout layout;
    juce::ComboBox box;
    box.setSize (84, 15);
    juce::Label label;
    label.setMinimumHorizontalScale (0.5f);

    // From an 84 by 15 box the label gets (1, 1, 80, 13): one pixel off the left, top and bottom,
    // three off the right; the 0.5 minimum scale is reset to 1.0, so text is never squeezed.
    layout.positionComboBoxText (box, label);
    EXPECT_EQ (label.getBounds(), juce::Rectangle<int> (1, 1, 80, 13));
    EXPECT_FLOAT_EQ (label.getFont().getHeight(), 11.4f);
    EXPECT_EQ (label.getFont().getTypefaceName(), "Verdana");
    EXPECT_EQ (label.getMinimumHorizontalScale(), 1.0f);
}

TEST (FontTest, FourStylesByHeightAndAnyOtherNumberIsTheSmallest)
{
    struct Case { FontStyle style; float height; };
    // Styles 0 to 3 give heights 10, 11.4, 13.8 and 14.8; -1 and 4 lie outside and fall back to
    // 10.
    const Case cases[] = { { 0, 10.0f }, { 1, 11.4f }, { 2, 13.8f }, { 3, 14.8f }, { -1, 10.0f }, { 4, 10.0f } };

    for (const auto& k : cases)
    {
        const auto font = makeFont (k.style);
        EXPECT_FLOAT_EQ (font.getHeight(), k.height) << k.style;
        EXPECT_EQ (font.getTypefaceName(), "Verdana");
        EXPECT_FALSE (font.isBold());
    }

    // The flags argument carries through to the font.
    EXPECT_TRUE (makeFont (2, juce::Font::underlined).isUnderlined());
}

TEST (LabelTest, TakesTheEditorsDefaults)
{
    // The first argument is the font style: height 11.4 is style 1 in the font table.
    Label label (1, "Speed");
    EXPECT_EQ (label.getText(), "Speed");
    EXPECT_FLOAT_EQ (label.getFont().getHeight(), 11.4f);
    EXPECT_EQ (label.getJustificationType().getFlags(), 17);
    EXPECT_EQ (label.getMinimumHorizontalScale(), 1.0f);
    // With no border the text starts right at the label's edge.
    EXPECT_EQ (label.getBorderSize(), juce::BorderSize<int> (0));
}

TEST (LabelTest, ADisabledLabelDrawsInTheColourItsOwnerGaveIt)
{
    // JUCE would halve the alpha of a disabled label; the owner picks the disabled colour instead.
    Label label (3, "IIIIIIII");
    label.setBounds (0, 0, 80, 20);
    label.setTextColour (disabledValueColour);
    label.setEnabled (false);

    // On white the darkest pixel is the text; at half alpha it would blend toward white and miss
    // the tolerance of 12.
    const auto picture = paintToImage (label, juce::Colours::white);
    const auto darkest = darkestColour (picture);
    EXPECT_TRUE (coloursNear (darkest, disabledValueColour, 12)) << darkest.toDisplayString (true);
}

} // namespace tl::test
