/*
 * Points each wave's shown table and its length in the processor's point store at the processor's
 * own tables, then returns the store.
 */
#include "editor/waveform/ShownTables.h"

#include "engine/waves/WaveProcessor.h"

namespace tl
{

WavePointStore& showWaveTables (WaveProcessor& waves)
{
    auto& store = *waves.getWavePointStore();

    for (int w = 0; w < kNumWaves; ++w)
    {
        store.shownTable[w] = waves.getWaveTable (w);
        store.shownTableLength[w] = waves.getWaveTableLength();
    }

    return store;
}

} // namespace tl
