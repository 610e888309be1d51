// Painting the waveform view: the cached grid, the traces, the drag readout, the wave line and
// the point handles, in that order.
#include "editor/waveform/WaveComponent.h"

#include "editor/toolkit/Pictures.h"
#include "engine/events/EventId.h"

#include "BinaryData.h"

namespace tl
{

namespace
{
    const juce::Colour inactiveLineColour (0xffadadad);
    const juce::Colour readoutColour (0xffa0a0a0);
    constexpr int handleCentre = 8;     // the handle pictures are centred on their pixel (8, 8)
    constexpr int handleWidth = 17;     // the largest of them, the drag and hover pictures
    constexpr int handleHeight = 18;

    struct HandlePictures
    {
        // One picture per point type, indexed by mode minus 1.
        juce::Image types[kMaxPointMode];
        juce::Image drag, hover;
    };

    const HandlePictures& getHandlePictures()
    {
        // Loaded once, at the first paint, and shared by every view afterwards.
        static const HandlePictures loaded {
            { pictures::load (BinaryData::point_type1_png, BinaryData::point_type1_pngSize),
              pictures::load (BinaryData::point_type2_png, BinaryData::point_type2_pngSize),
              pictures::load (BinaryData::point_type3_png, BinaryData::point_type3_pngSize) },
            pictures::load (BinaryData::point_drag_png, BinaryData::point_drag_pngSize),
            pictures::load (BinaryData::point_hover_png, BinaryData::point_hover_pngSize)
        };

        return loaded;
    }
}

void WaveComponent::paint (juce::Graphics& g)
{
    // Painted first as the backdrop; every later layer draws over it.
    g.drawImageAt (gridImage, 0, 0);

    traces.paint (g, geometry, getScopeSwitches(), lineColour);

    if (showReadout)
        paintReadout (g);

    // The line is refreshed before drawing, so a wave the engine has re-rendered shows at this
    // paint.
    updateWaveLine();
    // While processing is released, the line is drawn grey instead of in the wave's colour.
    waveLine.paint (g, inactive ? inactiveLineColour : lineColour);
    paintHandles (g);
}

void WaveComponent::paintReadout (juce::Graphics& g)
{
    const int x = geometry.handleX (readoutPosition);
    const int y = geometry.handleY (readoutLevel);

    g.setColour (readoutColour);
    g.drawVerticalLine (x, 0.0f, (float) geometry.height);
    g.drawHorizontalLine (y, 0.0f, (float) geometry.width);

    // Maps the 0..1 level linearly onto the readout range; with min -1 and max 1, a level of 0.75
    // shows as "0.50".
    const float shownLevel = readoutMin + (readoutMax - readoutMin) * readoutLevel;
    owner.postViewText (EventId::HoverText, "x: " + juce::String (readoutPosition)
                                                + ", y: " + juce::String (shownLevel, 2));
}

juce::Rectangle<int> WaveComponent::getHandleArea (int slot) const noexcept
{
    const auto& state = store.waves[currentWave];
    // Shifted by handleCentre so each picture's centre pixel lands on the point; the 17 by 18 size
    // covers the largest picture, so repainting the area also clears the hover and drag overlays.
    return { geometry.handleX (state.position[slot]) - handleCentre,
             geometry.handleY (state.level[slot]) - handleCentre, handleWidth, handleHeight };
}

void WaveComponent::paintHandles (juce::Graphics& g) const
{
    const auto& pictures = getHandlePictures();
    const auto& state = store.waves[currentWave];

    for (int slot = 0; slot < kNumWavePoints; ++slot)
    {
        const int mode = state.mode[slot];

        // A mode of 0 or below is drawn with no handle.
        if (mode <= 0)
            continue;

        const auto area = getHandleArea (slot);
        // Modes above kMaxPointMode use the last picture.
        g.drawImageAt (pictures.types[std::min (mode, kMaxPointMode) - 1], area.getX(), area.getY());

        // hoverPoint is a slot of editWave, so the overlay is drawn only while that wave is the
        // one shown.
        if (slot == hoverPoint && currentWave == editWave)
            g.drawImageAt (dragging ? pictures.drag : pictures.hover, area.getX(), area.getY());
    }
}

} // namespace tl
