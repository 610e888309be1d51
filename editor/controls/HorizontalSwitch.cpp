/*
 * Draws the wave selector from a strip cut into ten equal frames side by side, showing the frame
 * of shownStep. A drag or release maps the pointer's height over the switch to a value in 0 ... 1
 * and converts it to a step. When that step differs from the shown one, the value is sent in a
 * gesture of its own. The frame itself changes only when the editor calls setStep with the
 * parameter's new step.
 */
#include "editor/controls/HorizontalSwitch.h"

#include "editor/toolkit/Pictures.h"
#include "engine/ports/Port.h"
#include "engine/ports/UnitRange.h"

#include "BinaryData.h"

namespace tl
{

HorizontalSwitch::HorizontalSwitch (AudioEditorBase& editor, int parameterIndex, const juce::String& helpText)
    : AudioControl (editor, parameterIndex, helpText),
      stripImage (pictures::load (BinaryData::wave_selector_png, BinaryData::wave_selector_pngSize)),
      frameWidth (stripImage.getWidth() / positions)
{
    setSize (frameWidth, stripImage.getHeight());
}

HorizontalSwitch::~HorizontalSwitch() = default;

void HorizontalSwitch::setStep (int step)
{
    step = juce::jlimit (0, positions - 1, step);

    if (step != shownStep)
    {
        shownStep = step;
        repaint();
    }
}

void HorizontalSwitch::paint (juce::Graphics& g)
{
    const int h = stripImage.getHeight();
    // The source x is shownStep * frameWidth: with 20-pixel frames, step 3 draws strip columns 60
    // to 79.
    g.drawImage (stripImage, 0, 0, frameWidth, h, shownStep * frameWidth, 0, frameWidth, h);
}

void HorizontalSwitch::mouseDrag (const juce::MouseEvent& e)
{
    pickBandAt (e.getPosition());
}

void HorizontalSwitch::mouseUp (const juce::MouseEvent& e)
{
    pickBandAt (e.getPosition());
}

void HorizontalSwitch::pickBandAt (juce::Point<int> position)
{
    // The two rightmost columns and everything below the switch are ignored; above its top
    // counts as the first band.
    if (position.x >= frameWidth - 2 || position.y >= getHeight() || stripImage.getHeight() <= 0)
        return;

    // A position above the top gives a negative ratio, which is clamped to 0 and therefore picks
    // the first band.
    const float value = toUnitRange ((float) position.y / (float) stripImage.getHeight());
    const int step = ScalarPort::valueToStep (value, positions);

    // Repeated drag events inside the same band therefore send nothing.
    if (step == shownStep)
        return;

    beginGesture();
    sendValue (value);
    endGesture();
}

} // namespace tl
