// A control that stands for host parameters: the editor hands it every change of the parameters
// it is registered under, and it writes user changes back through the editor.
#pragma once

#include "editor/toolkit/Control.h"

namespace tl
{

class AudioEditorBase;

class AudioControl : public Control
{
public:
    AudioControl (AudioEditorBase& editor, int parameterIndex, const juce::String& helpText);
    ~AudioControl() override;

    //==============================================================================
    // The incoming path, called by the editor's queue drain on the message thread.

    /** A stepped parameter's new step (0 .. steps - 1); by default passed on to setStep. */
    virtual void parameterStepChanged (int parameterIndex, int step);
    virtual void setStep (int step);

    /** A continuous parameter's new value (0 .. 1); by default passed on to setValue. */
    virtual void parameterValueChanged (int parameterIndex, float value);
    virtual void setValue (float value);

    virtual bool isMenuControl() const;

    //==============================================================================
    // The outgoing path: the editor writes the processor and tells the host. A control shows
    // a value only once it comes back through the incoming path.
    void beginGesture();
    void beginGesture (int parameterIndex);
    void sendValue (float value);
    void sendValue (int parameterIndex, float value);
    void endGesture();
    void endGesture (int parameterIndex);

    int getParameterIndex() const noexcept          { return parameterIndex; }
    AudioEditorBase& getEditor() const noexcept     { return *editor; }

private:
    int parameterIndex;
    AudioEditorBase* editor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AudioControl)
};

} // namespace tl
