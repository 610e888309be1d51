#include "tests/editor/controls/NumberedStrip.h"

namespace tl::test
{

NumberedStrip::NumberedStrip (int frameWidth, int frameHeight, int frames, bool sideBySide, int tag)
{
    juce::Image image (juce::Image::ARGB, sideBySide ? frameWidth * frames : frameWidth,
                       sideBySide ? frameHeight : frameHeight * frames, true);
    juce::Graphics g (image);

    for (int frame = 0; frame < frames; ++frame)
    {
        g.setColour (frameColour (frame, tag));
        g.fillRect (sideBySide ? frame * frameWidth : 0, sideBySide ? 0 : frame * frameHeight, frameWidth, frameHeight);
    }

    juce::MemoryOutputStream out (png, false);
    juce::PNGImageFormat().writeImageToStream (image, out);
}

juce::Colour NumberedStrip::frameColour (int frame, int tag)
{
    // Red and green both carry the number, so that no frame's colour is transparent black.
    return juce::Colour ((juce::uint8) (frame * 2), (juce::uint8) (255 - frame * 2), (juce::uint8) tag);
}

int NumberedStrip::frameAt (juce::Colour pixel)
{
    if (pixel.getAlpha() != 255)
        return -1;

    return (pixel.getRed() + 1) / 2;
}

} // namespace tl::test
