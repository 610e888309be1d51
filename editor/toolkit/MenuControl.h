// Binds one Menu to a stepped parameter: choosing the k-th of n items writes (k - 1) / n, and a
// new step of the parameter selects its item without writing anything back.
#pragma once

#include "editor/toolkit/AudioControl.h"
#include "editor/toolkit/Menu.h"

namespace tl
{

class MenuControl : public AudioControl,
                    private juce::ComboBox::Listener
{
public:
    MenuControl (AudioEditorBase& editor, int parameterIndex, const void* imageData, int imageSize,
                 int frames, const juce::String& helpText);
    ~MenuControl() override;

    /** Selects the step's item without a change message; a step outside the items does nothing. */
    void setStep (int step) override;
    bool isMenuControl() const override     { return true; }

    Menu* getMenu() const noexcept          { return menu.get(); }

private:
    /** JUCE calls this asynchronously after the user chose an item that was not chosen yet. */
    void comboBoxChanged (juce::ComboBox*) override;

    std::unique_ptr<Menu> menu;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MenuControl)
};

} // namespace tl
