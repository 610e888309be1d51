// The parameter a drag writes to: open a gesture, send values, close it. The drag maths talk to
// this instead of to the editor, so that they run and are tested without one.
#pragma once

namespace tl
{

class DraggedParameter
{
public:
    virtual ~DraggedParameter() = default;

    virtual void beginParameterGesture() = 0;
    virtual void writeParameter (float value) = 0;
    virtual void endParameterGesture() = 0;
};

} // namespace tl
