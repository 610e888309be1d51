// The processor of Pulsemold_RTAS32: the product processor with its editor window, which also writes
// the factory programs as Pro Tools settings files the first time it is built on a machine.
#pragma once

#include "plugin/ProcessorWithEditor.h"
#include "restore/FactoryPresetExport.h"

namespace tl
{

class RtasAudioProcessor : public ProcessorWithEditor
{
public:
    /** The host's thread. The export comes last, once the processor stands on factory program 1. */
    explicit RtasAudioProcessor (std::unique_ptr<MidiInputDevices> midiDevices = MidiInputDevices::createSystemDevices())
        : ProcessorWithEditor (std::move (midiDevices))
    {
        exportFactoryPresetsAsTfx();
    }

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RtasAudioProcessor)
};

} // namespace tl
