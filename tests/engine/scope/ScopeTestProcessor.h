// A processor with the real oscilloscope sub-processor following a real oscillator, whose voice
// halves the audio, so tests see input and output traces that differ in a known way.
#pragma once

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventId.h"
#include "engine/node/AudioMath.h"
#include "engine/ports/AllPorts.h"
#include "engine/processing/AudioProcessorNotesBase.h"
#include "engine/processing/ToneBase.h"
#include "engine/scope/OscilloscopeProcessor.h"
#include "engine/voice/Osc.h"

#include <gtest/gtest.h>

#include <atomic>

namespace tl::test
{

/** Plays the oscillator the way the product's voice chooses its renderer; notes restart it. */
class OscVoice : public ToneBase
{
public:
    explicit OscVoice (AudioNode* parentNode) : ToneBase (parentNode), osc (this) {}

    void noteOn (int noteNumber, int velocity, bool, int) override   { osc.noteOn (noteNumber, velocity, 0.0); }
    bool isFinished() override                                       { return false; }

    void render (int numSamples) override
    {
        osc.updateOneShotState();

        if (osc.isOneShotFinished())
            osc.renderHold (numSamples);
        else if (osc.isOneShotMode())
            osc.renderOneShot (numSamples);
        else
            osc.renderLoop (numSamples);
    }

    Osc osc;
};

/** Counts the EventId::ScopeUpdated notices. */
class ScopeUpdateCounter : public EventResponder
{
public:
    explicit ScopeUpdateCounter (EventDispatcher* d) : EventResponder (d)  { subscribe (EventType::Action, EventId::ScopeUpdated); }
    void handleEvent (const Event&) override                                { count.fetch_add (1, std::memory_order_relaxed); }

    std::atomic<int> count { 0 };
};

class ScopeTestProcessor : public AudioProcessorNotesBase
{
public:
    ScopeTestProcessor() : updates (getDispatcher())
    {
        auto processor = std::make_unique<OscilloscopeProcessor> (*this, ports->scopeZoom);
        scope = processor.get();
        oscilloscopeProcessor = std::move (processor);
        scope->addOscilloscopeParameters();

        voice = std::make_unique<OscVoice> (this);
        addVoice (voice.get());
        scope->setOscilloscopeSource (&voice->osc);
    }

    ~ScopeTestProcessor() override
    {
        oscilloscopeProcessor.reset();
    }

    juce::AudioProcessorEditor* createEditor() override  { return nullptr; }
    bool hasEditor() const override                       { return false; }

    void setSpeedType (int type)        { ports->speedType.setStep (type); }
    void setSpeed (float value)         { ports->speed.setCell (value); }
    Osc& getOsc()                       { return voice->osc; }

    /** One block whose left channel is `left` at every sample and right channel its negative,
        with an optional note-on at a sample position. */
    void runBlock (float left, int numSamples = 256, int noteAt = -1)
    {
        juce::AudioBuffer<float> audio (2, numSamples);

        for (int i = 0; i < numSamples; ++i)
        {
            // A ramp, so every column gets a distinct band.
            audio.setSample (0, i, left * (float) (i + 1) / (float) numSamples);
            audio.setSample (1, i, -left * (float) (i + 1) / (float) numSamples);
        }

        juce::MidiBuffer midi;

        if (noteAt >= 0)
            midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), noteAt);

        processBlock (audio, midi);
    }

    /** A copy of one trace: 0 input left, 1 input right, 2 output left, 3 output right. */
    OscilloscopeData::Trace read (int which)
    {
        OscilloscopeData* traces[] = { scope->getInputLeftData(), scope->getInputRightData(),
                                       scope->getOutputLeftData(), scope->getOutputRightData() };
        OscilloscopeData::Trace trace;
        EXPECT_TRUE (traces[which]->readTrace (trace));
        return trace;
    }

    OscilloscopeProcessor* scope = nullptr;
    ScopeUpdateCounter updates;

protected:
    // The voice's oscillator runs; the audio is halved, so the output trace is half the input's.
    void renderVoice (ToneBase* v, juce::AudioBuffer<float>& buffer, int startSample, int numSamples) override
    {
        v->render (numSamples);

        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < numSamples; ++i)
                buffer.setSample (ch, startSample + i, 0.5f * buffer.getSample (ch, startSample + i));
    }

private:
    std::unique_ptr<OscVoice> voice;
};

} // namespace tl::test
