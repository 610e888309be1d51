// The eighteen loop lengths of the beat speed types (the steps of "Loop Length"), in 1/128 notes:
// one bar of 4/4 is 128, and a cycle lasts len / 32 quarter notes.
#pragma once

namespace tl
{

struct LoopLength
{
    static constexpr int numLengths = 18;

    /** len of each step. "3 Bars (12/4)" is 392, not 384: kept so that saved projects play as they always did. */
    static constexpr int lengths[numLengths] = { 1, 2, 4, 8, 16, 24, 32, 48, 64, 96,
                                                 128, 192, 256, 392, 512, 1024, 2048, 4096 };

    static constexpr int forStep (int step) noexcept
    {
        return lengths[step < 0 ? 0 : (step >= numLengths ? numLengths - 1 : step)];
    }
};

} // namespace tl
