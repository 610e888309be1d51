// A host whose program change still waits in the window's queue when the user's click on a wave
// tool arrives: the VST deliverable in the host's window, the tool clicked with the real pointer,
// then effSetProgram before the window's next idle call. The tool edits the program: every value
// ends as a window that had taken the program first leaves it. Runs under Xvfb.
#include "editor/toolkit/AudioEditorBase.h"
#include "engine/events/EventId.h"
#include "platform/HostedEditor.h"
#include "plugin/ProcessorWithEditor.h"
#include "tests/plugin/editor/VstWindowRig.h"
#include "tests/support/FakeMidiInputDevices.h"

#include <gtest/gtest.h>

#include <vector>

namespace tl::test
{
namespace
{

constexpr int program = 6;

/** Every parameter of the product after the program and then the tool, in a window that drained
    its queue in between: built here, no display needed. */
std::vector<float> programThenTool (int clickId)
{
    ProcessorWithEditor processor (std::make_unique<FakeMidiInputDevices> (std::make_shared<FakeMidiSystem>()));
    const auto editor = createHostedEditor (processor);
    auto& window = dynamic_cast<AudioEditorBase&> (*editor);

    const auto tick = [&]
    {
        window.getDispatcher()->deliverQueued();
        window.timerCallback();
    };

    processor.setCurrentProgram (program);
    tick();
    window.postAction (clickId);
    tick();
    tick();

    std::vector<float> values;
    JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wdeprecated-declarations")
    for (int i = 0; i < processor.getNumParameters(); ++i)
        values.push_back (processor.getParameter (i));
    JUCE_END_IGNORE_WARNINGS_GCC_LIKE
    return values;
}

} // namespace

TEST (QueuedProgramWindowTest, AToolClickedAsAProgramChangeComesEditsTheProgram)
{
    for (const int clickId : { EventId::ShiftRight, EventId::InvertLevels })
    {
        const auto expected = programThenTool (clickId);

        for (int attempt = 0; attempt < 5; ++attempt)
        {
            VstWindowRig host;
            ASSERT_EQ (host.getProblem(), "");
            host.idle (600);

            // The user's click; the host's program change follows before the window's next idle
            // call, which takes the click and then runs the window's timers.
            host.pressAndReleaseToolButton (clickId);
            host.plugin.dispatch (Vst2::effSetProgram, 0, program);

            host.movePointerAway();
            host.idle (600);

            const auto values = host.parameters();
            ASSERT_EQ (values.size(), expected.size());

            for (size_t i = 0; i < values.size(); ++i)
                ASSERT_EQ (values[i], expected[i]) << "tool " << clickId << ", try " << attempt << ", parameter " << i;
        }
    }
}

} // namespace tl::test
