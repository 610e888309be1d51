// The 1200 wave-point parameters: names, indexes, kinds and ports; the store's index tables and
// initial state; which wave a change marks; what the processor hands to the editor.
#include "tests/engine/waves/WaveTestSupport.h"

#include <gtest/gtest.h>

namespace tl::test
{

// Walks all 10 × 40 × 3 wave-point parameters and checks that the processor's port for each index,
// the wave lookup and the store's index tables agree on one port and one index.
TEST (WaveParameters, EveryPointParameterHasItsNameIndexKindAndPort)
{
    WaveTestProcessor processor;
    auto& store = *processor.waves->getWavePointStore();
    const char* const suffixes[] = { "X", "Y", "Type" };
    // These are the expected step counts of the X, Y and Type ports, in component order.
    const int steps[] = { 8192, 0, 4 };

    // There are 1224 parameters: the 1200 wave-point ones plus 24 that come first, since Wave1.1 X
    // is index 24.
    ASSERT_EQ (processor.getNumParameters(), 1224);

    for (int w = 0; w < kNumWaves; ++w)
    {
        for (int p = 0; p < kNumWavePoints; ++p)
        {
            auto& pointPorts = processor.getPorts()->waves[w].points[p];
            const ScalarPort* ports[] = { &pointPorts.x, &pointPorts.y, &pointPorts.type };
            const int* storeIndexes[] = { &store.xParameterIndex[w][p], &store.yParameterIndex[w][p],
                                          &store.typeParameterIndex[w][p] };

            for (int c = 0; c < kNumWavePointComponents; ++c)
            {
                SCOPED_TRACE (testing::Message() << "wave " << w << " point " << p << " component " << c);
                const int index = expectedIndex (w, p, c);
                const auto* port = processor.getParameterPort (index);

                ASSERT_EQ (port, ports[c]);
                // getWavePointPort takes wave, component, point, not the loop's wave, point,
                // component order.
                EXPECT_EQ (processor.waves->getWavePointPort (w, c, p), ports[c]);
                EXPECT_EQ (port->index, index);
                EXPECT_EQ (port->kind, PortKind::WavePoint);
                EXPECT_EQ (port->aux, w);
                EXPECT_EQ (port->steps, steps[c]);
                EXPECT_EQ (*storeIndexes[c], index);
                // Names are one-based, so wave 0 point 0 X is "Wave1.1 X".
                EXPECT_EQ (processor.getParameterName (index),
                           "Wave" + juce::String (w + 1) + "." + juce::String (p + 1) + " " + suffixes[c]);
            }
        }
    }
}

TEST (WaveParameters, IndexesOfTheNamedPoints)
{
    WaveTestProcessor processor;

    struct Case { const char* name; int wave, point, component, index; };
    // These cases follow one layout. Points 1 to 20 of wave w are at 24 + 60w + 3p + c, and points
    // 21 to 40 are at 624 + 60w + 3(p - 20) + c. For example, wave 9 point 39 Type is 624 + 540 +
    // 57 + 2 = 1223.
    const Case cases[] = {
        { "Wave1.1 X", 0, 0, WavePointComponent::X, 24 },
        { "Wave1.20 Type", 0, 19, WavePointComponent::Type, 83 },
        { "Wave1.21 X", 0, 20, WavePointComponent::X, 624 },
        { "Wave2.1 X", 1, 0, WavePointComponent::X, 84 },
        { "Wave10.20 Type", 9, 19, WavePointComponent::Type, 623 },
        { "Wave10.40 Type", 9, 39, WavePointComponent::Type, 1223 },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (processor.getParameterName (c.index), c.name);
        EXPECT_EQ (processor.waves->getWavePointPort (c.wave, c.component, c.point)->index, c.index);
    }
}

TEST (WaveParameters, AChangeMarksOnlyItsOwnWave)
{
    WaveTestProcessor processor;
    // Two blocks run first so that no wave is dirty before the change, which the check below
    // depends on.
    processor.runBlock();
    processor.runBlock();

    auto dirtyWaves = [&processor]
    {
        std::vector<int> result;

        for (int i = 0; i < kNumWaves; ++i)
            if (processor.waves->getWave (i)->isDirty())
                result.push_back (i);

        return result;
    };

    // Wave 6 point 33 Y is index 624 + 360 + 39 + 1 = 1024.
    processor.waves->wavePointChanged (expectedIndex (6, 33, WavePointComponent::Y));
    EXPECT_EQ (dirtyWaves(), std::vector<int> { 6 });

    // Running again clears wave 6's mark. Any wave dirty afterwards then comes from the indexes
    // below, which are negative, among the 24 leading parameters, or past the last one.
    processor.runBlock();
    processor.runBlock();

    // Indexes that are no wave-point parameter change nothing.
    for (int index : { -1, 0, 23, 1224, 100000 })
        processor.waves->wavePointChanged (index);

    EXPECT_TRUE (dirtyWaves().empty());
}

TEST (WaveParameters, ProcessorHandsOutWavesTablesAndStore)
{
    WaveTestProcessor processor;
    auto& waves = *processor.waves;

    for (int i = 0; i < kNumWaves; ++i)
    {
        ASSERT_NE (waves.getWaveTable (i), nullptr);
        // The table and the wave are one object seen through two accessors.
        EXPECT_EQ (waves.getWaveTable (i), waves.getWave (i));
        EXPECT_EQ (&waves.getWave (i)->getWavePorts(), &processor.getPorts()->waves[i]);
        EXPECT_EQ (waves.getWaveTable (i)->getTableLength(), 8192);
    }

    EXPECT_EQ (waves.getWaveTable (-1), nullptr);
    EXPECT_EQ (waves.getWaveTable (10), nullptr);
    EXPECT_EQ (waves.getWaveTableLength(), 8192);
    EXPECT_NE (waves.getWavePointStore(), nullptr);

    // Each lookup is out of range in a single argument: wave -1 or 10, component 3, or point 40.
    EXPECT_EQ (waves.getWavePointPort (-1, 0, 0), nullptr);
    EXPECT_EQ (waves.getWavePointPort (10, 0, 0), nullptr);
    EXPECT_EQ (waves.getWavePointPort (0, 3, 0), nullptr);
    EXPECT_EQ (waves.getWavePointPort (0, 0, 40), nullptr);

    // The table ports carry freshly rendered data from the start.
    EXPECT_TRUE (processor.getPorts()->rendered.varying);
    EXPECT_TRUE (processor.getPorts()->waves[4].levels.varying);
    EXPECT_TRUE (processor.getPorts()->waves[4].nextFirstLevel.varying);
}

TEST (WaveParameters, NewStoreStartsEmptyWithItsDefaultFlags)
{
    const WavePointStore store;

    EXPECT_FALSE (store.copyBufferFilled);
    EXPECT_FALSE (store.tripletGrid);
    EXPECT_FALSE (store.snap);
    EXPECT_TRUE (store.scopeInput);
    EXPECT_TRUE (store.scopeOutput);
    EXPECT_TRUE (store.scopeLeft);
    EXPECT_TRUE (store.scopeRight);
    EXPECT_FALSE (store.scopeFrozen);

    for (int w = 0; w < kNumWaves; ++w)
    {
        EXPECT_TRUE (store.undoStates[w].empty());
        EXPECT_TRUE (store.redoStates[w].empty());
        EXPECT_EQ (store.shownTable[w], nullptr);
        EXPECT_EQ (store.shownTableLength[w], 0);

        for (int p = 0; p < kNumWavePoints; ++p)
        {
            EXPECT_EQ (store.waves[w].position[p], 0);
            EXPECT_EQ (store.waves[w].level[p], 0.0f);
            EXPECT_EQ (store.waves[w].mode[p], 0);
            // Parameter indexes stay -1 until assignParameterIndexes runs.
            EXPECT_EQ (store.xParameterIndex[w][p], -1);
            EXPECT_EQ (store.yParameterIndex[w][p], -1);
            EXPECT_EQ (store.typeParameterIndex[w][p], -1);
        }
    }

    for (int p = 0; p < kNumWavePoints; ++p)
        EXPECT_EQ (store.copyBuffer.mode[p], 0);
}

TEST (WaveParameters, StoreIndexesFollowTheRegistrationOrderFromAnyFirstIndex)
{
    WavePointStore store;
    // This is the processor's layout with 100 in place of 24. Point 21 of wave 1 is 100 + 600 =
    // 700, and wave 10 point 40 Type is 700 + 540 + 57 + 2 = 1299.
    store.assignParameterIndexes (100);

    EXPECT_EQ (store.xParameterIndex[0][0], 100);
    EXPECT_EQ (store.typeParameterIndex[0][19], 159);
    EXPECT_EQ (store.xParameterIndex[1][0], 160);
    EXPECT_EQ (store.xParameterIndex[0][20], 700);
    EXPECT_EQ (store.typeParameterIndex[9][39], 1299);
}

} // namespace tl::test
