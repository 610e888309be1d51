/*
 * Tests HorizontalSwitch. A drag or release over it turns the pointer's height into a value y /
 * 164 and writes it as Begin, Set, End on its parameter. Nothing is written when the pointer is
 * below the bottom, in the two rightmost columns, or over the band already shown. The switch
 * changes what it shows only through setStep, which picks the matching 18-pixel-wide frame of the
 * strip picture. Steps are bands of a tenth, clamped to 0 to 9.
 */
#include "editor/controls/HorizontalSwitch.h"
#include "editor/toolkit/Pictures.h"
#include "engine/ports/Port.h"

#include "tests/editor/support/EditorTestSupport.h"
#include "tests/editor/support/SyntheticMouse.h"

#include "BinaryData.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace tl
{
namespace
{

using test::Write;

constexpr int visibleWaveIndex = 2;

struct HorizontalSwitchTest : ::testing::Test
{
    // Returns the value of the single Set write, or nullopt when nothing was written. A release
    // carries no button flag and a drag carries the left one, both with a press origin of 5, 5.
    std::optional<float> valueSentFor (juce::Point<int> at, bool release)
    {
        fixture.writer.writes.clear();
        const auto e = test::mouseEvent (selector, at, release ? juce::ModifierKeys() : test::leftButton, { 5, 5 });

        if (release)
            selector.mouseUp (e);
        else
            selector.mouseDrag (e);

        if (fixture.writer.writes.empty())
            return std::nullopt;

        // Any write must be the full three-write gesture on this index.
        EXPECT_EQ (fixture.writer.writes.size(), 3u);
        EXPECT_EQ (fixture.writer.writes.front(), (Write { Write::Begin, visibleWaveIndex }));
        EXPECT_EQ (fixture.writer.writes.back(), (Write { Write::End, visibleWaveIndex }));
        return fixture.writer.writes[1].value;
    }

    test::EditorFixture fixture;
    HorizontalSwitch selector { *fixture.editor, visibleWaveIndex, "" };
};

struct BandCase
{
    juce::Point<int> at;
    int shownStep;
    std::optional<float> sent;
};

TEST_F (HorizontalSwitchTest, PointerPicksTheBandUnderIt)
{
    // For example, y 17 gives 17/164 ≈ 0.104, band 1, which differs from the shown band 0, so it
    // is sent. y 16 gives ≈ 0.098, band 0, already shown, so nothing goes, and y 50 gives ≈ 0.305,
    // band 3, the same way. Above the top the height clamps to 0, but 164 sends nothing. x −7 is
    // still accepted, since only the right edge is cut.
    const BandCase cases[] = {
        { { 5, 0 }, 3, 0.0f },
        { { 5, 17 }, 0, 17.0f / 164.0f },               // the value itself, not step / 10
        { { 5, 163 }, 0, 163.0f / 164.0f },
        { { 5, 82 }, 0, 0.5f },
        { { 5, -40 }, 3, 0.0f },                        // above the top: the first band
        { { -7, 40 }, 0, 40.0f / 164.0f },
        { { 5, 164 }, 3, std::nullopt },               // below the bottom
        { { 16, 40 }, 0, std::nullopt },                // the two rightmost columns
        { { 17, 40 }, 0, std::nullopt },
        { { 15, 40 }, 0, 40.0f / 164.0f },
        { { 5, 16 }, 0, std::nullopt },                 // the band already shown
        { { 5, 50 }, 3, std::nullopt },
    };

    // Every case runs once as a drag and once as a release, which must behave alike.
    for (const bool release : { false, true })
    {
        for (const auto& c : cases)
        {
            selector.setStep (c.shownStep);
            const auto sent = valueSentFor (c.at, release);
            EXPECT_EQ (sent.has_value(), c.sent.has_value()) << c.at.toString();

            if (sent && c.sent)
            {
                EXPECT_FLOAT_EQ (*sent, *c.sent) << c.at.toString();
            }

            // Sending never changes the shown step; only setStep does.
            EXPECT_EQ (selector.getShownStep(), c.shownStep) << "shows only what comes back";
        }
    }
}

TEST_F (HorizontalSwitchTest, PressAloneChangesNothing)
{
    selector.mouseDown (test::mouseEvent (selector, { 5, 100 }, test::leftButton));
    EXPECT_TRUE (fixture.writer.writes.empty());
}

TEST_F (HorizontalSwitchTest, ShowsTheFrameOfTheStepThatCameBack)
{
    const auto strip = pictures::load (BinaryData::wave_selector_png, BinaryData::wave_selector_pngSize);
    EXPECT_EQ (selector.getBounds(), juce::Rectangle<int> (0, 0, 18, 164));

    for (const int step : { 0, 4, 9 })
    {
        selector.setStep (step);
        const auto painted = test::paintToImage (selector);

        for (const auto p : { juce::Point<int> (9, 30), juce::Point<int> (2, 150), juce::Point<int> (16, 5) })
            EXPECT_EQ (painted.getPixelAt (p.x, p.y), strip.getPixelAt (step * 18 + p.x, p.y)) << step;
    }
}

TEST_F (HorizontalSwitchTest, StepsOutsideTheTenAreClamped)
{
    selector.setStep (-4);
    EXPECT_EQ (selector.getShownStep(), 0);
    selector.setStep (12);
    EXPECT_EQ (selector.getShownStep(), 9);
}

struct StepCase
{
    float value;
    int expectedStep;
};

// The switch reads a value's step by the rule the processor stores it with.
TEST (HorizontalSwitchSteps, StepOfAValueIsItsBandOfTen)
{
    // The step is the value times ten rounded down and clamped to 0 to 9: 0.0999 is step 0, 0.89
    // is 8, 1.0 and 3.0 are 9, −1 and NaN are 0.
    const StepCase cases[] = {
        { 0.0f, 0 },        { 0.0999f, 0 },     { 0.1f, 1 },        { 0.5f, 5 },
        { 0.89f, 8 },       { 0.9f, 9 },        { 1.0f, 9 },
        { -1.0f, 0 },       { 3.0f, 9 },        { std::numeric_limits<float>::quiet_NaN(), 0 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (ScalarPort::valueToStep (c.value, HorizontalSwitch::positions), c.expectedStep) << c.value;
}

} // namespace
} // namespace tl
