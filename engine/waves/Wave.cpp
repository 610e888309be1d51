/*
 * Turns point changes into published wave tables over two audio blocks. In one block, update
 * evaluates the changed points: it collects them, renders the spline into the shared rendered
 * port, and keeps the first level and end sample. In a later block it builds the level pyramid and
 * publishes a public copy. markDirty bumps a version counter from any thread; evaluatedVersion
 * records which version was evaluated, and publishedVersion records which one the public table
 * shows. The public table is written under a sequence lock, so copyTable readers retry instead of
 * making the audio thread wait.
 */
#include "engine/waves/Wave.h"

#include "engine/events/EventId.h"
#include "engine/node/AudioMath.h"

#include <algorithm>

namespace tl
{

Wave::Wave (AudioNode* parentNode, WavePorts& portsOfThisWave)
    : AudioNode (parentNode), wavePorts (portsOfThisWave)
{
    ports->rendered.varying = true;
    wavePorts.levels.varying = true;
    wavePorts.nextFirstLevel.varying = true;
}

void Wave::markDirty() noexcept
{
    // Release: whoever reads the new count also sees the point cell written before it.
    pointsVersion.fetch_add (1, std::memory_order_release);
}

bool Wave::isTableBehindPoints() const noexcept
{
    return publishedVersion.load (std::memory_order_acquire) != getPointsVersion();
}

void Wave::update()
{
    // Tables from the previous evaluation are finished first, so a new change waits a block and
    // keepEvaluation cannot overwrite nextFirstLevel before it has been built.
    if (pending != 0)
    {
        buildTables();
        publishTable();
        postAction (EventId::WaveRendered);
        pending = 0;
        return;
    }

    // The count is taken before the points are read: a change landing during the evaluation
    // counts again and is evaluated in a later block.
    if (const auto version = getPointsVersion(); version != evaluatedVersion)
    {
        evaluatedVersion = version;
        collectPoints();
        renderSpline();
        keepEvaluation();
        pending = 1;
    }
}

//==============================================================================
void Wave::collectPoints() noexcept
{
    evaluation.collectPoints (wavePorts.points);
}

void Wave::renderSpline() noexcept
{
    evaluation.renderSpline (ports->rendered.data);
}

//==============================================================================
void Wave::keepEvaluation() noexcept
{
    const float* rendered = ports->rendered.data;
    buildFirstLevel (rendered, wavePorts.nextFirstLevel.data);
    wavePorts.endSample.setCell (rendered[kRenderedLength - 4]);   // the fourth sample from the end
}

void Wave::buildTables() noexcept
{
    float* levels = wavePorts.levels.data;
    std::copy_n (wavePorts.nextFirstLevel.data, kFirstLevelLength, levels);

    for (int level = 1; level < kNumTableLevels; ++level)
        buildHalvedLevel (levels + math->levelOffset[level - 1], levels + math->levelOffset[level],
                          math->levelLength[level]);
}

void Wave::publishTable() noexcept
{
    tableLock.beginWrite();
    publishRelaxed (table, wavePorts.levels.data, kWaveTableLength);
    tableLock.endWrite();
    // This is stored only after the write section closes, so the published version never runs
    // ahead of the table it names.
    publishedVersion.store (evaluatedVersion, std::memory_order_release);
}

bool Wave::copyTable (float* destination) const
{
    return tableLock.read ([this, destination] { copyRelaxed (destination, table, kWaveTableLength); });
}

} // namespace tl
