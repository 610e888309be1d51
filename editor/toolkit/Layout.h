// The look and feel of the editor's menus: the closed menu drawn from its image strip, and the
// popup list as a dark, translucent, rounded box with thin separators and a tick picture.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace tl
{

/*  Given only to Menus (drawComboBox relies on it). Every other component keeps JUCE's look.
    The popup lists get no drop shadow.
*/
class Layout : public juce::LookAndFeel_V2
{
public:
    Layout();
    ~Layout() override;

    //==============================================================================
    // The popup list.
    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;

    /** What a popup window paints first: its background, on dark where the window cannot be
        translucent, so that the corners outside the rounded box do not show JUCE's white. */
    void drawPopupMenuBackgroundWithOptions (juce::Graphics&, int width, int height,
                                             const juce::PopupMenu::Options&) override;
    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator,
                            bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                            const juce::String& text, const juce::String& shortcutKeyText,
                            const juce::Drawable* icon, const juce::Colour* textColour) override;
    juce::Font getPopupMenuFont() override;
    void getIdealPopupMenuItemSize (const juce::String& text, bool isSeparator, int standardMenuItemHeight,
                                    int& idealWidth, int& idealHeight) override;
    int getMenuWindowFlags() override;
    std::unique_ptr<juce::DropShadower> createDropShadowerForComponent (juce::Component&) override;

    //==============================================================================
    // The closed menu.
    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown, int buttonX, int buttonY,
                       int buttonW, int buttonH, juce::ComboBox& box) override;
    void positionComboBoxText (juce::ComboBox& box, juce::Label& label) override;

    /** The menu's text in its own colour: the menu sets the grey of a disabled menu itself. */
    void drawLabel (juce::Graphics&, juce::Label&) override;

    static constexpr juce::uint32 popupFillArgb = 0xe6111111;
    static constexpr juce::uint32 popupRimArgb = 0xcc0a0a0a;
    static constexpr juce::uint32 separatorArgb = 0xe6737373;

private:
    juce::Image tickImage;
    std::unique_ptr<juce::DrawableImage> tickIcon;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Layout)
};

} // namespace tl
