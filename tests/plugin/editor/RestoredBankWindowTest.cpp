// A host that restores the bank it saved while the plug-in's window is closed, from a thread of
// its own, then opens the window again: Undo there has nothing from before the restore to bring
// back, as when the window stays open. The VST deliverable in the host's window, the toolbar
// clicked with the real pointer. Runs under Xvfb.
#include "engine/events/EventId.h"
#include "tests/plugin/editor/VstWindowRig.h"

#include <gtest/gtest.h>

#include <thread>

namespace tl::test
{

TEST (RestoredBankWindowTest, UndoAfterARestoredBankKeepsTheRestoredValues)
{
    for (const bool openDuringRestore : { false, true })
    {
        VstWindowRig host;
        ASSERT_EQ (host.getProblem(), "");
        host.idle (600);
        const auto bank = host.plugin.getChunk (false);
        const auto saved = host.parameters();

        host.pressAndReleaseToolButton (EventId::SineShape);
        host.movePointerAway();
        host.idle (300);
        ASSERT_NE (host.parameters(), saved);

        if (! openDuringRestore)
            host.plugin.closeEditor();

        std::thread hostThread ([&] { host.plugin.setChunk (bank, false); });
        hostThread.join();

        if (! openDuringRestore)
        {
            ASSERT_TRUE (host.plugin.openEditor (host.parent.getHandle()));
        }

        host.idle (600);
        ASSERT_EQ (host.parameters(), saved) << "open: " << openDuringRestore;

        host.pressAndReleaseToolButton (EventId::Undo);
        host.movePointerAway();
        host.idle (600);
        EXPECT_EQ (host.parameters(), saved) << "open: " << openDuringRestore;
    }
}

} // namespace tl::test
