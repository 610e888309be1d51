// Which frame of a picture strip a control shows: the buttons' state table and the knob's value
// frame. Plain functions of numbers, shared by painting and tests.
#pragma once

namespace tl
{

/** What a button's picture depends on. */
struct ButtonLook
{
    bool clickingTogglesState = false;
    bool toggledOn = false;
    bool mouseOver = false;     // as JUCE reports it: also true while held down
    bool buttonDown = false;
};

/** Top of the frame to draw, in strip pixels, for a strip of `frames` frames stacked vertically
    in `stripHeight` pixels. Toggling strips hold on, on hovered, off, off hovered (two-frame
    ones: on, off); plain ones normal, hovered and, with three frames, pressed. */
int buttonFrameOffset (int stripHeight, int frames, const ButtonLook& look) noexcept;

/** Height of one knob frame. */
constexpr int knobFrameHeight = 36;

/** Top of the knob frame for a value: frame int((frameCount - 1) * value), so only 1 reaches the
    last frame. Values outside 0 ... 1 are clamped, NaN shows frame 0. */
int knobFrameOffset (int frameCount, float value) noexcept;

} // namespace tl
