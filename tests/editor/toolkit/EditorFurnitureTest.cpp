// What every editor stands on: its size from the background picture, the info line on the
// panel, the message box above everything, and text drawn in the embedded typeface.
#include "editor/toolkit/ImagePanel.h"
#include "editor/toolkit/InfoLabel.h"
#include "editor/toolkit/Label.h"
#include "editor/toolkit/MessageBoxW.h"
#include "editor/toolkit/Pictures.h"
#include "tests/editor/support/EditorTestSupport.h"

#include <gtest/gtest.h>

namespace tl::test
{

TEST (EditorFurnitureTest, TheEditorIsTheSizeOfItsBackgroundWithTheMessageBoxOnTop)
{
    EditorFixture fixture;
    auto& editor = *fixture.editor;

    // The editor takes the background picture's size, 874 by 274, and the background panel fills
    // it exactly from the origin, so nothing is drawn scaled.
    EXPECT_EQ (editor.getBounds().getWidth(), 874);
    EXPECT_EQ (editor.getBounds().getHeight(), 274);
    EXPECT_EQ (editor.getBackground()->getBounds(), juce::Rectangle<int> (0, 0, 874, 274));
    EXPECT_TRUE (editor.getBackground()->isOpaque());
    // The info line is a child of the background panel, not of the editor, so it paints inside the
    // panel.
    EXPECT_EQ (editor.getInfoLabel()->getParentComponent(), editor.getBackground());
    EXPECT_TRUE (editor.getInfoLabel()->isVisible());
    // The saved text starts as a single blank; the info line tests count on this when a click
    // blanks the line and hover texts must leave it blank.
    EXPECT_EQ (editor.getInfoLabel()->getSavedText(), " ") << "built blank, under the about text";

    auto* box = editor.getMessageBox();
    EXPECT_EQ (box->getParentComponent(), &editor);
    // Being the editor's last child puts the message box above every other component; it starts
    // hidden and covers the editor's whole local area.
    EXPECT_EQ (editor.getChildComponent (editor.getNumChildComponents() - 1), box);
    EXPECT_FALSE (box->isVisible());
    EXPECT_EQ (box->getBounds(), editor.getLocalBounds());
}

TEST (EditorFurnitureTest, AnEditorThatNeverFinishedBuildingStillComesApartCleanly)
{
    TestProcessor processor;
    // Passing false leaves the editor half built, with its message box never given a parent; the
    // test passes if this editor is destroyed at the end of the scope without crashing.
    TestEditor editor (processor, false);
    EXPECT_EQ (editor.getMessageBox()->getParentComponent(), nullptr);
}

TEST (EditorFurnitureTest, TheEditorsTypefaceNameIsDrawnWithTheEmbeddedDejaVuSans)
{
    EditorFixture fixture;

    // Typefaces made straight from the embedded font bytes are the reference; matching width and
    // ascent at the same height shows that makeFont draws with these bytes.
    const auto embedded = juce::Typeface::createSystemTypefaceFor (pictures::sansFont().data,
                                                                   (size_t) pictures::sansFont().size);
    const auto embeddedBold = juce::Typeface::createSystemTypefaceFor (pictures::sansBoldFont().data,
                                                                       (size_t) pictures::sansBoldFont().size);

    struct Case { FontStyle style; int flags; juce::Typeface::Ptr face; };
    // The underlined case uses the regular face, so only the bold flag selects the bold bytes.
    const Case cases[] = { { 2, juce::Font::plain, embedded }, { 3, juce::Font::bold, embeddedBold },
                           { 0, juce::Font::underlined, embedded } };

    for (const auto& k : cases)
    {
        const auto font = makeFont (k.style, k.flags);
        const auto reference = juce::Font (k.face).withHeight (font.getHeight());

        EXPECT_EQ (font.getTypefacePtr()->getName(), "DejaVu Sans");
        EXPECT_FLOAT_EQ (font.getStringWidthFloat ("Midi In Octave"), reference.getStringWidthFloat ("Midi In Octave"));
        EXPECT_FLOAT_EQ (font.getAscent(), reference.getAscent());
        EXPECT_GT (font.getDescent(), 0.0f) << "real metrics, not a fallback's";
    }
}

TEST (EditorFurnitureTest, ClosingTheEditorPutsJucesOwnLookBack)
{
    // Kept by address, because the check is that the very same default object comes back.
    auto& before = juce::LookAndFeel::getDefaultLookAndFeel();
    {
        EditorFixture first;
        EditorFixture second;
        // While any editor is open, the default look is the editor's; closing only one of two must
        // not restore JUCE's look, so it returns only when the last editor goes.
        EXPECT_NE (&juce::LookAndFeel::getDefaultLookAndFeel(), &before);
        first.editor.reset();
        EXPECT_NE (&juce::LookAndFeel::getDefaultLookAndFeel(), &before) << "the second editor is still open";
    }
    EXPECT_EQ (&juce::LookAndFeel::getDefaultLookAndFeel(), &before);
}

TEST (EditorFurnitureTest, TheBackgroundPaintsItsPictureUnscaled)
{
    EditorFixture fixture;
    const auto picture = paintToImage (*fixture.editor->getBackground());
    const auto background = pictures::load (pictures::background());

    // Both far corners, the middle and a point near the bottom must match the picture pixel for
    // pixel; a match at (873, 273) shows the picture is drawn at 1:1.
    for (auto [x, y] : { std::pair { 0, 0 }, { 437, 137 }, { 873, 273 }, { 120, 250 } })
        EXPECT_TRUE (coloursNear (picture.getPixelAt (x, y), background.getPixelAt (x, y))) << x << ", " << y;
}

} // namespace tl::test
