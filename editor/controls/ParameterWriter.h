// The three writes a control makes to its parameter: open a gesture, send values, close it.
// The drag maths talk to this instead of to the editor, so they run without one.
#pragma once

namespace tl
{

class ParameterWriter
{
public:
    virtual ~ParameterWriter() = default;

    virtual void beginParameterGesture() = 0;
    virtual void writeParameter (float value) = 0;
    virtual void endParameterGesture() = 0;
};

} // namespace tl
