// Picture strips for tests whose frames are filled with colours that encode the frame number,
// so a painted pixel tells which frame of which strip a control drew.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tl::test
{

class NumberedStrip
{
public:
    /** `tag` (0 ... 255) goes into the blue channel, to tell two strips apart. */
    NumberedStrip (int frameWidth, int frameHeight, int frames, bool sideBySide = false, int tag = 0);

    /** The strip as PNG data, as a control loads its embedded pictures. */
    const void* data() const noexcept   { return png.getData(); }
    int size() const noexcept           { return (int) png.getSize(); }

    static juce::Colour frameColour (int frame, int tag);

    /** The frame number a painted pixel shows, or -1 for a pixel no frame painted. */
    static int frameAt (juce::Colour pixel);
    static int tagAt (juce::Colour pixel)   { return pixel.getBlue(); }

private:
    juce::MemoryBlock png;
};

} // namespace tl::test
