// The embedded pictures and fonts the toolkit draws with, each picture decoded once and kept until
// JUCE shuts down. A picture that is missing or cannot be decoded gives a null image.
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace tl
{

/** A block of embedded data: a PNG picture or a font file. */
struct EmbeddedData
{
    const void* data = nullptr;
    int size = 0;
};

namespace pictures
{
    EmbeddedData background();      // 874 x 274
    EmbeddedData about();           // 874 x 274
    EmbeddedData logoHover();       // 56 x 32
    EmbeddedData tick();            // 10 x 10
    EmbeddedData okButton();        // 73 x 40, two frames
    EmbeddedData menuWide();        // 84 x 60, four frames
    EmbeddedData menuNarrow();      // 35 x 60, four frames
    EmbeddedData menuUsedWave();    // 64 x 30, two frames

    EmbeddedData sansFont();        // the typeface every text of the editor is drawn in
    EmbeddedData sansBoldFont();

    /** The decoded image of a picture, shared by every caller; null when there is none. */
    juce::Image load (EmbeddedData picture);
    juce::Image load (const void* data, int size);
}

} // namespace tl
