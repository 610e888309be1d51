// A pointer for tests: records what the controls ask of the pointer (hide, show, move) instead
// of doing it, so a test can check where the pointer was put and over which component it hid.
#pragma once

#include "editor/controls/Cursor.h"

#include <vector>

namespace tl::test
{

class RecordingCursor final : public Cursor
{
public:
    struct Call
    {
        enum Kind { Hide, Show, Move };

        Kind kind;
        const juce::Component* component;   // Hide and Show
        juce::Point<int> position;          // Move
    };

    void hide (juce::Component& component) override;
    void show (juce::Component& component, const juce::MouseCursor& shape) override;
    void moveTo (juce::Point<int> screenPosition) override;

    /** Hidden over the component: hidden more often than shown again. */
    bool isHiddenOver (const juce::Component& component) const;
    bool isHiddenAnywhere() const;

    /** Every position the pointer was put at, in order. */
    std::vector<juce::Point<int>> moves() const;

    int count (Call::Kind kind) const;

    std::vector<Call> calls;
};

} // namespace tl::test
