// Menus: the value a chosen item writes, the item a new step selects, the strip frame shown for
// hover and enablement, the text colour, and the factory that places and registers them.
#include "editor/toolkit/ImagePanel.h"
#include "editor/toolkit/Layout.h"
#include "editor/toolkit/MenuControl.h"
#include "editor/toolkit/Pictures.h"
#include "engine/constants/ProductConstants.h"
#include "tests/editor/support/EditorTestSupport.h"

#include <gtest/gtest.h>

namespace tl::test
{

namespace
{
    // Four distinct opaque colours, one per frame, so one painted pixel tells which frame is
    // showing.
    const std::vector<juce::Colour> frameColours { juce::Colour (0xff102030), juce::Colour (0xff405060),
                                                   juce::Colour (0xff708090), juce::Colour (0xffa0b0c0) };

    const juce::MemoryBlock& fourFrameStrip()
    {
        // Each strip PNG is built once, in a function-local static, and reused by every test; 84
        // by 60 holds four 15-pixel frames stacked, and 64 by 30 holds two.
        static const auto strip = makeStripPng (84, 60, frameColours);
        return strip;
    }

    const juce::MemoryBlock& twoFrameStrip()
    {
        static const auto strip = makeStripPng (64, 30, { frameColours[0], frameColours[1] });
        return strip;
    }

    // The one parameter all these menus are bound to; the writes below show its value in tenths.
    constexpr int steps10 = 1;

    struct MenuTest : public ::testing::Test
    {
        // Items get ids 1 to items in order, so id n is item n.
        MenuControl& addMenu (const juce::MemoryBlock& strip, int frames, int items)
        {
            auto* port = fixture.processor.getParameterPort (steps10);
            auto* box = fixture.editor->addMenuControl (*port, 10, 20, strip.getData(), (int) strip.getSize(),
                                                        frames, "Pick one.");
            // The factory returns the combo box, and its parent is the MenuControl that holds it.
            auto& control = *dynamic_cast<MenuControl*> (box->getParentComponent());

            for (int i = 1; i <= items; ++i)
                control.getMenu()->addItemWithNextId ("Item " + juce::String (i));

            return control;
        }

        EditorFixture fixture;
    };
}

TEST_F (MenuTest, TheFactoryPlacesRegistersAndDressesTheMenu)
{
    auto* port = fixture.processor.getParameterPort (steps10);
    const auto& strip = fourFrameStrip();
    // Placed at (10, 20) on the background, it takes the strip's width, 84, and its frame height,
    // 60 / 4 = 15.
    auto* box = fixture.editor->addMenuControl (*port, 10, 20, strip.getData(), (int) strip.getSize(), 4, "Pick one.");
    auto* control = dynamic_cast<MenuControl*> (box->getParentComponent());

    ASSERT_NE (control, nullptr);
    EXPECT_EQ (box, control->getMenu());
    EXPECT_EQ (control->getParentComponent(), fixture.editor->getBackground());
    EXPECT_EQ (control->getBounds(), juce::Rectangle<int> (10, 20, 84, 15));
    EXPECT_EQ (box->getBounds(), juce::Rectangle<int> (0, 0, 84, 15));
    EXPECT_TRUE (control->isVisible());
    EXPECT_TRUE (control->isMenuControl());
    EXPECT_EQ (&box->getLookAndFeel(), fixture.editor->getLayout());
    // Registration under its parameter is how later parameter steps reach this control.
    EXPECT_EQ (fixture.editor->getControls (steps10), (std::vector<AudioControl*> { control }));
    EXPECT_EQ (box->getNumItems(), 0);
    EXPECT_TRUE (box->getText().isEmpty());
    EXPECT_EQ (box->getName(), "Menu");
}

TEST_F (MenuTest, ChoosingAnItemWritesItsPlaceAmongTheItems)
{
    auto& control = addMenu (twoFrameStrip(), 2, 0);
    auto& menu = *control.getMenu();

    // Ten items with two separators among them: separators are not items.
    for (int i = 1; i <= 10; ++i)
    {
        menu.addItemWithNextId ("Wave " + juce::String (i));
        if (i == 3 || i == 7)
            menu.addSeparator();
    }
    // Separators are added but not counted, so ids stay 1 to 10.
    ASSERT_EQ (menu.getNumItems(), 10);

    struct Case { int id; std::vector<Write> writes; };
    // The value written is the item's zero-based place in tenths: id 3 gives 0.2, id 1 gives 0.0,
    // id 10 gives 0.9, with the separators skipped.
    const Case cases[] = {
        { 3,  { { Write::Set, steps10, 0.2f } } },
        { 3,  {} },                                 // already chosen: no change, no write
        { 1,  { { Write::Set, steps10, 0.0f } } },
        { 10, { { Write::Set, steps10, 0.9f } } },
    };

    for (const auto& k : cases)
    {
        fixture.writer.writes.clear();
        // Synchronous notification makes any write happen before the check.
        menu.setSelectedId (k.id, juce::sendNotificationSync);
        EXPECT_EQ (fixture.writer.writes, k.writes) << "id " << k.id;
    }
}

TEST_F (MenuTest, ANewStepSelectsItsItemWithoutWritingAndAStepOutsideChangesNothing)
{
    auto& control = addMenu (twoFrameStrip(), 2, 10);
    auto& menu = *control.getMenu();

    struct Case { int step; int selectedId; };
    // Step n selects id n + 1; step 10 and every step outside 0 to 9, INT_MIN included, leave the
    // last selection, id 10, as it was.
    const Case cases[] = { { 7, 8 }, { 0, 1 }, { 9, 10 }, { 10, 10 }, { -1, 10 }, { 1000, 10 }, { INT_MIN, 10 } };

    for (const auto& k : cases)
    {
        // A pushed step is only applied on the fixture's tick, and none of them writes the
        // parameter back.
        fixture.processor.getEditorChannel().pushParameterStep (steps10, k.step);
        fixture.tick();
        EXPECT_EQ (menu.getSelectedId(), k.selectedId) << "step " << k.step;
    }

    EXPECT_TRUE (fixture.writer.writes.empty());
}

TEST_F (MenuTest, TheFrameFollowsHoverAndEnablement)
{
    struct Case { int frames; bool enabled; bool hovered; int frame; };
    // Four frames give normal 0, hovered 1, disabled 2, disabled and hovered 3; a two-frame strip
    // has no disabled frames, so only hover picks 0 or 1.
    const Case cases[] = {
        { 4, true, false, 0 }, { 4, true, true, 1 }, { 4, false, false, 2 }, { 4, false, true, 3 },
        { 2, true, false, 0 }, { 2, true, true, 1 }, { 2, false, false, 0 }, { 2, false, true, 1 },
    };

    for (const auto& k : cases)
    {
        auto& control = addMenu (k.frames == 4 ? fourFrameStrip() : twoFrameStrip(), k.frames, 3);
        auto& menu = *control.getMenu();

        if (k.hovered)
            menu.mouseEnter (mouseAt (menu, 2, 2));

        control.setEnabled (k.enabled);   // reaches the menu through JUCE's notice to children

        // The offset is the frame index times the 15-pixel frame height.
        EXPECT_EQ (menu.getFrameOffset(), k.frame * 15) << k.frames << " frames, enabled " << k.enabled
                                                        << ", hovered " << k.hovered;

        const auto picture = paintToImage (menu);
        // Two pixels in from the right edge, on the middle row, the frame shows with no text over
        // it.
        EXPECT_TRUE (coloursNear (picture.getPixelAt (menu.getWidth() - 2, 7), frameColours[(size_t) k.frame]))
            << "frame " << k.frame;
    }
}

TEST_F (MenuTest, DisabledWhileHoveredShowsTheLastFrameAndReEnabledTheHoveredOne)
{
    auto& control = addMenu (fourFrameStrip(), 4, 3);
    auto& menu = *control.getMenu();

    menu.mouseEnter (mouseAt (menu, 2, 2));
    control.setEnabled (false);
    // Hover survives disabling: 45 is frame 3, re-enabling gives 15, frame 1, and leaving gives 0,
    // frame 0.
    EXPECT_EQ (menu.getFrameOffset(), 45);

    control.setEnabled (true);
    EXPECT_EQ (menu.getFrameOffset(), 15);

    menu.mouseExit (mouseAt (menu, 2, 2));
    EXPECT_EQ (menu.getFrameOffset(), 0);
}

TEST_F (MenuTest, TheTextIsLightWhenEnabledAndGreyWhenDisabled)
{
    auto& control = addMenu (fourFrameStrip(), 4, 3);
    auto& menu = *control.getMenu();
    menu.setSelectedId (2, juce::dontSendNotification);

    // Light text on the dark normal frame; on the lighter disabled frame the grey text is the
    // darkest thing, in its own colour (not at half alpha).
    EXPECT_EQ (menu.findColour (juce::ComboBox::textColourId), textColour);
    // A tolerance of 40 allows for antialiased edges, where the brightest pixel may not be fully
    // the text colour.
    EXPECT_TRUE (coloursNear (brightestColour (paintToImage (menu)), textColour, 40));

    control.setEnabled (false);
    EXPECT_EQ (menu.findColour (juce::ComboBox::textColourId), disabledTextColour);
    // The tight tolerance of 6 shows the grey is drawn at full alpha, not blended with the frame.
    EXPECT_TRUE (coloursNear (darkestColour (paintToImage (menu)), disabledTextColour, 6));
    savePicture (paintToImage (menu), "menu-disabled", 8);

    control.setEnabled (true);
    EXPECT_EQ (menu.findColour (juce::ComboBox::textColourId), textColour);
}

TEST_F (MenuTest, TheProductsStripsShowEachStateWithTheChosenText)
{
    // One row per state: normal, hovered, disabled, disabled and hovered; one column per strip.
    struct Strip { EmbeddedData data; int frames; const char* text; };
    // These are the product's own strips; the wave strip has only two frames.
    const Strip strips[] = { { pictures::menuWide(), 4, "Beat Sync" }, { pictures::menuNarrow(), 4, "C" },
                             { pictures::menuUsedWave(), 2, "Wave 3" } };

    // The sheet is 84 + 35 + 64 pixels for the columns plus 40 for the four 10-pixel gaps, and
    // four 20-pixel rows plus 10.
    juce::Image sheet (juce::Image::ARGB, 84 + 35 + 64 + 40, 4 * 20 + 10, true);
    juce::Graphics g (sheet);
    g.fillAll (juce::Colour (0xff1a1a1a));

    int x = 10;
    for (const auto& strip : strips)
    {
        auto* port = fixture.processor.getParameterPort (steps10);
        // Each pass adds another control bound to the same parameter, with no help text.
        auto* box = fixture.editor->addMenuControl (*port, 0, 0, strip.data.data, strip.data.size, strip.frames, {});
        auto& control = *box->getParentComponent();
        box->addItem (strip.text, 1);
        box->setSelectedId (1, juce::dontSendNotification);
        EXPECT_EQ (box->getHeight(), 15);

        for (int state = 0; state < 4; ++state)
        {
            // States 0 and 1 are enabled and 2 and 3 disabled; odd states are hovered, and the
            // exit in even states clears the previous state's hover.
            control.setEnabled (state < 2);
            if (state % 2 == 1)
                box->mouseEnter (mouseAt (*box, 2, 2));
            else
                box->mouseExit (mouseAt (*box, 2, 2));

            // The control is painted, not only the box, so each cell shows exactly what the
            // control draws.
            g.drawImageAt (paintToImage (control), x, 5 + state * 20);
        }

        // The next column starts 10 pixels past this box's width.
        x += box->getWidth() + 10;
    }

    savePicture (sheet, "menus", 3);
}

} // namespace tl::test
