// The message box: how a message's text splits into title and body, where the panel and its OK
// button sit, the keys that close it, and what it paints.
#include "editor/toolkit/ImagePanel.h"
#include "editor/toolkit/MessageBoxW.h"
#include "engine/constants/ProductConstants.h"
#include "engine/events/EventId.h"
#include "tests/editor/support/EditorTestSupport.h"

#include <gtest/gtest.h>

namespace tl::test
{

namespace
{
    struct MessageBoxTest : public ::testing::Test
    {
        // Posting the text alone changes nothing on screen; the box only updates once
        // deliverEvents hands the queued event to the editor, so every check after show sees the
        // delivered state.
        void show (const juce::String& text)
        {
            fixture.processor.postString (EventId::ShowMessage, text);   // from the engine
            fixture.deliverEvents();
        }

        EditorFixture fixture;
        // Bound when the test is built, which works only because fixture is declared above and so
        // is constructed first; swapping the two members would read an editor that does not yet
        // exist.
        MessageBoxW& box = *fixture.editor->getMessageBox();
    };
}

TEST_F (MessageBoxTest, TheFirstLineBreakSplitsTitleFromMessage)
{
    struct Case { juce::String text, title, message; };
    // The last case shows that even an empty text opens the box, with an empty title and an empty
    // message.
    const Case cases[] = {
        { "Error\nCannot open this MIDI port. Please choose another MIDI port.",
          "Error", "Cannot open this MIDI port. Please choose another MIDI port." },
        { "Just a title", "Just a title", {} },
        { "\nOnly a message", {}, "Only a message" },
        { "Title\nFirst line\nSecond line", "Title", "First line\nSecond line" },
        { {}, {}, {} },
    };

    for (const auto& k : cases)
    {
        // Hiding the box first means that each case must make it visible again by itself, and does
        // not pass just because the previous case left it open.
        box.setVisible (false);
        show (k.text);
        EXPECT_TRUE (box.isVisible());
        // The text is streamed after each check so that a failure names the case that broke.
        EXPECT_EQ (box.getTitle(), k.title) << k.text;
        EXPECT_EQ (box.getMessage(), k.message) << k.text;
    }
}

TEST_F (MessageBoxTest, ThePanelIsCentredOnTheEditorAndOverhangsItsShortSides)
{
    // The box covers the whole 874 x 274 editor and is not opaque, so the editor shows through
    // around the panel.
    EXPECT_EQ (box.getBounds(), juce::Rectangle<int> (0, 0, 874, 274));
    EXPECT_FALSE (box.isOpaque());
    // Centred across: 237 + 400 + 237 = 874; down, it starts 3 above the top and its 280 rows end
    // 3 below the bottom edge at 274, overhanging by 3 on each side.
    EXPECT_EQ (box.getBoxBounds(), juce::Rectangle<int> (237, -3, 400, 280));
    EXPECT_EQ (box.getOkButton().getBounds(), juce::Rectangle<int> (547, 243, 73, 20));

    auto* title = dynamic_cast<juce::Label*> (box.getChildComponent (0));
    ASSERT_NE (title, nullptr);
    // The title starts 12 pixels in from the panel's left edge (237 + 12 = 249).
    EXPECT_EQ (title->getBounds(), juce::Rectangle<int> (249, 7, 360, 20));
    EXPECT_FLOAT_EQ (title->getFont().getHeight(), 14.8f);
    EXPECT_EQ (title->findColour (juce::Label::textColourId), valueColour);
}

TEST_F (MessageBoxTest, ReturnAndEscapeCloseItAndNoKeyGetsPast)
{
    struct Case { juce::KeyPress key; bool closes; };
    const Case cases[] = {
        { juce::KeyPress (juce::KeyPress::returnKey), true },
        { juce::KeyPress (juce::KeyPress::escapeKey), true },
        { juce::KeyPress ('a'), false },
        { juce::KeyPress (juce::KeyPress::spaceKey), false },
        { juce::KeyPress (juce::KeyPress::tabKey), false },
        { juce::KeyPress ('z', juce::ModifierKeys::ctrlModifier, 0), false },
    };

    for (const auto& k : cases)
    {
        show ("Error\nSomething");
        // keyPressed returns true for every key, including the ones that leave the box open, so no
        // key reaches the editor while the box is showing.
        EXPECT_TRUE (box.keyPressed (k.key)) << k.key.getTextDescription();
        EXPECT_EQ (box.isVisible(), ! k.closes) << k.key.getTextDescription();
    }
}

TEST_F (MessageBoxTest, OkClosesIt)
{
    show ("Error\nSomething");
    box.getOkButton().triggerClick();   // delivered through the message queue, as a click is
    // The click only takes effect once the message queue is pumped, so visibility is checked after
    // that.
    pumpMessages (50);
    EXPECT_FALSE (box.isVisible());
}

TEST_F (MessageBoxTest, PaintsAVeilAPanelATitleBandAndTheMessageInBlack)
{
    show ("Error\nCannot open this MIDI port. Please choose another MIDI port.\nA second line.");
    const auto picture = paintToImage (*fixture.editor);
    savePicture (picture, "message-box");

    const auto ground = picture.getPixelAt (0, 0);   // the veil over the background
    const auto background = paintToImage (*fixture.editor->getBackground());
    // The expected corner is the veil colour composited over the bare background's own pixel at
    // the same spot.
    EXPECT_TRUE (coloursNear (ground, over (juce::Colour (MessageBoxW::veilArgb), background.getPixelAt (0, 0))));

    // (437, 200) lies inside the panel (x 237 to 637, y -3 to 277), so it should show the panel
    // colour over the veil over the background, within 3.
    const auto underPanel = over (juce::Colour (MessageBoxW::veilArgb), background.getPixelAt (437, 200));
    const auto panel = over (juce::Colour (MessageBoxW::panelArgb), underPanel);
    EXPECT_TRUE (coloursNear (picture.getPixelAt (437, 200), panel, 3));

    // (625, 20) lies near the panel's top, in the title band, which is drawn over the panel as a
    // third layer.
    const auto underBand = over (juce::Colour (MessageBoxW::veilArgb), background.getPixelAt (625, 20));
    const auto band = over (juce::Colour (MessageBoxW::titleBandArgb),
                            over (juce::Colour (MessageBoxW::panelArgb), underBand));
    EXPECT_TRUE (coloursNear (picture.getPixelAt (625, 20), band, 3));

    // Two lines of black text below the band, between x 257 and 617.
    std::vector<int> inkRows;
    // Each row from 40 to 109 is recorded once, at its first pixel with brightness under 0.1; the
    // break stops a row with several dark pixels from being added again.
    for (int y = 40; y < 110; ++y)
        for (int x = 257; x < 617; ++x)
            if (picture.getPixelAt (x, y).getBrightness() < 0.1f)
            {
                inkRows.push_back (y);
                break;
            }

    ASSERT_FALSE (inkRows.empty());
    // Ink that spans more than 20 rows can only come from a second line of text below the first.
    EXPECT_GT (inkRows.back() - inkRows.front(), 20) << "a second line below the first";
}

} // namespace tl::test
