// The edit commands of the waveform view and the frame they run in: one command at a time, undo
// states before and after, and the echo window opened for the edited wave.
#include "editor/waveform/WaveComponent.h"

#include "editor/waveform/WaveEdits.h"
#include "editor/waveform/WaveHistory.h"
#include "engine/events/EventId.h"

namespace tl
{

/** The shown wave's points, written through the view's setters. */
class WaveComponent::ShownWaveWriter : public PointWriter
{
public:
    ShownWaveWriter (WaveComponent& v, int w) : view (v), wave (w) {}

    const WaveState& getState() const noexcept override     { return view.store.waves[wave]; }
    void setPosition (int slot, int position) override      { view.setPointPosition (wave, slot, position); }
    void setLevel (int slot, float level) override          { view.setPointLevel (wave, slot, level); }
    void setMode (int slot, int mode) override              { view.setPointMode (wave, slot, mode); }

private:
    WaveComponent& view;
    const int wave;
};

namespace
{
    constexpr int coarseShift = 512;
    constexpr int fineShift = 32;

    bool isCommand (int eventId) noexcept
    {
        switch (eventId)
        {
            case EventId::InvertLevels:     case EventId::MirrorPositions:
            case EventId::ScaleDown:        case EventId::ScaleDownFine:
            case EventId::ScaleUp:          case EventId::ScaleUpFine:
            case EventId::ShiftLeft:        case EventId::ShiftLeftFine:
            case EventId::ShiftRight:       case EventId::ShiftRightFine:
            case EventId::FlatBottomShape:  case EventId::ClearShape:
            case EventId::FlatTopShape:     case EventId::SineShape:
            case EventId::SawShape:         case EventId::SquareShape:
            case EventId::PulseShape:       case EventId::TriangleShape:
            case EventId::RandomShape:      case EventId::Undo:
            case EventId::Redo:             case EventId::TakeSnapshot:
            case EventId::RecallSnapshot:
                return true;

            default:
                return false;
        }
    }

    /** The shape of a shape command's id. */
    bool getShape (int eventId, WaveShape& shape) noexcept
    {
        switch (eventId)
        {
            case EventId::FlatBottomShape:  shape = WaveShape::FlatBottom; return true;
            case EventId::FlatTopShape:     shape = WaveShape::FlatTop;    return true;
            case EventId::SineShape:        shape = WaveShape::Sine;       return true;
            case EventId::SawShape:         shape = WaveShape::Saw;        return true;
            case EventId::SquareShape:      shape = WaveShape::Square;     return true;
            case EventId::PulseShape:       shape = WaveShape::Pulse;      return true;
            case EventId::TriangleShape:    shape = WaveShape::Triangle;   return true;
            default:                        return false;
        }
    }
}

bool WaveComponent::runCommand (int eventId)
{
    if (! isCommand (eventId))
        return false;

    if (editing)
        return true;

    // The command edits the values the processor holds now: whatever the host changed before
    // it (a program it applied, say) reaches the store first. Nothing queued before the command
    // is ever answered as its echo: no window opens when a producer still writing its place held
    // some of it back, or while a program is being applied, and a program that starts later
    // closes the window. The count read before the drain tells a program that was under way; the
    // one read after it, one that started meanwhile.
    const auto programsBefore = store.programApplications.load (std::memory_order_acquire);
    const bool everythingDelivered = owner.deliverEveryQueuedParameter();
    const auto programsAfter = store.programApplications.load (std::memory_order_acquire);

    editing = true;
    echoWindowOpened = everythingDelivered && programsBefore == programsAfter && programsBefore % 2 == 0;
    lastEditWave = currentWave;
    lastEditTime = clock();
    programsAtLastEdit = programsAfter;
    runFramedCommand (eventId);
    editing = false;
    return true;
}

void WaveComponent::runFramedCommand (int eventId)
{
    const int wave = currentWave;

    switch (eventId)
    {
        case EventId::Undo:
            pushUndoState (store, wave);
            applyToWave (wave, stepBack (store, wave), "There is no edit to undo.");
            return;

        case EventId::Redo:
            pushUndoState (store, wave);
            applyToWave (wave, stepForward (store, wave), "There is no edit to redo.");
            return;

        case EventId::TakeSnapshot:
            copyToBuffer (store, wave);
            postStatus ("Copied waveform to buffer.");
            return;

        default:
            break;
    }

    ShownWaveWriter writer (*this, wave);
    pushUndoState (store, wave);

    if (WaveShape shape; getShape (eventId, shape))
        setShape (writer, shape);
    else if (eventId == EventId::ClearShape)
        clearPoints (writer);
    else if (eventId == EventId::InvertLevels)
        invertLevels (writer);
    else if (eventId == EventId::MirrorPositions)
        mirrorPositions (writer);
    else if (eventId == EventId::ScaleDown || eventId == EventId::ScaleDownFine)
        scaleLevelsDown (writer, eventId == EventId::ScaleDownFine);
    else if (eventId == EventId::ScaleUp || eventId == EventId::ScaleUpFine)
        scaleLevelsUp (writer, eventId == EventId::ScaleUpFine);
    else if (eventId == EventId::ShiftLeft || eventId == EventId::ShiftLeftFine)
        shiftPositions (writer, eventId == EventId::ShiftLeftFine ? -fineShift : -coarseShift);
    else if (eventId == EventId::ShiftRight || eventId == EventId::ShiftRightFine)
        shiftPositions (writer, eventId == EventId::ShiftRightFine ? fineShift : coarseShift);
    else if (eventId == EventId::RandomShape)
        postStatus ("Randomized " + juce::String (randomizePoints (writer, random)) + " existing points.");
    else if (eventId == EventId::RecallSnapshot)
    {
        if (applyToWave (wave, getCopiedState (store), "There is no copied waveform to paste from buffer."))
            postStatus ("Pasted waveform from buffer.");
    }

    pushUndoState (store, wave);
}

bool WaveComponent::applyToWave (int wave, const WaveState* state, const char* textWhenMissing)
{
    if (state == nullptr)
    {
        postStatus (textWhenMissing);
        return false;
    }

    // Applied from a copy, so nothing the writes set off can change the state half-way.
    ShownWaveWriter writer (*this, wave);
    applyState (writer, WaveState (*state));
    return true;
}

} // namespace tl
