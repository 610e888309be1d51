// The sub-processor that owns the ten waves: it declares their 1200 point parameters, re-renders a
// wave whose points changed, and hands the waves and the editor's wave point store around.
#pragma once

#include "engine/processing/AudioProcessorMixin.h"
#include "engine/waves/Wave.h"
#include "engine/waves/WaveParameterLayout.h"
#include "engine/waves/WavePointStore.h"

#include <memory>

namespace tl
{

class WaveProcessor : public AudioProcessorMixin
{
public:
    explicit WaveProcessor (AudioProcessorBase& ownerProcessor);
    ~WaveProcessor() override;

    /** Audio thread, at the start of every block: runs each wave's step, waves 1 to 10. */
    void beginBlock (juce::AudioBuffer<float>& buffer) override;

    /** Processor construction: the ten waves, each on its block of the port block. */
    void createWaves() override;

    /** Processor construction, after the global parameters: registers the 1200 point parameters
        and gives the store their indexes. */
    void addWaveParameters() override;

    /** The thread of the change: marks the changed point's wave for re-rendering. An index that
        is not a wave-point parameter is ignored. */
    void wavePointChanged (int index) override;

    /** Host threads: count the program's start and end in the store, which ends the editor's
        echo windows and keeps new ones shut while it is applied. */
    void programApplying() override;
    void programApplied() override;

    /** Host threads: counts a restored bank in the store before any of its values or its notice
        reaches the editor, so that the editor empties the edit histories for it exactly once. */
    void bankRestored() override;

    WavePointStore* getWavePointStore() override        { return store.get(); }

    /** Wave 0..9 (the editor copies its public table through Wave::copyTable); null otherwise. */
    const Wave* getWaveTable (int wave) override        { return getWave (wave); }

    int getWaveTableLength() override                   { return kWaveTableLength; }

    /** Wave 0..9, or null (also before createWaves). */
    Wave* getWave (int wave) const noexcept;

    /** The registered port of a point's X, Y or Type (WavePointComponent), by wave 0..9 and
        point 0..39; null outside those ranges or before addWaveParameters. */
    ScalarPort* getWavePointPort (int wave, int component, int point) const noexcept;

private:
    std::unique_ptr<Wave> waves[kNumWaves];
    std::unique_ptr<WavePointStore> store;
    ScalarPort* wavePointPorts[kNumWaves][kNumWavePointComponents][kNumWavePoints] {};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WaveProcessor)
};

} // namespace tl
