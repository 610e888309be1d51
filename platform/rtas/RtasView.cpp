#include "platform/rtas/RtasView.h"

#include "platform/rtas/RtasPlugInInterface.h"

namespace juce
{
    // JUCE's own step of its Linux message loop (juce_linux_Messaging.cpp), which its plug-in
    // wrappers also call when the host drives the loop.
    bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace tl::rtas
{

View::View (juce::AudioProcessor& p)
    : processor (p)
{
}

View::~View()
{
    close();
}

juce::AudioProcessorEditor* View::getOrCreateEditor()
{
    if (editor == nullptr && processor.hasEditor())
        editor = createHostedEditor (processor);

    return editor.get();
}

int View::getSize (int& width, int& height)
{
    auto* e = getOrCreateEditor();

    if (e == nullptr)
        return TL_RTAS_ERROR_NO_VIEW;

    width = e->getWidth();
    height = e->getHeight();
    return TL_RTAS_OK;
}

int View::open (std::uintptr_t parentWindow)
{
    // Without an X display JUCE can make no window; say so instead of showing nothing.
    if (parentWindow == 0 || juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
        return TL_RTAS_ERROR_NO_VIEW;

    if (editor != nullptr && editor->isOnDesktop())
        close();

    auto* e = getOrCreateEditor();

    if (e == nullptr)
        return TL_RTAS_ERROR_NO_VIEW;

    e->setTopLeftPosition (0, 0);
    e->addToDesktop (0, reinterpret_cast<void*> (parentWindow));
    e->setVisible (true);
    return TL_RTAS_OK;
}

void View::idle()
{
    while (juce::dispatchNextMessageOnSystemQueue (true)) {}
}

void View::close()
{
    editor.reset();
}

} // namespace tl::rtas
