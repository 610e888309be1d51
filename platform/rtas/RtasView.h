// The window of one plug-in instance of our RTAS layer: the processor's editor, shown inside a
// window of the host's and kept alive by the host's idle calls.
#pragma once

#include "platform/HostedEditor.h"

#include <cstdint>

namespace tl::rtas
{

/*  Host's main thread only, which is JUCE's message thread in our layer (the thread that opened
    the library). The editor exists from the first size request or open until close.
*/
class View
{
public:
    explicit View (juce::AudioProcessor& processor);

    /** Deletes an open editor, telling the processor first. */
    ~View();

    /** The editor's size; TL_RTAS_ERROR_NO_VIEW when the processor has none. */
    int getSize (int& width, int& height);

    /** Shows the editor in the host's window; TL_RTAS_ERROR_NO_VIEW without an editor or a display. */
    int open (std::uintptr_t parentWindow);

    /** Dispatches every message waiting for JUCE (timers, repaints, input events) and returns. */
    void idle();

    /** Deletes the editor, telling the processor first. */
    void close();

private:
    juce::AudioProcessorEditor* getOrCreateEditor();

    juce::AudioProcessor& processor;
    HostedEditor editor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (View)
};

} // namespace tl::rtas
