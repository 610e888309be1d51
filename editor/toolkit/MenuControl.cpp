/*
 * Connects a Menu to one parameter through AudioControl. User choices arrive through the combo box
 * listener and are sent as a fraction. Parameter steps come in through setStep without
 * notification, so they never call back into comboBoxChanged. AudioEditorBase::addMenuControl
 * builds the control, gives its menu the editor's Layout, then places and registers it.
 */
#include "editor/toolkit/MenuControl.h"

#include "editor/toolkit/AudioEditorBase.h"
#include "editor/toolkit/Layout.h"

namespace tl
{

MenuControl::MenuControl (AudioEditorBase& editor, int parameterIndex, const void* imageData, int imageSize,
                          int frames, const juce::String& helpText)
    : AudioControl (editor, parameterIndex, helpText),
      menu (std::make_unique<Menu> (imageData, imageSize, frames))
{
    // Hovering the menu or its text shows this control's help on the info line.
    menu->addMouseListener (this, true);
    menu->addListener (this);

    setSize (menu->getWidth(), menu->getHeight());
    addAndMakeVisible (menu.get());
    menu->setTopLeftPosition (0, 0);
}

MenuControl::~MenuControl()
{
    // Both listeners are detached here, before the menu member is destroyed after this body runs.
    menu->removeListener (this);
    menu->removeMouseListener (this);
}

void MenuControl::setStep (int step)
{
    menu->selectStep (step);
}

void MenuControl::comboBoxChanged (juce::ComboBox*)
{
    const int id = menu->getSelectedId();
    const int n = menu->getNumItems();

    if (id < 1 || id > n)   // nothing chosen, or no items
        return;

    // Item k of n sends (k - 1) / n: the third of four items sends 0.5, so values run from 0 up to
    // but never reaching 1.
    sendValue ((float) (id - 1) / (float) n);
}

//==============================================================================
Menu* AudioEditorBase::addMenuControl (const ScalarPort& port, int x, int y, const void* imageData,
                                       int imageSize, int frames, const juce::String& helpText)
{
    auto* control = new MenuControl (*this, port.index, imageData, imageSize, frames, helpText);
    auto* menu = control->getMenu();

    if (&menu->getLookAndFeel() != layout.get())
        menu->setLookAndFeel (layout.get());

    menu->setSelectedId (1, juce::dontSendNotification);   // no items yet: the text stays empty
    placeOnBackground (control, x, y);
    registerControl (control);
    return menu;
}

} // namespace tl
