/*
 * Taps links inside a rich text label and checks which addresses reach the browser. The fixture
 * puts one label with three links on its own canvas, and a tap makes the widget look up the link
 * id in the manager's list or take it as the address itself. What follows depends on two flags and
 * an optional callback: open at once, ask through a confirmation popup, or just keep the address.
 * The browser's list of opened addresses is shared static state, so it is cleared before and after
 * a test.
 */
#include "Code/UI/Widgets/TextWithLink.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Popups/ConfirmPopup.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Native/Browser.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/UI/Popups/DialogsTestBase.h"

using namespace VEDErire;

namespace {

// The object name that TextOf and Click use to find the popup's parts. PopupTypes::CONFIRM is the
// separate value that OnScreen() is compared with.
constexpr const char* CONFIRM = "ConfirmPopup";

class TextWithLinkTest : public Tests::DialogsTestBase {
protected:
    void SetUp() override {
        DialogsTestBase::SetUp();
        Engine::Browser::Clear();
        // Two ids are listed. The label's second link uses an id that is not in this list, which
        // covers the case where the id itself is the address.
        manager->AppLinks = {{"terms", "https://zuv.example/terms"}, {"evil", "javascript:alert(1)"}};
        // Above the lobby's screens, below nothing that the tests click.
        Engine::Canvas* canvas = driver.CreateCanvas("LinkCanvas", 50);
        Engine::GameObject* go =
            Tests::UiDriver::CreateElement("Legal", canvas->transform(), {900, 100}, {0, -700});
        label = go->AddComponent<Engine::Text>();
        label->SetFontSize(40);
        label->SetText(
            "Read the <link=\"terms\">terms</link> or <link=\"https://x.example/\">this</link> "
            "<link=\"evil\">now</link>");
        // The label is not handed to the widget here; the first test checks that the widget found
        // it on its own object.
        link = go->AddComponent<TextWithLink>();
        run.Step();
    }
    void TearDown() override {
        Engine::Browser::Clear();
        DialogsTestBase::TearDown();
    }
    // Taps the middle of the n-th link of the label, or the first word.
    void TapLink(int n) {
        // Character bounds are relative to the label, so the label's centre on the screen is added
        // to get the point to click. For a link the target is the character after its first one,
        // which keeps the click off the link's leading edge. A negative n picks character 0, the R
        // of "Read", which lies outside the links.
        const Engine::TextInfo& info = label->textInfo();
        const int at = n < 0 ? 0 : info.links.at(static_cast<std::size_t>(n)).firstCharacter + 1;
        const Engine::Rect r = info.characters.at(static_cast<std::size_t>(at)).bounds();
        driver.ClickAt(Tests::UiDriver::Centre(label->gameObject()) + r.center());
    }

    Engine::Text* label = nullptr;
    TextWithLink* link = nullptr;
};

TEST_F(TextWithLinkTest, ATappedLinkOpensItsAddressFromTheLinkListOrAsWritten) {
    EXPECT_EQ(link->_richTextLabel.Get(), label);
    EXPECT_EQ(link->_camera.Get(), nullptr);  // an overlay canvas
    TapLink(0);
    TapLink(1);
    TapLink(-1);  // no link there
    EXPECT_EQ(Engine::Browser::opened(),
              (std::vector<std::string>{"https://zuv.example/terms", "https://x.example/"}));
    // A listed address that is not a web page is refused by the opener.
    TapLink(2);
    // The address is recorded even though it is not opened, so the count of two below proves the
    // refusal and not a missed tap.
    EXPECT_EQ(link->_actualUrl, "javascript:alert(1)");
    EXPECT_EQ(Engine::Browser::opened().size(), 2u);
}

TEST_F(TextWithLinkTest, ACallbackOrBothFlagsOffOnlyRecordTheAddress) {
    link->OpenByDefault = false;
    TapLink(0);
    EXPECT_EQ(link->_actualUrl, "https://zuv.example/terms");
    EXPECT_EQ(OnScreen(), "");
    int called = 0;
    link->OpenByDefault = true;
    // A callback takes precedence over OpenByDefault: the tap calls it once and leaves the browser
    // alone, although the flag is on.
    link->SetCallback([&] { ++called; });
    TapLink(1);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(link->_actualUrl, "https://x.example/");
    EXPECT_TRUE(Engine::Browser::opened().empty());
    // OpenLink() uses the address kept from the last tap, here that of the second link.
    link->OpenLink();  // the owner decides
    EXPECT_EQ(Engine::Browser::opened(), (std::vector<std::string>{"https://x.example/"}));
}

TEST_F(TextWithLinkTest, TheConfirmationOpensTheAddressOnlyWhenConfirmed) {
    link->OpenByDefault = false;
    link->OpenWithConfirmationPopUp = true;
    TapLink(0);
    // The popup is looked for one frame after the tap.
    run.Step();
    ASSERT_EQ(OnScreen(), PopupTypes::CONFIRM);
    EXPECT_EQ(TextOf(CONFIRM, "Title"), Localized("#POP_CONFIRM_LEAVE_APP", true));
    EXPECT_EQ(TextOf(CONFIRM, "Description"), Localized("#ASK_WEB_BROWSER", false));
    EXPECT_EQ(TextOf(CONFIRM, "ConfirmButton/Label"), Localized("#ACCEPT", true));
    EXPECT_TRUE(Engine::Browser::opened().empty());
    ASSERT_TRUE(Click(CONFIRM, "ConfirmButton"));
    // Thirty frames let the popup close and its answer reach the widget before the result is read.
    run.Steps(30);
    EXPECT_EQ(Engine::Browser::opened(), (std::vector<std::string>{"https://zuv.example/terms"}));
    EXPECT_FALSE(link->WaitsForConfirmation());
}

TEST_F(TextWithLinkTest, LeavingTheConfirmationByItsBackActionForgetsTheAddress) {
    link->OpenByDefault = false;
    link->OpenWithConfirmationPopUp = true;
    TapLink(0);
    run.Step();
    ASSERT_EQ(OnScreen(), PopupTypes::CONFIRM);
    ASSERT_TRUE(Click(CONFIRM, "CloseButton"));
    run.Steps(30);
    EXPECT_FALSE(link->WaitsForConfirmation());
    // A later confirmation of another question does not open the address.
    pops->ShowConfirmPopupLocalized("Other?", "", {}, {}, "OK", true, false, {}, "");
    run.Step();
    ASSERT_TRUE(Click(CONFIRM, "ConfirmButton"));
    run.Steps(30);
    EXPECT_TRUE(Engine::Browser::opened().empty());
}

}  // namespace
