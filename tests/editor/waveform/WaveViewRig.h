// A waveform view on the real product processor: the store, tables and traces are the engine's,
// the view's parameter writes go to the processor, and texts and gestures are recorded.
#pragma once

#include "editor/waveform/ShownTables.h"
#include "editor/waveform/WaveComponent.h"
#include "engine/scope/OscilloscopeProcessor.h"
#include "engine/waves/WaveProcessor.h"
#include "tests/editor/support/EditorTestSupport.h"
#include "tests/engine/product/ProductTestSupport.h"

#include <cmath>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace tl::test
{

/** Points the store's shown tables at the engine's wave tables, as the editor window does, and
    returns the store. */
inline WavePointStore& showEngineTables (AudioProcessor& processor)
{
    return showWaveTables (processor.getWaveProcessor());
}

/** A stepped parameter's value read back as its step. */
inline int stepOf (Product& product, int index, int steps)
{
    return ScalarPort::valueToStep (product.get (index), steps);
}

/** Records what the view posts and writes; every write also reaches the processor. */
class RecordingViewOwner : public WaveViewOwner
{
public:
    explicit RecordingViewOwner (Product& p) : product (p) {}

    void postViewText (int eventId, const juce::String& text) override     { texts.emplace_back (eventId, text); }

    void writePointParameter (int parameterIndex, float value) override
    {
        writes.emplace_back (parameterIndex, value);
        product.set (parameterIndex, value);

        if (onWrite)
            onWrite();
    }

    // No queue: the tests hand the view its changes themselves, and say whether a producer
    // still writing its place held some back when a command started.
    bool deliverEveryQueuedParameter() override
    {
        if (onDeliver)
            onDeliver();

        return everythingDelivered;
    }

    /** The last status text, or empty. */
    juce::String lastText (int eventId) const
    {
        for (auto it = texts.rbegin(); it != texts.rend(); ++it)
            if (it->first == eventId)
                return it->second;

        return {};
    }

    Product& product;
    std::vector<std::pair<int, juce::String>> texts;
    std::vector<std::pair<int, float>> writes;      // parameter index and value, one per gesture
    std::function<void()> onWrite;
    std::function<void()> onDeliver;        // what other threads do while a command starts
    bool everythingDelivered = true;        // what the next command's delivery of the queue reports
};

/** A trace band of the given spread around a sine of the amplitude over a cycle of 513 columns,
    for fillTrace. */
inline std::function<std::pair<float, float> (int)> sineBand (float amplitude, float spread)
{
    return [=] (int c)
    {
        const float v = amplitude * std::sin (juce::MathConstants<float>::twoPi * (float) c / 513.0f);
        return std::make_pair (v - spread, v + spread);
    };
}

struct WaveViewRig
{
    WaveViewRig()
    {
        store = &showEngineTables (*product.processor);
        auto& scope = product.processor->getOscilloscopeProcessor();
        view = std::make_unique<WaveComponent> (owner, *store, 0.0f, 1.0f, juce::Colour (0xffa5ca06),
                                                scope.getInputLeftData(), scope.getInputRightData(),
                                                scope.getOutputLeftData(), scope.getOutputRightData());
        handCurrentPointsToView();
    }

    /** Hands every wave point's current value to the view, as the editor's parameter queue does
        when the window opens: X and Type as steps, Y as a value. */
    void handCurrentPointsToView()
    {
        for (int w = 0; w < kNumWaves; ++w)
        {
            for (int p = 0; p < kNumWavePoints; ++p)
            {
                const int x = wavePointIndex (w, p, 0);
                view->parameterStepChanged (x, stepOf (product, x, kPositionsPerCycle));
                view->parameterValueChanged (x + 1, product.get (x + 1));
                view->parameterStepChanged (x + 2, stepOf (product, x + 2, kMaxPointMode + 1));
            }
        }
    }

    /** Two blocks: every changed wave is rendered and published. */
    void render()
    {
        product.process (512);
        product.process (512);
    }

    /** Every column c of a trace holds the band band (c) = { low, high }, over `columns` columns
        per cycle (the trace first takes the count it was asked for). */
    static void fillTrace (OscilloscopeData& trace, std::function<std::pair<float, float> (int)> band, int columns = 513)
    {
        trace.clear();
        trace.setColumnsPerCycle (columns);
        std::vector<float> samples;

        // Two samples per column, a low and a high one; the cycle once and a column more. A
        // column takes the extremes of the samples that fell on the column before it.
        for (int c = 0; c <= columns; ++c)
        {
            const auto [low, high] = band ((c + 1) % columns);
            samples.push_back (low);
            samples.push_back (high);
        }

        trace.setPhaseAndRate (0.0f, 44100.0f / (float) (2 * columns));
        trace.addSamples (samples.data(), (int) samples.size());
    }

    static void fillTrace (OscilloscopeData& trace, float low, float high, int columns = 513)
    {
        fillTrace (trace, [low, high] (int) { return std::make_pair (low, high); }, columns);
    }

    /** Paints the whole view into an image. */
    juce::Image paint()     { return paintToImage (*view); }

    Product product;
    WavePointStore* store = nullptr;
    RecordingViewOwner owner { product };
    std::unique_ptr<WaveComponent> view;
};

} // namespace tl::test
