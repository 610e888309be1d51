#include "tools/artwork/Artwork.h"

namespace tl::artwork
{

namespace
{
// A frame outlined and numbered, so that every frame of a strip can be told apart.
void paintPlaceholder (juce::Graphics& g, const Fonts& fonts, int frame)
{
    const auto bounds = g.getClipBounds();
    g.fillAll (juce::Colour::fromHSV ((float) (frame % 12) / 12.0f, 0.5f, 0.4f, 1.0f));
    g.setColour (juce::Colours::white);
    g.drawRect (bounds);
    g.setFont (fonts.font (9.0f));
    g.drawText (juce::String (frame), bounds, juce::Justification::centred, false);
}

Picture picture (const char* name, int frameWidth, int frameHeight, int frames = 1,
                 FrameLayout layout = FrameLayout::vertical)
{
    return { name, frameWidth, frameHeight, frames, layout, paintPlaceholder };
}

struct ToolbarStrip
{
    const char* name;
    int frames;
};

// The toolbar's strips, named after the event each button posts when clicked.
constexpr ToolbarStrip toolbarStrips[] = {
    { "tool_toggle_triplet_grid", 3 }, { "tool_toggle_snap", 4 },
    { "tool_toggle_scope_input", 4 },  { "tool_toggle_scope_output", 4 },
    { "tool_toggle_scope_left", 4 },   { "tool_toggle_scope_right", 4 },
    { "tool_toggle_scope_freeze", 4 }, { "tool_invert_levels", 3 },
    { "tool_mirror_positions", 3 },    { "tool_scale_down", 3 },
    { "tool_scale_up", 3 },            { "tool_shift_left", 3 },
    { "tool_shift_right", 3 },         { "tool_flat_bottom_shape", 3 },
    { "tool_clear_shape", 3 },         { "tool_flat_top_shape", 3 },
    { "tool_sine_shape", 3 },          { "tool_saw_shape", 3 },
    { "tool_square_shape", 3 },        { "tool_pulse_shape", 3 },
    { "tool_triangle_shape", 3 },      { "tool_random_shape", 3 },
    { "tool_undo", 3 },                { "tool_redo", 3 },
    { "tool_take_snapshot", 3 },       { "tool_recall_snapshot", 3 },
};
} // namespace

std::vector<Picture> allPictures()
{
    std::vector<Picture> pictures {
        picture ("background", 874, 274),
        picture ("about", 874, 274),
        picture ("logo_hover", 56, 32),
        picture ("menu_wide", 84, 15, 4),
        picture ("menu_narrow", 35, 15, 4),
        picture ("menu_used_wave", 64, 15, 2),
        picture ("tick", 10, 10),
        picture ("ok_button", 73, 20, 2),
        picture ("knob", 36, 36, 121),
        picture ("knob_disabled", 36, 36, 121),
        picture ("zoom_button", 18, 18, 3),
        picture ("wave_selector", 18, 164, 10, FrameLayout::sideBySide),
        picture ("show_used_wave", 18, 15, 3),
        picture ("point_type1", 17, 17),
        picture ("point_type2", 17, 17),
        picture ("point_type3", 17, 17),
        picture ("point_drag", 17, 18),
        picture ("point_hover", 17, 18),
    };

    for (const auto& strip : toolbarStrips)
        pictures.push_back (picture (strip.name, 18, 18, strip.frames));

    return pictures;
}

} // namespace tl::artwork
