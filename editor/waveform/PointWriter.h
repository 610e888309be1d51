// The three writes through which every edit of a wave's points goes: each stores one value of one
// slot and sends it on, so edits run the same on the view and on a test's recording wave.
#pragma once

#include "engine/waves/WavePointStore.h"

namespace tl
{

class PointWriter
{
public:
    virtual ~PointWriter() = default;

    /** The wave's points as the writes so far left them. */
    virtual const WaveState& getState() const noexcept = 0;

    virtual void setPosition (int slot, int position) = 0;     // 0..8191
    virtual void setLevel (int slot, float level) = 0;         // 0..1
    virtual void setMode (int slot, int mode) = 0;             // 0 = empty, 1..3 = point type

    /** Position, level and type of one slot, in that order. */
    void setPoint (int slot, int position, float level, int mode)
    {
        setPosition (slot, position);
        setLevel (slot, level);
        setMode (slot, mode);
    }
};

} // namespace tl
