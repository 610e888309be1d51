#include "engine/waves/WaveTablePreview.h"

namespace tl
{

WaveTablePreview::WaveTablePreview()
    : cycle ((size_t) kRenderedLength)
{
}

void WaveTablePreview::render (const Wave& wave, float* table) noexcept
{
    // The engine's first half of a render, then the level it publishes.
    evaluation.collectPoints (wave.getWavePorts().points);
    evaluation.renderSpline (cycle.data());
    buildFirstLevel (cycle.data(), table);
}

} // namespace tl
