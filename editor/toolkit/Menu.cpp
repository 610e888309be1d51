/*
 * Keeps a Menu's frame offset and text colour in step with hover and enablement. Each mouse or
 * enablement hook updates state and calls updateFrame, and Layout's drawComboBox reads the result
 * through getImage and getFrameOffset. Items get ids 1 to n, so a zero-based step is id step + 1.
 */
#include "editor/toolkit/Menu.h"

#include "editor/toolkit/Pictures.h"
#include "engine/constants/ProductConstants.h"

namespace tl
{

Menu::Menu (const void* imageData, int imageSize, int frames)
    : juce::ComboBox ("Menu"),
      stripImage (pictures::load (imageData, imageSize)),
      frameCount (juce::jmax (1, frames))
{
    setSize (stripImage.getWidth(), getFrameHeight());
    updateFrame();
}

Menu::~Menu() = default;

int Menu::getFrameHeight() const noexcept
{
    return stripImage.getHeight() / frameCount;
}

void Menu::mouseEnter (const juce::MouseEvent&)
{
    hovered = true;
    updateFrame();
}

void Menu::mouseExit (const juce::MouseEvent&)
{
    hovered = false;
    updateFrame();
}

void Menu::enablementChanged()
{
    juce::ComboBox::enablementChanged();
    updateFrame();
}

void Menu::updateFrame()
{
    const bool enabled = isEnabled();
    frameOffset = hovered ? getFrameHeight() : 0;

    // Disabled frames start halfway down a four-frame strip. With an 80-pixel strip, a disabled,
    // hovered menu reads from y = 20 + 40 = 60.
    if (! enabled && frameCount == 4)
        frameOffset += stripImage.getHeight() / 2;

    // The text colour follows enablement here, never while painting: setting it recreates the
    // text label in JUCE, and only an actual change reaches it.
    const auto colour = enabled ? textColour : disabledTextColour;

    if (findColour (juce::ComboBox::textColourId) != colour)
        setColour (juce::ComboBox::textColourId, colour);

    repaint();
}

void Menu::addItemWithNextId (const juce::String& text)
{
    addItem (text, getNumItems() + 1);
}

void Menu::selectStep (int step)
{
    if (juce::isPositiveAndBelow (step, getNumItems()))
        setSelectedId (step + 1, juce::dontSendNotification);
}

} // namespace tl
