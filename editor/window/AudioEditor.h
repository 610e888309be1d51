// The plug-in's editor window.
#pragma once

#include "engine/product/AudioProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace tl
{

class AudioEditor : public juce::AudioProcessorEditor
{
public:
    /** Message thread: builds the whole window for the processor. */
    explicit AudioEditor (AudioProcessor& processor);

    void paint (juce::Graphics& g) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AudioEditor)
};

} // namespace tl
