// The point handles of the wave view, one shape per point type so the three read at a glance
// (round for the softest pull, a diamond, a square for the point the wave passes through), and
// the rings drawn over a handle under the mouse or being dragged.
#include "tools/artwork/Drawing.h"
#include "tools/artwork/Palette.h"
#include "tools/artwork/Pictures.h"

namespace tl::artwork
{

namespace
{

const juce::Point<float> centre { 8.5f, 8.5f };   // the view draws a handle at its point minus 8
const juce::Colour handleFill { 0xff161a08 };
const juce::Colour halo { 0x99000000 };

juce::Path diamond (float halfDiagonal)
{
    juce::Path path;
    path.startNewSubPath (centre.x, centre.y - halfDiagonal);
    path.lineTo (centre.x + halfDiagonal, centre.y);
    path.lineTo (centre.x, centre.y + halfDiagonal);
    path.lineTo (centre.x - halfDiagonal, centre.y);
    path.closeSubPath();
    return path;
}

juce::Rectangle<float> around (float radius)
{
    return juce::Rectangle<float> (radius * 2.0f, radius * 2.0f).withCentre (centre);
}

void ring (juce::Graphics& g, float radius, float thickness, juce::Colour colour)
{
    g.setColour (colour);
    g.drawEllipse (around (radius), thickness);
}

} // namespace

void paintPointType1 (juce::Graphics& g, const Fonts&, int)
{
    ring (g, 5.5f, 2.0f, halo);
    g.setColour (handleFill);
    g.fillEllipse (around (4.5f));
    ring (g, 4.25f, 1.5f, accentColour);
}

void paintPointType2 (juce::Graphics& g, const Fonts&, int)
{
    g.setColour (halo);
    g.strokePath (diamond (7.0f), juce::PathStrokeType (2.0f));
    g.setColour (handleFill);
    g.fillPath (diamond (6.0f));
    g.setColour (accentColour);
    g.strokePath (diamond (5.5f), juce::PathStrokeType (1.5f));
    g.fillPath (diamond (2.5f));
}

void paintPointType3 (juce::Graphics& g, const Fonts&, int)
{
    outlinePixels (g, { 3, 3, 11, 11 }, halo);
    fillPixels (g, 4, 4, 9, 9, accentColour);
    outlinePixels (g, { 4, 4, 9, 9 }, juce::Colour (0xff0c0e04));
    fillPixels (g, 5, 5, 7, 1, palette::accentBright);
}

void paintPointHover (juce::Graphics& g, const Fonts&, int)
{
    ring (g, 7.5f, 1.0f, juce::Colours::white.withAlpha (0.85f));
}

void paintPointDrag (juce::Graphics& g, const Fonts&, int)
{
    g.setColour (juce::Colours::white.withAlpha (0.18f));
    g.fillEllipse (around (8.0f));
    ring (g, 7.5f, 1.5f, palette::accentBright);
}

} // namespace tl::artwork
