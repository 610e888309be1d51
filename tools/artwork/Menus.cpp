// The closed faces of the drop-down menus, the tick of the chosen item, and the message box's
// OK button.
#include "tools/artwork/Drawing.h"
#include "tools/artwork/Palette.h"
#include "tools/artwork/Pictures.h"

namespace tl::artwork
{

namespace
{

// The height of every menu frame, matching the 15 the catalogue gives each menu strip.
constexpr int menuHeight = 15;

struct MenuLook
{
    juce::Colour fillTop, fillBottom, outline, arrow;
};

// Frames in strip order: normal, hovered, disabled, disabled and hovered.
MenuLook menuLook (int frame)
{
    // Frames 0 to 2 have their own cases; frame 3 and any other number get the last look.
    switch (frame)
    {
        case 0: return { juce::Colour (0xff16171a), juce::Colour (0xff111214), palette::wellOutline, palette::caption };
        // Hovered: a lighter outline and an accent-coloured arrow.
        case 1: return { juce::Colour (0xff1d1f22), juce::Colour (0xff161719), juce::Colour (0xff5a6068), accentColour };
        case 2: return { juce::Colour (0xff141517), juce::Colour (0xff121315), juce::Colour (0xff292b2f), juce::Colour (0xff3a3c40) };
        default: return { juce::Colour (0xff17181a), juce::Colour (0xff141517), juce::Colour (0xff34373c), juce::Colour (0xff55585d) };
    }
}

/** A dark bar with a small drop-down triangle at its right end. */
void paintMenuFrame (juce::Graphics& g, int width, int frame)
{
    const auto look = menuLook (frame);
    roundedBox (g, { 0, 0, width, menuHeight }, 2.5f, look.fillTop, look.fillBottom, look.outline);

    // The arrow keeps a 4-pixel margin from the right end.
    const int arrowRight = width - 4;
    // A triangle 5 pixels wide and 3 high: for the 84-wide menu it covers columns 75 to 79 and
    // rows 6 to 8, centred in the 15 rows.
    drawMask (g, { "#####", ".###.", "..#.." }, arrowRight - 5, 6, { { '#', look.arrow } });
}

} // namespace

// The widths match the frame widths in the catalogue: 84, 35 and 64.
void paintWideMenu (juce::Graphics& g, const Fonts&, int frame) { paintMenuFrame (g, 84, frame); }
void paintNarrowMenu (juce::Graphics& g, const Fonts&, int frame) { paintMenuFrame (g, 35, frame); }
// The used-wave strip has only 2 frames, so only the normal and hovered looks are drawn.
void paintUsedWaveMenu (juce::Graphics& g, const Fonts&, int frame) { paintMenuFrame (g, 64, frame); }

// The frame is ignored. The 10 by 8 mask starts at y = 1 in the 10 by 10 picture, leaving one
// empty row above and below.
void paintTick (juce::Graphics& g, const Fonts&, int)
{
    drawMask (g, { ".........+",
                   "........##",
                   ".......##+",
                   "+.....##+.",
                   "##...##+..",
                   "+##.##+...",
                   ".+###+....",
                   "..+#+....." },
              0, 1, { { '#', accentColour }, { '+', accentColour.withAlpha (0.45f) } });
}

void paintOkButton (juce::Graphics& g, const Fonts& fonts, int frame)
{
    // Frame 1 is hovered and any other frame is normal; the strip has 2 frames.
    const bool hovered = frame == 1;
    const juce::Rectangle<int> area (0, 0, 73, 20);
    roundedBox (g, area, 3.0f,
                hovered ? palette::faceHoverTop : palette::faceTop,
                hovered ? palette::faceHoverBottom : palette::faceBottom,
                hovered ? accentColour : palette::faceOutline);
    // The highlight is 67 pixels wide from x = 3, inset 3 pixels from each side of the 73-pixel
    // button.
    fillPixels (g, 3, 1, 67, 1, palette::faceHighlight);
    // Trimming the top pixel centres the label in the 19 rows below the top edge.
    drawText (g, fonts, "OK", area.withTrimmedTop (1), 12.0f, hovered ? palette::accentBright : valueColour,
              juce::Justification::centred, true);
}

} // namespace tl::artwork
