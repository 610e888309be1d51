/*
 * Implements the waveform view's edit and sync logic. Edits write the point store first, then send
 * the normalized value to the owner under the slot's parameter index. Host changes come back
 * through a table from parameter index to wave, slot and component, built once in the constructor.
 * They land in the store unless they arrive within 200 ms of the view's own edit of that wave;
 * then the store's value is sent back instead. Engine ticks mark the wave line stale or refresh
 * the scope traces, and repaint only what changed.
 */
#include "editor/waveform/WaveComponent.h"

#include "editor/waveform/WaveGrid.h"
#include "editor/waveform/WaveHistory.h"
#include "engine/events/EventId.h"
#include "engine/waves/WaveParameterLayout.h"

#include <algorithm>
#include <cmath>

namespace tl
{

namespace
{
    // How long after the view's last edit of a wave host values for that wave count as echoes, in
    // milliseconds of clock.
    constexpr std::uint32_t echoWindowMilliseconds = 200;
}

WaveComponent::WaveComponent (WaveViewOwner& ownerToUse, WavePointStore& storeToUse, float readoutMinimum,
                              float readoutMaximum, juce::Colour colourOfLine, OscilloscopeData* inputLeftTrace,
                              OscilloscopeData* inputRightTrace, OscilloscopeData* outputLeftTrace,
                              OscilloscopeData* outputRightTrace)
    : owner (ownerToUse),
      store (storeToUse),
      traces ({ inputLeftTrace, inputRightTrace, outputLeftTrace, outputRightTrace }),
      readoutMin (readoutMinimum),
      readoutMax (readoutMaximum),
      lineColour (colourOfLine),
      clock (&juce::Time::getMillisecondCounter),
      random (Random15::seedFromClock())
{
    // Banks the host restored while no window was open: their histories go now.
    catchUpWithRestoredBanks (store);

    setOpaque (true);
    buildParameterTargets();
    // Traces are asked for one column per inner pixel before the first refresh, because paintTrace
    // draws column i at sideMargin + i.
    traces.setColumnsPerCycle (geometry.getInnerWidth());
    setSize (WaveGeometry::defaultWidth, WaveGeometry::defaultHeight);
    // Fills the held copies so the first paint has traces; the changed range is not needed because
    // everything paints then.
    traces.refresh (geometry.getInnerWidth(), getScopeSwitches());
}

WaveComponent::~WaveComponent()
{
    // Closed in the middle of a drag: every value already went out as a gesture of its own;
    // the pointer comes back and the drag still becomes an undo step.
    if (dragging)
    {
        mouse.showCursor();
        pushUndoState (store, editWave);
    }
}

//==============================================================================
void WaveComponent::setPointPosition (int wave, int slot, int position)
{
    if (! WavePointStore::isWave (wave) || ! WavePointStore::isSlot (slot))
        return;

    position = std::clamp (position, 0, kMaxPointPosition);
    store.waves[wave].position[slot] = position;
    // A position is sent as position / kPositionsPerCycle, so the host sees a fraction of the
    // cycle.
    sendPointParameter (store.xParameterIndex, wave, slot, (float) position / (float) kPositionsPerCycle);
}

void WaveComponent::setPointLevel (int wave, int slot, float level)
{
    // NaN is refused because std::clamp would pass it through into the store.
    if (! WavePointStore::isWave (wave) || ! WavePointStore::isSlot (slot) || std::isnan (level))
        return;

    level = std::clamp (level, 0.0f, 1.0f);
    store.waves[wave].level[slot] = level;
    sendPointParameter (store.yParameterIndex, wave, slot, level);
}

void WaveComponent::setPointMode (int wave, int slot, int mode)
{
    if (! WavePointStore::isWave (wave) || ! WavePointStore::isSlot (slot))
        return;

    mode = std::clamp (mode, 0, kMaxPointMode);
    store.waves[wave].mode[slot] = mode;
    // Types are sent in quarters: mode 2 goes out as 0.5.
    sendPointParameter (store.typeParameterIndex, wave, slot, (float) mode * 0.25f);
}

void WaveComponent::setPoint (int wave, int slot, int position, float level, int mode)
{
    setPointPosition (wave, slot, position);
    setPointLevel (wave, slot, level);
    setPointMode (wave, slot, mode);
}

void WaveComponent::sendPointParameter (const int (&indexes)[kNumWaves][kNumWavePoints], int wave, int slot, float value)
{
    // A negative index marks a slot with no host parameter: the store keeps the value and nothing
    // is sent.
    if (const int index = indexes[wave][slot]; index >= 0)
        owner.writePointParameter (index, value);
}

//==============================================================================
void WaveComponent::setCurrentWave (int wave)
{
    if (! WavePointStore::isWave (wave) || wave == currentWave)
        return;

    currentWave = wave;
    // Forces updateWaveLine to rebuild from the new wave's table even if the line is not behind
    // it.
    waveLineStale = true;
    repaint();
}

void WaveComponent::setInactive (bool shouldBeInactive)
{
    inactive = shouldBeInactive;
    repaint();
}

void WaveComponent::cycleWaveWidth()
{
    // resized then re-renders the grid and re-fits the wave line for the new margin; the width
    // itself does not change.
    geometry.sideMargin = WaveGeometry::nextSideMargin (geometry.sideMargin, geometry.width);
    traces.setColumnsPerCycle (geometry.getInnerWidth());
    resized();
    repaint();
}

void WaveComponent::gridChanged()
{
    gridImage = renderWaveGrid (geometry, store.tripletGrid);
    repaint();
}

void WaveComponent::waveRendered()
{
    // Several renders may arrive in one tick: the table is copied once, when painting.
    waveLineStale = true;
    repaint();
}

void WaveComponent::scopeUpdated()
{
    const auto shown = getScopeSwitches();

    // With every trace hidden the engine is not read here; scopeSwitchesChanged refreshes when one
    // is shown again.
    if (! shown.showsAny())
        return;

    const auto changed = traces.refresh (geometry.getInnerWidth(), shown);

    // Only the changed columns repaint, shifted by the side margin into component x, at full
    // height.
    if (! changed.isEmpty())
        repaint (geometry.sideMargin + changed.getStart(), 0, changed.getLength(), geometry.height);
}

void WaveComponent::scopeSwitchesChanged()
{
    // Refreshed first so a trace just switched on draws from current data; the full repaint clears
    // traces just switched off.
    traces.refresh (geometry.getInnerWidth(), getScopeSwitches());
    repaint();
}

void WaveComponent::resized()
{
    geometry.width = getWidth();
    geometry.height = getHeight();
    gridImage = renderWaveGrid (geometry, store.tripletGrid);
    waveLine.setGeometry (geometry);
}

void WaveComponent::updateWaveLine()
{
    const Wave* shown = store.shownTable[currentWave];

    // Rebuilt only when marked stale or when the line is behind the shown table, so several
    // renders in one tick cost one copy.
    if (! waveLineStale && ! waveLine.isBehind (shown))
        return;

    waveLineStale = false;
    waveLine.refresh (shown, store.shownTableLength[currentWave], geometry);
}

void WaveComponent::pointArrived (int wave)
{
    // The line follows the engine's points, not the store's: when the engine renders, through
    // waveRendered; in a host that runs no blocks, only from here.
    if (wave == currentWave && waveLine.isBehind (store.shownTable[currentWave]))
        repaint();
}

ScopeSwitches WaveComponent::getScopeSwitches() const noexcept
{
    return { store.scopeInput, store.scopeOutput, store.scopeLeft, store.scopeRight };
}

void WaveComponent::postStatus (const juce::String& text)
{
    owner.postViewText (EventId::StatusText, text);
}

//==============================================================================
void WaveComponent::buildParameterTargets()
{
    // One pointer per component, in the order X, Y, Type. The loop's component number is later
    // compared with WavePointComponent, so this order must match it.
    const int (*tables[kNumWavePointComponents])[kNumWavePoints] = {
        store.xParameterIndex, store.yParameterIndex, store.typeParameterIndex
    };

    for (int wave = 0; wave < kNumWaves; ++wave)
        for (int slot = 0; slot < kNumWavePoints; ++slot)
            for (int component = 0; component < kNumWavePointComponents; ++component)
                if (const int index = tables[component][wave][slot]; index >= 0)
                {
                    // The vector grows to the largest index seen; indexes of no point keep the
                    // default entry, whose wave is negative.
                    if ((size_t) index >= parameterTargets.size())
                        parameterTargets.resize ((size_t) index + 1);

                    // The first registration of an index wins, as a search wave by wave would find it.
                    if (parameterTargets[(size_t) index].wave < 0)
                        parameterTargets[(size_t) index] = { wave, slot, component };
                }
}

WaveComponent::ParameterTarget WaveComponent::findParameterTarget (int parameterIndex) const noexcept
{
    // Negative or too large indexes give a default-built target instead of reading outside the
    // vector.
    if (parameterIndex < 0 || (size_t) parameterIndex >= parameterTargets.size())
        return {};

    return parameterTargets[(size_t) parameterIndex];
}

void WaveComponent::parameterStepChanged (int parameterIndex, int step)
{
    const auto target = findParameterTarget (parameterIndex);

    if (target.component == WavePointComponent::X)
    {
        // Steps outside the position range are dropped, but pointArrived below still runs.
        if (step >= 0 && step <= kMaxPointPosition)
            takeHostValue (target, store.waves[target.wave].position[target.slot], step);
    }
    else if (target.component == WavePointComponent::Type)
    {
        if (step >= 0 && step <= kMaxPointMode)
            takeHostValue (target, store.waves[target.wave].mode[target.slot], step);
    }
    else if (target.component < 0)
    {
        setCurrentWave (step);      // "Visible Wave"; out-of-range steps are ignored there
        return;
    }

    // Y steps reach here untouched; levels arrive as values through parameterValueChanged.
    pointArrived (target.wave);
}

void WaveComponent::parameterValueChanged (int parameterIndex, float value)
{
    const auto target = findParameterTarget (parameterIndex);

    if (target.component == WavePointComponent::Y && ! std::isnan (value))
    {
        // NaN was refused above because clamping it would keep NaN.
        takeHostValue (target, store.waves[target.wave].level[target.slot], std::clamp (value, 0.0f, 1.0f));
        pointArrived (target.wave);
    }
}

template <typename Value>
void WaveComponent::takeHostValue (ParameterTarget target, Value& stored, Value value)
{
    // An unchanged value needs neither a store write nor an answer to the host.
    if (value == stored)
        return;

    // Within the echo window the host's value is answered with the store's: the command had
    // everything queued before it delivered, so this value comes from its own writes or later.
    if (isEchoWindowOpen (target.wave))
    {
        // Resending the stored value makes the host's parameter follow the view again.
        sendStoredValue (target);
        return;
    }

    stored = value;

    // Other waves are not drawn, so only a change to the current wave repaints.
    if (target.wave == currentWave)
        repaint();
}

void WaveComponent::sendStoredValue (ParameterTarget target)
{
    const auto& state = store.waves[target.wave];

    // Anything not X or Y is sent as a type.
    if (target.component == WavePointComponent::X)
        setPointPosition (target.wave, target.slot, state.position[target.slot]);
    else if (target.component == WavePointComponent::Y)
        setPointLevel (target.wave, target.slot, state.level[target.slot]);
    else
        setPointMode (target.wave, target.slot, state.mode[target.slot]);
}

// Example of the wrap: lastEditTime 0xFFFFFFF0 and a clock of 10 differ by 26, inside the window.
bool WaveComponent::isEchoWindowOpen (int wave) const noexcept
{
    // Unsigned difference: right across the 32-bit counter's wrap. A program change or a
    // restored state since the command closes the window: its values are no echoes.
    return echoWindowOpened && wave == lastEditWave
        && (std::uint32_t) (clock() - lastEditTime) < echoWindowMilliseconds
        && store.programApplications.load (std::memory_order_acquire) == programsAtLastEdit;
}

} // namespace tl
