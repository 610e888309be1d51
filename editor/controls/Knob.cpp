/*
 * Draws a knob from one of two vertical strips; the frame count is the strip height divided by
 * knobFrameHeight. showValue turns a value into the top of its frame through knobFrameOffset and
 * repaints only when the frame changes. paint picks the strip by enabled state and skips an
 * invalid image.
 */
#include "editor/controls/Knob.h"

#include "editor/controls/StripFrames.h"
#include "editor/toolkit/Pictures.h"

namespace tl
{

Knob::Knob (AudioEditorBase& editor, int parameterIndex, const void* stripData, int stripDataSize,
            const void* disabledStripData, int disabledStripDataSize, const juce::String& helpText,
            float defaultValue)
    : MouseMovable (editor, parameterIndex, helpText, defaultValue),
      strip (pictures::load (stripData, stripDataSize)),
      disabledStrip (pictures::load (disabledStripData, disabledStripDataSize)),
      frameCount (strip.getHeight() / knobFrameHeight)
{
    setSize (strip.getWidth(), knobFrameHeight);
}

Knob::~Knob() = default;

void Knob::showValue (float value)
{
    const int offset = knobFrameOffset (frameCount, value);

    if (offset != frameOffsetY)
    {
        frameOffsetY = offset;
        repaint();
    }
}

void Knob::paint (juce::Graphics& g)
{
    const auto& image = isEnabled() ? strip : disabledStrip;

    if (image.isValid())
        g.drawImage (image, 0, 0, image.getWidth(), knobFrameHeight,
                     0, frameOffsetY, image.getWidth(), knobFrameHeight);
}

// Repainting swaps between the enabled and disabled strips.
void Knob::enablementChanged()
{
    repaint();
}

} // namespace tl
