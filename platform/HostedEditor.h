// A plug-in's editor owned the way JUCE's own wrappers own one: made by its processor, and the
// processor told it is going before it is deleted, so that it never names a deleted editor.
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

namespace tl
{

/** Tells the editor's processor that the editor is going (editorBeingDeleted), then deletes it. */
struct HostedEditorDeleter
{
    void operator() (juce::AudioProcessorEditor* editor) const noexcept
    {
        editor->processor.editorBeingDeleted (editor);
        delete editor;
    }
};

/** The one owner of a processor's editor, on the message thread. */
using HostedEditor = std::unique_ptr<juce::AudioProcessorEditor, HostedEditorDeleter>;

/** The processor's editor as JUCE's wrappers make it (createEditorIfNeeded), or null when it has
    none. The processor must have no other editor: this one becomes its active editor. */
inline HostedEditor createHostedEditor (juce::AudioProcessor& processor)
{
    return HostedEditor (processor.createEditorIfNeeded());
}

} // namespace tl
