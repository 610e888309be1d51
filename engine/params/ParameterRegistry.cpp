// The parameter registry of AudioProcessorBase: registration, the one change path and the
// host's parameter queries.
#include "engine/processing/AudioProcessorBase.h"

#include "engine/events/EventId.h"
#include "engine/ports/UnitRange.h"
#include "engine/processing/AudioProcessorMixin.h"

namespace tl
{

// The index-based parameter calls of juce's AudioProcessor are deprecated; their warnings stay off
// until the matching end macro.
JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

//==============================================================================
ScalarPort& AudioProcessorBase::addParameter (ScalarPort& port, const juce::String& name, int kind)
{
    port.name = name;
    port.kind = kind;
    // A port's index is its place in parameters, so the order of registration fixes each
    // parameter's host index and gives constant-time lookup.
    port.index = (int) parameters.size();
    parameters.push_back (&port);
    return port;
}

ScalarPort& AudioProcessorBase::addSteppedParameter (const juce::String& name, int steps)
{
    // Ports this base creates live in ownPorts as unique_ptrs, so their addresses stay put while
    // the vector grows; unit ports belong to their unit.
    ownPorts.push_back (std::make_unique<ScalarPort> (steps));
    return addParameter (*ownPorts.back(), name, PortKind::Plain);
}

void AudioProcessorBase::addReservedParameters (int count)
{
    for (int i = 0; i < count; ++i)
    {
        ownPorts.push_back (std::make_unique<ScalarPort> (0));
        // Reserved ports have no steps, and setParameterValue only stores their value: no handler,
        // editor push or first-change event.
        addParameter (*ownPorts.back(), "X (Reserved)", PortKind::Reserved);
    }
}

ScalarPort& AudioProcessorBase::addUnitParameter (PortUnit& unit, const juce::String& name)
{
    return addParameter (unit.value, name, PortKind::Plain);
}

ScalarPort* AudioProcessorBase::getParameterPort (int index) const noexcept
{
    // A negative or too-large index gives null, which every caller here turns into a no-op, an
    // empty result or zero.
    return juce::isPositiveAndBelow (index, (int) parameters.size()) ? parameters[(size_t) index] : nullptr;
}

//==============================================================================
float AudioProcessorBase::getHostValue (const ScalarPort& port) noexcept
{
    // A stepped port reports its step mapped back to a value, so the host reads the quantized
    // value rather than the one it set.
    if (port.steps > 0)
        return ScalarPort::stepToValue (port.getStep(), port.steps);

    return port.value.load (std::memory_order_relaxed);
}

void AudioProcessorBase::pushToEditor (int index, const ScalarPort& port, int step, float value) noexcept
{
    if (! editorChannel.isOpen())
        return;

    if (port.steps > 0)
        editorChannel.pushParameterStep (index, step);
    else
        editorChannel.pushParameterValue (index, value);
}

void AudioProcessorBase::setParameterValue (int index, float newValue, bool force)
{
    auto* port = getParameterPort (index);

    if (port == nullptr)
        return;

    const auto v = toUnitRange (newValue);

    if (port->kind == PortKind::Reserved)
    {
        port->value.store (v, std::memory_order_relaxed);
        port->setCell (v + port->offset);
        return;
    }

    const bool stepped = port->steps > 0;
    const int step = stepped ? ScalarPort::valueToStep (v, port->steps) : 0;

    // Without force, a value landing on the stored step, or equal to the stored value, stops here
    // with no handler, push or event; force skips this test.
    if (! force)
    {
        const bool unchanged = stepped ? step == port->getStep()
                                       : v == port->value.load (std::memory_order_relaxed);
        if (unchanged)
            return;
    }

    if (stepped)
    {
        port->setStep (step);
    }
    else
    {
        port->value.store (v, std::memory_order_relaxed);
        port->setCell (v + port->offset);
    }

    // Exactly one handler runs. Wave points go to the wave processor if there is one, other
    // stepped ports go to steppedParameterChanged, and the rest go to continuousParameterChanged.
    if (port->kind == PortKind::WavePoint)
    {
        if (waveProcessor != nullptr)
            waveProcessor->wavePointChanged (index);
    }
    else if (stepped)
    {
        steppedParameterChanged (index, step);
    }
    else
    {
        continuousParameterChanged (index, v);
    }

    // The editor is told only after the port holds the change, as the channel requires.
    pushToEditor (index, *port, step, v);

    // The exchange lets just the first change to get here post FirstParameterChange, even when
    // threads race.
    if (! firstChangePosted.exchange (true))
        postAction (EventId::FirstParameterChange);
}

QueuedParameter AudioProcessorBase::getParameterState (int index) const noexcept
{
    const auto* port = getParameterPort (index);

    if (port == nullptr)
        return { index, false, 0.0f, 0 };

    if (port->steps > 0)
        return { index, true, 0.0f, port->getStep() };

    return { index, false, port->value.load (std::memory_order_relaxed), 0 };
}

void AudioProcessorBase::openEditorChannel()
{
    editorChannel.open();

    // The fresh channel is seeded with every parameter's current state, so the editor starts
    // complete before live changes follow.
    for (int i = 0; i < (int) parameters.size(); ++i)
        editorChannel.pushParameter (getParameterState (i));
}

void AudioProcessorBase::steppedParameterChanged (int index, int step)
{
    // Stepped changes go only to the MIDI ports processor, when there is one.
    if (midiPortsProcessor != nullptr)
        midiPortsProcessor->steppedParameterChanged (index, step);
}

void AudioProcessorBase::continuousParameterChanged (int, float) {}

//==============================================================================
int AudioProcessorBase::getNumParameters()
{
    return (int) parameters.size();
}

float AudioProcessorBase::getParameter (int index)
{
    auto* port = getParameterPort (index);
    return port != nullptr ? getHostValue (*port) : 0.0f;
}

void AudioProcessorBase::setParameter (int index, float value)
{
    setParameterValue (index, value, false);
}

const juce::String AudioProcessorBase::getParameterName (int index)
{
    auto* port = getParameterPort (index);
    return port != nullptr ? port->getName() : juce::String();
}

const juce::String AudioProcessorBase::getParameterText (int index)
{
    if (getParameterPort (index) == nullptr)
        return {};

    // This is the host value rounded to two decimal places, so a stepped port shows its quantized
    // value.
    return juce::String (getParameter (index), 2);
}

JUCE_END_IGNORE_WARNINGS_GCC_LIKE

} // namespace tl
