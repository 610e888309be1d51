#include "engine/voice/SegmentEntries.h"

#include <cstring>

// GCC 12's AVX-512 intrinsics start their unused inputs from themselves, which it then reports as
// maybe uninitialised wherever they are inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <immintrin.h>
#pragma GCC diagnostic pop

namespace tl
{

namespace
{
    /*  Inlined into the generic and AVX2 kernels, so that each compiles the entries for its own
        instruction set. The four samples of each entry are copied side by side first, a chunk of
        entries at a time, so that the compiler computes as many entries at once as the vectors
        hold, each with the operations of segmentEntryOf.
    */
    [[gnu::always_inline]] inline void computeEntries (const SegmentRun& __restrict run, int begin, int count,
                                                       float* __restrict out) noexcept
    {
        constexpr int chunk = 64;
        const float* level = run.level;
        const int length = run.length;

        for (int first = begin; first < count; first += chunk)
        {
            const int n = count - first < chunk ? count - first : chunk;
            const int* index = run.index + first;
            alignas (16) float samples[chunk][4];

            for (int j = 0; j < n; ++j)
            {
                const int k = (index[j] >> 5) & (length - 1);

                if (k >= 1 && k + 2 < length)
                {
                    // Away from the level's ends the four samples lie side by side: one copy.
                    std::memcpy (samples[j], level + k - 1, sizeof (samples[j]));
                }
                else
                {
                    const SegmentSamples around (level, length, index[j]);
                    samples[j][0] = around.p0;
                    samples[j][1] = around.p1;
                    samples[j][2] = around.p2;
                    samples[j][3] = around.p3;
                }
            }

            for (int j = 0; j < n; ++j)
                out[first + j] = segmentEntryOf (samples[j][0], samples[j][1], samples[j][2], samples[j][3], index[j]);
        }
    }

    [[gnu::always_inline]] inline void setPhases (SegmentRun& run, int begin, int end, double start, double step, int j) noexcept
    {
        for (int slot = begin; slot < end; ++slot, ++j)
            run.index[slot] = segmentIndexAt (start + j * step, run.length);
    }

    void computeEntriesGeneric (const SegmentRun& run, int count, float* out) noexcept
    {
        computeEntries (run, 0, count, out);
    }

    void setPhasesGeneric (SegmentRun& run, int first, int end, double start, double step) noexcept
    {
        setPhases (run, first, end, start, step, 0);
    }

    __attribute__ ((target ("avx2")))
    void computeEntriesAvx2 (const SegmentRun& run, int count, float* out) noexcept
    {
        computeEntries (run, 0, count, out);
    }

    //==============================================================================
    /*  AVX-512, eight entries at a time. The cubic's coefficients depend only on the level sample
        an entry starts from, and a slow wave reads the same few samples for many entries in a
        row: the coefficients of eight neighbouring samples are computed once into a window, and
        each entry takes its own from the window with a permute. Entries the window cannot hold
        (a fast wave, the level's ends, entries in any order) have their samples gathered.
    */
    struct Cubic
    {
        __m512d a, b, c, d;
    };

    __attribute__ ((target ("avx512f")))
    inline Cubic cubicThrough (__m512d p0, __m512d p1, __m512d p2, __m512d p3) noexcept
    {
        // The operations of segmentEntryOf, in its order.
        const auto half = _mm512_set1_pd (0.5);
        const auto a = _mm512_mul_pd (_mm512_add_pd (_mm512_sub_pd (_mm512_mul_pd (_mm512_set1_pd (3.0), _mm512_sub_pd (p1, p2)), p0), p3), half);
        const auto b = _mm512_sub_pd (_mm512_add_pd (_mm512_mul_pd (_mm512_set1_pd (2.0), p2), p0),
                                      _mm512_mul_pd (_mm512_add_pd (_mm512_mul_pd (_mm512_set1_pd (5.0), p1), p3), half));
        const auto c = _mm512_mul_pd (_mm512_sub_pd (p2, p0), half);
        return { a, b, c, p1 };
    }

    /** The eight consecutive samples of the level from `first` on, as doubles. */
    __attribute__ ((target ("avx512f")))
    inline __m512d samplesFrom (const float* level, int first) noexcept
    {
        return _mm512_cvtps_pd (_mm256_loadu_ps (level + first));
    }

    /** The samples of the level at eight indexes, wrapped around it, as doubles. */
    __attribute__ ((target ("avx512f")))
    inline __m512d samplesAt (const float* level, __m256i indexes, __m256i wrap) noexcept
    {
        return _mm512_cvtps_pd (_mm256_i32gather_ps (level, _mm256_and_si256 (indexes, wrap), 4));
    }

    /** True when every k lies in first .. first + 7. */
    __attribute__ ((target ("avx512f")))
    inline bool allWithinEightOf (__m256i k, int first) noexcept
    {
        const auto seven = _mm256_set1_epi32 (7);
        const auto offsets = _mm256_sub_epi32 (k, _mm256_set1_epi32 (first));
        return _mm256_movemask_epi8 (_mm256_cmpeq_epi32 (_mm256_max_epu32 (offsets, seven), seven)) == -1;
    }

    __attribute__ ((target ("avx512f")))
    void computeEntriesAvx512 (const SegmentRun& run, int count, float* out) noexcept
    {
        constexpr int noWindow = -(1 << 30);    // far from every sample index
        const float* level = run.level;
        const int length = run.length;
        const auto wrap = _mm256_set1_epi32 (length - 1);
        const auto one = _mm256_set1_epi32 (1);
        const auto stepMask = _mm256_set1_epi32 (kSegmentSteps - 1);
        Cubic window {};
        int windowStart = noWindow;             // the level sample of the window's first coefficients
        int j = 0;

        for (; j + 8 <= count; j += 8)
        {
            const auto index = _mm256_loadu_si256 ((const __m256i*) (run.index + j));
            const auto k = _mm256_and_si256 (_mm256_srai_epi32 (index, 5), wrap);
            const auto t = _mm512_mul_pd (_mm512_cvtepi32_pd (_mm256_and_si256 (index, stepMask)), _mm512_set1_pd (0.03125));
            bool inWindow = allWithinEightOf (k, windowStart);

            if (! inWindow)
            {
                // A new window from the first entry's sample, if it holds all eight and stays
                // away from the level's ends.
                const int first = _mm_cvtsi128_si32 (_mm256_castsi256_si128 (k));

                if (first >= 1 && first + 10 <= length && allWithinEightOf (k, first))
                {
                    window = cubicThrough (samplesFrom (level, first - 1), samplesFrom (level, first),
                                           samplesFrom (level, first + 1), samplesFrom (level, first + 2));
                    windowStart = first;
                    inWindow = true;
                }
            }

            Cubic cubic;

            if (inWindow)
            {
                const auto offsets = _mm512_cvtepu32_epi64 (_mm256_sub_epi32 (k, _mm256_set1_epi32 (windowStart)));
                cubic = { _mm512_permutexvar_pd (offsets, window.a), _mm512_permutexvar_pd (offsets, window.b),
                          _mm512_permutexvar_pd (offsets, window.c), _mm512_permutexvar_pd (offsets, window.d) };
            }
            else
            {
                cubic = cubicThrough (samplesAt (level, _mm256_sub_epi32 (k, one), wrap), samplesAt (level, k, wrap),
                                      samplesAt (level, _mm256_add_epi32 (k, one), wrap),
                                      samplesAt (level, _mm256_add_epi32 (k, _mm256_add_epi32 (one, one)), wrap));
            }

            const auto value = _mm512_add_pd (_mm512_mul_pd (_mm512_add_pd (_mm512_mul_pd (_mm512_add_pd (_mm512_mul_pd (cubic.a, t), cubic.b), t), cubic.c), t), cubic.d);
            _mm256_storeu_ps (out + j, _mm512_cvtpd_ps (value));
        }

        computeEntries (run, j, count, out);
    }

    __attribute__ ((target ("avx512f")))
    void setPhasesAvx512 (SegmentRun& run, int first, int end, double start, double step) noexcept
    {
        // Eight phases at a time, each start + j x step as one multiply and one add.
        const int entries = kSegmentSteps * run.length;
        const auto startV = _mm512_set1_pd (start);
        const auto stepV = _mm512_set1_pd (step);
        const auto entriesV = _mm512_set1_pd ((double) entries);
        const auto mask = _mm256_set1_epi32 (entries - 1);
        auto j = _mm512_setr_pd (0.0, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0);
        int slot = first;

        for (; slot + 8 <= end; slot += 8)
        {
            const auto phase = _mm512_add_pd (startV, _mm512_mul_pd (j, stepV));
            const auto index = _mm512_cvtpd_epi32 (_mm512_mul_pd (phase, entriesV));    // nearest, ties to even
            _mm256_storeu_si256 ((__m256i*) (run.index + slot), _mm256_and_si256 (index, mask));
            j = _mm512_add_pd (j, _mm512_set1_pd (8.0));
        }

        setPhases (run, slot, end, start, step, slot - first);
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

void setSegmentPhases (SegmentRun& run, int first, int count, double start, double step) noexcept
{
    setSegmentPhases (run, first, count, start, step, fastestKernel);
}

void setSegmentPhases (SegmentRun& run, int first, int count, double start, double step, SegmentKernel kernel) noexcept
{
    first = first < 0 ? 0 : (first > SegmentRun::capacity ? SegmentRun::capacity : first);
    const int end = count > SegmentRun::capacity - first ? SegmentRun::capacity : first + (count > 0 ? count : 0);

    if (kernel == SegmentKernel::Avx512)
        setPhasesAvx512 (run, first, end, start, step);
    else
        setPhasesGeneric (run, first, end, start, step);
}

} // namespace tl
