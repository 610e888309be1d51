/*
 * Holds the window's menus and image buttons as static tables built on first use. Small helpers
 * generate numbered items, join item lists, and fill the fields the toolbar buttons share.
 * AudioEditor::addMenus walks menuRows and asks menuItems for each row's final list.
 * showUsedWaveButton and toolbarRows feed the editor's addButton.
 */
#include "editor/window/WindowLayout.h"

#include "editor/controls/HelpTexts.h"
#include "engine/events/EventId.h"

namespace tl::layout
{
namespace
{
    // An empty string, which the menus read as a separator.
    const juce::String separator;

    /** prefix + n for n = first .. last, e.g. "Octave -2" .. "Octave 8". */
    MenuItems numbered (const juce::String& prefix, int first, int last)
    {
        MenuItems items;
        // The range includes last, so numbered ("", 1, 16) gives the 16 channel items; first
        // greater than last gives none.
        for (int n = first; n <= last; ++n)
            items.push_back (prefix + juce::String (n));
        return items;
    }

    // head is taken by value, so the caller's list stays unchanged while tail is appended in
    // order.
    MenuItems concat (MenuItems head, const MenuItems& tail)
    {
        head.insert (head.end(), tail.begin(), tail.end());
        return head;
    }

    // Every toolbar button shares this row; only x differs.
    constexpr int toolbarY = 206;

    // A three-frame strip that does not toggle and follows no state events; a shiftClickId of 0
    // means no shift-click event.
    ButtonRow plain (int x, const char* strip, int clickId, const juce::String& help, int shiftClickId = 0)
    {
        return { x, toolbarY, strip, 3, clickId, shiftClickId, false, 0, 0, help };
    }

    // The first state id given becomes offStateId, so the snap and trace buttons untoggle, showing
    // their lit frames, on their on-state events.
    ButtonRow toggling (int x, const char* strip, int clickId, const juce::String& help, int offStateId, int onStateId = 0)
    {
        return { x, toolbarY, strip, 4, clickId, 0, true, offStateId, onStateId, help };
    }
}

const std::vector<MenuRow>& menuRows()
{
    // Separators take no step, so the speed type's nine texts give steps 0 to 6 and the octave
    // menu's thirteen give steps 0 to 11, the values AudioEditor tests. Only the MIDI input row
    // lists devices.
    static const std::vector<MenuRow> rows {
        { &AudioProcessor::midiInPort, 727, 121, "menu_wide", 4, { "In From Host" }, true, composeMidiInHelp() },
        { &AudioProcessor::midiInChannelPort, 811, 121, "menu_narrow", 4,
          concat ({ "All", separator }, numbered ("", 1, 16)), false, helpMidiInChannel },
        { &AudioProcessor::midiInOctavePort, 727, 138, "menu_wide", 4,
          concat ({ "All Notes", separator }, numbered ("Octave ", -2, 8)), false, helpMidiInNote },
        { &AudioProcessor::midiInNotePort, 811, 138, "menu_narrow", 4,
          { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" }, false, helpMidiInNote },
        { &AudioProcessor::speedTypePort, 727, 49, "menu_wide", 4,
          { "Beat Synced", "Beat Retrig.", "Beat 1-Shot", separator,
            "Fixed Synced", "Fixed Retrig.", "Fixed 1-Shot", separator, "Note" }, false, helpSpeedType },
        { &AudioProcessor::loopLengthPort, 727, 74, "menu_wide", 4,
          { "1/128", "1/64", "1/32", separator, "1/16", "1/8", "1/8d (3/16)", separator,
            "1/4", "1/4d (3/8)", "1/2", "3/4", separator,
            "1 Bar (4/4)", "1,5 Bars (6/4)", "2 Bars (8/4)", "3 Bars (12/4)", separator,
            "4 Bars", "8 Bars", "16 Bars", "32 Bars" }, false, {} },
        { &AudioProcessor::usedWavePort, 727, 24, "menu_used_wave", 2, numbered ("Wave ", 1, 10), false, {} },
    };

    return rows;
}

MenuItems menuItems (const MenuRow& row, const juce::StringArray& midiDeviceNames)
{
    // Every other menu, and the MIDI input menu when no device was found, gets its own items
    // unchanged, so no trailing separator appears.
    if (! row.listsMidiDevices || midiDeviceNames.isEmpty())
        return row.items;

    // Example: two devices give "In From Host", a separator, then both names, so the devices take
    // steps 1 and 2.
    auto items = concat (row.items, { separator });
    for (const auto& name : midiDeviceNames)
        items.push_back (name);
    return items;
}

const ButtonRow& showUsedWaveButton()
{
    // It sits on the same y as the "Used Wave" menu at 727, 24, and its click posts the action
    // AudioEditor subscribes to.
    static const ButtonRow row { 791, 24, "show_used_wave", 3, EventId::ShowUsedWave, 0, false, 0, 0, helpShowUsedWave };
    return row;
}

const std::vector<ButtonRow>& toolbarRows()
{
    // Buttons within a group are 19 pixels apart, and groups are 24 apart. The scale and shift
    // buttons post a fine variant on shift-click, and the freeze button follows both a frozen and
    // a running state.
    static const std::vector<ButtonRow> rows {
        plain (166, "tool_toggle_triplet_grid", EventId::ToggleTripletGrid, helpTripletGrid),
        toggling (185, "tool_toggle_snap", EventId::ToggleSnap, helpSnap, EventId::SnapOnState),

        // The four trace buttons have no help text.
        toggling (209, "tool_toggle_scope_input", EventId::ToggleScopeInput, {}, EventId::ScopeInputOnState),
        toggling (228, "tool_toggle_scope_output", EventId::ToggleScopeOutput, {}, EventId::ScopeOutputOnState),
        toggling (247, "tool_toggle_scope_left", EventId::ToggleScopeLeft, {}, EventId::ScopeLeftOnState),
        toggling (266, "tool_toggle_scope_right", EventId::ToggleScopeRight, {}, EventId::ScopeRightOnState),
        toggling (285, "tool_toggle_scope_freeze", EventId::ToggleScopeFreeze, helpScopeFreeze,
                  EventId::ScopeFrozenState, EventId::ScopeRunningState),

        plain (309, "tool_invert_levels", EventId::InvertLevels, helpInvertLevels),
        plain (328, "tool_mirror_positions", EventId::MirrorPositions, helpMirrorPositions),

        plain (352, "tool_scale_down", EventId::ScaleDown, helpScaleDown, EventId::ScaleDownFine),
        plain (371, "tool_scale_up", EventId::ScaleUp, helpScaleUp, EventId::ScaleUpFine),
        plain (390, "tool_shift_left", EventId::ShiftLeft, helpShiftLeft, EventId::ShiftLeftFine),
        plain (409, "tool_shift_right", EventId::ShiftRight, helpShiftRight, EventId::ShiftRightFine),

        plain (433, "tool_flat_bottom_shape", EventId::FlatBottomShape, helpFlatShape),
        plain (452, "tool_clear_shape", EventId::ClearShape, helpFlatShape),
        plain (471, "tool_flat_top_shape", EventId::FlatTopShape, helpFlatShape),
        plain (490, "tool_sine_shape", EventId::SineShape, helpSineShape),
        plain (509, "tool_saw_shape", EventId::SawShape, helpSawShape),
        plain (528, "tool_square_shape", EventId::SquareShape, helpSquareShape),
        plain (547, "tool_pulse_shape", EventId::PulseShape, helpPulseShape),
        plain (566, "tool_triangle_shape", EventId::TriangleShape, helpTriangleShape),
        plain (585, "tool_random_shape", EventId::RandomShape, helpRandomShape),

        plain (609, "tool_undo", EventId::Undo, helpUndo),
        plain (628, "tool_redo", EventId::Redo, helpRedo),
        plain (647, "tool_take_snapshot", EventId::TakeSnapshot, helpTakeSnapshot),
        plain (666, "tool_recall_snapshot", EventId::RecallSnapshot, helpRecallSnapshot),
    };

    return rows;
}

} // namespace tl::layout
