#include "engine/scope/OscilloscopeData.h"

#include "engine/node/AudioMath.h"

#include <cmath>

namespace tl
{

static constexpr float defaultZoom = 5.0f / 13.0f;    // a factor of 1

OscilloscopeData::OscilloscopeData (AudioNode* parentNode, const ScalarPort* zoom)
    : AudioNode (parentNode), zoomPort (zoom)
{
}

//==============================================================================
void OscilloscopeData::setPhaseAndRate (float newPhase, float newRate) noexcept
{
    phase = newPhase;
    rate = newRate;
}

double OscilloscopeData::columnAdvance (float rate, int columns, double sampleRate) noexcept
{
    // rate x N / sr columns per sample, through a column's duration in single precision.
    // A rate of 0, below 0, or not finite gives no advance: one column collects everything.
    if (! (rate > 0.0f))
        return 0.0;

    const float secondsPerColumn = (1.0f / rate) / (float) columns;
    const double samplesPerColumn = (double) secondsPerColumn * sampleRate;

    if (! (samplesPerColumn > 0.0))
        return 0.0;

    const double d = 1.0 / samplesPerColumn;
    return std::isfinite (d) ? d : 0.0;
}

double OscilloscopeData::startPosition (float phase, int columns) noexcept
{
    const double n = (double) columns;
    const double p = (double) ((float) columns * phase);

    // The normal case; a tiny negative phase (the oscillator's wrap leaves one) truncates to column 0.
    if (p > -1.0 && p < n)
        return p;

    if (! std::isfinite (p))
        return 0.0;

    auto wrapped = std::fmod (p, n);

    if (wrapped < 0.0)
        wrapped += n;

    return wrapped < n ? wrapped : 0.0;
}

void OscilloscopeData::addSamples (const float* samples, int count) noexcept
{
    ColumnRuns runs;
    addSamples (samples, count, runs);
}

void OscilloscopeData::addSamples (const float* samples, int count, ColumnRuns& runs) noexcept
{
    applyColumnsPerCycleRequest();

    if (samples == nullptr || count <= 0)
        return;

    const int n = columnsPerCycle.load (std::memory_order_relaxed);
    const double d = columnAdvance (rate, n, math->sampleRate.load (std::memory_order_relaxed));
    const bool fillsSkippedColumns = d > 1.0;
    double p = startPosition (phase, n);

    // The column state lives in locals for the loop: the stores into the shared columns are
    // atomic and would otherwise force it back to memory on every store.
    int current = column;
    float lowest = columnMinimum;
    float highest = columnMaximum;

    seqLock.beginWrite();

    for (int done = 0; done < count; done += ColumnRuns::maxSamples)
    {
        const int pieceLength = juce::jmin (ColumnRuns::maxSamples, count - done);
        const float* piece = samples + done;
        runs.prepare (p, d, n, pieceLength);

        for (int k = 0; k < runs.getNumRuns(); ++k)
        {
            const auto& run = runs.getRun (k);
            int i = run.start;

            if (run.restart)
                current = -1;

            if (run.column != current)
            {
                // The extremes gathered so far go to the new column, and when the oscillator
                // moves more than one column per sample, to the columns skipped on the way, so
                // the band has no gaps.
                for (int c = fillsSkippedColumns ? current + 1 : run.column; c <= run.column; ++c)
                {
                    storeRelaxed (minimum[c], lowest);
                    storeRelaxed (maximum[c], highest);
                }

                current = run.column;
                const float x = piece[i++];
                lowest = highest = (x == x ? x : 0.0f);
            }

            accumulateMinMax (piece + i, runs.getRunEnd (k) - i, lowest, highest);
        }

        if (runs.wrapsAtEnd())
            current = -1;

        p = runs.getEndPosition();
    }

    seqLock.endWrite();

    column = current;
    columnMinimum = lowest;
    columnMaximum = highest;
}

void OscilloscopeData::clearColumns() noexcept
{
    for (int i = 0; i < maxColumns; ++i)
    {
        storeRelaxed (minimum[i], 0.0f);
        storeRelaxed (maximum[i], 0.0f);
    }
}

void OscilloscopeData::clear() noexcept
{
    seqLock.beginWrite();
    clearColumns();
    seqLock.endWrite();
}

void OscilloscopeData::applyColumnsPerCycleRequest() noexcept
{
    if (requestedColumnsPerCycle.load (std::memory_order_relaxed) == 0)
        return;

    const int n = requestedColumnsPerCycle.exchange (0, std::memory_order_relaxed);

    if (n == 0 || n == columnsPerCycle.load (std::memory_order_relaxed))
        return;

    seqLock.beginWrite();
    clearColumns();
    columnsPerCycle.store (n, std::memory_order_relaxed);
    seqLock.endWrite();
}

//==============================================================================
void OscilloscopeData::setColumnsPerCycle (int n) noexcept
{
    requestedColumnsPerCycle.store (juce::jlimit (1, maxColumns, n), std::memory_order_relaxed);
}

bool OscilloscopeData::readTrace (Trace& out) const
{
    return seqLock.read ([&] {
        out.columnsPerCycle = columnsPerCycle.load (std::memory_order_relaxed);
        copyRelaxed (out.minimum, minimum, maxColumns);
        copyRelaxed (out.maximum, maximum, maxColumns);
    });
}

float OscilloscopeData::getZoomFactor() const noexcept
{
    float zoom = zoomPort != nullptr ? zoomPort->getCell() : defaultZoom;

    if (! (zoom >= 0.0f))   // below 0, or not a number
        zoom = 0.0f;

    if (zoom > 1.0f)
        zoom = 1.0f;

    return std::pow (2.0f, 13.0f * zoom) / 32.0f;
}

} // namespace tl
