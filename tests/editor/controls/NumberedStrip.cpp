/*
 * Builds test picture strips whose frames are flat, opaque colours, with the frame number in red
 * and green and a tag in blue. It also reads the frame number back from a painted pixel.
 */
#include "tests/editor/controls/NumberedStrip.h"

#include "tests/editor/support/EditorTestSupport.h"

namespace tl::test
{

NumberedStrip::NumberedStrip (int frameWidth, int frameHeight, int frames, bool sideBySide, int tag)
{
    std::vector<juce::Colour> colours;

    for (int frame = 0; frame < frames; ++frame)
        colours.push_back (frameColour (frame, tag));

    png = makeStripPng (sideBySide ? frameWidth * frames : frameWidth,
                        sideBySide ? frameHeight : frameHeight * frames, colours, sideBySide);
}

juce::Colour NumberedStrip::frameColour (int frame, int tag)
{
    // Red and green both carry the number, so that no frame's colour is transparent black.
    return juce::Colour ((juce::uint8) (frame * 2), (juce::uint8) (255 - frame * 2), (juce::uint8) tag);
}

int NumberedStrip::frameAt (juce::Colour pixel)
{
    // Strip frames are fully opaque, so anything blended or unpainted reads as no frame.
    if (pixel.getAlpha() != 255)
        return -1;

    // Red is frame * 2, so for frame 5 red is 10 and (10 + 1) / 2 gives 5 back.
    return (pixel.getRed() + 1) / 2;
}

} // namespace tl::test
