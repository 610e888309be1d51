/*
 * Lists every picture of the editor with its PNG name, frame size, frame count, layout and
 * painter, then appends the toolbar strips. This order is both the order in which the artwork
 * program writes the PNGs and the order the sizes header lists them in. Each frame size here must
 * match the area its painter draws, e.g. zoom_button's 18 by 18 face.
 */
#include "tools/artwork/Pictures.h"

namespace tl::artwork
{

std::vector<Picture> allPictures()
{
    using L = FrameLayout;
    // E.g. knob: 121 frames of 36 by 36 one below the other give a strip 36 by 4356.
    std::vector<Picture> pictures {
        { "background", 874, 274, 1, L::vertical, paintBackground },
        { "about", 874, 274, 1, L::vertical, paintAbout },
        { "logo_hover", 56, 32, 1, L::vertical, paintLogoHover },
        { "menu_wide", 84, 15, 4, L::vertical, paintWideMenu },
        { "menu_narrow", 35, 15, 4, L::vertical, paintNarrowMenu },
        { "menu_used_wave", 64, 15, 2, L::vertical, paintUsedWaveMenu },
        { "tick", 10, 10, 1, L::vertical, paintTick },
        { "ok_button", 73, 20, 2, L::vertical, paintOkButton },
        { "knob", 36, 36, 121, L::vertical, paintKnob },
        { "knob_disabled", 36, 36, 121, L::vertical, paintDisabledKnob },
        { "zoom_button", 18, 18, 3, L::vertical, paintZoomButton },
        { "wave_selector", 18, 164, 10, L::sideBySide, paintWaveSelector },
        { "show_used_wave", 18, 15, 3, L::vertical, paintShowUsedWave },
        { "point_type1", 17, 17, 1, L::vertical, paintPointType1 },
        { "point_type2", 17, 17, 1, L::vertical, paintPointType2 },
        { "point_type3", 17, 17, 1, L::vertical, paintPointType3 },
        { "point_drag", 17, 18, 1, L::vertical, paintPointDrag },
        { "point_hover", 17, 18, 1, L::vertical, paintPointHover },
    };

    // The toolbar strips always come after the fixed list.
    for (auto& strip : toolbarPictures())
        pictures.push_back (std::move (strip));

    return pictures;
}

} // namespace tl::artwork
