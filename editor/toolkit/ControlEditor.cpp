#include "editor/toolkit/ControlEditor.h"

namespace tl
{

ControlEditor::ControlEditor (EventDispatcher& engineDispatcher, EventRings& engineRings)
    : processorDispatcher (engineDispatcher),
      guiDispatcher (std::make_unique<EventDispatcher> (DispatcherMode::Queued, &engineRings))
{
    setPostDispatcher (guiDispatcher.get());
    setResponderDispatcher (guiDispatcher.get());
    EventDispatcher::link (processorDispatcher, *guiDispatcher);
    linked = true;
}

ControlEditor::~ControlEditor()
{
    detachEvents();
}

void ControlEditor::detachEvents()
{
    if (! linked)
        return;

    EventDispatcher::unlink (processorDispatcher, *guiDispatcher);
    linked = false;
}

} // namespace tl
