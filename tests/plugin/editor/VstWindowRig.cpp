/*
 * The constructor records the first failure in problem and stops there. The destructor closes the
 * editor only when problem is empty. The idle calls and the click both pump messages together with
 * the editor's idle call and an X sync.
 */
#include "tests/plugin/editor/VstWindowRig.h"

#include "tests/plugin/editor/EditorScreens.h"

namespace tl::test
{

VstWindowRig::VstWindowRig()
{
    if (! parent.isOpen())
    {
        problem = "needs an X display: run under xvfb-run -a -s \"-screen 0 1280x1024x24\"";
        return;
    }

    movePointerAway();

    if (! plugin.isLoaded())
        problem = plugin.getError();
    else if (! plugin.openEditor (parent.getHandle()))
        problem = "the plug-in opened no editor";
}

VstWindowRig::~VstWindowRig()
{
    if (problem.empty())
        plugin.closeEditor();
}

void VstWindowRig::idle (int milliseconds)
{
    runMessages (milliseconds, [this] { plugin.idleEditor(); parent.sync(); });
}

void VstWindowRig::pressAndReleaseToolButton (int clickId)
{
    parent.movePointerTo (centreOfToolButton (clickId));
    idle (100);
    parent.pressLeftButton();
    idle (50);
    parent.releaseLeftButton();
    // The final sync makes the server take the release before the method returns, so the click is
    // complete before the next idle call.
    parent.sync();
}

std::vector<float> VstWindowRig::parameters()
{
    std::vector<float> values;
    for (int i = 0; i < plugin.getEffect().numParams; ++i)
        values.push_back (plugin.getParameter (i));
    return values;
}

} // namespace tl::test
