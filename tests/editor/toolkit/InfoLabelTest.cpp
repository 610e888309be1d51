// The info line: the save and restore rule for status, hover and hover-end texts, the click that
// blanks it, the text measure, and the scrolling rhythm of a text wider than the line.
#include "editor/toolkit/ImagePanel.h"
#include "editor/toolkit/InfoLabel.h"
#include "engine/constants/ProductConstants.h"
#include "engine/events/EventId.h"
#include "tests/editor/support/EditorTestSupport.h"

#include <gtest/gtest.h>

namespace tl::test
{

namespace
{
    struct InfoLabelTest : public ::testing::Test
    {
        InfoLabelTest()
        {
            line.setHorizontalScrolling();
            line.setBounds (22, 242, 823, 20);
            fixture.tick();   // the about text, over the blank line
        }

        void post (int id, const juce::String& text)
        {
            fixture.editor->postString (id, text);
            fixture.deliverEvents();
        }

        EditorFixture fixture;
        InfoLabel& line = *fixture.editor->getInfoLabel();
    };
}

TEST_F (InfoLabelTest, HoverTextsCoverTheLineAndGiveItBack)
{
    struct Step { int id; juce::String text; juce::String line; juce::String saved; };
    const Step steps[] = {
        { EventId::StatusText, "Status",   "Status",   {} },
        { EventId::HoverText,  "A's help", "A's help", "Status" },
        { EventId::HoverEnd,   {},         "Status",   {} },
        { EventId::HoverText,  "A's help", "A's help", "Status" },   // straight from A onto B:
        { EventId::HoverEnd,   {},         "Status",   {} },
        { EventId::HoverText,  "B's help", "B's help", "Status" },
        { EventId::HoverText,  "Readout",  "Readout",  "Status" },   // a saved line stays saved
        { EventId::StatusText, "Saved!",   "Saved!",   {} },         // a status drops the saved line
        { EventId::HoverEnd,   {},         "Saved!",   {} },         // nothing saved: unchanged
        { EventId::StatusText, {},         {},         {} },
        { EventId::HoverText,  "C's help", "C's help", {} },         // an empty line saves nothing
        { EventId::HoverEnd,   {},         "C's help", {} },
    };

    for (const auto& s : steps)
    {
        post (s.id, s.text);
        EXPECT_EQ (line.getText(), s.line) << s.id << " " << s.text;
        EXPECT_EQ (line.getSavedText(), s.saved) << s.id << " " << s.text;
    }
}

TEST_F (InfoLabelTest, AClickBlanksTheLineAndKeepsTheSavedOne)
{
    EXPECT_EQ (line.getText(), aboutText);
    EXPECT_EQ (line.getSavedText(), " ");

    line.mouseUp (mouseAt (line, 5, 5));
    EXPECT_EQ (line.getText(), " ");

    post (EventId::HoverText, "Help");
    post (EventId::HoverEnd, {});
    EXPECT_EQ (line.getText(), " ");
}

TEST_F (InfoLabelTest, LineBreaksBecomeBlanksAndTrailingBlanksDoNotCount)
{
    post (EventId::StatusText, "Cannot open\nthis port");
    EXPECT_EQ (line.getText(), "Cannot open this port");

    line.setText ("Wave 3");
    const int width = line.getTextWidth();
    line.setText ("Wave 3   ");
    EXPECT_EQ (line.getTextWidth(), width);
    EXPECT_GT (width, 5);

    for (auto blank : { "", " ", "    " })
    {
        line.setText (blank);
        EXPECT_EQ (line.getTextWidth(), 5) << "'" << blank << "'";
    }
}

TEST_F (InfoLabelTest, ATextThatFitsStandsStillAtTheLeft)
{
    line.setText ("Short");
    ASSERT_FALSE (line.isScrolling());

    for (int i = 0; i < 300; ++i)
        line.step();

    EXPECT_EQ (line.getTextX(), 0);
}

TEST_F (InfoLabelTest, AWideTextRestsTwoSecondsMovesAndRestsThreeAtTheEnd)
{
    // A line exactly 182 pixels narrower than its text: 40 still ticks, 2.5 px a tick, then
    // held at -182 until 150 more pixels have passed, then from the start again.
    line.setText (juce::String::repeatedString ("Midi In Octave ", 12));
    line.setSize (line.getTextWidth() - 182, 20);
    ASSERT_TRUE (line.isScrolling());
    ASSERT_EQ (line.getScrollX(), 100.0f);

    struct Case { int tick; int x; };
    const Case cases[] = {
        { 0, 0 }, { 39, 0 }, { 40, 0 }, { 41, -2 }, { 42, -5 }, { 100, -150 },
        { 112, -180 }, { 113, -182 }, { 140, -182 }, { 172, -182 },
        { 173, 0 },                                   // -332.5 passed the end pause: back to 100
        { 173 + 41, -2 }, { 2 * 173, 0 },
    };

    int tick = 0;
    for (const auto& k : cases)
    {
        for (; tick < k.tick; ++tick)
            fixture.editor->timerCallback();

        EXPECT_EQ (line.getTextX(), k.x) << "after " << k.tick << " ticks, scrollX " << line.getScrollX();
    }

    line.setText ("Short again");
    EXPECT_FALSE (line.isScrolling());
    EXPECT_EQ (line.getScrollX(), 100.0f);
}

TEST_F (InfoLabelTest, PaintsOneLineInTheValueColour)
{
    auto& background = *fixture.editor->getBackground();
    post (EventId::StatusText, "Wave 3: 12 points. Drag a point to move it; right-click a free area for a sharp point.");
    const auto picture = paintToImage (background);
    savePicture (picture.getClippedImage (line.getBounds().expanded (6)), "info-line", 2);

    const auto brightest = brightestColour (picture, line.getBounds());
    EXPECT_TRUE (coloursNear (brightest, valueColour, 8)) << brightest.toDisplayString (true);
}

} // namespace tl::test
