// The waveform view's cost: one whole repaint into an image with JUCE's software renderer (grid,
// four traces, the wave line with its margin copies, 40 handles), and processBlock with and
// without an open editor that has the wave control on it.
#include "editor/toolkit/AudioEditorBase.h"
#include "editor/waveform/WaveControl.h"
#include "tests/editor/waveform/WaveViewRig.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>

namespace
{
constexpr int blockSize = 512;

/** An editor with nothing but the wave control, registered as the editor window registers it. */
class WaveEditor : public tl::AudioEditorBase
{
public:
    explicit WaveEditor (tl::AudioProcessor& processor) : AudioEditorBase (processor)
    {
        auto& scope = processor.getOscilloscopeProcessor();
        auto& store = tl::test::showEngineTables (processor);
        control = std::make_unique<tl::WaveControl> (*this, store, 24, 0.0f, 1.0f, juce::Colour (0xffa5ca06),
                                                     scope.getInputLeftData(), scope.getInputRightData(),
                                                     scope.getOutputLeftData(), scope.getOutputRightData(), juce::String());
        registerControl (2, control.get());

        for (int index = 24; index < 24 + tl::kNumWaves * tl::kNumWavePoints * 3; ++index)
            registerControl (index, control.get());
    }

    ~WaveEditor() override
    {
        detachFromProcessor();
        control.reset();
    }

    /** The editor's 50 ms tick on the message thread. */
    void tick()
    {
        getDispatcher()->deliverQueued();
        timerCallback();
    }

private:
    std::unique_ptr<tl::WaveControl> control;
};

/** The view on wave 1 with 40 points, rendered, and all four traces shown. */
struct ViewScene : tl::test::WaveViewRig
{
    ViewScene()
    {
        for (int slot = 0; slot < tl::kNumWavePoints; ++slot)
            view->setPoint (0, slot, slot * 204 + 50, 0.5f + 0.45f * std::sin ((float) slot * 0.5f), 1 + slot % 3);

        render();
        view->waveRendered();

        auto& scope = product.processor->getOscilloscopeProcessor();
        fillTrace (*scope.getInputLeftData(), tl::test::sineBand (0.6f, 0.2f));
        fillTrace (*scope.getInputRightData(), tl::test::sineBand (-0.6f, 0.2f));
        fillTrace (*scope.getOutputLeftData(), tl::test::sineBand (0.4f, 0.1f));
        fillTrace (*scope.getOutputRightData(), tl::test::sineBand (-0.4f, 0.1f));
        view->scopeUpdated();
    }

    /** Paints the whole view into the same image every time. */
    void paintOnce()
    {
        juce::Graphics g (image);
        view->paintEntireComponent (g, false);
        benchmark::DoNotOptimize (image.getPixelAt (300, 90));
    }

    juce::Image image { juce::Image::RGB, view->getWidth(), view->getHeight(), false, juce::SoftwareImageType() };
};
}

// One whole repaint of the view, as after a scope tick that changed every column.
static void BM_WaveformViewRepaint (benchmark::State& state)
{
    ViewScene scene;

    for (auto _ : state)
        scene.paintOnce();
}

BENCHMARK (BM_WaveformViewRepaint)->Unit (benchmark::kMillisecond)->Repetitions (9)->ReportAggregatesOnly (true);

// A repaint after the wave came back rendered: the table is copied and the line rebuilt first.
static void BM_WaveformViewRepaintAfterRender (benchmark::State& state)
{
    ViewScene scene;

    for (auto _ : state)
    {
        scene.view->waveRendered();
        scene.paintOnce();
    }
}

BENCHMARK (BM_WaveformViewRepaintAfterRender)->Unit (benchmark::kMillisecond)->Repetitions (9)->ReportAggregatesOnly (true);

// processBlock alone, with the editor closed (arg 0) or open with the wave control (arg 1); the
// open editor's ticks run between blocks, outside the time measured.
static void BM_ProcessBlockWithEditor (benchmark::State& state)
{
    tl::test::Product product;
    auto& processor = *product.processor;
    auto& head = product.head;
    head.playing = true;

    for (int i = 0; i < 4; ++i)
        product.process (blockSize, 0.0f);

    std::unique_ptr<WaveEditor> editor;

    if (state.range (0) != 0)
    {
        editor = std::make_unique<WaveEditor> (processor);
        editor->tick();
    }

    juce::AudioBuffer<float> input (2, blockSize), buffer (2, blockSize);
    juce::Random random (3);

    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < blockSize; ++i)
            input.setSample (ch, i, random.nextFloat() * 2.0f - 1.0f);

    juce::MidiBuffer midi;
    int block = 0;

    for (auto _ : state)
    {
        buffer.makeCopyOf (input, true);
        head.ppq += blockSize * 120.0 / (60.0 * 44100.0);

        const auto start = std::chrono::steady_clock::now();
        processor.processBlock (buffer, midi);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime (std::chrono::duration<double> (end - start).count());

        if (editor != nullptr && ++block % 4 == 0)     // about every 50 ms of audio
            editor->tick();
    }
}

BENCHMARK (BM_ProcessBlockWithEditor)->Arg (0)->Arg (1)->UseManualTime()->Unit (benchmark::kMicrosecond)
    ->Repetitions (5)->ReportAggregatesOnly (true);
