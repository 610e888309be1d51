// The knob strips: a dark cap in a groove of 270 degrees; the part of the groove up to the
// pointer is lit. Frame k of 121 shows the value k / 120, so the pointer turns with the frame.
#include "tools/artwork/Drawing.h"
#include "tools/artwork/Palette.h"
#include "tools/artwork/Pictures.h"

namespace tl::artwork
{

namespace
{

constexpr int knobFrames = 121;
constexpr float sweep = juce::MathConstants<float>::pi * 1.5f;   // 270 degrees
constexpr float startAngle = -sweep * 0.5f;                        // clockwise from twelve o'clock
const juce::Point<float> centre { 18.0f, 18.0f };

struct KnobLook
{
    juce::Colour groove, arc, capTop, capBottom, capOutline, pointer;
};

juce::Path arc (float radius, float fromAngle, float toAngle)
{
    juce::Path path;
    path.addCentredArc (centre.x, centre.y, radius, radius, 0.0f, fromAngle, toAngle, true);
    return path;
}

void paintKnobFrame (juce::Graphics& g, int frame, const KnobLook& look)
{
    const float value = (float) juce::jlimit (0, knobFrames - 1, frame) / (float) (knobFrames - 1);
    const float angle = startAngle + sweep * value;
    const juce::PathStrokeType groove (2.5f, juce::PathStrokeType::curved, juce::PathStrokeType::butt);

    g.setColour (look.groove);
    g.strokePath (arc (15.5f, startAngle, startAngle + sweep), groove);
    if (frame > 0)
    {
        g.setColour (look.arc);
        g.strokePath (arc (15.5f, startAngle, angle), groove);
    }

    // The cap: a shaded disc with a dark rim and a faint highlight along its upper edge.
    const juce::Rectangle<float> cap (centre.x - 11.5f, centre.y - 11.5f, 23.0f, 23.0f);
    g.setGradientFill (juce::ColourGradient::vertical (look.capTop, cap.getY(), look.capBottom, cap.getBottom()));
    g.fillEllipse (cap);
    g.setColour (look.capOutline);
    g.drawEllipse (cap, 1.0f);
    g.setColour (juce::Colour (0x18ffffff));
    g.strokePath (arc (10.5f, -1.1f, 1.1f), juce::PathStrokeType (1.0f));

    // The pointer, from near the centre to near the rim.
    const auto direction = juce::Point<float> (std::sin (angle), -std::cos (angle));
    g.setColour (look.pointer);
    g.drawLine ({ centre + direction * 3.5f, centre + direction * 9.5f }, 2.0f);
}

} // namespace

void paintKnob (juce::Graphics& g, const Fonts&, int frame)
{
    paintKnobFrame (g, frame, { juce::Colour (0xff0c0d0f), accentColour, juce::Colour (0xff4a4e55),
                                juce::Colour (0xff26292d), juce::Colour (0xff0c0d0f), textColour });
}

void paintDisabledKnob (juce::Graphics& g, const Fonts&, int frame)
{
    paintKnobFrame (g, frame, { juce::Colour (0xff141517), juce::Colour (0xff45484d), juce::Colour (0xff2f3236),
                                juce::Colour (0xff232528), juce::Colour (0xff141517), juce::Colour (0xff5f6268) });
}

} // namespace tl::artwork
