// The three writes through which the editor's controls change a parameter: begin a gesture, set
// values, end the gesture. The editor writes the processor; tests put a recording fake in its place.
#pragma once

namespace tl
{

class ParameterWriter
{
public:
    virtual ~ParameterWriter() = default;

    virtual void beginGesture (int parameterIndex) = 0;
    virtual void setValue (int parameterIndex, float value) = 0;
    virtual void endGesture (int parameterIndex) = 0;
};

} // namespace tl
