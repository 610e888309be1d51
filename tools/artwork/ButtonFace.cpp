/*
 * Maps a strip's frame number to one of five button faces, then paints that face as a rounded key
 * with a one-pixel line under its top edge, plus an accent inner ring for the pushed-in faces. The
 * same face also chooses the icon's colour and its drop, so a button painter works out the face
 * once and passes it to all three calls.
 */
#include "tools/artwork/ButtonFace.h"

#include "tools/artwork/Drawing.h"
#include "tools/artwork/Palette.h"

namespace tl::artwork
{

Face plainFace (int frame)
{
    // Frame 0 is normal and 1 is hovered; any other number, including negative ones, gives
    // pressed.
    return frame == 0 ? Face::normal : frame == 1 ? Face::hovered : Face::pressed;
}

Face toggleFace (int frame)
{
    constexpr Face faces[] { Face::normal, Face::hovered, Face::lit, Face::litHovered };
    // jlimit clamps frames that are out of range: -1 gives normal and 7 gives litHovered.
    return faces[juce::jlimit (0, 3, frame)];
}

void paintFace (juce::Graphics& g, juce::Rectangle<int> area, Face face)
{
    using namespace palette;
    switch (face)
    {
        case Face::normal:
            roundedBox (g, area, 2.5f, faceTop, faceBottom, faceOutline);
            break;
        case Face::hovered:
            roundedBox (g, area, 2.5f, faceHoverTop, faceHoverBottom, faceOutline);
            break;
        case Face::pressed:
        case Face::lit:
            // Pressed and lit use the lit colours with the gradient ends swapped.
            roundedBox (g, area, 2.5f, faceLitBottom, faceLitTop, faceOutline);
            break;
        case Face::litHovered:
            roundedBox (g, area, 2.5f, faceLitTop.brighter (0.25f), faceLitBottom.brighter (0.25f), faceOutline);
            break;
    }

    // A raised key catches the light on its top edge; a pushed-in one shows a shadow there.
    const bool raised = face == Face::normal || face == Face::hovered;
    // A line one pixel high on the second row, inset 2 pixels from each side so it stays inside
    // the outline.
    fillPixels (g, area.getX() + 2, area.getY() + 1, area.getWidth() - 4, 1,
                raised ? faceHighlight : juce::Colour (0x40000000));
    if (! raised)
    {
        g.setColour (accentDim.withAlpha (face == Face::litHovered ? 0.9f : 0.6f));
        g.drawRoundedRectangle (area.toFloat().reduced (1.5f), 1.5f, 1.0f);
    }
}

juce::Colour iconColour (Face face)
{
    switch (face)
    {
        case Face::normal: return palette::icon;
        case Face::hovered: return palette::iconHover;
        case Face::pressed: return palette::accentBright;
        case Face::lit: return accentColour;
        case Face::litHovered: return palette::accentBright;
    }
    // Reached only for a value outside the five listed faces.
    return palette::icon;
}

int iconDrop (Face face)
{
    // Only pressed drops; the lit faces keep the icon in place.
    return face == Face::pressed ? 1 : 0;
}

} // namespace tl::artwork
