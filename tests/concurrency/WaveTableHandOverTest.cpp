// The hand-over of a wave's public table: the audio thread publishes renders while another thread
// copies the table, and every copy is one whole render, never parts of two.
#include "engine/node/AudioNode.h"
#include "engine/waves/Wave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

namespace tl
{
namespace
{
    /** Builds only the pyramid's first level, which is all the public table is copied from, so
        that renders, and with them the publications, follow each other quickly. */
    class QuickWave : public Wave
    {
    public:
        using Wave::Wave;

        void buildTables() noexcept override
        {
            std::copy_n (getWavePorts().nextFirstLevel.data, kWaveTableLength, getWavePorts().levels.data);
        }
    };

    /** Shapes whose tables differ from each other in every sample. */
    void drawShape (WavePorts& ports, int shape)
    {
        for (auto& point : ports.points)
            point.type.setStep (0);

        const float base = 0.1f + 0.2f * (float) shape;   // 0.1 .. 0.7, apart by more than the swing
        ports.points[0].x.setStep (1000 + 700 * shape);
        ports.points[0].y.setCell (base);
        ports.points[0].type.setStep (1);
        ports.points[1].x.setStep (5000);
        ports.points[1].y.setCell (base + 0.15f);
        ports.points[1].type.setStep (2);
    }

    void renderAndPublish (Wave& wave)
    {
        wave.markDirty();
        wave.update();
        wave.update();
    }
}

TEST (WaveTableHandOver, EveryCopyIsOneWholeRender)
{
    constexpr int numShapes = 4;
    constexpr int numRenders = 400;

    AudioNode root { nullptr };
    auto& ports = root.getPorts()->waves[0];
    QuickWave wave { &root, ports };

    // The table of every shape, and the zeros of a wave never published.
    std::vector<std::vector<float>> expected (1, std::vector<float> (kWaveTableLength, 0.0f));

    for (int shape = 0; shape < numShapes; ++shape)
    {
        drawShape (ports, shape);
        renderAndPublish (wave);
        expected.emplace_back (kWaveTableLength);
        ASSERT_TRUE (wave.copyTable (expected.back().data()));
    }

    for (size_t a = 0; a < expected.size(); ++a)
        for (size_t b = a + 1; b < expected.size(); ++b)
            for (int i = 0; i < kWaveTableLength; ++i)
                ASSERT_NE (expected[a][(size_t) i], expected[b][(size_t) i]) << a << " " << b << " " << i;

    std::atomic<bool> rendering { true };
    std::thread audio ([&]
    {
        for (int render = 0; render < numRenders; ++render)
        {
            drawShape (ports, render % numShapes);
            renderAndPublish (wave);
        }

        rendering.store (false);
    });

    std::vector<float> copy ((size_t) kWaveTableLength);
    int copies = 0;
    int mixed = 0;

    while (rendering.load())
    {
        if (! wave.copyTable (copy.data()))
            continue;

        ++copies;
        bool whole = false;

        for (const auto& table : expected)
            whole = whole || std::memcmp (copy.data(), table.data(), table.size() * sizeof (float)) == 0;

        mixed += whole ? 0 : 1;
    }

    audio.join();

    EXPECT_EQ (mixed, 0);
    EXPECT_GT (copies, 0);
}

} // namespace tl
