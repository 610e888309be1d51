#include "editor/window/AudioEditor.h"

#include "editor/window/WindowLayout.h"

namespace tl
{

AudioEditor::AudioEditor (AudioProcessor& p)
    : juce::AudioProcessorEditor (p)
{
    setSize (layout::editorWidth, layout::editorHeight);
}

void AudioEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff202020));
}

} // namespace tl
