/*
 * Builds on JUCE's V2 style. A closed Menu is painted by copying the current frame of its own
 * image strip. Popup lists get a layered translucent rounded background, thin separators, style 2
 * text, and a tick picture in place of JUCE's tick. The tick image is decoded once and wrapped in
 * one drawable that every ticked item shares. Popups are given neither window flags nor a
 * shadower.
 */
#include "editor/toolkit/Layout.h"

#include "editor/toolkit/Font.h"
#include "editor/toolkit/Label.h"
#include "editor/toolkit/Menu.h"
#include "editor/toolkit/Pictures.h"
#include "engine/constants/ProductConstants.h"

namespace tl
{

static constexpr float popupCornerSize = 5.0f;
static constexpr FontStyle popupFontStyle = 2;
static constexpr FontStyle menuTextFontStyle = 1;

Layout::Layout()
    : tickImage (pictures::load (pictures::tick())),
      tickIcon (std::make_unique<juce::DrawableImage> (tickImage))
{
    // Popup colours for the background, section headers, item text and the highlighted item's
    // backdrop.
    setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0x80c80000));
    setColour (juce::PopupMenu::headerTextColourId, mutedAccentColour);
    setColour (juce::PopupMenu::textColourId, valueColour);
    setColour (juce::PopupMenu::highlightedBackgroundColourId, accentColourSoft);
}

Layout::~Layout() = default;

//==============================================================================
void Layout::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    const auto w = (float) width;
    const auto h = (float) height;

    g.setColour (juce::Colour (popupFillArgb));
    // Three layers: a fill inset half a pixel, a 4-pixel dark rim stroked one pixel further in,
    // and a half-pixel outline in the text colour on the outer edge.
    g.fillRoundedRectangle (0.5f, 0.5f, w - 1.0f, h - 1.0f, popupCornerSize);

    g.setColour (juce::Colour (popupRimArgb));
    g.drawRoundedRectangle (1.5f, 1.5f, w - 3.0f, h - 3.0f, popupCornerSize, 4.0f);

    g.setColour (textColour.withAlpha (0.9f));
    g.drawRoundedRectangle (0.5f, 0.5f, w - 1.0f, h - 1.0f, popupCornerSize, 0.5f);
}

void Layout::drawPopupMenuBackgroundWithOptions (juce::Graphics& g, int width, int height,
                                                 const juce::PopupMenu::Options&)
{
    // Where windows cannot be translucent (X with no compositing manager) JUCE makes the popup
    // window opaque and clears it white before this is called.
    if (! juce::Desktop::canUseSemiTransparentWindows())
        g.fillAll (juce::Colour (popupFillArgb).withAlpha (1.0f));

    // The same layered box as without options, so both ways of drawing a popup look alike.
    drawPopupMenuBackground (g, width, height);
}

void Layout::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                                const juce::String& text, const juce::String& shortcutKeyText,
                                const juce::Drawable*, const juce::Colour* itemTextColour)
{
    if (isSeparator)
    {
        g.setColour (juce::Colour (separatorArgb));
        // A one-pixel line one pixel below the item's top, inset one pixel at each end.
        g.drawHorizontalLine (area.getY() + 1, (float) area.getX() + 1.0f, (float) area.getRight() - 1.0f);
        return;
    }

    // The tick picture stands where JUCE would draw its own tick mark.
    juce::LookAndFeel_V2::drawPopupMenuItem (g, area, false, isActive, isHighlighted, false, hasSubMenu,
                                             text, shortcutKeyText,
                                             isTicked && tickImage.isValid() ? tickIcon.get() : nullptr,
                                             itemTextColour);
}

juce::Font Layout::getPopupMenuFont()
{
    // Also the font that item sizes are measured with below.
    return makeFont (popupFontStyle);
}

void Layout::getIdealPopupMenuItemSize (const juce::String& text, bool isSeparator, int standardMenuItemHeight,
                                        int& idealWidth, int& idealHeight)
{
    if (isSeparator)
    {
        juce::LookAndFeel_V2::getIdealPopupMenuItemSize (text, true, standardMenuItemHeight, idealWidth, idealHeight);
        // The width comes from JUCE's separator sizing; only the height is forced to 3 pixels.
        idealHeight = 3;
        return;
    }

    const auto font = getPopupMenuFont();
    // At style 2 (13.8 pixels) an item is round(17.94) = 18 pixels high, and it is 28 pixels wider
    // than its text.
    idealHeight = juce::roundToInt (font.getHeight() * 1.3f);
    idealWidth = font.getStringWidth (text) + 28;
}

int Layout::getMenuWindowFlags()
{
    // No window flags at all, so a popup window asks for no drop shadow.
    return 0;
}

std::unique_ptr<juce::DropShadower> Layout::createDropShadowerForComponent (juce::Component&)
{
    return nullptr;
}

//==============================================================================
void Layout::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int, juce::ComboBox& box)
{
    // The text colour is set by the menu when its state changes, never here: changing it
    // recreates the text label in JUCE.
    if (auto* menu = dynamic_cast<Menu*> (&box))
        g.drawImage (menu->getImage(), 0, 0, width, height, 0, menu->getFrameOffset(), width, height);
}

void Layout::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    // The text area is inset one pixel at the top, bottom and left, and three pixels at the right.
    label.setBounds (1, 1, box.getWidth() - 4, box.getHeight() - 2);

    const auto font = makeFont (menuTextFontStyle);

    // Font and scale are set only when they differ, so repeated layout passes leave the label
    // untouched.
    if (label.getFont() != font)
        label.setFont (font);

    if (label.getMinimumHorizontalScale() != 1.0f)
        label.setMinimumHorizontalScale (1.0f);
}

void Layout::drawLabel (juce::Graphics& g, juce::Label& label)
{
    // This is the same drawing as Label uses, so the menu's text keeps the grey that
    // Menu::updateFrame set while disabled.
    drawLabelInItsOwnColour (g, label);
}

} // namespace tl
