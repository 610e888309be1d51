/*
 * Test double for the pointer: hide, show and move requests are appended to the public calls list
 * in arrival order instead of being carried out. The query methods only scan that list afterwards,
 * so they can be called at any point and see everything recorded so far.
 */
#include "tests/editor/support/RecordingCursor.h"

#include <algorithm>

namespace tl::test
{

void RecordingCursor::hide (juce::Component& component)
{
    calls.push_back ({ Call::Hide, &component, {} });
}

void RecordingCursor::show (juce::Component& component, const juce::MouseCursor&)
{
    // Only the component is kept; the requested cursor shape is discarded.
    calls.push_back ({ Call::Show, &component, {} });
}

void RecordingCursor::moveTo (juce::Point<int> screenPosition)
{
    calls.push_back ({ Call::Move, nullptr, screenPosition });
}

bool RecordingCursor::isHiddenOver (const juce::Component& component) const
{
    // A Hide for this component counts +1 and a Show counts -1. Move entries hold a null
    // component, so they never match. For example, hide, show, hide gives 1, so the pointer is
    // still hidden.
    int balance = 0;

    for (const auto& call : calls)
        if (call.component == &component)
            balance += call.kind == Call::Hide ? 1 : -1;

    return balance > 0;
}

bool RecordingCursor::isHiddenAnywhere() const
{
    // These are totals over all components, so a hide over one component and a show over another
    // cancel out.
    return count (Call::Hide) > count (Call::Show);
}

std::vector<juce::Point<int>> RecordingCursor::moves() const
{
    std::vector<juce::Point<int>> positions;

    for (const auto& call : calls)
        if (call.kind == Call::Move)
            positions.push_back (call.position);

    return positions;
}

int RecordingCursor::count (Call::Kind kind) const
{
    return (int) std::count_if (calls.begin(), calls.end(), [kind] (const Call& c) { return c.kind == kind; });
}

} // namespace tl::test
