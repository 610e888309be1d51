// When a point change reaches the tables: evaluated in the first block after the change, published
// in the second, a change during a pending publish one block later, and only the changed waves.
#include "tests/engine/waves/WaveTestSupport.h"

#include "tests/support/AllocationGuard.h"

#include <gtest/gtest.h>

namespace tl::test
{
namespace
{
    // Each test starts from a processor whose every wave has already been published, with the
    // notice count at zero.
    class WaveTiming : public testing::Test
    {
    protected:
        void SetUp() override
        {
            // A new processor renders every wave in its first two blocks.
            processor.runBlock();
            processor.runBlock();
            // Resetting here makes each test count only the notices its own blocks send, not the
            // kNumWaves notices from start-up.
            rendered.count = 0;
        }

        Wave& wave (int index)   { return *processor.waves->getWave (index); }

        std::vector<float> tableOf (int index)
        {
            std::vector<float> table (kWaveTableLength);
            // The EXPECT fails the test whenever copyTable reports that it could not copy.
            EXPECT_TRUE (wave (index).copyTable (table.data()));
            return table;
        }

        // The indexes come out in ascending order, so they compare directly with a vector literal.
        std::vector<int> wavesWithPendingTables()
        {
            std::vector<int> result;

            for (int i = 0; i < kNumWaves; ++i)
                if (wave (i).hasPendingTables())
                    result.push_back (i);

            return result;
        }

        WaveTestProcessor processor;
        // Members are constructed in declaration order, so the processor and its dispatcher
        // already exist when the counter subscribes.
        RenderedCounter rendered { processor.getDispatcher() };
    };

    /** The public table of a wave whose points all sit at one position with this level. */
    std::vector<float> flatAt (float level)
    {
        // Level 0..1 maps to -1..1. For example, 0.75 gives 0.5, 0.25 gives -0.5 and 0 gives -1.
        return std::vector<float> (kWaveTableLength, 2.0f * level - 1.0f);
    }

    /** The public table of a wave without active points. */
    const std::vector<float> silence (kWaveTableLength, 0.0f);
}

// This test uses a fresh processor without the fixture, so the start-up blocks themselves are
// under test.
TEST (WaveTimingStart, NewWavesAreEvaluatedInTheFirstBlockAndPublishedInTheSecond)
{
    WaveTestProcessor processor;
    RenderedCounter rendered { processor.getDispatcher() };

    for (int i = 0; i < kNumWaves; ++i)
        EXPECT_TRUE (processor.waves->getWave (i)->isDirty());

    processor.runBlock();
    EXPECT_EQ (rendered.count, 0);

    for (int i = 0; i < kNumWaves; ++i)
        EXPECT_TRUE (processor.waves->getWave (i)->hasPendingTables()) << i;

    processor.runBlock();
    EXPECT_EQ (rendered.count, kNumWaves);

    for (int i = 0; i < kNumWaves; ++i)
        EXPECT_FALSE (processor.waves->getWave (i)->hasPendingTables()) << i;
}

TEST_F (WaveTiming, ChangeBeforeABlockIsPublishedAfterTheNextBlock)
{
    processor.setPoint (3, 0, { 100, 0.75f, 1 });

    processor.runBlock();   // block k: evaluated, not yet published
    EXPECT_EQ (rendered.count, 0);
    EXPECT_EQ (wavesWithPendingTables(), std::vector<int> { 3 });
    EXPECT_EQ (tableOf (3), silence);
    // Before publishing, the level data still holds zeros, so the entry at 1000 is 0.
    EXPECT_EQ (segmentEntry (wave (3).getWavePorts().levels.data, kWaveTableLength, 1000), 0.0f);

    processor.runBlock();   // block k + 1: tables built, public table and notice
    EXPECT_EQ (rendered.count, 1);
    EXPECT_TRUE (wavesWithPendingTables().empty());
    EXPECT_EQ (tableOf (3), flatAt (0.75f));
    // Every entry of a flat wave equals its level, so entry 1000 is 2 * 0.75 - 1 = 0.5.
    EXPECT_EQ (segmentEntry (wave (3).getWavePorts().levels.data, kWaveTableLength, 1000), 0.5f);

    processor.runBlock();
    EXPECT_EQ (rendered.count, 1);
}

TEST_F (WaveTiming, ChangeWhileTablesArePendingIsPublishedOneBlockLater)
{
    processor.setPoint (0, 5, { 4000, 0.25f, 2 });
    processor.runBlock();                                   // evaluates 0.25

    // This changes only the Y parameter, and it does so while the first evaluation is still
    // waiting to be published.
    processor.setParameterValue (expectedIndex (0, 5, WavePointComponent::Y), 1.0f, false);
    EXPECT_TRUE (wave (0).isDirty());

    // Publishing the earlier evaluation leaves the wave dirty, so the newer level is evaluated in
    // the following block.
    processor.runBlock();                                   // publishes 0.25, keeps the change
    EXPECT_EQ (rendered.count, 1);
    EXPECT_EQ (tableOf (0), flatAt (0.25f));
    EXPECT_TRUE (wave (0).isDirty());

    processor.runBlock();                                   // evaluates 1.0
    EXPECT_EQ (rendered.count, 1);
    EXPECT_EQ (tableOf (0), flatAt (0.25f));

    processor.runBlock();                                   // publishes 1.0
    EXPECT_EQ (rendered.count, 2);
    EXPECT_EQ (tableOf (0), flatAt (1.0f));
}

TEST_F (WaveTiming, OnlyTheChangedWavesRerenderEvenWhenSeveralChangeInOneBlock)
{
    const auto untouched = tableOf (5);

    // Points 39 and 20 lie in the second block of 600 parameters, so they also check expectedIndex
    // past the first block.
    processor.setPoint (1, 39, { 10, 1.0f, 3 });
    processor.setPoint (4, 0, { 8191, 0.0f, 1 });
    processor.setPoint (9, 20, { 4096, 0.5f, 1 });

    processor.runBlock();
    EXPECT_EQ (wavesWithPendingTables(), (std::vector<int> { 1, 4, 9 }));

    processor.runBlock();
    EXPECT_EQ (rendered.count, 3);
    EXPECT_EQ (tableOf (1), flatAt (1.0f));
    EXPECT_EQ (tableOf (4), flatAt (0.0f));
    EXPECT_EQ (tableOf (5), untouched);
}

TEST_F (WaveTiming, TypeZeroRemovesThePointAndKeepsItsPositionAndLevel)
{
    processor.setPoint (2, 7, { 1234, 0.9f, 1 });
    processor.runBlock();
    processor.runBlock();
    ASSERT_EQ (tableOf (2), flatAt (0.9f));

    // A type value of 0.0 removes the point without touching its X or Y parameters.
    processor.setParameterValue (expectedIndex (2, 7, WavePointComponent::Type), 0.0f, false);
    processor.runBlock();
    processor.runBlock();

    EXPECT_EQ (tableOf (2), silence);
    EXPECT_EQ (processor.waves->getWavePointPort (2, WavePointComponent::X, 7)->getStep(), 1234);
    EXPECT_EQ (processor.waves->getWavePointPort (2, WavePointComponent::Y, 7)->getCell(), 0.9f);
}

TEST_F (WaveTiming, BlocksThatRenderAllocateNothing)
{
    // Every wave gets a point that differs from the others: wave 0 gets position 0 at level 0 with
    // type 1. So all kNumWaves waves rerender.
    for (int w = 0; w < kNumWaves; ++w)
        processor.setPoint (w, w, { 300 * w, 0.1f * (float) w, 1 + w % 3 });

    // Only the two blocks are counted. The setPoint calls above happen before counting starts.
    ScopedAllocationCount allocations;
    processor.runBlock();
    processor.runBlock();
    EXPECT_EQ (allocations.getCount(), 0);
    EXPECT_EQ (rendered.count, kNumWaves);
}

} // namespace tl::test
