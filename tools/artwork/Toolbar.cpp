// The toolbar's strips: an 18 x 18 key per frame with an icon that says what the command does.
#include "tools/artwork/ButtonFace.h"
#include "tools/artwork/Drawing.h"
#include "tools/artwork/Pictures.h"

namespace tl::artwork
{

namespace
{

// Every toolbar frame is keySize square, and redoIcon mirrors its arrow across this width.
constexpr int keySize = 18;

/** Paints an icon in the colour given, inside the key's 18 x 18 area. */
using IconPainter = void (*) (juce::Graphics&, juce::Colour);

// Maps mask characters to inks: '#' is the full colour, '+' is the colour at 45 percent alpha for
// softened edges, and 'o' is the colour blended 60 percent toward white for parts drawn lighter.
MaskColours inkOf (juce::Colour colour)
{
    return { { '#', colour }, { '+', colour.withMultipliedAlpha (0.45f) },
             { 'o', colour.interpolatedWith (juce::Colours::white, 0.6f) } };
}

// Every mask icon gets the key's whole 0, 0, 18, 18 area and an ink map built from the face's icon
// colour, so masks of any size share one placement rule.
void maskIcon (juce::Graphics& g, juce::Colour colour, const Mask& mask)
{
    drawMaskCentred (g, mask, { 0, 0, keySize, keySize }, inkOf (colour));
}

// Uses curved joins and butt ends; the wave and arrow icons override the 1.3 default thickness.
void strokeIcon (juce::Graphics& g, juce::Colour colour, const juce::Path& path, float thickness = 1.3f)
{
    g.setColour (colour);
    g.strokePath (path, juce::PathStrokeType (thickness, juce::PathStrokeType::curved,
                                              juce::PathStrokeType::butt));
}

//==============================================================================
// Grid, snap and the oscilloscope switches

void gridIcon (juce::Graphics& g, juce::Colour c)
{
    // Ten cells square with a line every third cell, giving three by three open cells.
    maskIcon (g, c, { "##########",
                      "#..#..#..#",
                      "#..#..#..#",
                      "##########",
                      "#..#..#..#",
                      "#..#..#..#",
                      "##########",
                      "#..#..#..#",
                      "#..#..#..#",
                      "##########" });
}

void magnetIcon (juce::Graphics& g, juce::Colour c)
{
    // A horseshoe open at the bottom; the blank row separates the body from the two 'o' tips,
    // which are drawn lighter.
    maskIcon (g, c, { "..+####+..",
                      ".########.",
                      "+###..###+",
                      "###....###",
                      "###....###",
                      "###....###",
                      "..........",
                      "ooo....ooo",
                      "ooo....ooo" });
}

// The letters I, O, L and R mark the scope's input, output, left and right switches in the strip
// table.
void letterI (juce::Graphics& g, juce::Colour c)
{
    maskIcon (g, c, { "######",
                      "..##..",
                      "..##..",
                      "..##..",
                      "..##..",
                      "..##..",
                      "..##..",
                      "..##..",
                      "######" });
}

void letterO (juce::Graphics& g, juce::Colour c)
{
    maskIcon (g, c, { ".+####+.",
                      "+##++##+",
                      "##....##",
                      "##....##",
                      "##....##",
                      "##....##",
                      "##....##",
                      "+##++##+",
                      ".+####+." });
}

void letterL (juce::Graphics& g, juce::Colour c)
{
    maskIcon (g, c, { "##.....",
                      "##.....",
                      "##.....",
                      "##.....",
                      "##.....",
                      "##.....",
                      "##.....",
                      "#######",
                      "#######" });
}

void letterR (juce::Graphics& g, juce::Colour c)
{
    maskIcon (g, c, { "######+.",
                      "##...+##",
                      "##....##",
                      "##...+##",
                      "######+.",
                      "##.+##..",
                      "##..+##.",
                      "##...+##",
                      "##....##" });
}

void snowflakeIcon (juce::Graphics& g, juce::Colour c)
{
    // Eleven cells square, with the spokes crossing at the centre cell.
    maskIcon (g, c, { "....#.#....",
                      ".#...#...#.",
                      "..#..#..#..",
                      "...#.#.#...",
                      "#...###...#",
                      ".#########.",
                      "#...###...#",
                      "...#.#.#...",
                      "..#..#..#..",
                      ".#...#...#.",
                      "....#.#...." });
}

//==============================================================================
// Invert and mirror: a circle with the half that the command flips lit

void halfLitCircle (juce::Graphics& g, juce::Colour c, juce::Rectangle<float> litHalf)
{
    // The 10-unit disc spans 4 to 14 and is centred on 9, 9, the key's centre, so each litHalf
    // rectangle split at 9 cuts it exactly in half.
    const juce::Rectangle<float> disc (4.0f, 4.0f, 10.0f, 10.0f);
    {
        // The saved state restores the clip, so the outline below goes around the whole disc, not
        // only the lit half.
        const juce::Graphics::ScopedSaveState state (g);
        g.reduceClipRegion (litHalf.toNearestInt());
        g.setColour (c);
        g.fillEllipse (disc);
    }
    g.setColour (c);
    g.drawEllipse (disc.reduced (0.5f), 1.0f);
}

void invertIcon (juce::Graphics& g, juce::Colour c)
{
    // Lights the lower half, y 9 to 18.
    halfLitCircle (g, c, { 0.0f, 9.0f, 18.0f, 9.0f });
}

void mirrorIcon (juce::Graphics& g, juce::Colour c)
{
    // Lights the right half, x 9 to 18.
    halfLitCircle (g, c, { 9.0f, 0.0f, 9.0f, 18.0f });
}

//==============================================================================
// Scale and shift: solid triangles pointing the way the wave goes

void triangleDown (juce::Graphics& g, juce::Colour c)
{
    // The up and down triangles are 11 wide and 6 tall; the left and right ones are 6 wide and 11
    // tall.
    maskIcon (g, c, { "###########",
                      ".#########.",
                      "..#######..",
                      "...#####...",
                      "....###....",
                      ".....#....." });
}

void triangleUp (juce::Graphics& g, juce::Colour c)
{
    maskIcon (g, c, { ".....#.....",
                      "....###....",
                      "...#####...",
                      "..#######..",
                      ".#########.",
                      "###########" });
}

void triangleLeft (juce::Graphics& g, juce::Colour c)
{
    maskIcon (g, c, { ".....#",
                      "....##",
                      "...###",
                      "..####",
                      ".#####",
                      "######",
                      ".#####",
                      "..####",
                      "...###",
                      "....##",
                      ".....#" });
}

void triangleRight (juce::Graphics& g, juce::Colour c)
{
    maskIcon (g, c, { "#.....",
                      "##....",
                      "###...",
                      "####..",
                      "#####.",
                      "######",
                      "#####.",
                      "####..",
                      "###...",
                      "##....",
                      "#....." });
}

//==============================================================================
// Shapes: one cycle of the shape inside a faint frame that stands for the wave view

const juce::Rectangle<int> shapeFrame { 3, 4, 12, 10 };

void shapeBox (juce::Graphics& g, juce::Colour c)
{
    // The frame is drawn at 30 percent of the icon's alpha, so the shape inside it stands out.
    outlinePixels (g, shapeFrame, c.withMultipliedAlpha (0.3f));
}

// Fills a 2-pixel bar across the frame's inside, x 4 to 13, inside frame rows 4 to 13. The y value
// picks the height: 5 for top, 8 for middle and 11 for bottom.
void flatLine (juce::Graphics& g, juce::Colour c, int y)
{
    shapeBox (g, c);
    fillPixels (g, shapeFrame.getX() + 1, y, shapeFrame.getWidth() - 2, 2, c);
}

void flatBottomIcon (juce::Graphics& g, juce::Colour c) { flatLine (g, c, 11); }
// The clear command shows the middle line.
void flatMiddleIcon (juce::Graphics& g, juce::Colour c) { flatLine (g, c, 8); }
void flatTopIcon (juce::Graphics& g, juce::Colour c) { flatLine (g, c, 5); }

void sineIcon (juce::Graphics& g, juce::Colour c)
{
    shapeBox (g, c);
    juce::Path path;
    // Forty-one samples of one sine cycle: x runs 4 to 14 and y is 9 minus 3.4 sin. Since y grows
    // downward, t = 0.25 puts the peak at y 5.6 and t = 0.75 puts the trough at 12.4.
    for (int i = 0; i <= 40; ++i)
    {
        const float t = (float) i / 40.0f;
        const juce::Point<float> p (4.0f + 10.0f * t, 9.0f - 3.4f * std::sin (juce::MathConstants<float>::twoPi * t));
        if (i == 0)
            path.startNewSubPath (p);
        else
            path.lineTo (p);
    }
    strokeIcon (g, c, path, 1.4f);
}

void sawIcon (juce::Graphics& g, juce::Colour c)
{
    shapeBox (g, c);
    // The mask is drawn over the frame that shapeBox has just painted; the frame is not part of
    // the mask.
    maskIcon (g, c, { "#........#",
                      "+#.......#",
                      ".+##.....#",
                      "...+#....#",
                      ".....##+.#",
                      "......+#+#",
                      "........##" });
}

void squareIcon (juce::Graphics& g, juce::Colour c)
{
    shapeBox (g, c);
    maskIcon (g, c, { "######....",
                      "#....#....",
                      "#....#....",
                      "#....#....",
                      "#....#....",
                      "#....#....",
                      "#....#####" });
}

void pulseIcon (juce::Graphics& g, juce::Colour c)
{
    shapeBox (g, c);
    maskIcon (g, c, { "..###.....",
                      "..#.#.....",
                      "..#.#.....",
                      "..#.#.....",
                      "..#.#.....",
                      "..#.#.....",
                      "###.######" });
}

void triangleWaveIcon (juce::Graphics& g, juce::Colour c)
{
    shapeBox (g, c);
    juce::Path path;
    // A single rise and fall: from 4, 11.5 at bottom left up to 9, 5.5, then down to 14, 11.5.
    path.startNewSubPath (4.0f, 11.5f);
    path.lineTo (9.0f, 5.5f);
    path.lineTo (14.0f, 11.5f);
    strokeIcon (g, c, path, 1.4f);
}

void randomIcon (juce::Graphics& g, juce::Colour c)
{
    maskIcon (g, c, { ".........#.",
                      "###.....###",
                      "...#...#.#.",
                      "....#.#....",
                      ".....#.....",
                      "....#.#....",
                      "...#...#.#.",
                      "###.....###",
                      ".........#." });
}

//==============================================================================
// History and snapshot

juce::Path turningArrow()
{
    // A hook that starts low on the right, bends up and over and ends pointing left.
    juce::Path path;
    // Starts at the bottom right, rises to y 10, curves over to 10, 6.5 and ends at x 6.5, inside
    // the head's base at x 7.
    path.startNewSubPath (13.5f, 14.0f);
    path.lineTo (13.5f, 10.0f);
    path.quadraticTo (13.5f, 6.5f, 10.0f, 6.5f);
    path.lineTo (6.5f, 6.5f);
    return path;
}

juce::Path turningArrowHead()
{
    juce::Path head;
    // The head's tip points left at 3, 6.5, and its base stands at x 7 from y 3 to 10.
    head.addTriangle (3.0f, 6.5f, 7.0f, 3.0f, 7.0f, 10.0f);
    return head;
}

void undoIcon (juce::Graphics& g, juce::Colour c)
{
    strokeIcon (g, c, turningArrow(), 2.0f);
    g.setColour (c);
    g.fillPath (turningArrowHead());
}

void redoIcon (juce::Graphics& g, juce::Colour c)
{
    // Scaling by -1 and then shifting by 18 maps x to 18 - x. The head's tip at 3 moves to 15 and
    // the hook's start at 13.5 moves to 4.5, mirroring the undo arrow across the key's centre.
    const auto mirror = juce::AffineTransform::scale (-1.0f, 1.0f).translated ((float) keySize, 0.0f);
    auto arrow = turningArrow();
    auto head = turningArrowHead();
    arrow.applyTransform (mirror);
    head.applyTransform (mirror);
    strokeIcon (g, c, arrow, 2.0f);
    g.setColour (c);
    g.fillPath (head);
}

void snapshotIcon (juce::Graphics& g, juce::Colour c)
{
    g.setColour (c);
    // An 8-unit disc from 5 to 13, centred on the key's centre at 9, 9.
    g.fillEllipse (5.0f, 5.0f, 8.0f, 8.0f);
}

void recallIcon (juce::Graphics& g, juce::Colour c)
{
    maskIcon (g, c, { "....##....",
                      "....##....",
                      "....##....",
                      ".########.",
                      "..######..",
                      "...####...",
                      "#...##...#",
                      "#........#",
                      "##########" });
}

//==============================================================================
struct ToolbarStrip
{
    const char* name;     // "tool_" + the snake-case name of the event the button posts
    bool toggling;        // four frames (dark, dark hovered, lit, lit hovered) instead of three
    // Paints only the icon; toolbarPictures draws the face behind it.
    IconPainter icon;
};

// toolbarPictures returns the strips in this order.
const ToolbarStrip toolbarStrips[] {
    { "tool_toggle_triplet_grid", false, gridIcon },
    { "tool_toggle_snap", true, magnetIcon },
    { "tool_toggle_scope_input", true, letterI },
    { "tool_toggle_scope_output", true, letterO },
    { "tool_toggle_scope_left", true, letterL },
    { "tool_toggle_scope_right", true, letterR },
    { "tool_toggle_scope_freeze", true, snowflakeIcon },
    { "tool_invert_levels", false, invertIcon },
    { "tool_mirror_positions", false, mirrorIcon },
    { "tool_scale_down", false, triangleDown },
    { "tool_scale_up", false, triangleUp },
    { "tool_shift_left", false, triangleLeft },
    { "tool_shift_right", false, triangleRight },
    { "tool_flat_bottom_shape", false, flatBottomIcon },
    { "tool_clear_shape", false, flatMiddleIcon },
    { "tool_flat_top_shape", false, flatTopIcon },
    { "tool_sine_shape", false, sineIcon },
    { "tool_saw_shape", false, sawIcon },
    { "tool_square_shape", false, squareIcon },
    { "tool_pulse_shape", false, pulseIcon },
    { "tool_triangle_shape", false, triangleWaveIcon },
    { "tool_random_shape", false, randomIcon },
    { "tool_undo", false, undoIcon },
    { "tool_redo", false, redoIcon },
    { "tool_take_snapshot", false, snapshotIcon },
    { "tool_recall_snapshot", false, recallIcon },
};

} // namespace

// Builds one Picture per table entry, each with keySize-square frames stacked vertically: 4 frames
// for toggles and 3 otherwise. Each painter picks the face for its frame and paints it over the
// whole key. It then offsets the origin by iconDrop(face) and paints the icon in iconColour(face);
// the saved state undoes the offset.
std::vector<Picture> toolbarPictures()
{
    std::vector<Picture> pictures;
    for (const auto& strip : toolbarStrips)
    {
        const auto toggling = strip.toggling;
        const auto icon = strip.icon;
        pictures.push_back ({ strip.name, keySize, keySize, toggling ? 4 : 3, FrameLayout::vertical,
                              [toggling, icon] (juce::Graphics& g, const Fonts&, int frame) {
                                  const auto face = toggling ? toggleFace (frame) : plainFace (frame);
                                  paintFace (g, { 0, 0, keySize, keySize }, face);
                                  const juce::Graphics::ScopedSaveState state (g);
                                  g.setOrigin (0, iconDrop (face));
                                  icon (g, iconColour (face));
                              } });
    }
    return pictures;
}

} // namespace tl::artwork
