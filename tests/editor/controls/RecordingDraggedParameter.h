// A dragged parameter for tests that keeps every write, in order.
#pragma once

#include "editor/controls/DraggedParameter.h"

#include <vector>

namespace tl::test
{

struct Write
{
    enum Kind { Begin, Value, End };

    Kind kind;
    float value = 0.0f;

    bool operator== (const Write& other) const { return kind == other.kind && value == other.value; }
};

class RecordingDraggedParameter final : public DraggedParameter
{
public:
    void beginParameterGesture() override { writes.push_back ({ Write::Begin }); }
    void writeParameter (float value) override { writes.push_back ({ Write::Value, value }); }
    void endParameterGesture() override { writes.push_back ({ Write::End }); }

    std::vector<float> values() const
    {
        std::vector<float> sent;

        for (const auto& w : writes)
            if (w.kind == Write::Value)
                sent.push_back (w.value);

        return sent;
    }

    std::vector<Write> writes;
};

} // namespace tl::test
