// The VST deliverable with its editor open in an X window of the test's own, as a host shows it:
// kept alive by idle calls, used with the real pointer. Needs an X display (Xvfb).
#pragma once

#include "tests/platform/Vst2Loader.h"
#include "tests/plugin/editor/X11ParentWindow.h"

#include <string>
#include <vector>

namespace tl::test
{

class VstWindowRig
{
public:
    static constexpr int width = 874, height = 274;     // the editor's size

    /** Opens the host's window, puts the pointer outside it, loads the plug-in and opens its
        editor in the window. */
    VstWindowRig();

    /** Closes the editor, if it opened, before the plug-in and the window go. */
    ~VstWindowRig();

    /** Empty when the editor is open in the window, else what went wrong. */
    const std::string& getProblem() const noexcept      { return problem; }

    /** The host's idle calls, about every 20 ms, for a while. */
    void idle (int milliseconds);

    void movePointerAway()      { parent.movePointerTo ({ width + 100, height + 100 }); }

    /** The user's click on a toolbar button with the real pointer, ended before the window's
        next idle call: it is then taken there. */
    void pressAndReleaseToolButton (int clickId);

    /** Every parameter's value, read through the plug-in's interface. */
    std::vector<float> parameters();

    X11ParentWindow parent { width, height };
    Vst2Plugin plugin { TL_VST_PLUGIN_FILE };

private:
    std::string problem;
};

} // namespace tl::test
