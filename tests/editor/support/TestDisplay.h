// Window-level editor tests run under Xvfb (xvfb-run -a). A bare Xvfb has no window manager, so
// the atoms JUCE sets on its windows do not exist and the server's errors would end the process.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdint>

typedef struct _XDisplay Display;

namespace tl::test
{

/** True when an X display is there, after interning the window-manager atoms JUCE uses and
    making X errors non-fatal; false with no display (the caller skips its test). Call it before
    the first window opens; calling it again does nothing. */
bool prepareTestDisplay();

/** Feeds one mouse event through the window's peer, as the X server would: the mouse at
    `position` (in the window's coordinates) with `buttons` held. JUCE then sends enter, exit,
    move, down, drag and up to the components under the mouse and to their mouse listeners. */
void sendMouse (juce::Component& window, juce::Point<float> position, juce::ModifierKeys buttons = {});

/** Another program's window, as the host's own window is to a plug-in: a small X window on a
    connection of its own that takes the input focus from JUCE's windows while it lives. */
class ForeignWindow
{
public:
    /** Call prepareTestDisplay first. */
    ForeignWindow();
    ~ForeignWindow();

private:
    Display* display = nullptr;
    std::uintptr_t window = 0;

    JUCE_DECLARE_NON_COPYABLE (ForeignWindow)
};

} // namespace tl::test
