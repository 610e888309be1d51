// A top-level X11 window of the test's own, as a host makes one for a plug-in's editor, and the
// pixels it shows. Needs an X display (the tests run under Xvfb).
#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cstdint>

typedef struct _XDisplay Display;

namespace tl::test
{

class X11ParentWindow
{
public:
    /** Opens the display named by DISPLAY, prepared for JUCE's windows (prepareTestDisplay: the
        window-manager atoms interned, X errors not fatal); isOpen() is false when there is none. */
    X11ParentWindow (int width, int height);
    ~X11ParentWindow();

    bool isOpen() const noexcept                { return window != 0; }
    std::uintptr_t getHandle() const noexcept   { return window; }

    /** Handles the test's own pending X events and waits until the server has processed every request. */
    void sync();

    /** The window's pixels as the X server shows them, children included. */
    juce::Image grab();

    /** The real pointer, as a user moves it (through the XTEST extension), in the window's
        coordinates: to a point, and the left button down or up there. */
    void movePointerTo (juce::Point<int> position);
    void pressLeftButton();
    void releaseLeftButton();

private:
    Display* display = nullptr;
    std::uintptr_t window = 0;
    const int width, height;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (X11ParentWindow)
};

} // namespace tl::test
