/*
 * Builds the editor's queued dispatcher from the engine's, then points the editor's own posting
 * and subscribing at it.
 */
#include "editor/toolkit/ControlEditor.h"

namespace tl
{

ControlEditor::ControlEditor (EventDispatcher& processorDispatcher)
    : guiDispatcher (std::make_unique<EventDispatcher> (processorDispatcher))
{
    setPostDispatcher (guiDispatcher.get());
    setResponderDispatcher (guiDispatcher.get());
}

ControlEditor::~ControlEditor() = default;

} // namespace tl
