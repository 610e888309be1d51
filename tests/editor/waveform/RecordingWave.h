// A wave's points for tests of the edit functions: the writes change a WaveState and are logged
// one by one, so a test sees both the result and every value that would leave as a gesture.
#pragma once

#include "editor/waveform/PointWriter.h"

#include <vector>

namespace tl::test
{

struct PointWrite
{
    enum Component { X, Y, Type };

    Component component;
    int slot;
    float value;        // the position, level or type as written

    bool operator== (const PointWrite&) const = default;
};

class RecordingWave : public PointWriter
{
public:
    RecordingWave() = default;
    explicit RecordingWave (const WaveState& initial) : state (initial) {}

    const WaveState& getState() const noexcept override     { return state; }

    void setPosition (int slot, int position) override
    {
        state.position[slot] = position;
        writes.push_back ({ PointWrite::X, slot, (float) position });
    }

    void setLevel (int slot, float level) override
    {
        state.level[slot] = level;
        writes.push_back ({ PointWrite::Y, slot, level });
    }

    void setMode (int slot, int mode) override
    {
        state.mode[slot] = mode;
        writes.push_back ({ PointWrite::Type, slot, (float) mode });
    }

    int countWrites (PointWrite::Component component) const
    {
        int n = 0;

        for (const auto& w : writes)
            n += w.component == component ? 1 : 0;

        return n;
    }

    WaveState state;
    std::vector<PointWrite> writes;
};

/** A small wave of four points: (1000, 0.25, 1), (3000, 0.75, 2), (8000, 1.0, 3) in slots 0, 1
    and 3, and (100, 0.5, 1) in slot 5; the other slots empty at position 0, level 0. */
inline WaveState makeFixtureWave()
{
    WaveState s;
    const struct { int slot, position; float level; int mode; } points[] = {
        { 0, 1000, 0.25f, 1 }, { 1, 3000, 0.75f, 2 }, { 3, 8000, 1.0f, 3 }, { 5, 100, 0.5f, 1 }
    };

    for (const auto& p : points)
    {
        s.position[p.slot] = p.position;
        s.level[p.slot] = p.level;
        s.mode[p.slot] = p.mode;
    }

    return s;
}

} // namespace tl::test
