// A processor with the real MIDI-ports sub-processor over a fake device list and a voice that
// records its notes, so that tests drive device input through the real block processing.
#pragma once

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventId.h"
#include "engine/midi/MidiPortsProcessor.h"
#include "engine/processing/AudioProcessorNotesBase.h"
#include "tests/support/FakeMidiInputDevices.h"
#include "tests/support/TestProcessor.h"

#include <mutex>

namespace tl::test
{

/** Records the texts of the message-box events; they may come from the device worker's thread. */
class MessageRecorder : public EventResponder
{
public:
    explicit MessageRecorder (EventDispatcher* d) : EventResponder (d)  { subscribe (EventType::String, EventId::ShowMessage); }

    void handleEvent (const Event& event) override
    {
        const std::lock_guard<std::mutex> lock (mutex);
        texts.add (static_cast<const StringEvent&> (event).text);
    }

    juce::StringArray getTexts() const
    {
        const std::lock_guard<std::mutex> lock (mutex);
        return texts;
    }

private:
    mutable std::mutex mutex;
    juce::StringArray texts;
};

class MidiTestProcessor : public AudioProcessorNotesBase
{
public:
    explicit MidiTestProcessor (std::shared_ptr<FakeMidiSystem> system)
        : messages (getDispatcher())
    {
        log.reserve (100000);

        auto processor = std::make_unique<MidiPortsProcessor> (*this, std::make_unique<FakeMidiInputDevices> (std::move (system)));
        midiPorts = processor.get();
        midiPortsProcessor = std::move (processor);
        midiPorts->addMidiInParameters();

        voice = std::make_unique<RecordingVoice> (this, log);
        addVoice (voice.get());
    }

    ~MidiTestProcessor() override
    {
        midiPortsProcessor.reset();
    }

    juce::AudioProcessorEditor* createEditor() override  { return nullptr; }
    bool hasEditor() const override                       { return false; }

    /** Sets a stepped parameter to a step the way the host does. */
    void setStep (const ScalarPort* port, int step)
    {
        setParameterValue (port->index, ScalarPort::stepToValue (step, port->steps), false);
    }

    /** "Midi In" to a step, applied at once. */
    void chooseInput (int step)
    {
        setStep (midiPorts->getMidiInPort(), step);
        midiPorts->applyPendingDeviceChange();
    }

    /** One block of silence with the given MIDI; returns the MIDI buffer as the block left it. */
    juce::MidiBuffer& runBlock (int numSamples = 256)
    {
        juce::AudioBuffer<float> audio (2, numSamples);
        audio.clear();
        processBlock (audio, midi);
        return midi;
    }

    /** The note numbers the voice was started with, in order. */
    std::vector<int> getStartedNotes() const
    {
        std::vector<int> notes;

        for (const auto& call : log)
            if (call.kind == Call::NoteOn)
                notes.push_back (call.a);

        return notes;
    }

    CallLog log;
    MidiPortsProcessor* midiPorts = nullptr;
    MessageRecorder messages;
    juce::MidiBuffer midi;

protected:
    void renderVoice (ToneBase*, juce::AudioBuffer<float>&, int, int) override {}

private:
    std::unique_ptr<RecordingVoice> voice;
};

} // namespace tl::test
