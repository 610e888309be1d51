// A dragged parameter for tests that keeps every write, in order.
#pragma once

#include "editor/controls/DraggedParameter.h"

#include <vector>

namespace tl::test
{

// One call the dragger made on the parameter; value matters only for Value and stays 0 for Begin
// and End, so those compare by kind alone.
struct DragWrite
{
    enum Kind { Begin, Value, End };

    Kind kind;
    float value = 0.0f;

    bool operator== (const DragWrite& other) const { return kind == other.kind && value == other.value; }
};

class RecordingDraggedParameter final : public DraggedParameter
{
public:
    void beginParameterGesture() override { writes.push_back ({ DragWrite::Begin }); }
    void writeParameter (float value) override { writes.push_back ({ DragWrite::Value, value }); }
    void endParameterGesture() override { writes.push_back ({ DragWrite::End }); }

    // Only the values of Value writes, in order, so a test can compare what was sent without the
    // gesture marks.
    std::vector<float> values() const
    {
        std::vector<float> sent;

        for (const auto& w : writes)
            if (w.kind == DragWrite::Value)
                sent.push_back (w.value);

        return sent;
    }

    std::vector<DragWrite> writes;
};

} // namespace tl::test
