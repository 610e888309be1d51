/*
 * Paints a juce::Button by copying one frame-sized slice of a vertical picture strip, chosen by
 * buttonFrameOffset from the toggling mode, toggle state, hover and press.
 */
#include "editor/controls/Button.h"

#include "editor/controls/StripFrames.h"
#include "editor/toolkit/Pictures.h"

namespace tl
{

// A frame count below 1 is taken as 1, so the frame height never divides by zero.
Button::Button (const void* imageData, int imageSize, int frames, bool clickingTogglesState)
    : juce::Button ("tl::Button"),
      stripImage (pictures::load (imageData, imageSize)),
      frameCount (juce::jmax (1, frames))
{
    setClickingTogglesState (clickingTogglesState);
    setToggleState (true, juce::dontSendNotification);
    setSize (stripImage.getWidth(), getFrameHeight());
}

Button::~Button() = default;

int Button::getFrameHeight() const noexcept
{
    // Integer division: a strip whose height is not a multiple of the count leaves its last rows
    // unused, e.g. 100 pixels in 3 frames gives 33-pixel frames.
    return stripImage.getHeight() / frameCount;
}

void Button::paintButton (juce::Graphics& g, bool isMouseOverButton, bool isButtonDown)
{
    const ButtonLook look { getClickingTogglesState(), getToggleState(), isMouseOverButton, isButtonDown };
    const int sourceY = buttonFrameOffset (stripImage.getHeight(), frameCount, look);
    const int w = stripImage.getWidth();
    const int h = getFrameHeight();

    g.drawImage (stripImage, 0, 0, w, h, 0, sourceY, w, h);
}

} // namespace tl
