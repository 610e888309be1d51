// On a real window (under Xvfb): the message box takes the keyboard focus so that Return reaches
// it, and keeps showing until it is answered; a menu's popup list is dark to its corners on a
// display without translucent windows, and an editor closed while it is open takes it down.
#include "editor/toolkit/ImagePanel.h"
#include "editor/toolkit/InfoLabel.h"
#include "editor/toolkit/Menu.h"
#include "editor/toolkit/MessageBoxW.h"
#include "editor/toolkit/Pictures.h"
#include "engine/events/EventId.h"
#include "tests/editor/support/EditorTestSupport.h"
#include "tests/editor/support/TestDisplay.h"

#include <gtest/gtest.h>

namespace tl::test
{

namespace
{
    struct OnScreenTest : public ::testing::Test
    {
        void SetUp() override
        {
            if (! prepareTestDisplay())
                GTEST_SKIP() << "no X display";

            fixture = std::make_unique<EditorFixture>();
            fixture->editor->addToDesktop (juce::ComponentPeer::windowIsTemporary);
            fixture->editor->setVisible (true);
            fixture->editor->toFront (true);   // popups close at once in a process without focus
            pumpMessages (100);
        }

        void TearDown() override
        {
            fixture.reset();
            pumpMessages (100);
        }

        /** The engine's MIDI port error, shown in the box. */
        MessageBoxW& showMessage()
        {
            fixture->processor.postString (EventId::ShowMessage, "Error\nCannot open this MIDI port.");
            fixture->deliverEvents();
            pumpMessages (100);
            return *fixture->editor->getMessageBox();
        }

        /** A menu of three waves, the second chosen, with its popup list open. */
        Menu& openWaveMenu()
        {
            auto* port = fixture->processor.getParameterPort (1);
            const auto strip = pictures::menuWide();
            auto* menu = fixture->editor->addMenuControl (*port, 100, 100, strip.data, strip.size, 4, "Pick one.");
            for (auto* item : { "Sine", "Saw", "Square" })
                menu->addItem (item, menu->getNumItems() + 1);
            menu->setSelectedId (2, juce::dontSendNotification);

            menu->showPopup();
            pumpMessages (100);
            return *menu;
        }

        std::unique_ptr<EditorFixture> fixture;
    };
}

TEST_F (OnScreenTest, TheMessageBoxTakesTheFocusSoReturnClosesIt)
{
    auto& box = showMessage();

    ASSERT_TRUE (box.isShowing());
    EXPECT_TRUE (box.hasKeyboardFocus (true));

    auto* peer = fixture->editor->getPeer();
    ASSERT_NE (peer, nullptr);
    peer->handleKeyPress (juce::KeyPress (juce::KeyPress::returnKey));
    EXPECT_FALSE (box.isVisible());
}

TEST_F (OnScreenTest, TheMessageBoxStaysWhileAnotherWindowHasTheFocus)
{
    auto& box = showMessage();
    auto* peer = fixture->editor->getPeer();
    ASSERT_TRUE (box.hasKeyboardFocus (true));

    {
        ForeignWindow host;   // a click in the host, or another program
        pumpMessages (100);
        ASSERT_FALSE (peer->isFocused());
        EXPECT_TRUE (box.isVisible());
    }

    // Back in the plug-in's window the box has the focus again and Return answers it.
    fixture->editor->toFront (true);
    pumpMessages (100);
    EXPECT_TRUE (box.isVisible());
    EXPECT_TRUE (box.hasKeyboardFocus (true));
    peer->handleKeyPress (juce::KeyPress (juce::KeyPress::returnKey));
    EXPECT_FALSE (box.isVisible());
}

TEST_F (OnScreenTest, OkClosesTheMessageBoxOnReleaseAndSlidingOffKeepsIt)
{
    auto& box = showMessage();
    auto& editor = *fixture->editor;
    const auto ok = box.getOkButton().getBounds().getCentre().toFloat();   // the box covers the editor
    const auto offOk = ok - juce::Point<float> (200.0f, 100.0f);           // on the panel, beside OK
    const auto left = juce::ModifierKeys::leftButtonModifier;

    sendMouse (editor, ok);
    sendMouse (editor, ok, left);
    EXPECT_TRUE (box.isVisible()) << "pressed";
    sendMouse (editor, offOk, left);
    sendMouse (editor, offOk);
    EXPECT_TRUE (box.isVisible()) << "released beside OK";

    sendMouse (editor, ok);
    sendMouse (editor, ok, left);
    sendMouse (editor, ok);
    EXPECT_FALSE (box.isVisible()) << "released on OK";
}

TEST_F (OnScreenTest, HoveringAMenuOrItsTextShowsTheHelpAndLeavingGivesTheLineBack)
{
    auto* port = fixture->processor.getParameterPort (1);
    const auto strip = pictures::menuWide();
    auto* menu = fixture->editor->addMenuControl (*port, 100, 100, strip.data, strip.size, 4, "Pick one.");
    menu->addItem ("Sine", 1);
    menu->setSelectedId (1, juce::dontSendNotification);
    auto& line = *fixture->editor->getInfoLabel();
    fixture->tick();
    line.setStatusText ("Before");

    struct Step { juce::Point<float> at; juce::String line; bool hovered; };
    const Step steps[] = {
        { { 400, 50 }, "Before", false },
        { { 110, 107 }, "Pick one.", true },    // over the text
        { { 180, 107 }, "Pick one.", true },    // over the arrow, beside the text
        { { 400, 50 }, "Before", false },
    };

    for (const auto& s : steps)
    {
        sendMouse (*fixture->editor, s.at);
        fixture->tick();
        EXPECT_EQ (line.getText(), s.line) << s.at.toString();
        EXPECT_EQ (dynamic_cast<Menu*> (menu)->isHovered(), s.hovered) << s.at.toString();
    }
}

TEST_F (OnScreenTest, DisablingAMenuClosesItsOpenList)
{
    auto* port = fixture->processor.getParameterPort (1);
    const auto strip = pictures::menuNarrow();
    auto* menu = fixture->editor->addMenuControl (*port, 100, 100, strip.data, strip.size, 4, {});
    menu->addItem ("1", 1);
    menu->addItem ("2", 2);

    menu->showPopup();
    pumpMessages (100);
    ASSERT_TRUE (menu->isPopupActive());

    fixture->editor->setControlsEnabled (1, false);
    pumpMessages (100);
    EXPECT_FALSE (menu->isPopupActive());
    EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0);
}

TEST_F (OnScreenTest, WithoutTranslucentWindowsThePopupListIsDarkToItsCorners)
{
    auto& menu = openWaveMenu();
    ASSERT_TRUE (menu.isPopupActive());
    auto* popup = juce::ModalComponentManager::getInstance()->getModalComponent (0);
    ASSERT_NE (popup, nullptr);
    ASSERT_FALSE (juce::Desktop::canUseSemiTransparentWindows()) << "Xvfb has no compositing manager";
    ASSERT_TRUE (popup->isOpaque()) << "JUCE clears such a window white before its background";

    // Each corner's 3 x 3 pixels: the dark ground and the grey of the thin rim, nothing lighter.
    const auto picture = popup->createComponentSnapshot (popup->getLocalBounds());
    savePicture (picture, "menu-popup-opaque", 8);
    const int right = picture.getWidth() - 3, bottom = picture.getHeight() - 3;

    for (const auto corner : { juce::Point<int> (0, 0), { right, 0 }, { 0, bottom }, { right, bottom } })
    {
        const juce::Rectangle<int> area (corner.x, corner.y, 3, 3);
        EXPECT_LT (brightestColour (picture, area).getBrightness(), 0.7f) << area.toString();
    }
}

TEST_F (OnScreenTest, ClosingTheEditorWithAMenuOpenTakesThePopupDown)
{
    auto* menu = &openWaveMenu();
    ASSERT_TRUE (menu->isPopupActive());
    ASSERT_GT (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0);

    // The popup list: three 18-pixel items in a box that also holds the editor's border.
    auto* popup = juce::ModalComponentManager::getInstance()->getModalComponent (0);
    ASSERT_NE (popup, nullptr);
    savePicture (popup->createComponentSnapshot (popup->getLocalBounds()), "menu-popup", 3);
    EXPECT_GE (popup->getHeight(), 3 * 18);
    EXPECT_LT (popup->getHeight(), 3 * 18 + 20);

    fixture.reset();
    pumpMessages (200);   // JUCE deletes dismissed popup windows asynchronously
    EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0);
}

} // namespace tl::test
