/*
 * Paints the editor with a knob unit, a parameter display, the zoom button, two button controls
 * and a horizontal switch at their product places, saves the pictures and checks colours by
 * counting pixels. The first picture has everything enabled and nothing hovered. The second is
 * taken after disabling indices 5 and 6 and hovering the display. It shows that disabling greys
 * the unit's caption, while the display keeps its hover colour.
 */
#include "editor/controls/ButtonControl.h"
#include "editor/controls/HorizontalSwitch.h"
#include "editor/controls/KnobUnit.h"
#include "editor/controls/ParamDisplay.h"
#include "editor/toolkit/ImagePanel.h"
#include "editor/toolkit/Label.h"
#include "engine/constants/ProductConstants.h"
#include "engine/events/EventId.h"
#include "engine/ports/Port.h"

#include "tests/editor/support/EditorTestSupport.h"

#include "BinaryData.h"

#include <gtest/gtest.h>

namespace tl
{
namespace
{

// Counts pixels of the half-open area whose colour is within 12 of the given colour by
// coloursNear; the tests ask for more than ten, or for zero, rather than an exact count.
int pixelsNear (const juce::Image& image, juce::Rectangle<int> area, juce::Colour colour)
{
    int n = 0;

    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            n += test::coloursNear (image.getPixelAt (x, y), colour, 12) ? 1 : 0;

    return n;
}

// Saves the picture and, four times enlarged, the corners where the controls sit.
void savePictures (const juce::Image& image, const juce::String& name)
{
    test::savePicture (image, name);

    const auto enlarge = [&] (juce::Rectangle<int> area, const char* part)
    {
        // Each crop is copied, then scaled to four times its width and height and saved under the
        // picture's name with the part's name appended.
        const auto crop = image.getClippedImage (area).createCopy();
        test::savePicture (crop.rescaled (area.getWidth() * 4, area.getHeight() * 4, juce::Graphics::lowResamplingQuality),
                           name + "-" + part);
    };

    enlarge ({ 790, 15, 80, 70 }, "knob-unit");
    enlarge ({ 55, 195, 290, 35 }, "bottom-row");
}

// Paints the controls of this library on the editor as the product places them and keeps the
// picture in the build's test-pictures folder for a look.
TEST (ControlPictures, ControlsOnTheEditor)
{
    test::EditorFixture fixture;
    auto& editor = *fixture.editor;
    ScalarPort speed, mix;
    speed.index = 5;
    mix.index = 6;

    auto* unit = editor.addKnobUnit (speed, "Speed", "", 0.4f);
    auto* display = editor.addParamDisplay (mix, "", 1.0f);
    editor.addButtonWithParameterControl (12, 0.4f, "");
    auto* snap = editor.addButtonControl (300, 206, BinaryData::tool_toggle_snap_png, BinaryData::tool_toggle_snap_pngSize,
                                          EventId::ToggleSnap, 0, "", 4, true, EventId::SnapOnState, 0);
    editor.addButtonControl (320, 206, BinaryData::tool_undo_png, BinaryData::tool_undo_pngSize,
                             EventId::Undo, 0, "", 3, false, 0, 0);
    // The switch comes from no factory, so the test adds it to the background and positions it by
    // hand.
    auto* selector = new HorizontalSwitch (editor, 2, "");
    editor.getBackground()->addAndMakeVisible (selector);
    selector->setTopLeftPosition (10, 30);

    unit->setValue (0.5f);
    display->setValue (0.75f);
    selector->setStep (3);
    snap->setToggleState (false);

    // The parameter display's bounds from its factory are 65, 207, 40 by 16, the same area the
    // checks below read.
    const auto enabled = test::paintToImage (editor);
    savePictures (enabled, "controls-enabled");

    EXPECT_GT (pixelsNear (enabled, { 65, 207, 40, 16 }, valueColour), 10);
    EXPECT_EQ (pixelsNear (enabled, { 65, 207, 40, 16 }, hoverColour), 0);
    // The caption strip starts at 807, 59: the unit's top of 23 plus the knob's height of 36, and
    // it is 11 high.
    EXPECT_GT (pixelsNear (enabled, { 807, 59, 47, 11 }, textColour), 10);

    editor.setControlsEnabled (5, false);
    editor.setControlsEnabled (6, false);
    display->mouseEnter (test::mouseAt (display->getLabel(), 2, 2));
    const auto disabled = test::paintToImage (editor);
    savePictures (disabled, "controls-disabled");

    EXPECT_GT (pixelsNear (disabled, { 807, 59, 47, 11 }, disabledTextColour), 10);
    EXPECT_GT (pixelsNear (disabled, { 65, 207, 40, 16 }, hoverColour), 10);     // not a unit's: no greying
}

} // namespace
} // namespace tl
