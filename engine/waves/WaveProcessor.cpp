#include "engine/waves/WaveProcessor.h"

#include "engine/processing/AudioProcessorBase.h"

namespace tl
{

WaveProcessor::WaveProcessor (AudioProcessorBase& ownerProcessor)
    : AudioProcessorMixin (ownerProcessor),
      store (std::make_unique<WavePointStore>())
{
}

WaveProcessor::~WaveProcessor()
{
    for (auto& wave : waves)
        wave.reset();

    store.reset();
}

void WaveProcessor::beginBlock (juce::AudioBuffer<float>&)
{
    for (auto& wave : waves)
        if (wave != nullptr)
            wave->update();
}

void WaveProcessor::createWaves()
{
    for (int i = 0; i < kNumWaves; ++i)
        waves[i] = std::make_unique<Wave> (owner, ports->waves[i]);
}

void WaveProcessor::addWaveParameters()
{
    store->assignParameterIndexes (owner->getNumParameters());

    forEachWavePointInRegistrationOrder ([this] (int wave, int point)
    {
        for (int component = 0; component < kNumWavePointComponents; ++component)
        {
            auto& port = getWavePointComponentPort (ports->waves[wave].points[point], component);
            owner->addParameter (port, getWavePointParameterName (wave, point, component), PortKind::WavePoint);
            port.aux = wave;
            wavePointPorts[wave][component][point] = &port;
        }
    });
}

void WaveProcessor::wavePointChanged (int index)
{
    const auto* port = owner->getParameterPort (index);

    if (port == nullptr || port->kind != PortKind::WavePoint)
        return;

    if (auto* wave = getWave (port->aux))
        wave->markDirty();
}

void WaveProcessor::programApplying()
{
    // Before any value goes out: the editor that takes one of the program's values from its
    // queue reads an odd or a newer count.
    store->programApplications.fetch_add (1, std::memory_order_release);
}

void WaveProcessor::programApplied()
{
    // Release: an editor that reads the even count also finds every value of the program queued.
    store->programApplications.fetch_add (1, std::memory_order_release);
}

void WaveProcessor::bankRestored()
{
    // Release: an editor that takes any value or the notice of this restore from its queues
    // reads this count or a newer one.
    store->banksRestored.fetch_add (1, std::memory_order_release);
}

Wave* WaveProcessor::getWave (int wave) const noexcept
{
    return juce::isPositiveAndBelow (wave, kNumWaves) ? waves[wave].get() : nullptr;
}

ScalarPort* WaveProcessor::getWavePointPort (int wave, int component, int point) const noexcept
{
    if (! juce::isPositiveAndBelow (wave, kNumWaves)
        || ! juce::isPositiveAndBelow (component, kNumWavePointComponents)
        || ! juce::isPositiveAndBelow (point, kNumWavePoints))
        return nullptr;

    return wavePointPorts[wave][component][point];
}

} // namespace tl
