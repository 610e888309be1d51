// The about screen and the logo hot spot: hover light and texts, opening and closing by mouse
// release wherever it happens, and the veiled picture.
#include "editor/toolkit/ImagePanel.h"
#include "editor/toolkit/InfoLabel.h"
#include "editor/toolkit/Pictures.h"
#include "editor/toolkit/Splash.h"
#include "engine/constants/ProductConstants.h"
#include "tests/editor/support/EditorTestSupport.h"

#include <gtest/gtest.h>

namespace tl::test
{

namespace
{
    struct SplashTest : public ::testing::Test
    {
        // The splash and its hot spot are built by hand, the same way an editor would build them:
        // the screen goes below the header and the hot spot goes on the background.
        SplashTest()
        {
            auto& editor = *fixture.editor;
            const auto about = pictures::about();
            // The about picture is passed as raw embedded data, and the splash decodes it from
            // that.
            splash = new Splash (editor, *editor.getBackground(), about.data, about.size);
            editor.addChildBelowHeader (splash);
            hotSpot = new SplashClickArea (editor, *splash, {});
            editor.getBackground()->addAndMakeVisible (hotSpot);
            editor.setVisible (true);
            fixture.tick();   // the about text
        }

        // Declared first so that the editor exists before the constructor body uses it.
        EditorFixture fixture;
        Splash* splash = nullptr;
        SplashClickArea* hotSpot = nullptr;
    };
}

TEST_F (SplashTest, TheHotSpotSitsOnTheLogoAndTheScreenCoversTheWindow)
{
    EXPECT_EQ (hotSpot->getBounds(), juce::Rectangle<int> (800, 189, 56, 32));
    EXPECT_EQ (splash->getBounds(), juce::Rectangle<int> (0, 0, 874, 274));
    EXPECT_FALSE (splash->isVisible());
    EXPECT_FALSE (splash->isOpaque());
    // 0.98 kept in 8 bits becomes 250 / 255 = 0.98039, which is within the allowed half step of
    // 0.5 / 255.
    EXPECT_NEAR (splash->getAlpha(), 0.98f, 0.5f / 255.0f);   // kept as 8 bits

    auto& caption = splash->getCaption();
    // The caption is a 16-pixel strip across the top, and its text sits at the strip's bottom.
    EXPECT_EQ (caption.getBounds(), juce::Rectangle<int> (0, 0, 874, 16));
    EXPECT_EQ (caption.getJustificationType(), juce::Justification::centredBottom);
    EXPECT_EQ (caption.findColour (juce::Label::textColourId), accentColour);
    EXPECT_TRUE (caption.getText().isEmpty());
}

TEST_F (SplashTest, HoveringTheLogoLightsItAndSaysWhatAClickDoes)
{
    auto& line = *fixture.editor->getInfoLabel();
    // Painted before any hover so that it can be compared with the lit picture below.
    const auto unlit = paintToImage (*hotSpot);

    // The mouse events are called directly, and the tick then moves the hover state into the info
    // line.
    hotSpot->mouseEnter (mouseAt (*hotSpot, 10, 10));
    fixture.tick();
    EXPECT_TRUE (hotSpot->isHovered());
    EXPECT_EQ (line.getText(), "Click for additional information.");

    const auto lit = paintToImage (*hotSpot);
    const auto hoverPicture = pictures::load (pictures::logoHover());
    // (28, 16) is the centre of the 56 x 32 hot spot; lit, it matches the hover picture there.
    EXPECT_TRUE (coloursNear (lit.getPixelAt (28, 16), hoverPicture.getPixelAt (28, 16)));
    EXPECT_EQ (unlit.getPixelAt (28, 16).getAlpha(), 0) << "unlit, the background's logo shows through";

    hotSpot->mouseExit (mouseAt (*hotSpot, 10, 10));
    fixture.tick();
    EXPECT_FALSE (hotSpot->isHovered());
    EXPECT_EQ (line.getText(), " ") << "the line the about text covered when the editor opened";
}

TEST_F (SplashTest, AReleaseOpensAndAReleaseClosesWhereverTheButtonComesUp)
{
    hotSpot->mouseUp (mouseAt (*hotSpot, -300, -100));   // pressed on the logo, released elsewhere
    EXPECT_TRUE (splash->isVisible());

    // The shown screen lies over the panel and takes the clicks; its caption strip takes those
    // in the top 16 pixels, so a click there does not close it.
    EXPECT_EQ (fixture.editor->getComponentAt (400, 100), splash);
    EXPECT_EQ (fixture.editor->getComponentAt (400, 8), &splash->getCaption());

    // Released far outside its bounds, the screen still closes, just as the hot spot opened it on
    // a release elsewhere.
    splash->mouseUp (mouseAt (*splash, 1000, 1000));
    EXPECT_FALSE (splash->isVisible());
    EXPECT_TRUE (fixture.editor->getBackground()->isVisible());

    // A second release on the hot spot opens the screen again, so closing it leaves nothing behind
    // that would block this.
    hotSpot->mouseUp (mouseAt (*hotSpot, 5, 5));
    EXPECT_TRUE (splash->isVisible());
}

TEST_F (SplashTest, TheScreenVeilsTheWindowAndCentresTheAboutPicture)
{
    splash->setVisible (true);
    const auto picture = paintToImage (*fixture.editor);
    savePicture (picture, "about-screen");

    // The screen is painted alone so that its pixels can be checked without the editor underneath.
    const auto own = paintToImage (*splash);
    const auto about = pictures::load (pictures::about());
    // The centre of 874 x 274 and two points away from it; the about picture is read at the same
    // coordinates, so it must line up with the screen.
    for (auto [x, y] : { std::pair { 437, 137 }, { 100, 50 }, { 800, 250 } })
    {
        // The expected pixel is the about picture over the veil, with the whole result then faded
        // by the screen's alpha.
        const auto expected = over (about.getPixelAt (x, y), juce::Colour (Splash::veilArgb)).withMultipliedAlpha (Splash::screenAlpha);
        EXPECT_TRUE (coloursNear (own.getPixelAt (x, y), expected, 3))
            << x << ", " << y << ": " << own.getPixelAt (x, y).toDisplayString (true) << " vs " << expected.toDisplayString (true);
    }
}

} // namespace tl::test
