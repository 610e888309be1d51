/*
 * Draws one line of text and scrolls it when it is wider than the component. setText measures the
 * ink width and decides whether scrolling is needed. step moves scrollX left by the time since the
 * previous step. getTextX turns scrollX into the drawn x, so the positive part of scrollX and the
 * overshoot past the end become the two pauses. resized calls setText again because the decision
 * depends on the width.
 */
#include "editor/toolkit/ScrollableText.h"

#include "editor/toolkit/AudioEditorBase.h"
#include "engine/constants/ProductConstants.h"

namespace tl
{

namespace
{
    /** The right edge of the last glyph that is not white space, 0 when there is none. */
    int measureInkWidth (const juce::String& text, const juce::Font& font)
    {
        juce::GlyphArrangement glyphs;
        // Laid out from x = 0, so a glyph's right edge is its distance from the start of the text.
        glyphs.addLineOfText (font, text, 0.0f, 0.0f);

        float right = 0.0f;

        for (int i = 0; i < glyphs.getNumGlyphs(); ++i)
        {
            const auto& glyph = glyphs.getGlyph (i);

            if (! glyph.isWhitespace())
                right = juce::jmax (right, glyph.getRight());
        }

        return juce::roundToInt (right);
    }
}

ScrollableText::ScrollableText (AudioEditorBase& editor, const juce::String& initialText)
    : Control (editor, {}),
      text (initialText)
{
    editor.addScrollableText (this);
}

ScrollableText::~ScrollableText() = default;

void ScrollableText::setText (const juce::String& newText)
{
    text = newText.replace ("\n", " ");
    textWidth = measureInkWidth (text, makeFont (fontStyle)) + 5;
    scrolls = getWidth() < textWidth;
    scrollX = restartX;
    repaint();
}

void ScrollableText::step()
{
    const std::uint32_t now = clock();
    // The unsigned subtraction stays right across the counter's wrap, and a gap is capped at 250
    // ms, so a stall moves the text by at most 12.5 px.
    const std::uint32_t elapsed = lastStepTime.has_value() ? juce::jmin (now - *lastStepTime, longestStepMilliseconds)
                                                           : tickMilliseconds;
    lastStepTime = now;

    if (! scrolls)
        return;

    scrollX -= pixelsPerTick * (float) elapsed / (float) tickMilliseconds;

    if (-scrollX > (float) (textWidth - getWidth()) + endPause)
        scrollX = restartX;

    repaint();
}

void ScrollableText::setClock (MillisecondClock newClock) noexcept
{
    clock = newClock;
    lastStepTime.reset();
}

int ScrollableText::getTextX() const noexcept
{
    const int s = (int) scrollX;
    // Example with width 200 and textWidth 300: the result stays within -100..0. It is 0 while
    // scrollX is still positive, and -100 from scrollX -100 until the restart at -250.
    return juce::jmax (juce::jmin (s, 0), juce::jmin (getWidth() - textWidth, 0));
}

void ScrollableText::paint (juce::Graphics& g)
{
    g.setColour (valueColour);
    g.setFont (makeFont (fontStyle));
    g.drawSingleLineText (text, getTextX(), baselineY);
}

void ScrollableText::resized()
{
    setText (text);
}

} // namespace tl
