/*
 * Prepares an X display for window-level tests and provides helpers that act on it. A one-time
 * setup pre-creates the window-manager atoms and installs an X error handler that returns without
 * acting. An injector routes a mouse event through a window's peer. ForeignWindow opens a second X
 * connection with its own small window that takes the input focus. The setup is cached in a
 * static, so later calls only return the first result.
 */
#include "tests/editor/support/TestDisplay.h"


#include <X11/Xlib.h>

namespace tl::test
{

namespace
{
    // Returning zero lets the program carry on instead of running Xlib's default error handler,
    // which ends the process.
    int ignoreXError (Display*, XErrorEvent*) { return 0; }

    bool prepareOnce()
    {
        // With no DISPLAY variable there is no server to reach, and the false result is kept for
        // the rest of the run.
        if (juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isEmpty())
            return false;

        auto* display = XOpenDisplay (nullptr);
        if (display == nullptr)
            return false;

        static const char* const names[] = {
            "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW", "WM_CHANGE_STATE", "WM_STATE",
            "_NET_WM_PING", "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_NORMAL", "_NET_WM_WINDOW_TYPE_COMBO",
            "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN", "_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_SKIP_TASKBAR",
            "_NET_WM_STATE_ABOVE", "_NET_FRAME_EXTENTS", "_NET_WORKAREA", "_NET_WM_ALLOWED_ACTIONS",
            "_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_FULLSCREEN", "_NET_WM_ACTION_MINIMIZE",
            "_NET_WM_ACTION_CLOSE", "_MOTIF_WM_HINTS", "_WIN_HINTS", "KWM_WIN_DECORATION",
            "_KDE_NET_WM_WINDOW_TYPE_OVERRIDE",
        };

        // With only_if_exists set to False, each atom is created on the server if it is missing.
        for (auto* name : names)
            XInternAtom (display, name, False);

        // Waits until the server has handled every intern request before the connection is closed.
        XSync (display, False);
        XCloseDisplay (display);   // atoms outlive the connection that made them
        // The handler is process-wide, so it also covers JUCE's own connection opened later.
        XSetErrorHandler (ignoreXError);
        return true;
    }
}

bool prepareTestDisplay()
{
    // This is a function-local static, so the setup runs at most once. A first call that fails
    // stays false.
    static const bool ready = prepareOnce();
    return ready;
}

void sendMouse (juce::Component& window, juce::Point<float> position, juce::ModifierKeys buttons)
{
    // A window with no peer, meaning one not on the desktop, receives nothing.
    if (auto* peer = window.getPeer())
        peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, position, buttons,
                                juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                juce::Time::currentTimeMillis());
}

ForeignWindow::ForeignWindow()
    : display (XOpenDisplay (nullptr))
{
    if (display == nullptr)
        return;

    const int screen = DefaultScreen (display);
    // A 40x40 window at the origin with no border and a black background, a child of the default
    // screen's root.
    window = XCreateSimpleWindow (display, RootWindow (display, screen), 0, 0, 40, 40, 0,
                                  BlackPixel (display, screen), BlackPixel (display, screen));
    XMapWindow (display, window);
    XSync (display, False);   // with no window manager the window is viewable now
    // If this window goes away, the focus reverts to the pointer's root.
    XSetInputFocus (display, window, RevertToPointerRoot, CurrentTime);
    XSync (display, False);
}

ForeignWindow::~ForeignWindow()
{
    // A failed connection created nothing, so there is nothing to destroy.
    if (display == nullptr)
        return;

    XDestroyWindow (display, window);
    XCloseDisplay (display);
}

} // namespace tl::test
