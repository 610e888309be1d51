// The buttons beside the wave: the oscilloscope zoom key, the show-used-wave key beside the
// "Used Wave" menu, and the column of wave numbers that chooses the wave shown.
#include "tools/artwork/ButtonFace.h"
#include "tools/artwork/Drawing.h"
#include "tools/artwork/Palette.h"
#include "tools/artwork/Pictures.h"

namespace tl::artwork
{

namespace
{

// Draws a lens ring of the given radius and a thick handle leaving it down and to the right at 45
// degrees. The handle starts 0.75 beyond the radius, half the lens's 1.5 stroke, so it begins at
// the outer edge of the ring.
void magnifier (juce::Graphics& g, juce::Colour colour, juce::Point<float> lensCentre, float lensRadius,
                float handleLength)
{
    g.setColour (colour);
    g.drawEllipse (juce::Rectangle<float> (lensRadius * 2.0f, lensRadius * 2.0f).withCentre (lensCentre), 1.5f);
    // 0.7071 is about 1 / sqrt (2), which makes this a unit vector.
    const auto diagonal = juce::Point<float> (0.7071f, 0.7071f);
    const auto handleStart = lensCentre + diagonal * (lensRadius + 0.75f);
    g.drawLine ({ handleStart, handleStart + diagonal * handleLength }, 2.5f);
}

} // namespace

void paintZoomButton (juce::Graphics& g, const Fonts&, int frame)
{
    const auto face = plainFace (frame);
    // 18 by 18, the frame size the catalogue gives zoom_button.
    paintFace (g, { 0, 0, 18, 18 }, face);
    const auto drop = (float) iconDrop (face);
    // For the pressed frame the drop of 1 moves the whole magnifier one pixel down.
    magnifier (g, iconColour (face), { 7.5f, 7.5f + drop }, 3.5f, 4.0f);
}

void paintShowUsedWave (juce::Graphics& g, const Fonts&, int frame)
{
    const auto face = plainFace (frame);
    // 18 by 15, matching the show_used_wave frames, with a smaller lens and handle to fit.
    paintFace (g, { 0, 0, 18, 15 }, face);
    const auto drop = (float) iconDrop (face);
    magnifier (g, iconColour (face), { 7.5f, 6.5f + drop }, 3.0f, 3.0f);
}

// Frame k marks wave k + 1 as chosen in a column of ten numbered rows sharing 164 pixels.
void paintWaveSelector (juce::Graphics& g, const Fonts& fonts, int frame)
{
    constexpr int waves = 10;
    constexpr float band = 164.0f / (float) waves;   // the switch's step bands
    constexpr int columnWidth = 15;                  // the rightmost columns stay clear

    for (int wave = 0; wave < waves; ++wave)
    {
        // Both row edges are rounded from multiples of 16.4, so the rows tile without gaps: wave 0
        // covers 0 to 16 and wave 1 covers 16 to 33.
        const int top = juce::roundToInt (band * (float) wave);
        const juce::Rectangle<int> cell (0, top, columnWidth, juce::roundToInt (band * (float) (wave + 1)) - top);
        const bool chosen = wave == frame;
        if (chosen)
        {
            // A pill 13 pixels high placed around the row's centre, 14 wide starting at x = 1.
            const auto pill = juce::Rectangle<int> (1, cell.getCentreY() - 6, columnWidth - 1, 13);
            roundedBox (g, pill, 2.5f, palette::accentBright, accentColour, accentColour.darker (0.3f));
        }
        // Rows are labelled 1 to 10; the chosen one is drawn bold and dark on top of its pill.
        drawText (g, fonts, juce::String (wave + 1), cell.withTrimmedLeft (1), 10.0f,
                  chosen ? juce::Colour (0xff121410) : palette::caption, juce::Justification::centred, chosen);
    }
}

} // namespace tl::artwork
