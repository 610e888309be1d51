/*
 * Draws the backdrop, the three grid steps and the cycle-boundary lines into a new software image
 * the size of the view.
 */
#include "editor/waveform/WaveGrid.h"

namespace tl
{

const juce::Colour waveBackdropColour (0xff121314);

namespace
{
    // A grid step: its translucent ARGB colour, its column counts for the normal and triplet grid,
    // and its row count.
    struct GridStep
    {
        juce::uint32 colour;
        int columns, tripletColumns, rows;
    };

    // Drawn in this order; where steps meet, their colours add up.
    constexpr GridStep gridSteps[] = {
        { 0x0dffffff, kFineGridColumns, kFineTripletGridColumns, kFineGridRows },   // fine
        { 0x12ffffff, 16, 12, 4 },      // medium
        { 0x1cffffff, 4, 3, 4 },        // coarse
    };

    const juce::Colour cycleLineColour (0x59ffffff);

    void drawColumns (juce::Graphics& g, const WaveGeometry& geometry, int count)
    {
        const float top = (float) geometry.topMargin;
        const float bottom = (float) (geometry.height - geometry.topMargin);
        // Only inner dividers are drawn (k from 1 to count - 1); the cycle edges get their own
        // lines.
        for (int k = 1; k < count; ++k)
        {
            // On the default fine grid, k = 1 gives 72 + 513 / 64, about 80.0, which truncates to
            // column 80.
            const float x = (float) geometry.sideMargin + (float) (k * geometry.getInnerWidth()) / (float) count;
            g.drawVerticalLine ((int) x, top, bottom);
        }
    }

    void drawRows (juce::Graphics& g, const WaveGeometry& geometry, int count)
    {
        // Rows include both the top and bottom edges and span the whole width, margins included,
        // unlike columns.
        for (int k = 0; k <= count; ++k)
        {
            const float y = (float) geometry.topMargin + (float) (k * geometry.getInnerHeight()) / (float) count;
            g.drawHorizontalLine ((int) y, 0.0f, (float) geometry.width);
        }
    }
}

juce::Image renderWaveGrid (const WaveGeometry& geometry, bool tripletGrid)
{
    // The max keeps the image at least 1x1 for zero or negative sizes; RGB suffices because the
    // backdrop is opaque.
    juce::Image image (juce::Image::RGB, std::max (1, geometry.width), std::max (1, geometry.height), false,
                       juce::SoftwareImageType());
    juce::Graphics g (image);
    g.fillAll (waveBackdropColour);

    // Fine is drawn first, so where medium or coarse lines fall on the same pixel, the translucent
    // whites stack and the coarser line shows brighter.
    for (const auto& step : gridSteps)
    {
        g.setColour (juce::Colour (step.colour));
        drawColumns (g, geometry, tripletGrid ? step.tripletColumns : step.columns);
        drawRows (g, geometry, step.rows);
    }

    // With a zero margin the cycle's edges are the view's edges, so no boundary lines are drawn.
    if (geometry.sideMargin > 0)
    {
        g.setColour (cycleLineColour);
        const float top = (float) geometry.topMargin;
        const float bottom = (float) (geometry.height - geometry.topMargin);
        g.drawVerticalLine (geometry.sideMargin, top, bottom);
        g.drawVerticalLine (geometry.width - geometry.sideMargin, top, bottom);
    }

    return image;
}

} // namespace tl
