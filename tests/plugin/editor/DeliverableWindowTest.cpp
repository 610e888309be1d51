// Both deliverables open their editor inside a window of the host's, as a Linux host does: the
// size they report, the pixels the X server shows against the same editor painted in this process,
// and closing and opening again. Runs under Xvfb.
#include "tests/editor/support/EditorTestSupport.h"
#include "tests/platform/Vst2Loader.h"
#include "tests/plugin/editor/EditorScreens.h"
#include "tests/plugin/editor/X11ParentWindow.h"
#include "tests/rtas/RtasHost.h"
#include "tests/rtas/ScopedCommonFiles.h"

#include <gtest/gtest.h>

#include <iostream>

namespace tl::test
{
namespace
{

constexpr int width = 874, height = 274;
constexpr int settleMilliseconds = 1500;    // at most, for the first drains; short of the info line's first scroll
constexpr int threshold = 24;               // per colour channel, for a pixel to count as different
constexpr double mostPixelsDifferent = 0.01;

/** A deliverable's window routines, whatever its plug-in format. */
struct WindowRoutines
{
    std::function<std::pair<int, int>()> getSize;
    std::function<bool (std::uintptr_t)> open;
    std::function<void()> idle;
    std::function<void()> close;
};

class DeliverableWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE (parent.isOpen()) << "needs an X display: run under xvfb-run -a -s \"-screen 0 1280x1024x24\"";

        // Away from the window: a pointer over a control would light it and put its help on the info line.
        parent.movePointerTo ({ width + 100, height + 100 });
    }

    /** Opens the window and lets the host's loop run until the server shows what the editor
        painted here (or the time is up), then closes it; returns the last picture grabbed. */
    juce::Image showAndGrab (const WindowRoutines& routines, const juce::Image& painted)
    {
        EXPECT_TRUE (routines.open (parent.getHandle()));
        juce::Image shown;

        for (int waited = 0; waited < settleMilliseconds; waited += 100)
        {
            runMessages (100, [&] { routines.idle(); parent.sync(); });
            shown = parent.grab();

            if (compareScreens (shown, painted, threshold).fractionDifferent < mostPixelsDifferent)
                break;
        }

        routines.close();
        return shown;
    }

    void expectShowsTheEditor (const WindowRoutines& routines, const juce::String& name)
    {
        EXPECT_EQ (routines.getSize(), std::make_pair (width, height));

        const auto painted = paintProductEditor();
        const auto shown = showAndGrab (routines, painted);
        const auto difference = compareScreens (shown, painted, threshold);

        EXPECT_LT (difference.meanDifference, 2.0);
        EXPECT_LT (difference.fractionDifferent, mostPixelsDifferent);

        if (HasFailure())
        {
            savePicture (painted, name + "-painted");
            std::cout << "Screens written to " << savePicture (shown, name + "-shown").getParentDirectory().getFullPathName() << "\n";
        }

        // A second opening after the first closed shows the window again.
        EXPECT_LT (compareScreens (showAndGrab (routines, painted), painted, threshold).fractionDifferent,
                   mostPixelsDifferent);
    }

    X11ParentWindow parent { width, height };
};

//==============================================================================
TEST_F (DeliverableWindowTest, TheVstPlugInShowsItsEditorInTheHostsWindow)
{
    Vst2Plugin plugin { TL_VST_PLUGIN_FILE };
    ASSERT_TRUE (plugin.isLoaded()) << plugin.getError();
    EXPECT_NE (plugin.getEffect().flags & Vst2::effFlagsHasEditor, 0);

    expectShowsTheEditor ({ [&] { return plugin.getEditorSize(); },
                            [&] (std::uintptr_t w) { return plugin.openEditor (w); },
                            [&] { plugin.idleEditor(); },
                            [&] { plugin.closeEditor(); } }, "vst");
}

TEST_F (DeliverableWindowTest, DraggingMixInTheVstWindowReachesTheHostAsOneGesture)
{
    constexpr int mixIndex = 16;
    const juce::Point<int> mixDisplay { 80, 215 };

    Vst2Plugin plugin { TL_VST_PLUGIN_FILE };
    ASSERT_TRUE (plugin.isLoaded()) << plugin.getError();
    ASSERT_TRUE (plugin.openEditor (parent.getHandle()));

    const auto idle = [&] (int milliseconds) { runMessages (milliseconds, [&] { plugin.idleEditor(); parent.sync(); }); };
    idle (300);

    parent.movePointerTo (mixDisplay);
    idle (100);
    parent.pressLeftButton();
    idle (100);

    for (int dy = 5; dy <= 20; dy += 5)     // downwards: Mix falls from 100 %
    {
        parent.movePointerTo (mixDisplay + juce::Point<int> (0, dy));
        idle (60);
    }

    parent.releaseLeftButton();
    idle (200);
    plugin.closeEditor();

    std::vector<Vst2::VstInt32> mixCalls;
    for (const auto& call : plugin.getHostCalls())
    {
        const bool gesture = call.opcode == Vst2::audioMasterBeginEdit || call.opcode == Vst2::audioMasterEndEdit;
        if ((gesture || call.opcode == Vst2::audioMasterAutomate) && call.index == mixIndex)
            mixCalls.push_back (call.opcode);
    }

    ASSERT_GE (mixCalls.size(), 3u);
    EXPECT_EQ (mixCalls.front(), Vst2::audioMasterBeginEdit);
    EXPECT_EQ (mixCalls.back(), Vst2::audioMasterEndEdit);
    for (size_t i = 1; i + 1 < mixCalls.size(); ++i)
        EXPECT_EQ (mixCalls[i], Vst2::audioMasterAutomate) << "call " << i;

    EXPECT_LT (plugin.getParameter (mixIndex), 1.0f);
}

TEST_F (DeliverableWindowTest, TheRtasPlugInShowsItsViewInTheHostsWindow)
{
    ScopedCommonFiles commonFiles;
    RtasLibrary library { TL_RTAS_PLUGIN_FILE };
    ASSERT_TRUE (library.isLoaded()) << library.getError();
    RtasInstance plugIn (library);

    expectShowsTheEditor ({ [&] { return plugIn.getViewSize(); },
                            [&] (std::uintptr_t w) { return plugIn.openView (w) == TL_RTAS_OK; },
                            [&] { plugIn.idleView(); },
                            [&] { plugIn.closeView(); } }, "rtas");
}

TEST_F (DeliverableWindowTest, TheRtasViewRefusesNoWindowAndIsDeletedWithItsInstance)
{
    ScopedCommonFiles commonFiles;
    RtasLibrary library { TL_RTAS_PLUGIN_FILE };
    ASSERT_TRUE (library.isLoaded()) << library.getError();

    {
        RtasInstance plugIn (library);
        EXPECT_EQ (plugIn.openView (0), TL_RTAS_ERROR_NO_VIEW);
        plugIn.idleView();                                  // harmless without a view
        plugIn.closeView();

        ASSERT_EQ (plugIn.openView (parent.getHandle()), TL_RTAS_OK);
        runMessages (200, [&] { plugIn.idleView(); });
    }   // deleted with its view open

    EXPECT_EQ (library.getRoutines().getViewSize (nullptr, nullptr, nullptr), TL_RTAS_ERROR_BAD_ARGUMENT);
}

} // namespace
} // namespace tl::test
