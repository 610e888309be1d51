// The entry indexes a run reads along a phase ramp, with every kernel, against the plain index of
// each phase computed on its own.
#include "engine/voice/SegmentEntries.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <random>

namespace tl
{

// Checks that setSegmentPhases, with each available kernel, writes the same index into each slot
// as segmentIndexAt gives for start + j × step on its own.
TEST (SegmentPhases, EveryKernelGivesTheIndexOfEachPhaseOnItsOwn)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    std::mt19937_64 random (31);
    std::uniform_real_distribution<double> unit (0.0, 1.0);

    struct Ramp { double start, step; };
    // The fixed ramps cover a zero step, a start just below 0, a very large start, a negative
    // step, and NaN or infinite values.
    std::vector<Ramp> ramps { { 0.0, 0.0 }, { 0.25, 1.0 / 8192.0 }, { -1.0e-9, 1.0e-5 }, { 0.999, 0.37 },
                              { 1.0e12, 3.0 }, { -5.5, -0.01 }, { nan, 0.1 }, { 0.5, inf }, { 0.5, nan } };

    for (int i = 0; i < 40; ++i)
        ramps.push_back ({ unit (random) * 3.0 - 1.0, std::ldexp (unit (random), -(i % 20)) });

    for (auto kernel : { SegmentKernel::Generic, SegmentKernel::Avx2, SegmentKernel::Avx512 })
    {
        // Kernels that cannot run on this machine are skipped.
        if (! isSegmentKernelAvailable (kernel))
            continue;

        for (int length : { 8, 16, 1024, 8192 })
            for (const auto& ramp : ramps)
                for (auto [first, count] : { std::pair { 0, 512 }, { 3, 77 }, { 500, 12 }, { 0, 5 }, { 9, 0 } })
                {
                    SCOPED_TRACE (testing::Message() << "kernel " << (int) kernel << ", length " << length << ", start "
                                                     << ramp.start << ", step " << ramp.step << ", first " << first);
                    auto run = std::make_unique<SegmentRun>();
                    // The sentinel −7 shows any write outside slots first to first + count − 1.
                    std::fill (std::begin (run->index), std::end (run->index), -7);
                    // No samples are given, since only indexes are compared.
                    run->setLevel (nullptr, length);
                    setSegmentPhases (*run, first, count, ramp.start, ramp.step, kernel);

                    for (int slot = 0; slot < SegmentRun::capacity; ++slot)
                    {
                        const int j = slot - first;
                        const int expected = j >= 0 && j < count ? segmentIndexAt (ramp.start + j * ramp.step, length) : -7;
                        ASSERT_EQ (run->index[slot], expected) << slot;
                    }
                }
    }
}

} // namespace tl
