/*
 * Computes the vertical offsets of strip frames as plain integer arithmetic.
 */
#include "editor/controls/StripFrames.h"

#include "engine/ports/UnitRange.h"

#include <algorithm>

namespace tl
{

int buttonFrameOffset (int stripHeight, int frames, const ButtonLook& look) noexcept
{
    frames = std::max (1, frames);
    const int h = stripHeight;

    if (look.clickingTogglesState)
    {
        if (frames == 2)
            return look.toggledOn ? 0 : h / 2;

        const int row = (look.toggledOn ? 0 : 2) + (look.mouseOver ? 1 : 0);
        // For a four-frame toggle that is off and hovered, row is 3, so a 144-pixel strip gives
        // 108.
        return row * h / 4;
    }

    if (! look.mouseOver)
        return 0;

    if (frames == 3 && look.buttonDown)
        return 2 * h / 3;

    // For a hovered plain strip this is the second frame: a 90-pixel, three-frame strip gives 30,
    // or 60 while pressed.
    return h / frames;
}

int knobFrameOffset (int frameCount, float value) noexcept
{
    const int lastFrame = std::max (0, frameCount - 1);
    // For 10 frames and value 0.95, 9 * 0.95 = 8.55 truncates to frame 8, giving offset 288.
    return (int) ((float) lastFrame * toUnitRange (value)) * knobFrameHeight;
}

} // namespace tl
