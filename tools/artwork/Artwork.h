// The editor's pictures as code: each picture's frame size, frame count and layout, and the
// function that paints one frame. The artwork program renders them all into PNG files.
#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>
#include <vector>

namespace tl::artwork
{

/** The embedded DejaVu faces, loaded from their files so every machine draws the same text. */
struct Fonts
{
    juce::Typeface::Ptr regular;
    juce::Typeface::Ptr bold;

    juce::Font font (float height, bool isBold = false) const;
};

/** How the frames of a strip follow each other. */
enum class FrameLayout
{
    vertical,   // frame k starts at y = k * frameHeight
    sideBySide  // frame k starts at x = k * frameWidth
};

/** Paints frame number `frame` with the origin at the frame's top-left corner. */
using FramePainter = std::function<void (juce::Graphics&, const Fonts&, int frame)>;

struct Picture
{
    juce::String name;      // the PNG's file name without ".png"
    int frameWidth = 0;
    int frameHeight = 0;
    int frames = 1;
    FrameLayout layout = FrameLayout::vertical;
    FramePainter paintFrame;

    int width() const noexcept;
    int height() const noexcept;
};

/** Every picture of the editor, in the order they are written. */
std::vector<Picture> allPictures();

/** Paints every frame of a picture into one ARGB image of the picture's full size. */
juce::Image render (const Picture&, const Fonts&);

} // namespace tl::artwork
