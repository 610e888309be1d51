// The window's layout tables against the product: every menu's place, strip and items letter for
// letter, item ids matching the parameters' steps, and the toolbar's buttons and groups.
#include "editor/controls/HelpTexts.h"
#include "editor/window/UpdateLink.h"
#include "editor/window/WindowLayout.h"
#include "engine/events/EventId.h"
#include "tests/support/ProductWithoutDevices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace tl::test
{
namespace
{

/** The items as one text: "|" between items, "--" for a separator. */
juce::String joined (const layout::MenuItems& items)
{
    // Builds the text that the expected items are written in, so a whole menu compares as one
    // string and a mismatch prints all of it; an empty item stands for a separator, e.g. {"All",
    // "", "1"} becomes "All|--|1".
    juce::StringArray texts;
    for (const auto& item : items)
        texts.add (item.isEmpty() ? "--" : item);
    return texts.joinIntoString ("|");
}

// Counts only non-empty items, so separators drop out: the Midi In Channel list "All|--|1|…|16"
// has 18 entries and counts 17.
int countItems (const layout::MenuItems& items)
{
    return (int) std::count_if (items.begin(), items.end(), [] (const juce::String& s) { return s.isNotEmpty(); });
}

// Each test gets a fresh product, whose ports the menu rows reach through member pointers
// (processor.*row.port).
class WindowLayoutTest : public ::testing::Test
{
protected:
    ProductWithoutDevices processor;
};

//==============================================================================
TEST_F (WindowLayoutTest, MenusInCreationOrderWithTheirPlacesStripsAndItems)
{
    // none is the empty help text for rows that carry none; the Midi In help is composed at run
    // time and held here because Expected binds help by reference, which must outlive the table.
    const juce::String none, midiInHelp = composeMidiInHelp();
    struct Expected { const char* parameter; int x, y; const char* strip; int frames; const char* items; const juce::String& help; };
    const Expected expected[] {
        { "Midi In", 727, 121, "menu_wide", 4, "In From Host", midiInHelp },
        { "Midi In Channel", 811, 121, "menu_narrow", 4, "All|--|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16", helpMidiInChannel },
        { "Midi In Octave", 727, 138, "menu_wide", 4,
          "All Notes|--|Octave -2|Octave -1|Octave 0|Octave 1|Octave 2|Octave 3|Octave 4|Octave 5|Octave 6|Octave 7|Octave 8",
          helpMidiInNote },
        { "Midi In Note", 811, 138, "menu_narrow", 4, "C|C#|D|D#|E|F|F#|G|G#|A|A#|B", helpMidiInNote },
        { "Speed Type", 727, 49, "menu_wide", 4,
          "Beat Synced|Beat Retrig.|Beat 1-Shot|--|Fixed Synced|Fixed Retrig.|Fixed 1-Shot|--|Note", helpSpeedType },
        { "Loop Length", 727, 74, "menu_wide", 4,
          "1/128|1/64|1/32|--|1/16|1/8|1/8d (3/16)|--|1/4|1/4d (3/8)|1/2|3/4|--|1 Bar (4/4)|1,5 Bars (6/4)"
          "|2 Bars (8/4)|3 Bars (12/4)|--|4 Bars|8 Bars|16 Bars|32 Bars", none },
        { "Used Wave", 727, 24, "menu_used_wave", 2, "Wave 1|Wave 2|Wave 3|Wave 4|Wave 5|Wave 6|Wave 7|Wave 8|Wave 9|Wave 10", none },
    };

    // Rows are paired with the table by index, so a row added, dropped or moved fails here on the
    // count or below on the names.
    const auto& rows = layout::menuRows();
    ASSERT_EQ (rows.size(), std::size (expected));

    for (size_t i = 0; i < rows.size(); ++i)
    {
        SCOPED_TRACE (expected[i].parameter);
        const auto& row = rows[i];
        // A null port would make the name lookup below dereference null, so ASSERT ends the test
        // instead of going on.
        ASSERT_NE (processor.*row.port, nullptr);
        EXPECT_EQ (processor.getParameterName ((processor.*row.port)->index), expected[i].parameter);
        EXPECT_EQ (juce::Point<int> (row.x, row.y), juce::Point<int> (expected[i].x, expected[i].y));
        EXPECT_STREQ (row.strip, expected[i].strip);
        EXPECT_EQ (row.frames, expected[i].frames);
        // With an empty device list only the menu's fixed items come back, which is what the
        // strings in the table hold.
        EXPECT_EQ (joined (layout::menuItems (row, {})), expected[i].items);
        EXPECT_EQ (row.help, expected[i].help);
    }
}

TEST_F (WindowLayoutTest, EveryMenuHasOneItemPerStepOfItsParameter)
{
    for (const auto& row : layout::menuRows())
    {
        // Item ids are compared with steps through this count, so one item per step is needed and
        // separators must not be counted.
        const auto* port = processor.*row.port;
        SCOPED_TRACE (processor.getParameterName (port->index));
        EXPECT_EQ (countItems (layout::menuItems (row, {})), port->steps);
    }
}

TEST_F (WindowLayoutTest, MidiInListsTheDevicesAfterASeparatorOnlyWhenThereAreAny)
{
    // Relies on Midi In being the first row, as in the creation-order table above; it is the one
    // row expected to list devices.
    const auto& midiIn = layout::menuRows().front();
    ASSERT_TRUE (midiIn.listsMidiDevices);

    struct Case { juce::StringArray devices; const char* items; };
    // No devices add no separator; any devices follow a single separator in the order given.
    const Case cases[] {
        { {}, "In From Host" },
        { { "Keys" }, "In From Host|--|Keys" },
        { { "Keys", "Pads", "Drums" }, "In From Host|--|Keys|Pads|Drums" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (joined (layout::menuItems (midiIn, c.devices)), c.items);

    for (const auto& row : layout::menuRows())
    {
        if (&row != &midiIn)
        {
            // Every other row ignores the device list and returns exactly its stored items.
            EXPECT_EQ (layout::menuItems (row, { "Keys" }), row.items) << "only the MIDI input menu lists devices";
        }
    }
}

//==============================================================================
TEST (WindowToolbarTest, ButtonsWithTheirEventsStatesAndStrips)
{
    const juce::String none;
    // Ids of 0 mean the button has no such event; only toggling rows carry an off id, and in this
    // table only scope freeze has an on id.
    struct Expected { int x; const char* strip; int frames, click, shiftClick; bool toggles; int off, on; const juce::String& help; };
    const Expected expected[] {
        { 166, "tool_toggle_triplet_grid", 3, 16, 0, false, 0, 0, helpTripletGrid },
        { 185, "tool_toggle_snap", 4, 19, 0, true, 20, 0, helpSnap },
        { 209, "tool_toggle_scope_input", 4, 80, 0, true, 81, 0, none },
        { 228, "tool_toggle_scope_output", 4, 82, 0, true, 83, 0, none },
        { 247, "tool_toggle_scope_left", 4, 84, 0, true, 85, 0, none },
        { 266, "tool_toggle_scope_right", 4, 86, 0, true, 87, 0, none },
        { 285, "tool_toggle_scope_freeze", 4, 77, 0, true, 78, 79, helpScopeFreeze },
        { 309, "tool_invert_levels", 3, 22, 0, false, 0, 0, helpInvertLevels },
        { 328, "tool_mirror_positions", 3, 24, 0, false, 0, 0, helpMirrorPositions },
        { 352, "tool_scale_down", 3, 29, 31, false, 0, 0, helpScaleDown },
        { 371, "tool_scale_up", 3, 35, 37, false, 0, 0, helpScaleUp },
        { 390, "tool_shift_left", 3, 39, 40, false, 0, 0, helpShiftLeft },
        { 409, "tool_shift_right", 3, 41, 42, false, 0, 0, helpShiftRight },
        { 433, "tool_flat_bottom_shape", 3, 43, 0, false, 0, 0, helpFlatShape },
        { 452, "tool_clear_shape", 3, 45, 0, false, 0, 0, helpFlatShape },
        { 471, "tool_flat_top_shape", 3, 46, 0, false, 0, 0, helpFlatShape },
        { 490, "tool_sine_shape", 3, 47, 0, false, 0, 0, helpSineShape },
        { 509, "tool_saw_shape", 3, 48, 0, false, 0, 0, helpSawShape },
        { 528, "tool_square_shape", 3, 49, 0, false, 0, 0, helpSquareShape },
        { 547, "tool_pulse_shape", 3, 50, 0, false, 0, 0, helpPulseShape },
        { 566, "tool_triangle_shape", 3, 51, 0, false, 0, 0, helpTriangleShape },
        { 585, "tool_random_shape", 3, 52, 0, false, 0, 0, helpRandomShape },
        { 609, "tool_undo", 3, 60, 0, false, 0, 0, helpUndo },
        { 628, "tool_redo", 3, 61, 0, false, 0, 0, helpRedo },
        { 647, "tool_take_snapshot", 3, 62, 0, false, 0, 0, helpTakeSnapshot },
        { 666, "tool_recall_snapshot", 3, 64, 0, false, 0, 0, helpRecallSnapshot },
    };

    // Rows come left to right and are compared by position; every toolbar button shares y 206.
    const auto& rows = layout::toolbarRows();
    ASSERT_EQ (rows.size(), std::size (expected));

    for (size_t i = 0; i < rows.size(); ++i)
    {
        const auto& row = rows[i];
        const auto& e = expected[i];
        SCOPED_TRACE (e.strip);
        EXPECT_EQ (row.x, e.x);
        EXPECT_EQ (row.y, 206);
        EXPECT_STREQ (row.strip, e.strip);
        EXPECT_EQ (row.frames, e.frames);
        EXPECT_EQ (row.clickId, e.click);
        EXPECT_EQ (row.shiftClickId, e.shiftClick);
        EXPECT_EQ (row.toggles, e.toggles);
        EXPECT_EQ (row.offStateId, e.off);
        EXPECT_EQ (row.onStateId, e.on);
        EXPECT_EQ (row.help, e.help);
    }
}

TEST (WindowToolbarTest, ButtonsEvery19PixelsWithA24PixelGapBetweenGroups)
{
    // The first button of each group after the zoom button's (at 147, grid and snap with it).
    const std::set<int> groupStarts { 209, 309, 352, 433, 609 };
    // Starting from the zoom button's x checks the first row's gap too: 166 − 147 = 19.
    int previousX = 147;

    for (const auto& row : layout::toolbarRows())
    {
        // E.g. snap at 185 sits 19 after the triplet grid at 166, while scope input at 209 opens a
        // group and sits 24 after 185.
        const int expectedGap = groupStarts.count (row.x) > 0 ? 24 : 19;
        EXPECT_EQ (row.x - previousX, expectedGap) << "button at " << row.x;
        previousX = row.x;
    }
}

TEST (WindowButtonsTest, ShowUsedWaveSitsBesideTheUsedWaveMenu)
{
    // This button is kept apart from the toolbar rows and has its own position beside the Used
    // Wave menu at 727, 24.
    const auto& row = layout::showUsedWaveButton();
    EXPECT_EQ (juce::Point<int> (row.x, row.y), juce::Point<int> (791, 24));
    EXPECT_STREQ (row.strip, "show_used_wave");
    EXPECT_EQ (row.frames, 3);
    EXPECT_EQ (row.clickId, EventId::ShowUsedWave);
    EXPECT_EQ (row.shiftClickId, 0);
    EXPECT_FALSE (row.toggles);
    EXPECT_EQ (row.help, helpShowUsedWave);
}

//==============================================================================
TEST (UpdateLinkTest, TheBuildsHostThenTheProductsPathQueryAndVersion)
{
    // The address must end in the fixed path and query; what precedes it is the build's host.
    const auto address = updateLinkAddress();
    const juce::String rest ("/web_app.py?page_name=update&product=pm&version=3.1.2");

    EXPECT_TRUE (address.endsWith (rest)) << address;
    // The host needs a scheme and no trailing slash, so that joining it to the path starting with
    // "/" gives one slash.
    const auto host = address.dropLastCharacters (rest.length());
    EXPECT_TRUE (host.startsWith ("https://") || host.startsWith ("http://")) << host;
    EXPECT_FALSE (host.endsWith ("/")) << host;
    EXPECT_TRUE (juce::URL (address).isWellFormed());
}

} // namespace
} // namespace tl::test
