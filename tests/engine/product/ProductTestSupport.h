// Builds the product processor with a stand-in list of MIDI devices and drives it block by block
// the way a host does.
#pragma once

#include "engine/product/AudioProcessor.h"
#include "tests/support/FakeMidiInputDevices.h"
#include "tests/support/TestPlayHead.h"

#include <functional>
#include <memory>

namespace tl::test
{

struct Product
{
    /** Makes the processor from its MIDI devices: a test's own subclass in place of the product's. */
    using Factory = std::function<std::unique_ptr<AudioProcessor> (std::unique_ptr<MidiInputDevices>)>;

    explicit Product (juce::Array<juce::MidiDeviceInfo> devices = {}, const Factory& make = {})
    {
        system->setPresent (std::move (devices));
        auto midiDevices = std::make_unique<FakeMidiInputDevices> (system);
        processor = make ? make (std::move (midiDevices)) : std::make_unique<AudioProcessor> (std::move (midiDevices));
        processor->setPlayHead (&head);
        processor->prepareToPlay (44100.0, 512);
    }

    /** Processes one block of a constant input in both channels; returns the output. */
    juce::AudioBuffer<float> process (int numSamples, float input = 1.0f)
    {
        juce::AudioBuffer<float> buffer (2, numSamples);
        for (int ch = 0; ch < 2; ++ch)
            juce::FloatVectorOperations::fill (buffer.getWritePointer (ch), input, numSamples);

        processor->processBlock (buffer, midi);
        midi.clear();
        return buffer;
    }

    void set (int index, float value)
    {
        JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")
        processor->setParameter (index, value);
        JUCE_END_IGNORE_WARNINGS_GCC_LIKE
    }

    float get (int index)
    {
        JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")
        return processor->getParameter (index);
        JUCE_END_IGNORE_WARNINGS_GCC_LIKE
    }

    std::shared_ptr<FakeMidiSystem> system = std::make_shared<FakeMidiSystem>();
    std::unique_ptr<AudioProcessor> processor;
    TestPlayHead head;
    juce::MidiBuffer midi;
};

/** Parameter index of wave w, point p, component c (0 X, 1 Y, 2 Type). */
constexpr int wavePointIndex (int w, int p, int c)
{
    return 24 + (p / 20) * 600 + w * 60 + (p % 20) * 3 + c;
}

} // namespace tl::test
