// Every event id of the product, one space for all event kinds.
// Posters and responders name ids through these constants, never by number.
#pragma once

namespace tl
{

// An id is matched by exact value together with the event kind, so gaps between the numbers mean
// nothing to the dispatcher.
struct EventId
{
    enum : int
    {
        // String events
        StatusText = 1,
        // postHoverText sends its text under HoverText, as postStatus does under StatusText.
        HoverText = 2,
        HoverEnd = 3,
        // MidiPortsProcessor posts ShowMessage with cannotOpenMessage when a chosen MIDI port
        // cannot be opened.
        ShowMessage = 4,
        ProgramRenamed = 5,
        BankLoaded = 6,

        // Action events
        FirstParameterChange = 7,
        CycleWaveWidth = 15,
        ToggleTripletGrid = 16,
        ToggleSnap = 19,
        SnapOnState = 20,
        InvertLevels = 22,
        MirrorPositions = 24,
        ScaleDown = 29,
        ScaleDownFine = 31,
        ScaleUp = 35,
        ScaleUpFine = 37,
        ShiftLeft = 39,
        ShiftLeftFine = 40,
        ShiftRight = 41,
        ShiftRightFine = 42,
        FlatBottomShape = 43,
        ClearShape = 45,
        FlatTopShape = 46,
        SineShape = 47,
        SawShape = 48,
        SquareShape = 49,
        PulseShape = 50,
        TriangleShape = 51,
        RandomShape = 52,
        Undo = 60,
        Redo = 61,
        TakeSnapshot = 62,
        RecallSnapshot = 64,
        ShowUsedWave = 66,
        // WaveRendered and ScopeUpdated are the notices EventRings coalesces: while one copy
        // forwarded from the engine waits in a ring, another is not queued.
        WaveRendered = 75,
        ScopeUpdated = 76,
        ToggleScopeFreeze = 77,
        ScopeFrozenState = 78,
        ScopeRunningState = 79,
        ToggleScopeInput = 80,
        ScopeInputOnState = 81,
        ToggleScopeOutput = 82,
        ScopeOutputOnState = 83,
        ToggleScopeLeft = 84,
        ScopeLeftOnState = 85,
        ToggleScopeRight = 86,
        ScopeRightOnState = 87,
        ProcessingReleased = 88,
        ProcessingPrepared = 89
    };
};

} // namespace tl
