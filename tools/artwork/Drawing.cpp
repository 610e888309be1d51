/*
 * Thin helpers over juce::Graphics for the artwork painters: fills and outlines on whole pixels,
 * rounded boxes whose stroke lies on half-pixel lines, character masks painted pixel by pixel, and
 * text in the supplied typefaces, including a rotated form. Each helper sets its own colour or
 * fill before drawing, so they can be called in any order. The Graphics context is left with the
 * last colour used.
 */
#include "tools/artwork/Drawing.h"

namespace tl::artwork
{

void fillPixels (juce::Graphics& g, int x, int y, int width, int height, juce::Colour colour)
{
    g.setColour (colour);
    g.fillRect (x, y, width, height);
}

void outlinePixels (juce::Graphics& g, juce::Rectangle<int> area, juce::Colour colour)
{
    g.setColour (colour);
    g.drawRect (area, 1);
}

void roundedBox (juce::Graphics& g, juce::Rectangle<int> area, float cornerSize, juce::Colour fill,
                 juce::Colour outline)
{
    roundedBox (g, area, cornerSize, fill, fill, outline);
}

void roundedBox (juce::Graphics& g, juce::Rectangle<int> area, float cornerSize, juce::Colour fillTop,
                 juce::Colour fillBottom, juce::Colour outline)
{
    const auto outer = area.toFloat();
    // Shrinking by 0.5 puts the middle of the one-pixel stroke in the middle of the border pixels:
    // for an area at x = 0 the line sits at 0.5 and covers exactly 0 to 1.
    const auto line = outer.reduced (0.5f);

    // Equal colours skip the gradient and use a plain fill.
    if (fillTop == fillBottom)
        g.setColour (fillTop);
    else
        g.setGradientFill (juce::ColourGradient::vertical (fillTop, outer.getY(), fillBottom, outer.getBottom()));
    // The fill uses the same half-pixel rectangle, so its edge sits under the middle of the
    // outline.
    g.fillRoundedRectangle (line, cornerSize);

    g.setColour (outline);
    g.drawRoundedRectangle (line, cornerSize, 1.0f);
}

int maskWidth (const Mask& mask)
{
    int width = 0;
    // The width is that of the longest row; rows may differ in length.
    for (const auto* row : mask)
        width = std::max (width, (int) std::strlen (row));
    return width;
}

int maskHeight (const Mask& mask)
{
    return (int) mask.size();
}

void drawMask (juce::Graphics& g, const Mask& mask, int x, int y, const MaskColours& colours)
{
    int row = 0;
    for (const auto* line : mask)
    {
        // Each row is read up to its terminating zero, so a short row just paints fewer pixels.
        for (int column = 0; line[column] != 0; ++column)
        {
            // Characters with no colour in the map leave their pixel untouched.
            const auto found = colours.find (line[column]);
            if (found != colours.end())
                fillPixels (g, x + column, y + row, 1, 1, found->second);
        }
        ++row;
    }
}

void drawMaskCentred (juce::Graphics& g, const Mask& mask, juce::Rectangle<int> area, const MaskColours& colours)
{
    // Integer division rounds towards zero: a 5-wide mask in a 10-wide area starts 2 pixels in,
    // leaving 3 on the right.
    drawMask (g, mask,
              area.getX() + (area.getWidth() - maskWidth (mask)) / 2,
              area.getY() + (area.getHeight() - maskHeight (mask)) / 2,
              colours);
}

void drawText (juce::Graphics& g, const Fonts& fonts, const juce::String& text, juce::Rectangle<int> area,
               float height, juce::Colour colour, juce::Justification justification, bool bold)
{
    g.setColour (colour);
    g.setFont (fonts.font (height, bold));
    g.drawText (text, area, justification, false);
}

void drawUpwardText (juce::Graphics& g, const Fonts& fonts, const juce::String& text,
                     juce::Point<float> centre, float height, juce::Colour colour, bool bold)
{
    const auto font = fonts.font (height, bold);
    const float width = font.getStringWidthFloat (text);

    juce::GlyphArrangement glyphs;
    // The line starts half its width left of the origin, and its baseline sits half an ascent
    // minus one pixel below it, so the text's middle lies near the origin.
    glyphs.addLineOfText (font, text, -width * 0.5f, font.getAscent() * 0.5f - 1.0f);

    const juce::Graphics::ScopedSaveState state (g);
    // The rotation comes before the translation, so the text turns about its own middle and is
    // then moved to centre.
    g.addTransform (juce::AffineTransform::rotation (-juce::MathConstants<float>::halfPi)
                        .translated (centre.x, centre.y));
    g.setColour (colour);
    glyphs.draw (g);
}

} // namespace tl::artwork
