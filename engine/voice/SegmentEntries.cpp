#include "engine/voice/SegmentEntries.h"

namespace tl
{

namespace
{
    /*  Inlined into every kernel, so that each compiles the entries for its own instruction set:
        the run's slots lie side by side, so the compiler computes as many entries at once as the
        vectors hold, each with the operations of segmentEntryOf.
    */
    [[gnu::always_inline]] inline void computeEntries (const SegmentRun& __restrict run, int count,
                                                       float* __restrict out) noexcept
    {
        for (int j = 0; j < count; ++j)
        {
            const float* s = run.samples[j];
            out[j] = segmentEntryOf (s[0], s[1], s[2], s[3], run.index[j]);
        }
    }

    void computeEntriesGeneric (const SegmentRun& run, int count, float* out) noexcept
    {
        computeEntries (run, count, out);
    }

    __attribute__ ((target ("avx2")))
    void computeEntriesAvx2 (const SegmentRun& run, int count, float* out) noexcept
    {
        computeEntries (run, count, out);
    }

    __attribute__ ((target ("avx512f,prefer-vector-width=512")))
    void computeEntriesAvx512 (const SegmentRun& run, int count, float* out) noexcept
    {
        computeEntries (run, count, out);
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

void computeSegmentEntries (const SegmentRun& run, int count, float* out) noexcept
{
    computeSegmentEntries (run, count, out, fastestKernel);
}

void computeSegmentEntries (const SegmentRun& run, int count, float* out, SegmentKernel kernel) noexcept
{
    if (count > SegmentRun::capacity)
        count = SegmentRun::capacity;

    switch (kernel)
    {
        case SegmentKernel::Avx512:  computeEntriesAvx512 (run, count, out); return;
        case SegmentKernel::Avx2:    computeEntriesAvx2 (run, count, out); return;
        case SegmentKernel::Generic: break;
    }

    computeEntriesGeneric (run, count, out);
}

} // namespace tl
