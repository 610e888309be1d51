// Base of the controls that change a continuous parameter by dragging vertically or turning the
// mouse wheel over them, with the pointer hidden and pinned while dragging.
#pragma once

#include "editor/controls/ValueDragger.h"
#include "editor/toolkit/AudioControl.h"

namespace tl
{

/*  Message thread. The control never shows what it sends: the value the next drag starts from
    is the one the editor hands back (setValue) once the parameter accepted it.
*/
class MouseMovable : public AudioControl,
                     private DraggedParameter
{
public:
    MouseMovable (AudioEditorBase& editor, int parameterIndex, const juce::String& helpText, float defaultValue);

    /** A drag still under way ends with the dragger: its gesture closes and the pointer shows again. */
    ~MouseMovable() override;

    /** Sends the value, clamped to 0 ... 1, for this control's parameter. */
    void changeValue (float value)                      { dragger.changeValue (value); }

    /** The value the next drag or wheel step starts from; -1 until the first one arrives. It is
        clamped to 0 ... 1 (NaN as 0), and only a value that differs from the current one reaches
        showValue. */
    void setValue (float value) final;
    float getCurrentValue() const noexcept              { return dragger.getCurrentValue(); }

    //==============================================================================
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;

    /** The pointer the drags hide and move (the system's unless a test hands in another). */
    Mouse& getMouse() noexcept                          { return dragger.getMouse(); }

protected:
    /** A delivered value that differs from the previous one, already clamped; nothing by default. */
    virtual void showValue (float value);

private:
    void beginParameterGesture() override               { beginGesture(); }
    void writeParameter (float value) override          { sendValue (value); }
    void endParameterGesture() override                 { endGesture(); }

    ValueDragger dragger;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MouseMovable)
};

} // namespace tl
