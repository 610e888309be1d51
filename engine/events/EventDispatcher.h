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

/*  Two dispatchers are linked while an editor is open: an event is handed once to the other side
    (never back), then delivered on its own side.

    The engine's side may post from any thread, the audio thread included, while the editor closes
    on the message thread. So the engine never touches the editor's dispatcher object: its link is
    an atomic pointer to the rings the editor drains, and those rings belong to the engine
    (passed in when the editor's dispatcher is built), so a post racing with an unlink still writes
    into live memory. The editor's side forwards to the engine's dispatcher directly; that only ever
    happens on the message thread, and the engine outlives every editor.
*/
class EventDispatcher : private juce::Timer
{
public:
    /** Queued mode drains `sharedRings` when given, else rings of its own. */
    explicit EventDispatcher (int mode, EventRings* sharedRings = nullptr);
    ~EventDispatcher() override;

    /** Constructors only: the responder is called for every later event of this kind and id. */
    void subscribe (EventResponder* responder, int type, int id);

    /** Immediate mode dispatches at once; queued mode copies into a ring (dropped when full). */
    void post (const Event& event, bool forward);

    /** Hands the event to the peer once when `forward` is set, then calls the subscribers. */
    void dispatch (const Event& event, bool forward);

    /** The timer's work: drains the rings, actions first, then ints, MIDI-learn and strings. */
    void deliverQueued();

    /** Message thread. The editor's dispatcher must be in queued mode. */
    static void link (EventDispatcher& engine, EventDispatcher& editor);
    static void unlink (EventDispatcher& engine, EventDispatcher& editor);

    int getMode() const noexcept { return mode; }

private:
    void timerCallback() override;
    void forwardToPeer (const Event& event);

    template <typename Ring>
    void deliverRing (Ring& ring);

    std::map<int, std::map<int, std::vector<EventResponder*>>> subscriptions;
    EventDispatcher* peer = nullptr;                    // editor side: the engine's dispatcher
    std::atomic<EventRings*> peerRings { nullptr };     // engine side: the open editor's rings
    const int mode;
    std::unique_ptr<EventRings> ownRings;
    EventRings* rings = nullptr;                        // queued mode: the rings this dispatcher drains

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EventDispatcher)
};

} // namespace tl
