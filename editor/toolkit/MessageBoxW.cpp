/*
 * A ShowMessage string is split into a title and a message, and the box is shown, raised and
 * focused. Paint draws the veil, panel, title band, outline and wrapped message. OK, Return and
 * Escape all close through focusLost with focusChangedDirectly, the one cause that hides the
 * component. The box position is fixed from the editor size at construction.
 */
#include "editor/toolkit/MessageBoxW.h"

#include "editor/toolkit/Pictures.h"
#include "engine/constants/ProductConstants.h"
#include "engine/events/EventId.h"

namespace tl
{

static constexpr FontStyle titleFontStyle = 3;
static constexpr float cornerSize = 8.0f;
static constexpr int titleBandHeight = 39;

namespace
{
    /** The OK strip's two frames, normal and hovered, on an image button of one frame's size. */
    void setUpOkButton (juce::ImageButton& button)
    {
        const auto strip = pictures::load (pictures::okButton());
        // Two frames of equal height are stacked vertically, normal on top and hovered below.
        const int frameHeight = strip.getHeight() / 2;
        const auto normal = strip.getClippedImage ({ 0, 0, strip.getWidth(), frameHeight });
        const auto hovered = strip.getClippedImage ({ 0, frameHeight, strip.getWidth(), frameHeight });
        const auto none = juce::Colours::transparentBlack;

        // The hovered frame serves as both the over and down images, each at full opacity with no
        // overlay colour.
        button.setImages (false, false, true, normal, 1.0f, none, hovered, 1.0f, none, hovered, 1.0f, none);
        button.setSize (strip.getWidth(), frameHeight);
        button.setClickingTogglesState (false);
    }
}

// Centred: in a 600 x 400 editor the box starts at ((600 - 400) / 2, (400 - 280) / 2) = (100, 60).
MessageBoxW::MessageBoxW (ControlEditor& editor, int editorWidth, int editorHeight)
    : Control (editor, {}),
      boxX ((editorWidth - boxWidth) / 2),
      boxY ((editorHeight - boxHeight) / 2),
      titleLabel (titleFontStyle, {})
{
    setBounds (0, 0, editorWidth, editorHeight);
    setOpaque (false);
    // Lets grabKeyboardFocus in showMessage succeed, so that Return and Escape reach keyPressed.
    setWantsKeyboardFocus (true);

    titleLabel.setTextColour (valueColour);
    titleLabel.setBounds (boxX + 12, boxY + 10, 360, 20);
    addAndMakeVisible (titleLabel);

    setUpOkButton (okButton);
    okButton.addListener (this);
    // Places the button 90 pixels in from the box's right edge and 34 pixels up from its bottom.
    okButton.setTopLeftPosition (boxX + boxWidth - 90, boxY + boxHeight - 34);
    addAndMakeVisible (okButton);

    subscribe (EventType::String, EventId::ShowMessage);
}

MessageBoxW::~MessageBoxW()
{
    okButton.removeListener (this);
}

void MessageBoxW::handleEvent (const Event& event)
{
    if (event.type == EventType::String && event.id == EventId::ShowMessage)
        showMessage (static_cast<const StringEvent&> (event).text);
}

void MessageBoxW::showMessage (const juce::String& t)
{
    const int lineBreak = t.indexOfChar ('\n');

    // "Alert", a line break, then "Disk full" gives the title Alert and the message Disk full;
    // text with no line break becomes all title and an empty message.
    titleLabel.setText (lineBreak < 0 ? t : t.substring (0, lineBreak), juce::dontSendNotification);
    message = lineBreak < 0 ? juce::String() : t.substring (lineBreak + 1);

    setVisible (true);
    toFront (false);
    repaint();

    // Only a box that is on screen can take the focus; headless it stays where it was.
    if (isShowing())
        grabKeyboardFocus();
}

void MessageBoxW::paint (juce::Graphics& g)
{
    const auto box = getBoxBounds().toFloat();

    g.fillAll (juce::Colour (veilArgb));

    g.setColour (juce::Colour (panelArgb));
    g.fillRoundedRectangle (box, cornerSize);

    g.setColour (juce::Colour (titleBandArgb));
    // The title band is the top 39 pixels of the panel, with the same rounding, drawn over the
    // panel fill.
    g.fillRoundedRectangle (box.withHeight ((float) titleBandHeight), cornerSize);

    g.setColour (textColour);
    g.drawRoundedRectangle (box, cornerSize, 1.0f);

    juce::GlyphArrangement text;
    // The message wraps at 360 pixels, starting 20 pixels in from the box's left and 62 pixels
    // below its top, under the title band.
    text.addJustifiedText (makeFont (titleFontStyle), message, (float) boxX + 20.0f, (float) boxY + 62.0f,
                           360.0f, juce::Justification::left);
    g.setColour (juce::Colours::black);
    text.draw (g);
}

bool MessageBoxW::keyPressed (const juce::KeyPress& key)
{
    if (key == juce::KeyPress::returnKey || key == juce::KeyPress::escapeKey)
        focusLost (juce::Component::focusChangedDirectly);

    // Returning true marks every key as used, so none goes on past the box while it has focus.
    return true;
}

void MessageBoxW::focusLost (juce::Component::FocusChangeType cause)
{
    // Only OK, Return and Escape close the box. The focus also leaves when the window does (a
    // click in the host, another program) or when OK is pressed: the box stays for those.
    if (cause == juce::Component::focusChangedDirectly)
        setVisible (false);
}

void MessageBoxW::buttonClicked (juce::Button*)
{
    // OK closes the box by the same path as Return and Escape.
    focusLost (juce::Component::focusChangedDirectly);
}

} // namespace tl
