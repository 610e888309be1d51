/*
 * Wraps an Xlib connection and one mapped top-level window. The constructor opens both only after
 * prepareTestDisplay succeeds and leaves window at 0 otherwise, and the destructor tears down
 * whatever was opened. The pointer and button methods inject input through XTEST and flush it.
 * grab syncs first, then reads the window's pixels with XGetImage and converts each one to JUCE
 * RGB, channel by channel.
 */
#include "tests/plugin/editor/X11ParentWindow.h"

#include "tests/editor/support/TestDisplay.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace tl::test
{
namespace
{
    /** The value of one colour channel of an X pixel, scaled to 0..255 whatever the mask's width. */
    juce::uint8 channel (unsigned long pixel, unsigned long mask)
    {
        // A zero mask would make the shift search below never end, so it gives 0 instead.
        if (mask == 0)
            return 0;

        int shift = 0;
        while (((mask >> shift) & 1) == 0)
            ++shift;

        const auto maximum = mask >> shift;
        // Example: a 5-bit red mask 0xF800 gives shift 11 and maximum 31, so a field value of 16
        // scales to 16 * 255 / 31 = 131.
        return (juce::uint8) (((pixel & mask) >> shift) * 255 / maximum);
    }
}

X11ParentWindow::X11ParentWindow (int w, int h)
    : width (w), height (h)
{
    if (! prepareTestDisplay())
        return;

    display = XOpenDisplay (nullptr);

    if (display == nullptr)
        return;

    const int screen = DefaultScreen (display);
    window = XCreateSimpleWindow (display, RootWindow (display, screen), 0, 0, (unsigned) width, (unsigned) height,
                                  0, BlackPixel (display, screen), BlackPixel (display, screen));
    XMapWindow (display, window);
    // Waits until the server has processed the create and map requests before the handle is handed
    // to a plug-in.
    XSync (display, False);
}

X11ParentWindow::~X11ParentWindow()
{
    if (display == nullptr)
        return;

    if (window != 0)
        XDestroyWindow (display, window);

    XCloseDisplay (display);
}

void X11ParentWindow::sync()
{
    // Events queued on this connection are read and discarded so the queue does not grow between
    // grabs.
    while (XPending (display) > 0)
    {
        XEvent event;
        XNextEvent (display, &event);
    }

    XSync (display, False);
}

juce::Image X11ParentWindow::grab()
{
    sync();
    auto* image = XGetImage (display, window, 0, 0, (unsigned) width, (unsigned) height, AllPlanes, ZPixmap);

    if (image == nullptr)
        return {};

    juce::Image result (juce::Image::RGB, width, height, false);
    const juce::Image::BitmapData pixels (result, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const auto p = XGetPixel (image, x, y);
            pixels.setPixelColour (x, y, juce::Colour (channel (p, image->red_mask), channel (p, image->green_mask),
                                                       channel (p, image->blue_mask)));
        }
    }

    XDestroyImage (image);
    return result;
}

void X11ParentWindow::movePointerTo (juce::Point<int> position)
{
    int rootX = 0, rootY = 0;
    ::Window child = 0;
    const int screen = DefaultScreen (display);
    // Converts the window's coordinates to root coordinates, because the fake motion event moves
    // the pointer on the screen's root window.
    XTranslateCoordinates (display, window, RootWindow (display, screen), position.x, position.y, &rootX, &rootY, &child);
    XTestFakeMotionEvent (display, screen, rootX, rootY, CurrentTime);
    // Flushes without waiting for the server, so callers sync or idle afterwards before relying on
    // the move.
    XFlush (display);
}

void X11ParentWindow::pressLeftButton()
{
    XTestFakeButtonEvent (display, Button1, True, CurrentTime);
    XFlush (display);
}

void X11ParentWindow::releaseLeftButton()
{
    XTestFakeButtonEvent (display, Button1, False, CurrentTime);
    XFlush (display);
}

} // namespace tl::test
