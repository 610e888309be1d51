// The product processor as both deliverables build it: the engine's processor with its editor
// window. The engine itself uses no GUI class; the window comes in here.
#pragma once

#include "editor/window/AudioEditor.h"
#include "engine/product/AudioProcessor.h"

namespace tl
{

class ProcessorWithEditor : public AudioProcessor
{
public:
    explicit ProcessorWithEditor (std::unique_ptr<MidiInputDevices> midiDevices = MidiInputDevices::createSystemDevices())
        : AudioProcessor (std::move (midiDevices))
    {
    }

    bool hasEditor() const override     { return true; }

    /** Message thread, each time the host opens the window: a new editor, which the wrapper
        deletes when the window closes. */
    juce::AudioProcessorEditor* createEditor() override     { return new AudioEditor (*this); }

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProcessorWithEditor)
};

} // namespace tl
