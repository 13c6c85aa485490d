// The app's web view over the recording stand-in: the open flag that keeps popups away, the
// payment-page script on every finished page, a news page's single notice, the full-width form,
// Close destroying the platform view and addresses that are not https.
#include "Code/Wallet/WebViewPanel.h"

#include <gtest/gtest.h>

#include <string>

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Core/TestLobby.h"
#include "Tests/Support/FakeInAppWebView.h"
#include "Tests/Support/LogCapture.h"

using namespace VEDErire;

namespace {

// Each test gets a lobby scene with an alert popup, a WebView component on its own object and a
// page frame to lay pages over. The fake records what the component asks of the platform view, and
// a test plays the platform's part by calling FinishLoading or Redirect on it and then stepping
// frames.
class WebViewTest : public Tests::PlatformOnLoopback {
protected:
    static constexpr const char* SCENE = "zUvUI";

    void SetUp() override {
        PlatformOnLoopback::SetUp();
        Tests::LobbyScreens screens;
        screens.popups = {PopupTypes::ALERT};
        std::shared_ptr<Tests::ScreenJournal> shared = journal;
        // The builder captures copies of the screen list and of the journal pointer instead of
        // this, so it owns what it uses for as long as it stays registered.
        Engine::SceneManager::Register(
            SCENE, [screens, shared](Engine::Scene&) { Tests::TestLobby::Build(screens, shared); });
        auto op = Engine::SceneManager::LoadSceneAsync(SCENE, Engine::LoadSceneMode::Additive);
        ASSERT_TRUE(run.StepUntil([&] { return op && op->isDone(); }, 10));
        manager->SetUI();
        manager->LaunchUI();
        ui = manager->GetUIManager();
        // The popup manager is reached through this pointer, so a lobby that did not come up stops
        // SetUp here and not at a null dereference on the next line.
        ASSERT_NE(ui, nullptr);
        pops = ui->popsManager();
        data->GetLocalData()->SetTutorialStep(DataManager::TUTORIAL_DONE, false);

        host = Engine::GameObject::CreateUI("WebViewHost");
        webView = host->AddComponent<WebView>();
        Engine::GameObject* frame = Engine::GameObject::CreateUI("PageFrame");
        rect = dynamic_cast<Engine::RectTransform*>(frame->transform());
        rect->SetSizeDelta({400, 600});
        rect->SetAnchoredPosition({300, 500});
        // One frame lets the new component start and make its platform view, which the first test
        // expects to find before it opens anything.
        run.Step();
    }
    void TearDown() override {
        Engine::SceneManager::Unregister(SCENE);
        PlatformOnLoopback::TearDown();
    }

    void OpenOverRect(const std::string& url, std::function<void()> opened, bool isWallet) {
        // StartRoutine runs Open up to its first wait before it returns, which is why tests can
        // check the fake straight after this call without stepping a frame.
        webView->StartRoutine(webView->Open(url, rect, std::move(opened), isWallet));
    }
    // Corner 0 is the origin and corner 2 the one opposite, so their differences give the size.
    // Corners (100, 200) and (500, 800) would give x 100, y 200, width 400 and height 600.
    Engine::InAppWebView::Frame RectFrame() const {
        const auto corners = rect->GetWorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
    }

    // A member, so it is constructed before SetUp runs and is already in place when the component
    // makes its view.
    Tests::FakeInAppWebView fake{false};
    std::shared_ptr<Tests::ScreenJournal> journal = std::make_shared<Tests::ScreenJournal>();
    UIManager* ui = nullptr;
    PopsManager* pops = nullptr;
    Engine::GameObject* host = nullptr;
    WebView* webView = nullptr;
    Engine::RectTransform* rect = nullptr;
};

TEST_F(WebViewTest, WhileAPageIsOpenThereIsNoPopupAndCloseDestroysTheViewSoTheNextOpenMakesANewOne) {
    ASSERT_NE(webView->_webViewObject.Get(), nullptr) << "made when the component starts";
    // Kept as a baseline: after Close and a second Open the count must have grown, which tells a
    // newly made view from the old one shown again.
    const int made = fake.Created();
    OpenOverRect("https://news.example.test/1", {}, false);
    EXPECT_TRUE(fake.IsOpen());
    EXPECT_TRUE(data->IsWebViewOpen);
    EXPECT_EQ(fake.Frame(), RectFrame());
    EXPECT_FALSE(webView->_webViewObject->backButtonEnabled());
    pops->ShowAlertPopup("#ERROR", "#ERROR_GENERAL", "#ACCEPT", false);
    run.Steps(2);
    // Both results are accepted: no alert was made at all, or one exists but its object is not
    // active in the scene.
    Tests::TestPopup* alert = Tests::PopupNamed(ui, PopupTypes::ALERT);
    EXPECT_TRUE(!alert || !alert->gameObject()->activeInHierarchy()) << "no popup over a page";

    webView->Close();
    EXPECT_FALSE(data->IsWebViewOpen);
    EXPECT_FALSE(fake.IsOpen());
    EXPECT_EQ(webView->_webViewObject.Get(), nullptr);
    EXPECT_EQ(fake.Alive(), 0);
    webView->Close();  // only the flag, again

    OpenOverRect("https://news.example.test/2", {}, false);
    ASSERT_NE(webView->_webViewObject.Get(), nullptr);
    EXPECT_EQ(fake.Url(), "https://news.example.test/2");
    EXPECT_EQ(fake.Alive(), 1);
    EXPECT_GT(fake.Created(), made);
}

TEST_F(WebViewTest, AWalletPageRunsItsScriptOnEveryFinishedPageAndANewsPageTellsOnceAtOnce) {
    int walletOpened = 0;
    // The callback counts finished pages, not openings. The first load and the two redirects below
    // are three finishes, so walletOpened ends at 3 with one script recorded for each.
    OpenOverRect(
        "https://pay.example.test/session/1", [&] { ++walletOpened; }, true);
    run.Steps(2);
    EXPECT_EQ(walletOpened, 0) << "not before the page has loaded";
    fake.FinishLoading();
    // A frame between the pages lets each finish be handled before the next arrives.
    run.Step();
    fake.Redirect("https://pay.example.test/session/1/3ds");
    run.Step();
    fake.Redirect("https://pay.example.test/session/1/done?zip=1");
    run.Steps(2);
    EXPECT_EQ(walletOpened, 3);
    ASSERT_EQ(fake.Scripts().size(), 3u);
    const std::string& script = fake.Scripts()[0];
    EXPECT_EQ(script, WebView::PaymentPageScript());
    EXPECT_NE(script.find("continueButton"), std::string::npos);
    EXPECT_NE(script.find("\"safecharge.com\""), std::string::npos) << "the host pattern is filled in";
    // The placeholder must be gone from the text, not merely accompanied by the host that replaces
    // it.
    EXPECT_EQ(script.find("__NUVEI_LEGACY_HOST__"), std::string::npos);
    webView->Close();

    int newsOpened = 0;
    // The fake's script list goes on growing over the whole test, so the news page is measured
    // against the three already there.
    const std::size_t scripts = fake.Scripts().size();
    OpenOverRect(
        "https://news.example.test/a", [&] { ++newsOpened; }, false);
    // No frame has been stepped and no load has finished, so the single notice of a news page does
    // not depend on loading. The finishes that follow must not add to it.
    EXPECT_EQ(newsOpened, 1) << "right after it is shown";
    fake.FinishLoading();
    fake.Redirect("https://news.example.test/b");
    run.Steps(2);
    EXPECT_EQ(newsOpened, 1);
    EXPECT_EQ(fake.Scripts().size(), scripts);
}

TEST_F(WebViewTest, AFailedScriptIsOnlyLoggedAndAClosedViewHearsNoMorePages) {
    Engine::Testing::LogCapture log;
    // Set before the page finishes loading, because that is when the script runs and its result is
    // read.
    fake.ScriptResult("3");
    int opened = 0;
    OpenOverRect(
        "https://pay.example.test/session/2", [&] { ++opened; }, true);
    fake.FinishLoading();
    run.Steps(2);
    // A failed script does not hold back the callback, and the page stays open.
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(log.Has(Engine::LogType::Error, "payment page script failed: 3"));
    EXPECT_TRUE(fake.IsOpen());
    // No captured line, the error included, may contain the session part of the payment address.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("session/2"), std::string::npos);

    OpenOverRect(
        "https://pay.example.test/session/3", [&] { ++opened; }, true);
    // Closed before its load finishes, so the late FinishLoading must not reach the second
    // callback: opened keeps the 1 from the first page.
    webView->Close();
    fake.FinishLoading();
    run.Steps(2);
    EXPECT_EQ(opened, 1);
}

TEST_F(WebViewTest, TheFullWidthFormStartsBelowTheHeaderAndLeavesTheFlagAlone) {
    // The resolution is static state shared with other tests, so the old size is kept for putting
    // back at the end.
    const int width = Engine::Screen::width(), height = Engine::Screen::height();
    Engine::Screen::SetResolution(1080, 2400);
    bool opened = false;
    webView->StartRoutine(webView->Open("https://news.example.test/full", 50.f, [&] { opened = true; }));
    EXPECT_TRUE(opened);
    const Engine::InAppWebView::Frame frame = fake.Frame();
    EXPECT_FLOAT_EQ(frame.x, 0);
    EXPECT_FLOAT_EQ(frame.width, 1080);
    // y counts up from the bottom, so y plus height is the top edge. On a 2400 high screen a gap
    // of 284.2 puts that edge at about 2115.8.
    EXPECT_NEAR(2400 - (frame.y + frame.height), 284.2f, 0.05f) << "the page's top edge below the header";
    EXPECT_FALSE(data->IsWebViewOpen);
    // The checks above use EXPECT because a failed ASSERT would return before this line and leave
    // the changed size to later tests.
    Engine::Screen::SetResolution(width, height);
}

TEST_F(WebViewTest, AnAddressThatIsNotHttpsOpensNothing) {
    Engine::Testing::LogCapture log;
    for (const char* url : {"http://pay.example.test/1", "javascript:alert(1)", ""}) {
        SCOPED_TRACE(url);
        bool opened = false;
        OpenOverRect(
            url, [&] { opened = true; }, true);
        // The full-width form gets the same address, and one flag serves both calls, so either of
        // them reporting an opened page fails the case.
        webView->StartRoutine(webView->Open(url, 0.f, [&] { opened = true; }));
        EXPECT_FALSE(opened);
        EXPECT_FALSE(fake.IsOpen());
        EXPECT_FALSE(data->IsWebViewOpen);
    }
    // The list of opened pages also rules out a view that was opened and closed again, which
    // IsOpen alone would miss.
    EXPECT_TRUE(fake.Opened().empty());
    EXPECT_TRUE(log.Has(Engine::LogType::Warning, "not https"));
}

}  // namespace
