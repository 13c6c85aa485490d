/*
 * Drives a NewsPanel placed under the missions fixture's UI, with a fake in-app web view in place
 * of a device one, and checks which links open, what closes an open page and how often the go-back
 * action runs. OpenWith hands the panel its cards and activates it; the tests then compare the
 * fake, the data manager's IsWebViewOpen flag and the panel's own state. A page does not open at
 * once, so a test steps frames until the fake reports it open before trying to close it.
 */
#include "Code/Lobby/League/NewsPanel.h"

#include <gtest/gtest.h>

#include "Code/Core/DataManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/Wallet/WebViewPanel.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Offers/MissionsFixture.h"
#include "Tests/Support/FakeInAppWebView.h"

using namespace VEDErire;

namespace {

class NewsPanelTest : public Tests::MissionsFixture {
protected:
    void SetUp() override {
        MissionsFixture::SetUp();
        panel =
            Engine::Instantiate(NewsPanel::PlaceholderTemplate(), ui->transform())->GetComponent<NewsPanel>();
        ASSERT_NE(panel, nullptr);
    }
    void OpenWith(const std::vector<InfoCardChild>& cards) {
        panel->Initialize(cards, [this] { ++goBacks; });
        panel->gameObject()->SetActive(true);
        run.Steps(2);
    }
    static InfoCardChild Card(const std::string& url) { return {"", "link", url}; }

    Tests::FakeInAppWebView fake{true};
    NewsPanel* panel = nullptr;
    int goBacks = 0;
};

TEST_F(NewsPanelTest, InitializeWithoutCardsLeavesTheListEmptyAndRunsTheActionOnce) {
    OpenWith({});
    EXPECT_EQ(panel->_content->childCount(), 0);
    EXPECT_EQ(goBacks, 1);
    EXPECT_EQ(panel->_titleText->text(), "#STREAMING");
    ASSERT_NE(panel->PanelWebView(), nullptr);

    OpenWith({Card("https://news.example.test/a"), Card("https://news.example.test/b")});
    run.Steps(2);
    EXPECT_EQ(panel->_content->childCount(), 2);
    // The count goes from 1 to 2 because each Initialize runs the action once, whether it was
    // given cards or not.
    EXPECT_EQ(goBacks, 2);
}

TEST_F(NewsPanelTest, OnlyAnHttpsLinkOpens) {
    OpenWith({});
    // Plain http, a script, an empty string and a local file are all refused, and a refusal leaves
    // the panel not listening for page changes.
    for (const char* url : {"http://news.example.test/a", "javascript:alert(1)", "", "file:///etc/passwd"}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(panel->OpenWebviewProcess(url));
        run.Steps(2);
        EXPECT_FALSE(fake.IsOpen());
        EXPECT_FALSE(panel->ListeningToPages());
    }
    EXPECT_TRUE(panel->OpenWebviewProcess("https://news.example.test/a"));
    ASSERT_TRUE(StepUntil([&] { return fake.IsOpen(); }));
    EXPECT_EQ(fake.Url(), "https://news.example.test/a");
    EXPECT_TRUE(data->IsWebViewOpen);
    EXPECT_TRUE(panel->_webViewPanel->activeSelf());
}

TEST_F(NewsPanelTest, TheLeagueTabKeepsThePageAndAnyOtherPageClosesIt) {
    OpenWith({Card("https://news.example.test/a")});
    panel->OpenWebviewProcess("https://news.example.test/a");
    ASSERT_TRUE(StepUntil([&] { return fake.IsOpen(); }));
    // Taken after the opening, since Initialize has already run the action; closing the page must
    // add exactly one more.
    const int before = goBacks;
    UIEvents::Trigger_GoLayout(NewsPanel::LEAGUE_PAGE);
    EXPECT_TRUE(fake.IsOpen());
    EXPECT_TRUE(panel->gameObject()->activeSelf());

    UIEvents::Trigger_GoLayout(2);
    EXPECT_FALSE(fake.IsOpen());
    EXPECT_FALSE(data->IsWebViewOpen);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_FALSE(panel->_webViewPanel->activeSelf());
    EXPECT_FALSE(panel->ListeningToPages());
    EXPECT_EQ(goBacks, before + 1);
}

TEST_F(NewsPanelTest, TheCloseButtonAndTheBackButtonCloseThePage) {
    // Each close deactivates the panel, so the second button needs the panel initialized and
    // activated again.
    for (bool back : {false, true}) {
        SCOPED_TRACE(back);
        OpenWith({});
        panel->OpenWebviewProcess("https://news.example.test/a");
        ASSERT_TRUE(StepUntil([&] { return fake.IsOpen(); }));
        (back ? panel->_backButton : panel->_webViewCloseButton)->onClick.Invoke();
        EXPECT_FALSE(fake.IsOpen());
        EXPECT_FALSE(panel->gameObject()->activeSelf());
    }
}

}  // namespace
