/*
 * Routes three string events to a status line that keeps at most one saved text. A hover saves the
 * line it covers, hover end restores it, and a status text discards it.
 */
#include "editor/toolkit/InfoLabel.h"

#include "engine/events/EventId.h"

namespace tl
{

InfoLabel::InfoLabel (AudioEditorBase& editor, const juce::String& initialText)
    : ScrollableText (editor, initialText)
{
    subscribe (EventType::String, EventId::StatusText);
    subscribe (EventType::String, EventId::HoverText);
    subscribe (EventType::String, EventId::HoverEnd);
}

InfoLabel::~InfoLabel() = default;

void InfoLabel::handleEvent (const Event& event)
{
    if (event.type != EventType::String)
        return;

    const auto& t = static_cast<const StringEvent&> (event).text;

    switch (event.id)
    {
        case EventId::StatusText:   setStatusText (t); break;
        case EventId::HoverText:    showHoverText (t); break;
        case EventId::HoverEnd:     restoreText(); break;
        default: break;
    }
}

void InfoLabel::setStatusText (const juce::String& t)
{
    savedText.clear();
    setText (t);
}

void InfoLabel::showHoverText (const juce::String& t)
{
    // Only the first hover of a run saves: status Ready, hover Gain, then hover Pan saves Ready
    // once, and HoverEnd brings Ready back.
    if (savedText.isEmpty())
        savedText = getText();

    setText (t);
}

void InfoLabel::restoreText()
{
    if (savedText.isEmpty())
        return;

    setText (savedText);
    savedText.clear();
}

void InfoLabel::mouseUp (const juce::MouseEvent&)
{
    // A single space rather than an empty text, so the next hover saves this blank and HoverEnd
    // restores it.
    setText (" ");
}

} // namespace tl
