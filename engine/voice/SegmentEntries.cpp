#include "engine/voice/SegmentEntries.h"

namespace tl
{

namespace
{
    /*  Inlined into every kernel, so that each compiles the entries for its own instruction set:
        the indexes are independent, so the compiler runs as many entries side by side as the
        vectors hold (gathering the level samples), each with the operations of segmentEntry.
    */
    [[gnu::always_inline]] inline void readEntries (const float* __restrict level, int length,
                                                    const int* __restrict indexes, int count,
                                                    float* __restrict out) noexcept
    {
        for (int j = 0; j < count; ++j)
            out[j] = segmentEntry (level, length, indexes[j]);
    }

    void readEntriesGeneric (const float* level, int length, const int* indexes, int count, float* out) noexcept
    {
        readEntries (level, length, indexes, count, out);
    }

    __attribute__ ((target ("avx2")))
    void readEntriesAvx2 (const float* level, int length, const int* indexes, int count, float* out) noexcept
    {
        readEntries (level, length, indexes, count, out);
    }

    __attribute__ ((target ("avx512f,prefer-vector-width=512")))
    void readEntriesAvx512 (const float* level, int length, const int* indexes, int count, float* out) noexcept
    {
        readEntries (level, length, indexes, count, out);
    }

    SegmentKernel chooseFastestKernel() noexcept
    {
        if (isSegmentKernelAvailable (SegmentKernel::Avx512))
            return SegmentKernel::Avx512;

        return isSegmentKernelAvailable (SegmentKernel::Avx2) ? SegmentKernel::Avx2 : SegmentKernel::Generic;
    }

    // Chosen once when the library loads, so the audio thread only reads it.
    const SegmentKernel fastestKernel = chooseFastestKernel();
}

bool isSegmentKernelAvailable (SegmentKernel kernel) noexcept
{
    __builtin_cpu_init();   // may run from a static initialiser, before the features are read

    switch (kernel)
    {
        case SegmentKernel::Avx2:    return __builtin_cpu_supports ("avx2");
        case SegmentKernel::Avx512:  return __builtin_cpu_supports ("avx512f");
        case SegmentKernel::Generic: break;
    }

    return true;
}

void readSegmentEntries (const float* level, int length, const int* indexes, int count, float* out) noexcept
{
    readSegmentEntries (level, length, indexes, count, out, fastestKernel);
}

void readSegmentEntries (const float* level, int length, const int* indexes, int count, float* out,
                         SegmentKernel kernel) noexcept
{
    switch (kernel)
    {
        case SegmentKernel::Avx512:  readEntriesAvx512 (level, length, indexes, count, out); return;
        case SegmentKernel::Avx2:    readEntriesAvx2 (level, length, indexes, count, out); return;
        case SegmentKernel::Generic: break;
    }

    readEntriesGeneric (level, length, indexes, count, out);
}

} // namespace tl
