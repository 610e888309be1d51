// The window's background panel, the about picture and the lit logo. The panel's wells, boxes
// and captions sit around the places where the editor window puts its controls.
#include "tools/artwork/Drawing.h"
#include "tools/artwork/Palette.h"
#include "tools/artwork/Pictures.h"

namespace tl::artwork
{

namespace
{

// Both sizes frame the whole panel: the face's gradient runs down panelHeight, and both the panel
// and the about picture are outlined over the full panelWidth by panelHeight.
constexpr int panelWidth = 874;
constexpr int panelHeight = 274;

// Where the editor window places the controls the panel frames.
const juce::Rectangle<int> waveSelector { 12, 8, 18, 164 };
// The wave view is framed in pixels, not as a rounded well: its fill covers exactly this
// rectangle, with an outline ring one pixel outside it and a shadow ring two pixels outside it.
const juce::Rectangle<int> waveView { 29, 16, 657, 183 };
const juce::Rectangle<int> mixDisplay { 65, 207, 40, 16 };
const juce::Rectangle<int> infoLine { 22, 242, 823, 20 };
// The logo sits inside logoBox (x 800 to 856 of 696 to 862, y 189 to 221 of 168 to 226), so the
// lit logo painted by paintLogoHover lands on the dim one.
const juce::Rectangle<int> logoArea { 800, 189, 56, 32 };
constexpr int toolbarY = 206;
constexpr int toolbarKey = 18;
// Each value is a key's left x, and a dot is drawn in the gap after that key. Example: key 185
// ends at 203 and the gap is 24 - 18 = 6 wide, so the 2 x 2 dot starts at x 203 + 3 - 1 = 205 and
// y 206 + 9 - 1 = 214.
constexpr int toolbarGapsAfter[] { 185, 285, 328, 409, 585 };   // keys followed by a group gap
constexpr int toolbarGroupGap = 24;

// The boxes of the right-hand column.
const juce::Rectangle<int> lfoBox { 696, 6, 166, 92 };
const juce::Rectangle<int> midiBox { 696, 104, 166, 58 };
const juce::Rectangle<int> logoBox { 696, 168, 166, 58 };

struct Caption
{
    const char* text;
    juce::Rectangle<int> area;
};

// The captions above the right-hand menus.
const Caption menuCaptions[] {
    { "Used Wave", { 728, 13, 64, 10 } },  { "Speed Type", { 728, 38, 84, 10 } },
    { "Loop Length", { 728, 63, 84, 10 } }, { "Midi In", { 728, 110, 84, 10 } },
    { "Chan.", { 812, 110, 35, 10 } },
};

// Grows the control's area by one pixel, so the well's outline falls just outside the control that
// sits in it.
void well (juce::Graphics& g, juce::Rectangle<int> inner)
{
    roundedBox (g, inner.expanded (1), 2.5f, palette::wellFill, palette::wellOutline);
}

// The shadow is drawn first, one pixel lower. The box then covers all of it except its bottom row,
// which leaves a one-pixel shadow under the box.
void box (juce::Graphics& g, juce::Rectangle<int> area)
{
    roundedBox (g, area.translated (0, 1), 4.0f, palette::boxShadow, palette::boxShadow);
    roundedBox (g, area, 4.0f, palette::boxFill, palette::boxOutline);
}

/** The maker's logo: a pulse inside a rounded square above the word "tolvane". */
void paintLogo (juce::Graphics& g, const Fonts& fonts, juce::Rectangle<float> area, bool lit)
{
    // The logo is laid out in units of a 32-high design. The panel's 32-high logoArea gives scale
    // 1, and the about picture's 96-high area gives 3.
    const float scale = area.getHeight() / 32.0f;
    const auto markColour = lit ? accentColour : palette::dimCaption;
    const auto wordColour = lit ? textColour : palette::dimCaption;

    // The mark is 15 units square, centred 7 units right of the area's centre and 9 units below
    // its top. It sits above the word's 13-unit line, which starts 18 units down.
    const auto mark = juce::Rectangle<float> (15.0f * scale, 15.0f * scale)
                          .withCentre ({ area.getCentreX() + 7.0f * scale, area.getY() + 9.0f * scale });
    g.setColour (markColour);
    g.drawRoundedRectangle (mark.reduced (0.5f * scale), 3.0f * scale, 1.0f * scale);

    juce::Path pulse;
    // The pulse runs along the bottom of the 9-unit inner square. It rises at 30 percent of the
    // width, crosses the top to 70 percent, then drops and runs out to the right.
    const auto inner = mark.reduced (3.0f * scale);
    pulse.startNewSubPath (inner.getX(), inner.getBottom());
    pulse.lineTo (inner.getX() + inner.getWidth() * 0.3f, inner.getBottom());
    pulse.lineTo (inner.getX() + inner.getWidth() * 0.3f, inner.getY());
    pulse.lineTo (inner.getX() + inner.getWidth() * 0.7f, inner.getY());
    pulse.lineTo (inner.getX() + inner.getWidth() * 0.7f, inner.getBottom());
    pulse.lineTo (inner.getRight(), inner.getBottom());
    g.strokePath (pulse, juce::PathStrokeType (1.5f * scale, juce::PathStrokeType::mitered,
                                               juce::PathStrokeType::square));

    g.setColour (wordColour);
    g.setFont (fonts.font (11.0f * scale, true));
    g.drawText ("tolvane", juce::Rectangle<float> (area.getX() + 12.0f * scale, area.getY() + 18.0f * scale,
                                                   area.getWidth() - 12.0f * scale, 13.0f * scale),
                juce::Justification::centred, false);
}

// Shared by paintBackground and paintLogoHover, so both draw the same gradient, top highlight row
// and outline.
void paintPanelFace (juce::Graphics& g)
{
    g.setGradientFill (juce::ColourGradient::vertical (palette::panelTop, 0.0f, palette::panelBottom,
                                                       (float) panelHeight));
    g.fillAll();
    fillPixels (g, 0, 0, panelWidth, 1, juce::Colour (0x14ffffff));
    outlinePixels (g, { 0, 0, panelWidth, panelHeight }, juce::Colour (0xff101113));
}

void paintWaveArea (juce::Graphics& g, const Fonts& fonts)
{
    // The column of wave numbers, its caption along the left edge, and the framed wave view.
    well (g, { waveSelector.getX(), waveSelector.getY(), waveSelector.getWidth() - 3, waveSelector.getHeight() });
    // The caption is centred on x 5.5, left of the well, which starts at x 11 once well() grows it
    // by one pixel.
    drawUpwardText (g, fonts, "Wave", { 5.5f, (float) waveSelector.getCentreY() }, 10.0f, palette::caption, true);

    // The three pieces do not overlap: the shadow lies two pixels out, the outline one pixel out,
    // and the fill inside.
    outlinePixels (g, waveView.expanded (2), palette::boxShadow);
    fillPixels (g, waveView.getX(), waveView.getY(), waveView.getWidth(), waveView.getHeight(), palette::wellFill);
    outlinePixels (g, waveView.expanded (1), palette::wellOutline);
}

void paintToolbarRow (juce::Graphics& g, const Fonts& fonts)
{
    // The label's 32-wide area spans x 29 to 61, ending four pixels left of the display at 65.
    drawText (g, fonts, "Mix:", { mixDisplay.getX() - 36, mixDisplay.getY(), 32, mixDisplay.getHeight() },
              11.0f, palette::caption, juce::Justification::centredRight, true);
    well (g, mixDisplay);

    for (const int keyX : toolbarGapsAfter)
    {
        const int gapLeft = keyX + toolbarKey;
        const int gapWidth = toolbarGroupGap - toolbarKey;
        fillPixels (g, gapLeft + gapWidth / 2 - 1, toolbarY + toolbarKey / 2 - 1, 2, 2, palette::separatorDot);
    }
}

// The boxes are painted before their captions and the logo, so the text lands on the box fill.
void paintRightColumn (juce::Graphics& g, const Fonts& fonts)
{
    box (g, lfoBox);
    box (g, midiBox);
    box (g, logoBox);

    drawUpwardText (g, fonts, "LFO", { (float) lfoBox.getX() + 9.5f, (float) lfoBox.getCentreY() }, 10.0f,
                    palette::caption, true);
    drawUpwardText (g, fonts, "MIDI", { (float) midiBox.getX() + 9.5f, (float) midiBox.getCentreY() }, 10.0f,
                    palette::caption, true);
    for (const auto& caption : menuCaptions)
        drawText (g, fonts, caption.text, caption.area, 9.5f, palette::caption, juce::Justification::bottomLeft);

    // The product's name in the logo box, above the maker's logo.
    const juce::Rectangle<int> nameArea (logoBox.getRight() - 92, logoBox.getY() + 5, 86, 14);
    // nameArea runs from x 770 to 856. The name is right-aligned 9 pixels short of the right edge,
    // and the accent digit is right-aligned to the edge itself, so the digit fills those last 9
    // pixels.
    drawText (g, fonts, "Pulsemold", nameArea.withTrimmedRight (9), 11.0f, textColour,
              juce::Justification::centredRight, true);
    drawText (g, fonts, "3", nameArea, 11.0f, accentColour, juce::Justification::centredRight, true);
    paintLogo (g, fonts, logoArea.toFloat(), false);
}

} // namespace

// Paints in layers, each over the last; the frame number is ignored.
void paintBackground (juce::Graphics& g, const Fonts& fonts, int)
{
    paintPanelFace (g);
    paintWaveArea (g, fonts);
    paintToolbarRow (g, fonts);
    well (g, infoLine);
    paintRightColumn (g, fonts);
}

void paintLogoHover (juce::Graphics& g, const Fonts& fonts, int)
{
    // The lit logo lies over the panel's logo: repeat the box beneath it, then light the logo.
    const juce::Graphics::ScopedSaveState state (g);
    // Moving the origin by minus logoArea's corner puts logoArea at this picture's 0, 0.
    // Repainting the face and the right column keeps the pixels around the logo identical to the
    // background, and the boxFill rectangle then hides the dim logo before the lit one is drawn.
    g.setOrigin (-logoArea.getPosition());
    paintPanelFace (g);
    paintRightColumn (g, fonts);
    g.setColour (palette::boxFill);
    g.fillRect (logoArea);
    paintLogo (g, fonts, logoArea.toFloat(), true);
}

void paintAbout (juce::Graphics& g, const Fonts& fonts, int)
{
    g.fillAll (juce::Colour (0xff131416));
    outlinePixels (g, { 0, 0, panelWidth, panelHeight }, palette::boxOutline);

    // Title and version
    const juce::Rectangle<int> title (48, 34, 400, 40);
    drawText (g, fonts, "Pulsemold", title, 32.0f, textColour, juce::Justification::centredLeft, true);
    // The title's width, measured in a 32-point font. The digit's area is the title trimmed by
    // this width plus 2, so the digit starts just after the word.
    const int titleWidth = juce::roundToInt (fonts.font (32.0f, true).getStringWidthFloat ("Pulsemold"));
    drawText (g, fonts, "3", title.withTrimmedLeft (titleWidth + 2), 32.0f, accentColour,
              juce::Justification::centredLeft, true);
    drawText (g, fonts, juce::String (juce::CharPointer_UTF8 ("Volume shaping with waves you draw  \xc2\xb7  version ")) + productVersion,
              { 50, 74, 420, 16 }, 12.0f, palette::caption, juce::Justification::centredLeft);
    fillPixels (g, 50, 98, 520, 1, palette::boxOutline);

    // Mouse hints, each beside the handle it makes or changes.
    struct Hint
    {
        void (*handle) (juce::Graphics&, const Fonts&, int);
        const char* text;
    };
    const Hint hints[] {
        { paintPointType1, "Left-click a free area of the wave to create a soft point." },
        { nullptr, "Left-click a point and drag to move it; hold SHIFT to drag it without snapping." },
        { paintPointType3, "Right-click a free area to create a sharp point." },
        { paintPointType2, "Right-click a soft point to sharpen it; right-click a sharp point to delete it." },
        { nullptr, "SHIFT-click the knob and drag for precise adjustments." },
        { nullptr, "CTRL-click a knob or a value to return it to its default." },
    };
    drawText (g, fonts, "Mouse", { 50, 108, 200, 16 }, 12.0f, accentColour, juce::Justification::centredLeft, true);
    // Rows step 20 pixels from 130, so the six hints take y 130 to 230, above the closing line at
    // 236.
    int y = 130;
    for (const auto& hint : hints)
    {
        if (hint.handle != nullptr)
        {
            const juce::Graphics::ScopedSaveState state (g);
            // Handle painters draw from the origin, and with Points.cpp's centre of 8.5 a handle
            // lands around x 58.5, left of the text at x 76. The saved state undoes the origin
            // before the next row.
            g.setOrigin (50, y - 1);
            hint.handle (g, fonts, 0);
        }
        drawText (g, fonts, hint.text, { 76, y, 520, 16 }, 12.0f, valueColour, juce::Justification::centredLeft);
        y += 20;
    }

    // The maker's logo, lit, and how to close this screen.
    paintLogo (g, fonts, { 640.0f, 60.0f, 168.0f, 96.0f }, true);
    drawText (g, fonts, "Click anywhere to close.", { 600, 236, 240, 16 }, 11.0f, palette::dimCaption,
              juce::Justification::centredRight);
}

} // namespace tl::artwork
