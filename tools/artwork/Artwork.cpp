/*
 * Works out a picture's full strip size from its frame size, frame count and layout, then renders
 * the strip by calling the picture's painter once per frame into one transparent ARGB image. Each
 * frame is clipped to its own cell, and the origin is moved to the cell's corner, so painters draw
 * in frame-local coordinates and cannot spill into the cells next to them. The saved state undoes
 * the clip and the origin after each frame.
 */
#include "tools/artwork/Artwork.h"

namespace tl::artwork
{

juce::Font Fonts::font (float height, bool isBold) const
{
    return juce::Font (isBold ? bold : regular).withHeight (height);
}

int Picture::width() const noexcept
{
    // E.g. wave_selector: 10 frames of 18 by 164 side by side give 180 by 164.
    return layout == FrameLayout::sideBySide ? frameWidth * frames : frameWidth;
}

int Picture::height() const noexcept
{
    return layout == FrameLayout::vertical ? frameHeight * frames : frameHeight;
}

juce::Image render (const Picture& picture, const Fonts& fonts)
{
    juce::Image image (juce::Image::ARGB, picture.width(), picture.height(), true);
    juce::Graphics g (image);

    for (int frame = 0; frame < picture.frames; ++frame)
    {
        const auto origin = picture.layout == FrameLayout::vertical
                                ? juce::Point<int> (0, frame * picture.frameHeight)
                                : juce::Point<int> (frame * picture.frameWidth, 0);
        const juce::Graphics::ScopedSaveState state (g);
        g.reduceClipRegion (origin.x, origin.y, picture.frameWidth, picture.frameHeight);
        g.setOrigin (origin);
        picture.paintFrame (g, fonts, frame);
    }
    return image;
}

} // namespace tl::artwork
