#include "editor/window/WindowLayout.h"

#include "engine/events/EventId.h"

namespace tl::layout
{
namespace
{
    const juce::String separator;

    /** prefix + n for n = first .. last, e.g. "Octave -2" .. "Octave 8". */
    MenuItems numbered (const juce::String& prefix, int first, int last)
    {
        MenuItems items;
        for (int n = first; n <= last; ++n)
            items.push_back (prefix + juce::String (n));
        return items;
    }

    MenuItems concat (MenuItems head, const MenuItems& tail)
    {
        head.insert (head.end(), tail.begin(), tail.end());
        return head;
    }

    constexpr int toolbarY = 206;

    ButtonRow plain (int x, const char* strip, int clickId, int shiftClickId = 0)
    {
        return { x, toolbarY, strip, 3, clickId, shiftClickId, false, 0, 0 };
    }

    ButtonRow toggling (int x, const char* strip, int clickId, int offStateId, int onStateId = 0)
    {
        return { x, toolbarY, strip, 4, clickId, 0, true, offStateId, onStateId };
    }
}

const std::vector<MenuRow>& menuRows()
{
    static const std::vector<MenuRow> rows {
        { &AudioProcessor::midiInPort, 727, 121, "menu_wide", 4, { "In From Host" }, true },
        { &AudioProcessor::midiInChannelPort, 811, 121, "menu_narrow", 4,
          concat ({ "All", separator }, numbered ("", 1, 16)), false },
        { &AudioProcessor::midiInOctavePort, 727, 138, "menu_wide", 4,
          concat ({ "All Notes", separator }, numbered ("Octave ", -2, 8)), false },
        { &AudioProcessor::midiInNotePort, 811, 138, "menu_narrow", 4,
          { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" }, false },
        { &AudioProcessor::speedTypePort, 727, 49, "menu_wide", 4,
          { "Beat Synced", "Beat Retrig.", "Beat 1-Shot", separator,
            "Fixed Synced", "Fixed Retrig.", "Fixed 1-Shot", separator, "Note" }, false },
        { &AudioProcessor::loopLengthPort, 727, 74, "menu_wide", 4,
          { "1/128", "1/64", "1/32", separator, "1/16", "1/8", "1/8d (3/16)", separator,
            "1/4", "1/4d (3/8)", "1/2", "3/4", separator,
            "1 Bar (4/4)", "1,5 Bars (6/4)", "2 Bars (8/4)", "3 Bars (12/4)", separator,
            "4 Bars", "8 Bars", "16 Bars", "32 Bars" }, false },
        { &AudioProcessor::usedWavePort, 727, 24, "menu_used_wave", 2, numbered ("Wave ", 1, 10), false },
    };

    return rows;
}

MenuItems menuItems (const MenuRow& row, const juce::StringArray& midiDeviceNames)
{
    if (! row.listsMidiDevices || midiDeviceNames.isEmpty())
        return row.items;

    auto items = concat (row.items, { separator });
    for (const auto& name : midiDeviceNames)
        items.push_back (name);
    return items;
}

const ButtonRow& showUsedWaveButton()
{
    static const ButtonRow row { 791, 24, "show_used_wave", 3, EventId::ShowUsedWave, 0, false, 0, 0 };
    return row;
}

const std::vector<ButtonRow>& toolbarRows()
{
    static const std::vector<ButtonRow> rows {
        plain (166, "tool_toggle_triplet_grid", EventId::ToggleTripletGrid),
        toggling (185, "tool_toggle_snap", EventId::ToggleSnap, EventId::SnapOnState),

        toggling (209, "tool_toggle_scope_input", EventId::ToggleScopeInput, EventId::ScopeInputOnState),
        toggling (228, "tool_toggle_scope_output", EventId::ToggleScopeOutput, EventId::ScopeOutputOnState),
        toggling (247, "tool_toggle_scope_left", EventId::ToggleScopeLeft, EventId::ScopeLeftOnState),
        toggling (266, "tool_toggle_scope_right", EventId::ToggleScopeRight, EventId::ScopeRightOnState),
        toggling (285, "tool_toggle_scope_freeze", EventId::ToggleScopeFreeze,
                  EventId::ScopeFrozenState, EventId::ScopeRunningState),

        plain (309, "tool_invert_levels", EventId::InvertLevels),
        plain (328, "tool_mirror_positions", EventId::MirrorPositions),

        plain (352, "tool_scale_down", EventId::ScaleDown, EventId::ScaleDownFine),
        plain (371, "tool_scale_up", EventId::ScaleUp, EventId::ScaleUpFine),
        plain (390, "tool_shift_left", EventId::ShiftLeft, EventId::ShiftLeftFine),
        plain (409, "tool_shift_right", EventId::ShiftRight, EventId::ShiftRightFine),

        plain (433, "tool_flat_bottom_shape", EventId::FlatBottomShape),
        plain (452, "tool_clear_shape", EventId::ClearShape),
        plain (471, "tool_flat_top_shape", EventId::FlatTopShape),
        plain (490, "tool_sine_shape", EventId::SineShape),
        plain (509, "tool_saw_shape", EventId::SawShape),
        plain (528, "tool_square_shape", EventId::SquareShape),
        plain (547, "tool_pulse_shape", EventId::PulseShape),
        plain (566, "tool_triangle_shape", EventId::TriangleShape),
        plain (585, "tool_random_shape", EventId::RandomShape),

        plain (609, "tool_undo", EventId::Undo),
        plain (628, "tool_redo", EventId::Redo),
        plain (647, "tool_take_snapshot", EventId::TakeSnapshot),
        plain (666, "tool_recall_snapshot", EventId::RecallSnapshot),
    };

    return rows;
}

} // namespace tl::layout
