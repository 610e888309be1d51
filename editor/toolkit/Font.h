// The editor's one typeface, "Verdana", in four fixed sizes chosen by a style number. The name is
// drawn with the embedded DejaVu Sans, so text measures and looks the same on every machine.
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace tl
{

/** 0: 10.0, 1: 11.4, 2: 13.8, 3: 14.8 pixels high. Any other number reads as style 0. */
using FontStyle = int;

/** The typeface name every text of the editor asks for. */
extern const juce::String editorTypefaceName;

/** The height of a style. */
float fontStyleHeight (FontStyle style) noexcept;

/** The editor's font of a style (juce::Font is final in JUCE 7, so this makes one rather than
    deriving). `styleFlags` are JUCE's: plain, bold, italic, underlined. */
juce::Font makeFont (FontStyle style, int styleFlags = juce::Font::plain);

} // namespace tl
