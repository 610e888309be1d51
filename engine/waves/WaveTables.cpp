#include "engine/waves/WaveTables.h"

#include "engine/ports/AllPorts.h"

namespace tl
{

static_assert (kRenderedLength == 4 * kWaveTableLength);

void buildFirstLevel (const float* rendered, float* level) noexcept
{
    for (int k = 0; k < kWaveTableLength; ++k)
    {
        const float* r = rendered + 4 * k;
        level[k] = (((r[0] + r[1]) + r[2]) + r[3]) * 0.25f;
    }
}

void buildHalvedLevel (const float* above, float* level, int length) noexcept
{
    for (int k = 0; k < length; ++k)
        level[k] = (above[2 * k] + above[2 * k + 1]) * 0.5f;
}

//==============================================================================
namespace
{
    struct StepPositions
    {
        double t[kSegmentSteps];
    };

    constexpr StepPositions makeStepPositions() noexcept
    {
        StepPositions positions {};

        for (int i = 0; i < kSegmentSteps; ++i)
            positions.t[i] = i * 0.03125;   // i / 32, exact in binary

        return positions;
    }

    alignas (64) constexpr StepPositions stepPositions = makeStepPositions();

    constexpr int coefficientGroup = 8;   // level samples whose coefficients are formed together

    /*  The one definition of the tables, inlined into every kernel so that each compiles it for
        its own instruction set. The Catmull-Rom coefficients of a group of level samples are
        formed side by side, then the 32 steps of each sample share its coefficients, which is what
        the wide kernels run side by side. Every entry keeps the form ((a t + b) t + c) t + d in
        double (no fused multiply-add: the build contracts nothing), so all kernels give the same
        floats.
    */
    [[gnu::always_inline]] inline void buildSegments (const float* __restrict level, int length,
                                                      float* __restrict segments) noexcept
    {
        const int wrap = length - 1;   // the level is periodic and its length a power of two

        for (int first = 0; first < length; first += coefficientGroup)
        {
            double p[coefficientGroup + 3];   // the samples from first - 1 to first + group + 1

            for (int j = 0; j < coefficientGroup + 3; ++j)
                p[j] = level[(first - 1 + j) & wrap];

            double a[coefficientGroup], b[coefficientGroup], c[coefficientGroup], d[coefficientGroup];

            for (int j = 0; j < coefficientGroup; ++j)
            {
                const double p0 = p[j], p1 = p[j + 1], p2 = p[j + 2], p3 = p[j + 3];
                a[j] = (3.0 * (p1 - p2) - p0 + p3) * 0.5;
                b[j] = 2.0 * p2 + p0 - (5.0 * p1 + p3) * 0.5;
                c[j] = (p2 - p0) * 0.5;
                d[j] = p1;
            }

            const int count = juce::jmin (coefficientGroup, length - first);

            for (int j = 0; j < count; ++j)
            {
                float* out = segments + kSegmentSteps * (first + j);

                for (int i = 0; i < kSegmentSteps; ++i)
                {
                    const double t = stepPositions.t[i];
                    out[i] = (float) (((a[j] * t + b[j]) * t + c[j]) * t + d[j]);
                }
            }
        }
    }

    void buildSegmentsGeneric (const float* level, int length, float* segments) noexcept
    {
        buildSegments (level, length, segments);
    }

    __attribute__ ((target ("avx2")))
    void buildSegmentsAvx2 (const float* level, int length, float* segments) noexcept
    {
        buildSegments (level, length, segments);
    }

    __attribute__ ((target ("avx512f,prefer-vector-width=512")))
    void buildSegmentsAvx512 (const float* level, int length, float* segments) noexcept
    {
        buildSegments (level, length, segments);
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

void buildSegmentTable (const float* level, int length, float* segments) noexcept
{
    buildSegmentTable (level, length, segments, fastestKernel);
}

void buildSegmentTable (const float* level, int length, float* segments, SegmentKernel kernel) noexcept
{
    switch (kernel)
    {
        case SegmentKernel::Avx512:  buildSegmentsAvx512 (level, length, segments); return;
        case SegmentKernel::Avx2:    buildSegmentsAvx2 (level, length, segments); return;
        case SegmentKernel::Generic: break;
    }

    buildSegmentsGeneric (level, length, segments);
}

} // namespace tl
