// Small drawing helpers shared by the pictures: pixel-exact fills and outlines, rounded boxes
// on half-pixel lines, masks of characters for crisp icons, and text in the embedded font.
#pragma once

#include "tools/artwork/Artwork.h"

#include <cstring>
#include <initializer_list>
#include <map>

namespace tl::artwork
{

/** Fills whole pixels: x, y, width and height are pixel counts. */
void fillPixels (juce::Graphics&, int x, int y, int width, int height, juce::Colour);

/** A one-pixel outline lying exactly on the pixels of the rectangle's border. */
void outlinePixels (juce::Graphics&, juce::Rectangle<int>, juce::Colour);

/** A rounded box whose one-pixel outline lies on the border pixels of `area`. */
void roundedBox (juce::Graphics&, juce::Rectangle<int> area, float cornerSize, juce::Colour fill,
                 juce::Colour outline);

/** The same box filled with a vertical gradient. */
void roundedBox (juce::Graphics&, juce::Rectangle<int> area, float cornerSize, juce::Colour fillTop,
                 juce::Colour fillBottom, juce::Colour outline);

/** A picture drawn from rows of characters, one character per pixel: each character that has
    a colour in `colours` paints its pixel, every other one leaves it untouched. */
using Mask = std::initializer_list<const char*>;
using MaskColours = std::map<char, juce::Colour>;

int maskWidth (const Mask&);
int maskHeight (const Mask&);
void drawMask (juce::Graphics&, const Mask&, int x, int y, const MaskColours&);

/** Draws the mask centred in an area (the spare pixel of an odd difference goes below/right). */
void drawMaskCentred (juce::Graphics&, const Mask&, juce::Rectangle<int> area, const MaskColours&);

/** One line of text in the embedded font. */
void drawText (juce::Graphics&, const Fonts&, const juce::String& text, juce::Rectangle<int> area,
               float height, juce::Colour, juce::Justification, bool bold = false);

/** One line of text turned a quarter turn anticlockwise, read from bottom to top, centred on
    the given point. */
void drawUpwardText (juce::Graphics&, const Fonts&, const juce::String& text,
                     juce::Point<float> centre, float height, juce::Colour, bool bold = false);

} // namespace tl::artwork
