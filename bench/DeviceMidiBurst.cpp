// A MIDI input device's burst at the start of a block: the cost of processBlock with n controller
// and aftertouch messages waiting, which should grow in proportion to n (not with its square).
#include "engine/midi/MidiPortsProcessor.h"
#include "engine/product/AudioProcessor.h"
#include "tests/support/FakeMidiInputDevices.h"

#include <benchmark/benchmark.h>

JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

static void BM_DeviceMidiBurst (benchmark::State& state)
{
    constexpr int blockSize = 512;
    const int burst = (int) state.range (0);

    auto system = std::make_shared<tl::test::FakeMidiSystem>();
    system->setPresent (tl::test::threeDevices());
    tl::AudioProcessor processor (std::make_unique<tl::test::FakeMidiInputDevices> (system));
    processor.prepareToPlay (44100.0, blockSize);
    processor.setParameter (processor.midiInPort->index, 1.0f / 4.0f);
    processor.getMidiPortsProcessor().applyPendingDeviceChange();

    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    midi.ensureSize (2048);   // what JUCE's VST wrapper reserves

    for (auto _ : state)
    {
        state.PauseTiming();
        for (int i = 0; i < burst; ++i)
            system->send ({ i % 2 == 0 ? 0xb0 : 0xd0, i % 128, 64 });
        buffer.clear();
        state.ResumeTiming();

        processor.processBlock (buffer, midi);
    }

    state.SetComplexityN (burst);
}

BENCHMARK (BM_DeviceMidiBurst)->RangeMultiplier (4)->Range (16, 1024)->Complexity (benchmark::oN);

JUCE_END_IGNORE_WARNINGS_GCC_LIKE
