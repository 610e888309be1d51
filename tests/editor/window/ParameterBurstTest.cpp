// Bursts of parameter changes that overflow the editor's queue between two ticks (automation
// sweeps, a host applying a preset value by value, automated points at small blocks): a tick or
// two later the window shows exactly what a window opened now would show.
#include "editor/window/AudioEditor.h"
#include "engine/waves/WaveProcessor.h"
#include "tests/editor/support/EditorTestSupport.h"
#include "tests/editor/support/ScreenDifference.h"
#include "tests/support/ProductWithoutDevices.h"

#include <gtest/gtest.h>

#include <functional>

namespace tl::test
{
namespace
{

JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")

constexpr int firstPointIndex = 24;

struct Burst
{
    const char* what;
    std::function<void (AudioProcessor&)> play;
};

const Burst bursts[] = {
    { "three sweeps of every point parameter", [] (AudioProcessor& p)
        {
            juce::Random random (1);
            for (int sweep = 0; sweep < 3; ++sweep)
                for (int i = firstPointIndex; i < p.getNumParameters(); ++i)
                    p.setParameter (i, random.nextFloat());
        } },
    { "two of the user's presets applied value by value, one after the other", [] (AudioProcessor& p)
        {
            juce::Random random (4);
            for (int preset = 0; preset < 2; ++preset)
                for (int i = 0; i < p.getNumParameters(); ++i)
                    p.setParameter (i, random.nextFloat());
        } },
    { "automated points at 32-sample blocks", [] (AudioProcessor& p)
        {
            juce::AudioBuffer<float> buffer (2, 32);
            juce::MidiBuffer midi;
            juce::Random random (2);

            for (int block = 0; block < 400; ++block)
            {
                for (int k = 0; k < 8; ++k)
                    p.setParameter (firstPointIndex + random.nextInt (1200), random.nextFloat());

                buffer.clear();
                p.processBlock (buffer, midi);
            }
        } },
};

JUCE_END_IGNORE_WARNINGS_GCC_LIKE

void tick (AudioEditor& editor)
{
    editor.getDispatcher()->deliverQueued();
    editor.timerCallback();
}

} // namespace

TEST (ParameterBurstTest, AfterABurstTheWindowShowsWhatTheProcessorHolds)
{
    for (const auto& burst : bursts)
    {
        ProductWithoutDevices processor;
        auto editor = std::make_unique<AudioEditor> (processor);
        tick (*editor);

        burst.play (processor);
        tick (*editor);
        tick (*editor);

        // Every point as the processor holds it.
        const auto& store = *processor.getWaveProcessor().getWavePointStore();
        int wrongSlots = 0;

        for (int w = 0; w < kNumWaves; ++w)
        {
            for (int p = 0; p < kNumWavePoints; ++p)
            {
                const auto& state = store.waves[w];
                const bool same = state.position[p] == processor.getParameterPort (store.xParameterIndex[w][p])->getStep()
                               && state.level[p] == processor.getParameterPort (store.yParameterIndex[w][p])->value.load()
                               && state.mode[p] == processor.getParameterPort (store.typeParameterIndex[w][p])->getStep();
                wrongSlots += same ? 0 : 1;
            }
        }

        EXPECT_EQ (wrongSlots, 0) << burst.what;

        // Menus, knob, Mix, wave selector and the wave view as a window opened now shows them.
        const auto shown = paintToImage (*editor);
        editor.reset();
        const auto fresh = paintToImage (*std::make_unique<AudioEditor> (processor));

        const double differentPixels = compareScreens (shown, fresh, 0).fractionDifferent;
        EXPECT_EQ (differentPixels, 0.0) << burst.what;

        if (differentPixels > 0.0)
        {
            savePicture (shown, "burst-shown");
            savePicture (fresh, "burst-fresh");
        }
    }
}

} // namespace tl::test
