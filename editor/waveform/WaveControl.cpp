/*
 * Hosts a WaveComponent as its only child and wires it to the editor's events. Actions that flip a
 * store switch are handled here; the rest go to the view, and any id not matched below reaches the
 * view's runCommand. The control also serves as the view's WaveViewOwner: point writes become
 * begin, send and end gestures, and view text becomes posted strings. Parameter changes from the
 * editor are passed straight to the view.
 */
#include "editor/waveform/WaveControl.h"

#include "editor/toolkit/AudioEditorBase.h"
#include "editor/waveform/WaveHistory.h"
#include "engine/events/EventId.h"

namespace tl
{

namespace
{
    // The action ids the control answers, in the order it subscribes to them.
    constexpr int actionsBeforeBankLoaded[] = {
        EventId::WaveRendered, EventId::ScopeUpdated, EventId::ToggleScopeInput, EventId::ToggleScopeOutput,
        EventId::ToggleScopeLeft, EventId::ToggleScopeRight, EventId::ToggleScopeFreeze, EventId::CycleWaveWidth,
        EventId::ToggleSnap, EventId::ToggleTripletGrid, EventId::InvertLevels, EventId::MirrorPositions,
        EventId::ScaleDown, EventId::ScaleDownFine, EventId::ScaleUp, EventId::ScaleUpFine,
        EventId::ShiftLeft, EventId::ShiftLeftFine, EventId::ShiftRight, EventId::ShiftRightFine,
        EventId::FlatBottomShape, EventId::ClearShape, EventId::FlatTopShape, EventId::SineShape,
        EventId::SawShape, EventId::SquareShape, EventId::PulseShape, EventId::TriangleShape,
        EventId::RandomShape, EventId::Undo, EventId::Redo, EventId::TakeSnapshot, EventId::RecallSnapshot
    };

    // These are subscribed after BankLoaded, as the subscription order below shows.
    constexpr int actionsAfterBankLoaded[] = { EventId::ProcessingReleased, EventId::ProcessingPrepared };

    // Posted when a scope switch comes on while both switches of the other kind are off.
    constexpr int switchBothChannelsOn[] = {
        EventId::ToggleScopeLeft, EventId::ScopeLeftOnState, EventId::ToggleScopeRight, EventId::ScopeRightOnState
    };

    constexpr int switchBothSignalsOn[] = {
        EventId::ToggleScopeInput, EventId::ScopeInputOnState, EventId::ToggleScopeOutput, EventId::ScopeOutputOnState
    };

    // The control's top-left within its parent; the control takes its size from the view.
    constexpr int viewX = 29;
    constexpr int viewY = 16;
}

WaveControl::WaveControl (AudioEditorBase& editor, WavePointStore& storeToUse, int parameterIndex,
                          float readoutMin, float readoutMax, juce::Colour lineColour,
                          OscilloscopeData* inputLeftTrace, OscilloscopeData* inputRightTrace,
                          OscilloscopeData* outputLeftTrace, OscilloscopeData* outputRightTrace,
                          const juce::String& helpText)
    : AudioControl (editor, parameterIndex, helpText),
      store (storeToUse),
      view (std::make_unique<WaveComponent> (static_cast<WaveViewOwner&> (*this), storeToUse, readoutMin, readoutMax, lineColour, inputLeftTrace,
                                             inputRightTrace, outputLeftTrace, outputRightTrace))
{
    setBounds (viewX, viewY, view->getWidth(), view->getHeight());
    addAndMakeVisible (*view);
    // Passing false means the control hears the view's own mouse events but not those of the
    // view's children.
    view->addMouseListener (this, false);

    // Done before subscribing. Only switches that are on post a state, so the buttons start out
    // matching the store.
    postSwitchStates();

    for (int id : actionsBeforeBankLoaded)
        subscribe (EventType::Action, id);

    subscribe (EventType::String, EventId::BankLoaded);

    for (int id : actionsAfterBankLoaded)
        subscribe (EventType::Action, id);
}

WaveControl::~WaveControl()
{
    // The listener is removed and the child detached before the view is destroyed.
    view->removeMouseListener (this);
    removeChildComponent (view.get());
    view.reset();
}

//==============================================================================
void WaveControl::postSwitchStates()
{
    const std::pair<bool, int> switches[] = {
        { store.snap, EventId::SnapOnState },
        { store.scopeInput, EventId::ScopeInputOnState },
        { store.scopeOutput, EventId::ScopeOutputOnState },
        { store.scopeLeft, EventId::ScopeLeftOnState },
        { store.scopeRight, EventId::ScopeRightOnState },
        { store.scopeFrozen, EventId::ScopeFrozenState },
    };

    for (const auto& [on, stateId] : switches)
        if (on)
            postAction (stateId);
}

void WaveControl::parameterStepChanged (int parameterIndex, int step)
{
    view->parameterStepChanged (parameterIndex, step);
}

void WaveControl::parameterValueChanged (int parameterIndex, float value)
{
    view->parameterValueChanged (parameterIndex, value);
}

//==============================================================================
void WaveControl::handleEvent (const Event& event)
{
    if (event.type == EventType::String)
    {
        // Any other string event is ignored.
        if (event.id == EventId::BankLoaded)
            catchUpWithRestoredBanks (store);

        return;
    }

    if (event.type != EventType::Action)
        return;

    switch (event.id)
    {
        case EventId::WaveRendered:         view->waveRendered(); return;
        case EventId::ScopeUpdated:         view->scopeUpdated(); return;
        // Freeze and snap are flipped in the store alone; the view reads store.snap on each drag
        // step.
        case EventId::ToggleScopeFreeze:    store.scopeFrozen = ! store.scopeFrozen; return;
        case EventId::ToggleSnap:           store.snap = ! store.snap; return;
        case EventId::ProcessingReleased:   view->setInactive (true); return;
        case EventId::ProcessingPrepared:   view->setInactive (false); return;

        case EventId::ToggleScopeInput:
        case EventId::ToggleScopeOutput:
            // For a signal switch, the other kind is the channels: if neither channel is on,
            // switching a signal on also switches both channels on.
            toggleScopeSwitch (event.id == EventId::ToggleScopeInput ? store.scopeInput : store.scopeOutput,
                               store.scopeLeft || store.scopeRight, switchBothChannelsOn);
            return;

        case EventId::ToggleScopeLeft:
        case EventId::ToggleScopeRight:
            toggleScopeSwitch (event.id == EventId::ToggleScopeLeft ? store.scopeLeft : store.scopeRight,
                               store.scopeInput || store.scopeOutput, switchBothSignalsOn);
            return;

        case EventId::ToggleTripletGrid:
            store.tripletGrid = ! store.tripletGrid;
            view->gridChanged();
            return;

        case EventId::CycleWaveWidth:
            view->cycleWaveWidth();
            // Changing the width unfreezes the scope, and the running state is posted so the
            // freeze button agrees with the store.
            store.scopeFrozen = false;
            postAction (EventId::ScopeRunningState);
            return;

        default:
            // Every other subscribed action id goes here; runCommand returns false for an id that
            // is no command, and that result is not used.
            view->runCommand (event.id);
            return;
    }
}

void WaveControl::toggleScopeSwitch (bool& scopeSwitch, bool otherKindOn, const int (&switchOtherKindOn)[4])
{
    scopeSwitch = ! scopeSwitch;
    // The view copies the traces and repaints everything before any follow-up switches are posted.
    view->scopeSwitchesChanged();

    // A signal switched on with both channels off switches both channels on, and a channel
    // switched on with both signals off both signals.
    if (scopeSwitch && ! otherKindOn)
        for (int id : switchOtherKindOn)
            postAction (id);
}

//==============================================================================
void WaveControl::postViewText (int eventId, const juce::String& text)
{
    postString (eventId, text);
}

void WaveControl::writePointParameter (int parameterIndex, float value)
{
    // Each point value goes out as a separate begin, send and end gesture.
    beginGesture (parameterIndex);
    sendValue (parameterIndex, value);
    endGesture (parameterIndex);
}

bool WaveControl::deliverEveryQueuedParameter()
{
    // Hands on the editor's answer: false when some queued parameter changes were held back.
    return getEditor().deliverEveryQueuedParameter();
}

} // namespace tl
