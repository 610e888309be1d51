#include "editor/toolkit/AudioEditorBase.h"

#include "editor/toolkit/ImagePanel.h"
#include "editor/toolkit/InfoLabel.h"
#include "editor/toolkit/Layout.h"
#include "editor/toolkit/MessageBoxW.h"
#include "engine/constants/ProductConstants.h"
#include "engine/events/EventId.h"
#include "engine/processing/AudioProcessorBase.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace tl
{

static constexpr int drainIntervalMs = 50;
static constexpr double producerPatienceMs = 5.0;    // how long a control waits for a place to be filled

AudioEditorBase::AudioEditorBase (AudioProcessorBase& processor)
    : juce::AudioProcessorEditor (&processor),
      ControlEditor (*processor.getDispatcher()),
      processorBase (&processor),
      channel (processor.getEditorChannel()),
      processorWriter (processor),
      writer (&processorWriter)
{
    // Every parameter's current state waits in the queue for the first tick.
    processor.openEditorChannel();
    attached = true;

    layout = std::make_unique<Layout>();

    background = new ImagePanel (*this);
    addAndMakeVisibleBelowHeader (background);

    infoLabel = new InfoLabel (*this, " ");
    background->addAndMakeVisible (infoLabel);

    setBounds (getX(), getY(), background->getWidth(), background->getHeight());

    messageBox = new MessageBoxW (*this, getWidth(), getHeight());
}

AudioEditorBase::~AudioEditorBase()
{
    detachFromProcessor();

    // An open popup list must not outlive the look and feel that draws it.
    juce::PopupMenu::dismissAllActiveMenus();

    // The controls go before the look and feel they use and the dispatcher they subscribe to.
    // The message box is a child only once finishConstruction has run.
    if (messageBox != nullptr && messageBox->getParentComponent() == nullptr)
        delete messageBox;

    deleteAllChildren();
    layout.reset();
    stopTimer();
}

void AudioEditorBase::finishConstruction()
{
    addChildBelowHeader (messageBox);
    postString (EventId::HoverText, aboutText);

    // The first drain before the host shows the window, so that its first paint shows the
    // program: a host's idle calls may run the timers only much later.
    deliverQueuedParameters();
    getDispatcher()->deliverQueued();
    startTimer (drainIntervalMs);
}

void AudioEditorBase::detachFromProcessor()
{
    if (! attached)
        return;

    channel.close();
    attached = false;
}

//==============================================================================
void AudioEditorBase::registerControl (int parameterIndex, AudioControl* control)
{
    auto& list = controlsByParameter[parameterIndex];

    if (std::find (list.begin(), list.end(), control) == list.end())
        list.push_back (control);
}

void AudioEditorBase::registerControl (AudioControl* control)
{
    registerControl (control->getParameterIndex(), control);
}

void AudioEditorBase::setControlsEnabled (int parameterIndex, bool enabled)
{
    for (auto* control : getControls (parameterIndex))
        control->setEnabled (enabled);
}

const std::vector<AudioControl*>& AudioEditorBase::getControls (int parameterIndex) const
{
    static const std::vector<AudioControl*> none;
    const auto found = controlsByParameter.find (parameterIndex);
    return found != controlsByParameter.end() ? found->second : none;
}

void AudioEditorBase::parameterStepChanged (int, int) {}
void AudioEditorBase::parameterValueChanged (int, float) {}

//==============================================================================
void AudioEditorBase::setParameterNotifyingHost (int parameterIndex, float value)  { writer->setValue (parameterIndex, value); }
void AudioEditorBase::beginParameterChangeGesture (int parameterIndex)            { writer->beginGesture (parameterIndex); }
void AudioEditorBase::endParameterChangeGesture (int parameterIndex)              { writer->endGesture (parameterIndex); }

void AudioEditorBase::setParameterWriter (ParameterWriter* newWriter) noexcept
{
    writer = newWriter != nullptr ? newWriter : &processorWriter;
}

JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

// JUCE's index-based calls: with no parameter objects they write the processor, then tell every
// listener (the host wrapper first of all); an index outside the processor's is ignored.
void AudioEditorBase::ProcessorWriter::beginGesture (int parameterIndex)
{
    if (juce::isPositiveAndBelow (parameterIndex, processor.getNumParameters()))
        processor.beginParameterChangeGesture (parameterIndex);
}

void AudioEditorBase::ProcessorWriter::setValue (int parameterIndex, float value)
{
    if (juce::isPositiveAndBelow (parameterIndex, processor.getNumParameters()))
        processor.setParameterNotifyingHost (parameterIndex, value);
}

void AudioEditorBase::ProcessorWriter::endGesture (int parameterIndex)
{
    if (juce::isPositiveAndBelow (parameterIndex, processor.getNumParameters()))
        processor.endParameterChangeGesture (parameterIndex);
}

JUCE_END_IGNORE_WARNINGS_GCC_LIKE

//==============================================================================
void AudioEditorBase::addChildBelowHeader (juce::Component* c)           { addChildComponent (c); }
void AudioEditorBase::addAndMakeVisibleBelowHeader (juce::Component* c)  { addAndMakeVisible (c); }
void AudioEditorBase::addScrollableText (ScrollableText* text)           { scrollingTexts.push_back (text); }

void AudioEditorBase::placeOnBackground (juce::Component* c, int x, int y)
{
    background->addAndMakeVisible (c);
    c->setTopLeftPosition (x, y);
}

//==============================================================================
void AudioEditorBase::timerCallback()
{
    deliverQueuedParameters();

    for (auto* text : scrollingTexts)
        text->step();
}

void AudioEditorBase::deliverQueuedParameters()
{
    if (! attached)
        return;

    // Items pushed while this runs are delivered too, but never more than a ring's worth per
    // tick, so a producer that never pauses cannot hold the message thread here.
    QueuedParameter item;

    for (int delivered = 0; delivered < EditorChannel::parameterRingSize && channel.popParameter (item); ++delivered)
        deliverParameter (item);

    // The ring was full and lost changes: every parameter as it is now, as when the window opened.
    if (channel.takeDroppedMark())
    {
        channel.discardParameters();

        for (int i = 0; i < processorBase->getNumParameters(); ++i)
            deliverParameter (processorBase->getParameterState (i));
    }
}

bool AudioEditorBase::deliverEveryQueuedParameter()
{
    if (! attached)
        return false;

    deliverQueuedParameters();

    // Every place claimed so far lies below this position; the ring hands them out in order, so
    // once the drain has taken this far, each has been delivered (or, after a lost change,
    // superseded by the full update).
    const auto queued = channel.getQueuedPosition();
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + producerPatienceMs;

    while (channel.getTakenPosition() < queued)
    {
        if (juce::Time::getMillisecondCounterHiRes() >= deadline)
            return false;

        pauseForParameterProducer();
        deliverQueuedParameters();
    }

    return true;
}

void AudioEditorBase::pauseForParameterProducer()
{
    std::this_thread::sleep_for (std::chrono::microseconds (100));
}

void AudioEditorBase::deliverParameter (const QueuedParameter& item)
{
    const auto& controls = getControls (item.index);

    if (item.stepped)
    {
        for (auto* control : controls)
            control->parameterStepChanged (item.index, item.step);

        parameterStepChanged (item.index, item.step);
    }
    else if (std::isfinite (item.value))   // a value that is not a number changes nothing
    {
        for (auto* control : controls)
            control->parameterValueChanged (item.index, item.value);

        parameterValueChanged (item.index, item.value);
    }
}

void AudioEditorBase::handleEvent (const Event&) {}
void AudioEditorBase::paint (juce::Graphics&) {}

} // namespace tl
