// The editor's in-window message box: a rounded panel with a title, a wrapped message and an OK
// button over a dark veil covering the whole editor. Shown by a ShowMessage event, whose text is
// the title and the message separated by the first line break; OK, Return or Escape hide it.
#pragma once

#include "editor/toolkit/Control.h"
#include "editor/toolkit/Label.h"

namespace tl
{

class MessageBoxW : public Control,
                    private juce::Button::Listener
{
public:
    /** Hidden until the first message; covers the editor's whole area. */
    MessageBoxW (ControlEditor& editor, int editorWidth, int editorHeight);
    ~MessageBoxW() override;

    /** A ShowMessage text: title before the first line break, message after it. Shows the box
        and takes the keyboard focus, so Return and Escape reach it. */
    void handleEvent (const Event&) override;

    /** Shows a title and a message, replacing any shown now. */
    void showMessage (const juce::String& titleAndMessage);

    void paint (juce::Graphics&) override;

    /** Return or Escape hide the box; every key is consumed. */
    bool keyPressed (const juce::KeyPress&) override;

    /** Hides the box when the focus is given away directly (OK, Return, Escape); a focus lost
        to another window or to a click keeps the box up until the user answers it. */
    void focusLost (juce::Component::FocusChangeType) override;

    juce::String getTitle() const                       { return titleLabel.getText(); }
    const juce::String& getMessage() const noexcept     { return message; }
    juce::Rectangle<int> getBoxBounds() const noexcept  { return { boxX, boxY, boxWidth, boxHeight }; }
    juce::Button& getOkButton() noexcept                { return okButton; }

    static constexpr juce::uint32 veilArgb = 0xb2000000;
    static constexpr juce::uint32 panelArgb = 0xe66e6e6e;
    static constexpr juce::uint32 titleBandArgb = 0xe6000000;

private:
    void buttonClicked (juce::Button*) override;

    static constexpr int boxWidth = 400;
    static constexpr int boxHeight = 280;
    const int boxX;
    const int boxY;
    Label titleLabel;
    juce::String message;
    juce::ImageButton okButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MessageBoxW)
};

} // namespace tl
