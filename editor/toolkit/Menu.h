// A drop-down menu whose closed face is one frame of an image strip: normal and hovered, and
// for four-frame strips disabled and disabled-hovered. The editor's Layout draws it.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tl
{

class Menu : public juce::ComboBox
{
public:
    /** Frames are stacked vertically; the menu takes the size of one frame. */
    Menu (const void* imageData, int imageSize, int frames);
    ~Menu() override;

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;

    /** Shows the disabled frames and text colour; a disabled menu also closes its popup list. */
    void enablementChanged() override;

    /** Picks the frame for the hover and enablement state and the matching text colour. */
    void updateFrame();

    /** Adds an item with the id after the last one: 1, 2, 3 ... in the order added. */
    void addItemWithNextId (const juce::String& text);

    /** Selects item id step + 1 without a change message; a step outside the items, or any
        step while the menu has no items, changes nothing. */
    void selectStep (int step);

    const juce::Image& getImage() const noexcept    { return stripImage; }
    int getFrameOffset() const noexcept             { return frameOffset; }
    int getFrameHeight() const noexcept;
    bool isHovered() const noexcept                 { return hovered; }

private:
    juce::Image stripImage;
    int frameCount;
    int frameOffset = 0;    // y of the frame drawn now, in the strip
    bool hovered = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Menu)
};

} // namespace tl
