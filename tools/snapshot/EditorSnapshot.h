// A picture of the plug-in's window as a musician sees it while music plays: the product processor
// and its editor built in this process, a few seconds of the demo signal run through them, the
// editor painted into an image. Needs no display.
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace tl::snapshot
{

/** Message thread. Processes `seconds` of pink-ish noise at 120 bpm on factory program 1 in real
    time with the editor open (its timers and the oscilloscope run as in a host), then paints a
    freshly opened editor, whose info line still shows the about text. */
juce::Image paintEditorWhilePlaying (double seconds);

/** Writes the image as a PNG file, replacing the file only once the whole picture is written. */
bool writePng (const juce::Image& image, const juce::File& file, juce::String& error);

} // namespace tl::snapshot
