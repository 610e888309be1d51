// A wave's public table evaluated off the audio thread from its current points, with the engine's
// own evaluation: for a viewer whose host runs no blocks (a stopped transport) to render the points.
#pragma once

#include "engine/waves/Wave.h"

#include <vector>

namespace tl
{

/*  One per viewer, used on that viewer's thread (never the audio thread). It reads the point cells
    the audio thread reads and writes only its own buffers, so the engine never waits for it.
*/
class WaveTablePreview
{
public:
    WaveTablePreview();

    /** The table (kWaveTableLength floats) the engine will publish for the wave's points as they
        are now, with the same bits. */
    void render (const Wave& wave, float* table) noexcept;

private:
    WaveEvaluation evaluation;
    std::vector<float> cycle;       // one evaluated cycle, kRenderedLength samples

    JUCE_DECLARE_NON_COPYABLE (WaveTablePreview)
};

} // namespace tl
