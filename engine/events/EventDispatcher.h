// Delivers events to the responders subscribed to their (kind, id): at once on the posting thread
// (the engine's dispatcher), or from rings on a 50 ms message-thread timer (an editor's dispatcher).
#pragma once

#include "engine/events/EventRings.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <map>
#include <memory>
#include <vector>

namespace tl
{

class EventResponder;

struct DispatcherMode
{
    enum : int
    {
        Immediate = 0,
        Queued = 1
    };
};

/*  An editor's dispatcher is made from the engine's and is linked with it for its whole life:
    an event is handed once to the other side (never back), then delivered on its own side.

    The engine's side may post from any thread, the audio thread included, while the editor closes
    on the message thread. So the engine never touches the editor's dispatcher object: the rings an
    editor drains belong to the engine's dispatcher, and the link the engine reads is an atomic
    flag. A post racing with an editor's destruction still writes into live memory, and nothing
    else can be linked: there is no way to give the engine rings that an editor owns. The editor's
    side forwards to the engine's dispatcher directly; that only ever happens on the message
    thread, and the engine outlives every editor.
*/
class EventDispatcher : private juce::Timer
{
public:
    /** The engine's dispatcher, in immediate mode, with the rings its editors drain. */
    EventDispatcher();

    /** Message thread: an editor's dispatcher, in queued mode. It drains the engine's rings,
        dropping whatever an earlier editor left in them, and is linked with the engine until it
        is destroyed (or a newer editor's dispatcher takes the link over). Made from an editor's
        dispatcher, it links with that one's engine. The engine must outlive it. Not a copy:
        dispatchers cannot be copied (explicit, and the const form is deleted). */
    explicit EventDispatcher (EventDispatcher& engine);

    /** Message thread for an editor's dispatcher: the link ends before anything else goes. */
    ~EventDispatcher() override;

    /** Constructors only: the responder is called for every later event of this kind and id. */
    void subscribe (EventResponder* responder, int type, int id);

    /** Immediate mode dispatches at once; queued mode copies into a ring (dropped when full). */
    void post (const Event& event, bool forward);

    /** Hands the event to the peer once when `forward` is set, then calls the subscribers. */
    void dispatch (const Event& event, bool forward);

    /** The timer's work: drains the rings, actions first, then ints, MIDI-learn and strings. */
    void deliverQueued();

    int getMode() const noexcept { return mode; }

private:
    void timerCallback() override;
    void forwardToEditor (const Event& event);

    template <typename Ring>
    void deliverRing (Ring& ring);

    std::map<int, std::map<int, std::vector<EventResponder*>>> subscriptions;
    const int mode;
    EventDispatcher* const engine;                      // editor side: the engine's dispatcher
    const std::unique_ptr<EventRings> editorRings;      // engine side: what its editors drain
    std::atomic<const EventDispatcher*> linkedEditor { nullptr };   // engine side: the open editor, if any
    EventRings* const rings;                            // queued mode: the engine's editor rings

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EventDispatcher)
};

} // namespace tl
