/*
 * Maps a style number to one of four fixed pixel heights and builds the editor's named font at
 * that height; any style outside 0 to 3 gets the smallest.
 */
#include "editor/toolkit/Font.h"

namespace tl
{

const juce::String editorTypefaceName ("Verdana");

float fontStyleHeight (FontStyle style) noexcept
{
    static constexpr float heights[] = { 10.0f, 11.4f, 13.8f, 14.8f };
    return juce::isPositiveAndBelow (style, (int) std::size (heights)) ? heights[style] : heights[0];
}

juce::Font makeFont (FontStyle style, int styleFlags)
{
    juce::Font font (editorTypefaceName, 10.0f, styleFlags);
    font.setHeight (fontStyleHeight (style));
    return font;
}

} // namespace tl
