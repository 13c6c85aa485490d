// A news card's live-event button against the loopback back end.
#include "Code/UI/Widgets/StreamingItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Utilities/ImageService.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/Native/Browser.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Core/TestLobby.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"
#include "Tests/Support/UiDriver.h"

using namespace VEDErire;
using Tests::UiDriver;

namespace {

constexpr const char* KEY_ID = "AKIDSTREAMING";
constexpr const char* SECRET = "streaming-secret";
constexpr const char* TOKEN = "streaming-token";
constexpr const char* PICTURE = "https://cdn.example/live-event.png";
constexpr const char* PAGE = "https://live.example/watch";
// Used both to script the back end's reply and to find the requests that reached it, so the two
// cannot drift apart.
constexpr const char* SUBSCRIBE = "/v1/player/live-events/subscribe";

class StreamingItemTest : public Tests::PlatformOnLoopback {
protected:
    void SetUp() override {
        PlatformOnLoopback::SetUp();
        SignInAs(KEY_ID, SECRET, TOKEN);
        Engine::Browser::Clear();
        // Each key is its own text, so the checks can name the key and do not depend on a
        // translation.
        Tests::UseKeysAsTexts(manager->GetLocalizationManager(),
                              {"#WARNING", "#ONLY_REGISTERED", "#REGISTER", "#CANCEL", "#ACCEPT",
                               "#RECEIVED_EVENT_SUBSCRIPTION", "#ERROR", "#ERROR_GENERAL",
                               "#POP_CONFIRM_LEAVE_APP", "#ASK_WEB_BROWSER"});
        Tests::LobbyScreens screens;
        // These are the screens the cards in this file lead to: registration, an alert and a
        // confirmation.
        screens.views = {ViewTypes::REGISTER};
        screens.popups = {PopupTypes::ALERT, PopupTypes::CONFIRM};
        ASSERT_NE(lobby.Enter(manager, screens), nullptr);
        // The popup manager belongs to the lobby's UI, so it can be fetched only after the lobby
        // has been entered.
        pops = lobby.ui()->popsManager();
        // In the cache already: the picture arrives without a download.
        ASSERT_TRUE(data->GetImageService()->Add(PICTURE, std::make_shared<Engine::Texture2D>(40, 20)));
        canvas = driver.CreateCanvas("News", 1);
    }
    void TearDown() override {
        Engine::Browser::Clear();
        PlatformOnLoopback::TearDown();
    }

    // Makes a card with its image and button in place before SetButton, which needs both.
    // Addresses handed to the web view are collected in webview.
    StreamingItem* Item(const std::string& type, const std::string& url = PAGE,
                        const std::string& picture = PICTURE) {
        Engine::GameObject* go = UiDriver::CreateElement("LiveEvent", canvas->transform(), {300, 120});
        auto* item = go->AddComponent<StreamingItem>();
        item->_image = go->AddComponent<Engine::Image>();
        item->_button = go->AddComponent<Engine::Button>();
        item->SetButton(InfoCardChild{picture, type, url}, 3,
                        [this](const std::string& u) { webview.push_back(u); });
        return item;
    }
    // Gives null both when no popup is open and when the open one is not a test popup, so callers
    // check it before use.
    Tests::TestPopup* Shown() const { return dynamic_cast<Tests::TestPopup*>(pops->Current()); }
    // Runs the popup's confirm action directly from its fourth argument. any_cast throws if
    // something else is stored there, so a change in the order of arguments shows up as a failed
    // test.
    static void Confirm(Tests::TestPopup* popup) { std::any_cast<UIEvents::ConfirmSent>(popup->args[3])(); }

    // The lobby and the driver both borrow the base class's frame runner, which is constructed
    // before them and destroyed after them.
    Tests::TestLobby lobby{run};
    UiDriver driver{run};
    Engine::Canvas* canvas = nullptr;
    PopsManager* pops = nullptr;
    std::vector<std::string> webview;
};

// "register" gives a form and "link" a redirection. An unknown or empty type keeps the kind set
// before, so the order of the calls matters: "video" is tried on a form, the empty type on a
// redirection.
TEST_F(StreamingItemTest, TheCardsTypeChoosesAFormOrARedirectionAndAnyOtherKeepsTheKind) {
    StreamingItem* item = Item("register");
    EXPECT_EQ(item->Type(), StreamingButtonType::FORM);
    item->SetButton(InfoCardChild{PICTURE, "video", PAGE}, 1, {});
    EXPECT_EQ(item->Type(), StreamingButtonType::FORM);
    item->SetButton(InfoCardChild{PICTURE, "link", PAGE}, 1, {});
    EXPECT_EQ(item->Type(), StreamingButtonType::REDIRECTION);
    item->SetButton(InfoCardChild{PICTURE, "", PAGE}, 1, {});
    EXPECT_EQ(item->Type(), StreamingButtonType::REDIRECTION);
}

// The button's own click event passes the address to the web view callback. The tests further down
// call OnClick instead, which leads to the popups.
TEST_F(StreamingItemTest, TheButtonShowsOnceItsPictureArrivesAndHandsItsAddressToTheWebView) {
    StreamingItem* item = Item("link");
    run.Steps(2);
    EXPECT_TRUE(item->gameObject()->activeSelf());
    ASSERT_NE(item->_image->sprite(), nullptr);
    // Wired once, however often it is set up.
    item->SetButton(InfoCardChild{PICTURE, "link", PAGE}, 3,
                    [this](const std::string& u) { webview.push_back(u); });
    run.Steps(2);
    item->_button->onClick.Invoke();
    // One entry after two set-ups: a second listener would have recorded the address twice.
    EXPECT_EQ(webview, std::vector<std::string>{PAGE});
}

// Three ways to have no picture: a file the back end answers with 404, a plain http address and an
// empty one. The card hides itself during set-up and must still be hidden many frames later.
TEST_F(StreamingItemTest, AButtonWhosePictureNeverArrivesStaysHidden) {
    backEnd.RouteJson("GET", "/pictures/*", 404, "{}");
    // The path is appended without a slash, so the base address has to end in one for the route
    // above to match.
    const std::string missing = backEnd.BaseUrl() + "pictures/missing.png";
    for (const std::string& picture : {missing, std::string("http://cdn.example/plain.png"), std::string()}) {
        SCOPED_TRACE(picture);
        StreamingItem* item = Item("link", PAGE, picture);
        EXPECT_FALSE(item->gameObject()->activeSelf());
        run.Steps(30);
        EXPECT_FALSE(item->gameObject()->activeSelf());
        EXPECT_EQ(item->_image->sprite(), nullptr);
    }
}

// A guest gets a prompt instead of a subscription. Confirming it leads to the registration view,
// and the back end must not receive a request.
TEST_F(StreamingItemTest, AGuestTappingARegisterCardIsAskedToRegister) {
    ASSERT_FALSE(data->IsRegisteredUser());
    StreamingItem* item = Item("register");
    item->OnClick();
    Tests::TestPopup* prompt = Shown();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->Type, PopupTypes::CONFIRM);
    EXPECT_EQ(prompt->Text(0), "#WARNING");
    EXPECT_EQ(prompt->Text(1), "#ONLY_REGISTERED");
    EXPECT_EQ(prompt->Text(2), "#REGISTER");
    // The texts sit at fixed places among the popup's arguments, with the cancel label at index 8,
    // away from the first three.
    EXPECT_EQ(prompt->Text(8), "#CANCEL");
    EXPECT_TRUE(std::any_cast<bool>(prompt->args[5]));
    Confirm(prompt);
    run.Steps(3);
    EXPECT_EQ(lobby.ui()->viewManager()->CurrentType(), ViewTypes::REGISTER);
    EXPECT_TRUE(RequestsTo(SUBSCRIBE).empty());
}

TEST_F(StreamingItemTest, ARegisteredPlayerSubscribesAndIsToldWhetherItWorked) {
    // The refresh token is what sets this player apart from the guest in the previous test.
    data->SetRefreshToken("refresh-token");
    // Each case its own event: the platform drops a call repeated at once.
    constexpr const char* OTHER = "https://cdn.example/other-event.png";
    ASSERT_TRUE(data->GetImageService()->Add(OTHER, std::make_shared<Engine::Texture2D>(40, 20)));
    struct Case {
        const char* reply;
        const char* picture;
        const char* title;
        const char* text;
    } cases[] = {{R"({"ok":true})", PICTURE, "#WARNING", "#RECEIVED_EVENT_SUBSCRIPTION"},
                 {"{}", OTHER, "#ERROR", "#ERROR_GENERAL"}};
    // Both replies have status 200, so success is read from the "ok" in the body: the empty object
    // leads to the error alert.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // Forgets the requests of the previous pass, so the count of one below belongs to this
        // card.
        backEnd.ClearRequests();
        backEnd.RouteJson("POST", SUBSCRIBE, 200, c.reply);
        StreamingItem* item = Item("register", PAGE, c.picture);
        item->OnClick();
        ASSERT_TRUE(StepUntil([&] { return Shown() && Shown()->Type == PopupTypes::ALERT; }));
        // A few more frames give a doubled request the chance to show up before they are counted.
        run.Steps(2);
        const auto requests = RequestsTo(SUBSCRIBE);
        ASSERT_EQ(requests.size(), 1u);
        // The card's picture address travels in the request body, which is why a different picture
        // makes a different event.
        EXPECT_NE(requests[0].body.find(c.picture), std::string::npos);
        EXPECT_EQ(Shown()->Text(0), c.title);
        EXPECT_EQ(Shown()->Text(1), c.text);
        EXPECT_EQ(Shown()->Text(2), "#ACCEPT");
        // Closes the alert, since the next pass would otherwise find it still open and stop
        // waiting too soon.
        Shown()->GoBack();
        run.Steps(3);
    }
}

// The question comes up for any address, even an empty one. The address is judged after the player
// confirms, and one that is not a web page opens nothing.
TEST_F(StreamingItemTest, ALinkCardAsksBeforeLeavingAndOpensOnlyAWebAddress) {
    struct Case {
        const char* url;
        bool opened;
    } cases[] = {{PAGE, true}, {"", false}, {"javascript:alert(1)", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        Engine::Browser::Clear();
        StreamingItem* item = Item("link", c.url);
        item->OnClick();
        Tests::TestPopup* prompt = Shown();
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->Type, PopupTypes::CONFIRM);
        EXPECT_EQ(prompt->Text(0), "#POP_CONFIRM_LEAVE_APP");
        EXPECT_EQ(prompt->Text(1), "#ASK_WEB_BROWSER");
        // Nothing may open while the question is still unanswered.
        EXPECT_TRUE(Engine::Browser::opened().empty());
        Confirm(prompt);
        EXPECT_EQ(Engine::Browser::opened(),
                  c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{});
        // Confirm ran the action without closing the popup, so it is closed here before the next
        // card asks.
        prompt->GoBack();
        run.Steps(3);
    }
}

}  // namespace
