// The info line: the save and restore rule for status, hover and hover-end texts, the click that
// blanks it, the text measure, and the scrolling rhythm of a text wider than the line, on time
// also when the editor's timer ticks late or unevenly.
#include "editor/toolkit/ImagePanel.h"
#include "editor/toolkit/InfoLabel.h"
#include "engine/constants/ProductConstants.h"
#include "engine/events/EventId.h"
#include "tests/editor/support/EditorTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace tl::test
{

namespace
{
    std::uint32_t now = 0;
    std::uint32_t testClock()  { return now; }

    struct InfoLabelTest : public ::testing::Test
    {
        InfoLabelTest()
        {
            line.setClock (&testClock);
            line.setHorizontalScrolling();
            line.setBounds (22, 242, 823, 20);
            fixture.tick();   // the about text, over the blank line
        }

        void post (int id, const juce::String& text)
        {
            fixture.editor->postString (id, text);
            fixture.deliverEvents();
        }

        /** A long text on a line narrower than it by `overhang` pixels; the rhythm starts. */
        void showTextWiderThanTheLineBy (int overhang)
        {
            line.setText (juce::String::repeatedString ("Midi In Octave ", 12));
            line.setSize (line.getTextWidth() - overhang, 20);
        }

        /** The editor's timer fires `milliseconds` after its previous tick. */
        void tickAfter (std::uint32_t milliseconds)
        {
            now += milliseconds;
            fixture.editor->timerCallback();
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
    showTextWiderThanTheLineBy (182);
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
            tickAfter (ScrollableText::tickMilliseconds);

        EXPECT_EQ (line.getTextX(), k.x) << "after " << k.tick << " ticks, scrollX " << line.getScrollX();
    }

    line.setText ("Short again");
    EXPECT_FALSE (line.isScrolling());
    EXPECT_EQ (line.getScrollX(), 100.0f);
}

TEST_F (InfoLabelTest, TheRhythmKeepsItsTimeWhenTheTicksComeLateOrUnevenly)
{
    // 182 pixels to scroll: still until 2 s, at 50 px/s until 5.64 s, still until 8.64 s, then
    // from the start again; every time within 2 %.
    struct Case { const char* ticks; std::vector<std::uint32_t> intervals; };
    const Case cases[] = {
        { "every 60 ms, as in a host that idles every 20 ms", { 60 } },
        { "uneven", { 35, 80, 50, 95, 40, 65, 110, 45, 70 } },
    };

    struct Sample { double seconds; int x; };

    for (const auto& c : cases)
    {
        showTextWiderThanTheLineBy (182);   // right after a tick, as events are delivered

        std::vector<Sample> samples;
        double seconds = 0.0;

        for (size_t i = 0; seconds < 10.0; ++i)
        {
            const auto interval = c.intervals[i % c.intervals.size()];
            tickAfter (interval);
            seconds += interval / 1000.0;
            samples.push_back ({ seconds, line.getTextX() });
        }

        const auto during = [&samples] (double from, double to)
        {
            std::vector<Sample> found;
            std::copy_if (samples.begin(), samples.end(), std::back_inserter (found),
                          [=] (const Sample& s) { return s.seconds >= from && s.seconds <= to; });
            return found;
        };

        for (const auto& s : during (0.0, 2.0 * 0.98))
            EXPECT_EQ (s.x, 0) << c.ticks << ": still at " << s.seconds << " s";

        for (const auto& s : during (2.0 * 1.02, 8.64 * 0.98))
            EXPECT_LT (s.x, 0) << c.ticks << ": moved away by " << s.seconds << " s";

        const auto moving = during (2.5, 5.4);
        ASSERT_GE (moving.size(), 2u);
        const double speed = (moving.front().x - moving.back().x) / (moving.back().seconds - moving.front().seconds);
        EXPECT_NEAR (speed, 50.0, 50.0 * 0.02) << c.ticks;

        for (const auto& s : during (5.64 * 1.02, 8.64 * 0.98))
            EXPECT_EQ (s.x, -182) << c.ticks << ": resting at the end at " << s.seconds << " s";

        const auto restarts = during (8.64 * 0.98, 8.64 * 1.02);
        EXPECT_TRUE (std::any_of (restarts.begin(), restarts.end(), [] (const Sample& s) { return s.x == 0; }))
            << c.ticks << ": back at the start by 8.8 s";
    }
}

TEST_F (InfoLabelTest, AfterALongPauseTheLineMovesOnByAQuarterSecondAtMost)
{
    // A hidden window or a stalled host: the first tick after it does not jump through the text.
    showTextWiderThanTheLineBy (182);

    for (int i = 0; i < 60; ++i)
        tickAfter (ScrollableText::tickMilliseconds);

    ASSERT_EQ (line.getScrollX(), -50.0f);

    tickAfter (10000);
    EXPECT_EQ (line.getScrollX(), -50.0f - 12.5f);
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
