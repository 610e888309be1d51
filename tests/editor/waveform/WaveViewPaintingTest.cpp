// The painted view on a known table and known traces, checked at a few pixels: the cycle lines,
// the coarse grid, the wave line's colour, a trace column.
#include "editor/waveform/WaveGrid.h"
#include "engine/events/EventId.h"
#include "tests/editor/support/EditorTestSupport.h"
#include "tests/editor/support/SyntheticMouse.h"
#include "tests/editor/waveform/WaveViewRig.h"

#include <gtest/gtest.h>

namespace tl
{

using test::WaveViewRig;

namespace
{
    ::testing::AssertionResult sameColour (juce::Colour actual, juce::Colour expected)
    {
        if (test::coloursNear (actual, expected))
            return ::testing::AssertionSuccess();

        return ::testing::AssertionFailure() << actual.toDisplayString (true) << " is not " << expected.toDisplayString (true);
    }

    /** The colour JUCE's software renderer makes of the layers painted over an opaque base. */
    juce::Colour over (juce::Colour base, std::initializer_list<juce::uint32> layers)
    {
        juce::Image pixel (juce::Image::RGB, 1, 1, false, juce::SoftwareImageType());
        juce::Graphics g (pixel);
        g.fillAll (base);

        for (auto layer : layers)
            g.fillAll (juce::Colour (layer));

        return pixel.getPixelAt (0, 0);
    }

    /** A rig showing a flat line at the top of wave 1 and traces of known bands: input left
        0.5, the other three 0, at the default zoom. */
    struct PaintRig : WaveViewRig
    {
        PaintRig()
        {
            view->runCommand (EventId::FlatTopShape);
            render();
            view->waveRendered();

            auto& scope = product.processor->getOscilloscopeProcessor();
            fillTrace (*scope.getInputLeftData(), 0.5f, 0.5f);
            fillTrace (*scope.getInputRightData(), 0.0f, 0.0f);
            fillTrace (*scope.getOutputLeftData(), 0.0f, 0.0f);
            fillTrace (*scope.getOutputRightData(), 0.0f, 0.0f);
            view->scopeUpdated();
        }
    };
}

TEST (WaveViewPainting, GridCycleLinesWaveLineAndTraceColumn)
{
    PaintRig rig;
    const auto image = rig.paint();
    const auto backdrop = waveBackdropColour;

    struct Case { const char* what; int x, y; juce::Colour expected; };
    const Case cases[] = {
        { "left cycle line", 72, 100, over (backdrop, { 0x59ffffff }) },
        { "right cycle line", 585, 100, over (backdrop, { 0x59ffffff }) },
        { "coarse grid column (all three steps)", 200, 100, over (backdrop, { 0x0dffffff, 0x12ffffff, 0x1cffffff }) },
        { "fine grid column", 304, 100, over (backdrop, { 0x0dffffff }) },
        { "backdrop", 300, 100, backdrop },
        { "margin, no grid column", 30, 100, backdrop },
        { "wave line", 300, 7, juce::Colour (0xffa5ca06) },
        { "input left at +0.5, below the left centre", 300, 68, over (backdrop, { 0x66787878 }) },
        { "nothing above the left centre", 300, 30, backdrop },
    };

    for (const auto& c : cases)
        EXPECT_TRUE (sameColour (image.getPixelAt (c.x, c.y), c.expected)) << c.what;

    // The output traces at 0 lie on the centre lines, in the output colour.
    const auto outputColour = ScopeTraces::outputColourFor (juce::Colour (0xffa5ca06)).getARGB();
    rig.store->scopeInput = rig.store->scopeOutput = false;
    const auto grid = rig.paint().getPixelAt (300, 49);
    EXPECT_TRUE (sameColour (image.getPixelAt (300, 49), over (grid, { outputColour })));
}

TEST (WaveViewPainting, InactiveLineIsGreyAndTracesFollowTheSwitches)
{
    PaintRig rig;
    rig.view->setInactive (true);
    rig.store->scopeLeft = false;
    rig.store->scopeRight = false;
    const auto image = rig.paint();

    EXPECT_TRUE (sameColour (image.getPixelAt (300, 7), juce::Colour (0xffadadad)));
    EXPECT_TRUE (sameColour (image.getPixelAt (300, 68), waveBackdropColour));

    // One channel on: centred at 91.5 with scale 83.5; +0.5 lies 41.75 below, on a grid row.
    const auto grid = image.getPixelAt (300, 133);
    rig.store->scopeLeft = true;
    const auto oneChannel = rig.paint();
    EXPECT_TRUE (sameColour (oneChannel.getPixelAt (300, 133), over (grid, { 0x66787878 })));
}

TEST (WaveViewPainting, AMissingOrShortTableDrawsNoLine)
{
    struct Case { bool table; int length; };

    for (const auto& c : { Case { false, 8192 }, Case { true, 1 }, Case { true, 0 }, Case { true, -5 } })
    {
        PaintRig rig;
        rig.store->shownTable[0] = c.table ? rig.store->shownTable[0] : nullptr;
        rig.store->shownTableLength[0] = c.length;
        rig.view->waveRendered();
        EXPECT_TRUE (sameColour (rig.paint().getPixelAt (300, 7), over (waveBackdropColour, { 0x0dffffff, 0x12ffffff, 0x1cffffff })))
            << c.table << " " << c.length;
    }

    // A length beyond the table's own is limited to it.
    PaintRig rig;
    rig.store->shownTableLength[0] = 1 << 20;
    rig.view->waveRendered();
    EXPECT_TRUE (sameColour (rig.paint().getPixelAt (300, 7), juce::Colour (0xffa5ca06)));
}

TEST (WaveViewPainting, PaintsASineOverTracesForALook)
{
    WaveViewRig rig;
    rig.view->runCommand (EventId::SineShape);
    rig.render();
    rig.view->waveRendered();

    auto& scope = rig.product.processor->getOscilloscopeProcessor();
    WaveViewRig::fillTrace (*scope.getInputLeftData(), test::sineBand (0.6f, 0.2f));
    WaveViewRig::fillTrace (*scope.getInputRightData(), test::sineBand (-0.6f, 0.2f));
    WaveViewRig::fillTrace (*scope.getOutputLeftData(), test::sineBand (0.4f, 0.1f));
    WaveViewRig::fillTrace (*scope.getOutputRightData(), test::sineBand (-0.4f, 0.1f));
    rig.view->scopeUpdated();
    rig.view->mouseMove (test::mouseEvent (*rig.view, { 200, 8 }, {}));
    ASSERT_EQ (rig.view->getHoverPoint(), 1);

    const auto image = rig.paint();
    EXPECT_TRUE (test::savePicture (image, "waveform-view").existsAsFile());

    // The handles four times as large: the sine's first three points, the second one hovered.
    EXPECT_TRUE (test::savePicture (image.getClippedImage ({ 50, 0, 300, 110 }), "waveform-view-detail", 4).existsAsFile());

    // The narrowest cycle (margin 219) on the triplet grid, one channel, the line greyed.
    rig.view->cycleWaveWidth();
    rig.view->cycleWaveWidth();
    rig.store->tripletGrid = true;
    rig.view->gridChanged();
    rig.store->scopeRight = false;
    rig.view->setInactive (true);
    EXPECT_TRUE (test::savePicture (rig.paint(), "waveform-view-narrow").existsAsFile());
}

} // namespace tl
