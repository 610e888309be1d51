#include "tests/plugin/editor/X11ParentWindow.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace tl::test
{
namespace
{
    int ignoreError (::Display*, XErrorEvent*)
    {
        return 0;
    }

    void internWindowManagerAtoms (::Display* display)
    {
        static const char* const names[] {
            "WM_PROTOCOLS", "WM_DELETE_WINDOW", "WM_TAKE_FOCUS", "WM_CHANGE_STATE", "WM_STATE",
            "_NET_WM_PING", "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_NORMAL", "_NET_WM_WINDOW_TYPE_COMBO",
            "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_ABOVE",
            "_NET_WM_STATE_FULLSCREEN", "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_RESIZE",
            "_NET_WM_ACTION_FULLSCREEN", "_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_CLOSE",
            "_NET_FRAME_EXTENTS", "_KDE_NET_WM_WINDOW_TYPE_OVERRIDE", "_MOTIF_WM_HINTS",
        };

        for (const char* name : names)
            XInternAtom (display, name, False);
    }

    /** The value of one colour channel of an X pixel, scaled to 0..255 whatever the mask's width. */
    juce::uint8 channel (unsigned long pixel, unsigned long mask)
    {
        if (mask == 0)
            return 0;

        int shift = 0;
        while (((mask >> shift) & 1) == 0)
            ++shift;

        const auto maximum = mask >> shift;
        return (juce::uint8) (((pixel & mask) >> shift) * 255 / maximum);
    }
}

X11ParentWindow::X11ParentWindow (int w, int h)
    : width (w), height (h)
{
    XSetErrorHandler (ignoreError);
    display = XOpenDisplay (nullptr);

    if (display == nullptr)
        return;

    internWindowManagerAtoms (display);

    const int screen = DefaultScreen (display);
    window = XCreateSimpleWindow (display, RootWindow (display, screen), 0, 0, (unsigned) width, (unsigned) height,
                                  0, BlackPixel (display, screen), BlackPixel (display, screen));
    XMapWindow (display, window);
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
    XTranslateCoordinates (display, window, RootWindow (display, screen), position.x, position.y, &rootX, &rootY, &child);
    XTestFakeMotionEvent (display, screen, rootX, rootY, CurrentTime);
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
