// Window-level editor tests run under Xvfb (xvfb-run -a). A bare Xvfb has no window manager, so
// the atoms JUCE sets on its windows do not exist and the server's errors would end the process.
#pragma once

namespace tl::test
{

/** True when an X display is there, after interning the window-manager atoms JUCE uses and
    making X errors non-fatal; false with no display (the caller skips its test). Call it before
    the first window opens; calling it again does nothing. */
bool prepareTestDisplay();

} // namespace tl::test
