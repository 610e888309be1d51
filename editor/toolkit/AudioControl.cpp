/*
 * Connects a control to host parameters through its editor. Incoming steps and values fall through
 * to setStep and setValue, which do nothing unless overridden. Outgoing gestures and values go to
 * the editor's write calls, either for the control's own index or for any index given.
 */
#include "editor/toolkit/AudioControl.h"

#include "editor/toolkit/AudioEditorBase.h"

namespace tl
{

AudioControl::AudioControl (AudioEditorBase& ownerEditor, int index, const juce::String& helpText)
    : Control (ownerEditor, helpText),
      parameterIndex (index),
      editor (&ownerEditor)
{
}

AudioControl::~AudioControl() = default;

// Overriding the Changed call gives access to the index, which matters for a control registered
// under several; overriding the setter gives only the new state.
void AudioControl::parameterStepChanged (int, int step)      { setStep (step); }
void AudioControl::setStep (int) {}
void AudioControl::parameterValueChanged (int, float value)  { setValue (value); }
void AudioControl::setValue (float) {}
bool AudioControl::isMenuControl() const                     { return false; }

void AudioControl::beginGesture()                            { beginGesture (parameterIndex); }
void AudioControl::sendValue (float value)                   { sendValue (parameterIndex, value); }
void AudioControl::endGesture()                              { endGesture (parameterIndex); }

void AudioControl::beginGesture (int index)                  { editor->beginParameterChangeGesture (index); }
void AudioControl::sendValue (int index, float value)        { editor->setParameterNotifyingHost (index, value); }
void AudioControl::endGesture (int index)                    { editor->endParameterChangeGesture (index); }

} // namespace tl
