// The embedded pictures and fonts: every picture decodes to the size and frame layout the
// controls rely on, each strip's frames show the states in the order the controls pick them,
// and both fonts load as typefaces.
#include "ArtworkSizes.h"
#include "BinaryData.h"

#include <juce_graphics/juce_graphics.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace
{

// One expected picture: the size of a single frame, the frame count, and whether frames run left
// to right (true) or top to bottom. The first test derives the full picture size from these.
struct ExpectedPicture
{
    int frameWidth;
    int frameHeight;
    int frames;
    bool sideBySide;
};

// The sizes the editor's controls are laid out with.
const std::map<juce::String, ExpectedPicture>& expectedPictures()
{
    // Built once, on the first call, by an immediately invoked lambda. The two loops below add the
    // toolbar buttons under a tool_ prefix.
    static const std::map<juce::String, ExpectedPicture> table = [] {
        std::map<juce::String, ExpectedPicture> t {
            { "background", { 874, 274, 1, false } },   { "about", { 874, 274, 1, false } },
            { "logo_hover", { 56, 32, 1, false } },     { "menu_wide", { 84, 15, 4, false } },
            { "menu_narrow", { 35, 15, 4, false } },    { "menu_used_wave", { 64, 15, 2, false } },
            { "tick", { 10, 10, 1, false } },           { "ok_button", { 73, 20, 2, false } },
            { "knob", { 36, 36, 121, false } },         { "knob_disabled", { 36, 36, 121, false } },
            { "zoom_button", { 18, 18, 3, false } },    { "wave_selector", { 18, 164, 10, true } },
            { "show_used_wave", { 18, 15, 3, false } }, { "point_type1", { 17, 17, 1, false } },
            { "point_type2", { 17, 17, 1, false } },    { "point_type3", { 17, 17, 1, false } },
            { "point_drag", { 17, 18, 1, false } },     { "point_hover", { 17, 18, 1, false } },
        };
        // The toggles get four frames; the one-shot tools in the next loop get three.
        for (const auto* name : { "toggle_snap", "toggle_scope_input", "toggle_scope_output",
                                  "toggle_scope_left", "toggle_scope_right", "toggle_scope_freeze" })
            t[juce::String ("tool_") + name] = { 18, 18, 4, false };
        for (const auto* name : { "toggle_triplet_grid", "invert_levels", "mirror_positions",
                                  "scale_down", "scale_up", "shift_left", "shift_right",
                                  "flat_bottom_shape", "clear_shape", "flat_top_shape", "sine_shape",
                                  "saw_shape", "square_shape", "pulse_shape", "triangle_shape",
                                  "random_shape", "undo", "redo", "take_snapshot", "recall_snapshot" })
            t[juce::String ("tool_") + name] = { 18, 18, 3, false };
        return t;
    }();
    return table;
}

juce::Image decodePicture (const char* name)
{
    int size = 0;
    // Embedded resources carry the picture name with a _png suffix. An unknown name gives a null
    // pointer and so an invalid image, which every caller asserts against.
    const auto* data = BinaryData::getNamedResource ((juce::String (name) + "_png").toRawUTF8(), size);
    if (data == nullptr)
        return {};
    return juce::ImageFileFormat::loadFrom (data, (size_t) size);
}

juce::Image frameOf (const juce::Image& strip, const tl::artwork::PictureSize& size, int frame)
{
    // Width and height are divided by the frame count along the strip's direction. For example,
    // wave_selector is 180x164 side by side with 10 frames, so frame 3 is the 18x164 area starting
    // at x 54.
    const int frameWidth = size.sideBySide ? size.width / size.frames : size.width;
    const int frameHeight = size.sideBySide ? size.height : size.height / size.frames;
    const auto area = size.sideBySide ? juce::Rectangle<int> (frame * frameWidth, 0, frameWidth, frameHeight)
                                      : juce::Rectangle<int> (0, frame * frameHeight, frameWidth, frameHeight);
    return strip.getClippedImage (area);
}

bool samePixels (const juce::Image& a, const juce::Image& b)
{
    // Only a's bounds are walked, so this assumes both images are the same size, as frames of one
    // strip are.
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;
    return true;
}

// A clearly visible pixel in the hue of the product's accent colour (0xffa5ca06).
bool isAccent (juce::Colour c)
{
    const auto accent = juce::Colour (0xffa5ca06);
    // An accent pixel must be mostly opaque, saturated and bright, with a hue within 0.05 of the
    // accent's on JUCE's 0..1 hue scale.
    return c.getAlpha() > 128 && c.getSaturation() > 0.5f && c.getBrightness() > 0.5f
        && std::abs (c.getHue() - accent.getHue()) < 0.05f;
}

int accentPixels (const juce::Image& image, juce::Rectangle<int> area)
{
    int count = 0;
    // Walks only the given area; the wave-selector test counts one band at a time this way.
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            count += isAccent (image.getPixelAt (x, y)) ? 1 : 0;
    return count;
}

int accentPixels (const juce::Image& image)
{
    return accentPixels (image, image.getBounds());
}

float brightestPixel (const juce::Image& image)
{
    // Starts at 0, so an all-black or empty image gives 0.
    float brightest = 0.0f;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            brightest = std::max (brightest, image.getPixelAt (x, y).getBrightness());
    return brightest;
}

// The direction of a knob frame's pointer, in degrees clockwise from twelve o'clock: the
// centroid of the pixels brighter than `threshold` between the cap's centre and its rim.
float pointerAngle (const juce::Image& frame, float threshold)
{
    // The centre comes from the width alone and is used for both axes, so the frame must be
    // square, as the 36x36 knob frames are.
    const float centre = (float) frame.getWidth() * 0.5f;
    float sumX = 0.0f, sumY = 0.0f;
    for (int y = 0; y < frame.getHeight(); ++y)
        for (int x = 0; x < frame.getWidth(); ++x)
        {
            // Measures from pixel centres: in a 36-wide frame, pixels 17 and 18 sit 0.5 either
            // side of the centre at 18.
            const float dx = (float) x + 0.5f - centre, dy = (float) y + 0.5f - centre;
            const float distance = std::hypot (dx, dy);
            // The ring between 3 and 9.8 pixels from the centre leaves out the middle of the cap
            // and everything beyond its rim. Only bright pixels along the pointer add to the sums.
            if (distance > 3.0f && distance < 9.8f && frame.getPixelAt (x, y).getBrightness() > threshold)
            {
                sumX += dx;
                sumY += dy;
            }
        }
    // atan2(x, -y) measures clockwise from straight up because image y grows downward. A sum of
    // (0, -5) gives 0 degrees, (5, 0) gives 90 and (-5, 0) gives -90.
    return juce::radiansToDegrees (std::atan2 (sumX, -sumY));
}

} // namespace

TEST (Artwork, theSizeListHoldsEveryPictureWithTheFramesTheControlsExpect)
{
    const auto& expected = expectedPictures();
    // The counts must match as well as the names, so a picture added to one list but not the other
    // fails here.
    ASSERT_EQ (std::size (tl::artwork::allPictures), expected.size());

    for (const auto& size : tl::artwork::allPictures)
    {
        SCOPED_TRACE (size.name);
        const auto found = expected.find (size.name);
        ASSERT_NE (found, expected.end());
        const auto& e = found->second;
        EXPECT_EQ (size.frames, e.frames);
        EXPECT_EQ (size.sideBySide, e.sideBySide);
        // For example, menu_wide, with 84x15 frames stacked four high, must be listed as 84x60.
        EXPECT_EQ (size.width, e.sideBySide ? e.frames * e.frameWidth : e.frameWidth);
        EXPECT_EQ (size.height, e.sideBySide ? e.frameHeight : e.frames * e.frameHeight);
    }
}

TEST (Artwork, everyEmbeddedPictureDecodesToItsListedSizeWithDistinctFrames)
{
    for (const auto& size : tl::artwork::allPictures)
    {
        SCOPED_TRACE (size.name);
        const auto image = decodePicture (size.name);
        ASSERT_TRUE (image.isValid());
        EXPECT_EQ (image.getWidth(), size.width);
        EXPECT_EQ (image.getHeight(), size.height);

        // Each frame of a strip shows a different state: no two frames may be the same picture.
        for (int a = 0; a < size.frames; ++a)
            for (int b = a + 1; b < size.frames; ++b)
                EXPECT_FALSE (samePixels (frameOf (image, size, a), frameOf (image, size, b)))
                    << "frames " << a << " and " << b;
    }
}

TEST (Artwork, everyEmbeddedPngIsInTheSizeList)
{
    // This is the reverse direction of the first test: any embedded PNG with no entry in the size
    // list fails.
    for (int i = 0; i < BinaryData::namedResourceListSize; ++i)
    {
        const juce::String resource (BinaryData::namedResourceList[i]);
        if (! resource.endsWith ("_png"))
            continue;
        // Drops the four characters of _png to get the name used in the list.
        const auto name = resource.dropLastCharacters (4);
        EXPECT_TRUE (std::any_of (std::begin (tl::artwork::allPictures), std::end (tl::artwork::allPictures),
                                  [&] (const auto& size) { return name == size.name; }))
            << resource;
    }
}

TEST (Artwork, bothEmbeddedFontsLoadAsDejaVuSansTypefaces)
{
    const struct
    {
        const char* data;
        int size;
        bool bold;
    } fonts[] { { BinaryData::DejaVuSans_ttf, BinaryData::DejaVuSans_ttfSize, false },
                { BinaryData::DejaVuSansBold_ttf, BinaryData::DejaVuSansBold_ttfSize, true } };

    for (const auto& font : fonts)
    {
        // Builds a typeface straight from the embedded bytes.
        const auto typeface = juce::Typeface::createSystemTypefaceFor (font.data, (size_t) font.size);
        ASSERT_NE (typeface, nullptr);
        EXPECT_EQ (typeface->getName(), "DejaVu Sans");
        EXPECT_EQ (typeface->getStyle().containsIgnoreCase ("bold"), font.bold);

        // Real metrics, not the fallback's (ascent equal to the height and no descent).
        const juce::Font sized = juce::Font (typeface).withHeight (12.0f);
        EXPECT_GT (sized.getDescent(), 1.0f);
        EXPECT_LT (sized.getAscent(), 12.0f);
        // A short word must also measure a plausible width at this height.
        EXPECT_GT (sized.getStringWidthFloat ("Wave"), 15.0f);
    }
}

TEST (Artwork, knobPointersTurnWithTheFrameNumberThroughTwoHundredSeventyDegrees)
{
    // Each strip is paired with the brightness a pixel must exceed to count as part of its
    // pointer; the disabled strip uses a lower one.
    const struct
    {
        const tl::artwork::PictureSize& size;
        float pointerBrightness;
    } strips[] { { tl::artwork::knob, 0.6f }, { tl::artwork::knob_disabled, 0.3f } };

    for (const auto& strip : strips)
    {
        SCOPED_TRACE (strip.size.name);
        const auto image = decodePicture (strip.size.name);
        ASSERT_TRUE (image.isValid());
        for (const int frame : { 0, 15, 30, 60, 90, 105, 120 })
        {
            // Frames 0..120 map linearly onto -135..+135 degrees: frame 30 expects -67.5, frame 60
            // straight up at 0, and frame 90 67.5. Six degrees of slack are allowed.
            const float expected = -135.0f + 270.0f * (float) frame / 120.0f;
            EXPECT_NEAR (pointerAngle (frameOf (image, strip.size, frame), strip.pointerBrightness), expected, 6.0f)
                << "frame " << frame;
        }
    }
}

TEST (Artwork, theDisabledKnobIsGreyAndTheEnabledOneLightsItsTrack)
{
    const auto knob = decodePicture (tl::artwork::knob.name);
    const auto disabled = decodePicture (tl::artwork::knob_disabled.name);
    ASSERT_TRUE (knob.isValid() && disabled.isValid());

    // The whole disabled strip, and the enabled knob at its lowest frame, show no accent. From the
    // middle frame on, the lit track grows with the frame number.
    EXPECT_EQ (accentPixels (disabled), 0);
    EXPECT_EQ (accentPixels (frameOf (knob, tl::artwork::knob, 0)), 0);
    EXPECT_GT (accentPixels (frameOf (knob, tl::artwork::knob, 60)), 20);
    EXPECT_GT (accentPixels (frameOf (knob, tl::artwork::knob, 120)),
               accentPixels (frameOf (knob, tl::artwork::knob, 60)));
}

TEST (Artwork, buttonStripsAreLitOnlyInTheirPressedOrToggledFrames)
{
    // Three frames: normal, hovered, pressed (lit). Four: dark, dark hovered, lit, lit hovered.
    for (const auto& size : tl::artwork::allPictures)
    {
        const juce::String name (size.name);
        // Only button strips are checked: the toolbar tools and the two named buttons.
        if (! (name.startsWith ("tool_") || name == "zoom_button" || name == "show_used_wave"))
            continue;

        SCOPED_TRACE (size.name);
        const auto image = decodePicture (size.name);
        ASSERT_TRUE (image.isValid());
        ASSERT_TRUE (size.frames == 3 || size.frames == 4);
        for (int frame = 0; frame < size.frames; ++frame)
        {
            // Frames 2 and up are the lit ones in both layouts, so one rule covers three- and
            // four-frame strips.
            const bool lit = frame >= 2;
            EXPECT_EQ (accentPixels (frameOf (image, size, frame)) > 0, lit) << "frame " << frame;
        }
        // Only the first pair, normal against hovered, is compared for brightness.
        EXPECT_GT (brightestPixel (frameOf (image, size, 1)), brightestPixel (frameOf (image, size, 0)))
            << "the hovered frame is brighter";
    }
}

TEST (Artwork, menuStripsLightUnderTheMouseAndDimWhenDisabled)
{
    // menu_used_wave has two frames, so only the first two checks apply to it.
    for (const auto& size : { tl::artwork::menu_wide, tl::artwork::menu_narrow, tl::artwork::menu_used_wave })
    {
        SCOPED_TRACE (size.name);
        const auto image = decodePicture (size.name);
        ASSERT_TRUE (image.isValid());
        EXPECT_EQ (accentPixels (frameOf (image, size, 0)), 0);
        EXPECT_GT (accentPixels (frameOf (image, size, 1)), 0);
        if (size.frames == 4)
        {
            // Frames 2 and 3 are the disabled pair: darker than normal, brighter when hovered, and
            // never in the accent colour.
            EXPECT_LT (brightestPixel (frameOf (image, size, 2)), brightestPixel (frameOf (image, size, 0)));
            EXPECT_GT (brightestPixel (frameOf (image, size, 3)), brightestPixel (frameOf (image, size, 2)));
            EXPECT_EQ (accentPixels (frameOf (image, size, 2)) + accentPixels (frameOf (image, size, 3)), 0);
        }
    }
}

TEST (Artwork, waveSelectorFrameKHighlightsTheKthOfTenBands)
{
    const auto& size = tl::artwork::wave_selector;
    const auto image = decodePicture (size.name);
    ASSERT_TRUE (image.isValid());

    for (int frame = 0; frame < size.frames; ++frame)
    {
        const auto strip = frameOf (image, size, frame);
        for (int band = 0; band < 10; ++band)
        {
            // Ten bands in a 164-pixel frame are 16.4 pixels tall. Rounding the top up and the
            // bottom down keeps a row on a band boundary out of both bands. For example, band 0 is
            // rows 0..15 and band 1 is rows 17..31, so row 16 is skipped.
            const int top = (int) std::ceil (16.4f * (float) band);
            const int bottom = (int) (16.4f * (float) (band + 1));
            const juce::Rectangle<int> area (0, top, strip.getWidth(), bottom - top);
            // Frame k must light band k and no other.
            EXPECT_EQ (accentPixels (strip, area) > 0, band == frame) << "frame " << frame << " band " << band;
        }
    }
}
