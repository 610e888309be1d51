// One line of text that, when wider than the component, scrolls slowly to the left and back,
// stepped by the editor's timer: still for 2 s, 50 px/s, still for 3 s at the end, repeat.
#pragma once

#include "editor/toolkit/Control.h"
#include "editor/toolkit/Font.h"
#include "editor/toolkit/MillisecondClock.h"

#include <cstdint>
#include <optional>

namespace tl
{

class AudioEditorBase;

class ScrollableText : public Control
{
public:
    /** Registers with the editor, whose tick steps the scrolling. */
    ScrollableText (AudioEditorBase& editor, const juce::String& text);
    ~ScrollableText() override;

    void setHorizontalScrolling() noexcept      { horizontalScrolling = true; }
    bool isHorizontalScrolling() const noexcept { return horizontalScrolling; }

    /** Shows a new text (line breaks become blanks), measures it and restarts the rhythm. */
    void setText (const juce::String& newText);

    /** Moves the rhythm on by the time since the previous step, so that it keeps its pace when
        the editor's 50 ms timer runs late or unevenly (in hosts that drive it from their idle
        calls). The first step counts as one tick; a gap longer than longestStepMilliseconds (a
        hidden window, a stalled host) counts as that much. Repaints only while the text scrolls. */
    void step();

    /** The clock the rhythm is timed by; juce::Time::getMillisecondCounter by default. */
    void setClock (MillisecondClock newClock) noexcept;

    void paint (juce::Graphics&) override;
    void resized() override;

    const juce::String& getText() const noexcept    { return text; }
    int getTextWidth() const noexcept               { return textWidth; }
    float getScrollX() const noexcept               { return scrollX; }
    bool isScrolling() const noexcept               { return scrolls; }

    /** Where the text starts now, in pixels from the left edge (0 or less). */
    int getTextX() const noexcept;

    static constexpr std::uint32_t tickMilliseconds = 50;
    static constexpr std::uint32_t longestStepMilliseconds = 250;   // at most 12.5 px at once
    static constexpr float restartX = 100.0f;     // 2 s still before the text moves
    static constexpr float pixelsPerTick = 2.5f;  // 50 px/s
    static constexpr float endPause = 150.0f;     // 3 s still at the end
    static constexpr int baselineY = 13;

private:
    juce::String text;
    FontStyle fontStyle = 2;
    bool horizontalScrolling = false;
    int textWidth = 0;      // widest non-blank glyph's right edge + 5
    float scrollX = 0.0f;
    bool scrolls = false;
    MillisecondClock clock = &juce::Time::getMillisecondCounter;
    std::optional<std::uint32_t> lastStepTime;   // none before the first step

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ScrollableText)
};

} // namespace tl
