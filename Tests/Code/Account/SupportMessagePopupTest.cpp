// "Support Message" on the loopback back end: the checks in their order, send held back until
// the topics are shown, the match-id row, a message signed out and the alerts of each outcome.
#include "Code/Account/SupportMessagePopup.h"

#include <gtest/gtest.h>

#include <string>

#include "Code/Constants/PopupTypes.h"
#include "Code/Core/ConfigAppData.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Server/ErrorManager.h"
#include "Code/Server/ServerMiscCalls.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/ScreenDatabases.h"
#include "Code/UI/Core/UIManager.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Core/TestLobby.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"
#include "Tests/Support/LogCapture.h"

using namespace VEDErire;

namespace {

// The topic whose id equals idMatch is the one that needs a match id. That is id 3, second in the
// list, so tests select it by dropdown index 1.
constexpr const char* TOPICS =
    R"({"idMatch":3,"topics":[{"id":1,"text":"Payments"},{"id":3,"text":"A match"}]})";
// Lower-case on purpose: the same id in upper case is rejected as badly formatted in the checks
// below.
constexpr const char* MATCH_ID = "0a1b2c3d-4e5f-6789-abcd-ef0123456789";

// Puts the real support popup in a lobby where the alert is a test popup that keeps its texts. No
// sign-in takes place, so the tests run without a session.
class SupportMessagePopupTest : public Tests::PlatformOnLoopback {
protected:
    static constexpr const char* SCENE = "zUvUI";

    // The scene builder has to be registered before the load, and the load finished before SetUI
    // and LaunchUI; only then is the UI manager fetched. Both server routes are in place before a
    // test opens the popup.
    void SetUp() override {
        PlatformOnLoopback::SetUp();
        Tests::UseKeysAsTexts(
            manager->GetLocalizationManager(),
            {"#MESSAGE_SENT_TITLE", "#SEND", "#SENDING_MESSAGE", "#POP_CONTACT_ZUV_SUPPORT_ERROR1",
             "#VIEW_LOGIN_ERROR7", "#ERROR_SUPPORT_MATCH_ID", "#MATCHID_WRONG_FORMAT", "#VIEW_LOGIN_ERROR3",
             "#WARNING", "#ERROR_ON_SUPPORT_MESSAGE", "#REFUND_REGISTERED", "#MESSAGE_SENT", "#ACCEPT",
             "#ERROR", "#ERROR_GENERAL"});
        Tests::LobbyScreens screens;
        screens.popups = {PopupTypes::ALERT};
        // A local copy of the shared pointer, so that the builder below owns a share of the
        // journal and does not capture the fixture itself.
        std::shared_ptr<Tests::ScreenJournal> shared = journal;
        Engine::SceneManager::Register(SCENE, [screens, shared](Engine::Scene&) {
            UIManager* built = Tests::TestLobby::Build(screens, shared);
            // The support popup is added to the database by its template after the lobby is built,
            // which is how OpenPopup finds the real class under its name.
            built->popupsDatabase->PopupIds.emplace_back(PopupTypes::SUPPORT_MESSAGE,
                                                         SupportMessagePopup::PlaceholderTemplate());
        });
        auto op = Engine::SceneManager::LoadSceneAsync(SCENE, Engine::LoadSceneMode::Additive);
        ASSERT_TRUE(run.StepUntil([&] { return op && op->isDone(); }, 10));
        manager->SetUI();
        manager->LaunchUI();
        ui = manager->GetUIManager();
        ASSERT_NE(ui, nullptr);
        pops = ui->popsManager();
        data->GetLocalData()->SetTutorialStep(DataManager::TUTORIAL_DONE, false);
        // One path begins with the other, yet they are counted apart: tests expect a single
        // request to the second after the topics have also been loaded.
        backEnd.RouteJson("GET", "/v1/player/support-topics", 200, TOPICS);
        backEnd.RouteJson("POST", "/v1/player/support", 200, "{}");
    }
    void TearDown() override {
        // The registration is global and would outlive this fixture, so it is withdrawn before the
        // base class shuts down.
        Engine::SceneManager::Unregister(SCENE);
        PlatformOnLoopback::TearDown();
    }

    // Opens the popup and waits for the topics when asked.
    SupportMessagePopup* Open(bool waitForTopics = true) {
        // With waitForTopics false it returns while the topics may still be on their way, for
        // tests where they are held back or fail. The result is null if the pool has no such
        // popup.
        pops->OpenPopup(PopupTypes::SUPPORT_MESSAGE, true, true);
        run.Steps(2);
        // From the pool: a fast answer may already have put another popup on top.
        SupportMessagePopup* popup = nullptr;
        // The pool also holds popups of other classes, so each is tried by cast and the last match
        // is kept.
        for (const Engine::Ref<PopUp>& pooled : pops->PopsInPool())
            if (auto* found = dynamic_cast<SupportMessagePopup*>(pooled.Get())) popup = found;
        if (popup && waitForTopics) {
            EXPECT_TRUE(StepUntil([&] { return popup->TopicsShown(); }));
        }
        return popup;
    }
    // SetText stands for the typing and the end-edit event for leaving the field, so handlers on
    // either one run as they would for a player.
    static void Type(Engine::InputField* field, const std::string& text) {
        field->SetText(text);
        field->onEndEdit.Invoke(text);
    }
    // The topic is an index into the dropdown, not a topic id. It is set first because the choice
    // decides whether the match-id row shows, and changing away from the match topic empties that
    // field. An empty matchId leaves the field untouched.
    void Fill(SupportMessagePopup* popup, int topic, const std::string& message, const std::string& email,
              const std::string& matchId) {
        popup->_topicSupportDropdown->SetValue(topic);
        Type(popup->_messageInputField.Get(), message);
        Type(popup->_emailInputField.Get(), email);
        if (!matchId.empty()) Type(popup->_matchIDInputField.Get(), matchId);
    }
    Tests::TestPopup* Alert() const { return Tests::PopupNamed(ui, PopupTypes::ALERT); }
    // Finding the alert is not enough, since a closed popup can stay around inactive; it has to be
    // active along with all its parents.
    bool AlertShown() const {
        Tests::TestPopup* alert = Alert();
        return alert && alert->gameObject()->activeInHierarchy();
    }

    // Created with the fixture, so it already exists when SetUp hands a share of it to the scene
    // builder.
    std::shared_ptr<Tests::ScreenJournal> journal = std::make_shared<Tests::ScreenJournal>();
    UIManager* ui = nullptr;
    PopsManager* pops = nullptr;
};

// Several cases break more than one rule, and the message shown proves the order: an empty message
// is told before a missing e-mail, and a badly formatted match id before a badly formatted e-mail.
TEST_F(SupportMessagePopupTest, TheChecksRunInTheirOrderAndOnlyTheFirstFailureShows) {
    struct Case {
        const char* name;
        int topic;
        const char* message;
        const char* email;
        const char* matchId;
        const char* error;
        // At most one outline lights up, on the field at fault. A failure of the message itself
        // lights neither.
        bool emailOutline;
        bool matchOutline;
    };
    // Topic 0 is "Payments" and needs no match id; topic 1 is "A match" and does. Blanks and tabs
    // alone count as no message.
    const Case cases[] = {
        {"an empty message", 0, "", "", "", "#POP_CONTACT_ZUV_SUPPORT_ERROR1", false, false},
        {"only blanks and tabs", 0, " \t  ", "ann@mail.test", "", "#POP_CONTACT_ZUV_SUPPORT_ERROR1", false,
         false},
        {"no e-mail", 0, "help", "", "", "#VIEW_LOGIN_ERROR7", true, false},
        {"the match topic without its id", 1, "help", "ann@mail.test", "", "#ERROR_SUPPORT_MATCH_ID", false,
         true},
        {"an upper-case id", 1, "help", "ann@mail.test", "0A1B2C3D-4E5F-6789-ABCD-EF0123456789",
         "#MATCHID_WRONG_FORMAT", false, true},
        {"a wrong id is told before a wrong e-mail", 1, "help", "ann", "12", "#MATCHID_WRONG_FORMAT", false,
         true},
        {"an e-mail without a dot after the @", 0, "help", "ann@mail", "", "#VIEW_LOGIN_ERROR3", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SupportMessagePopup* popup = Open();
        ASSERT_NE(popup, nullptr);
        Fill(popup, c.topic, c.message, c.email, c.matchId);
        // Drops the earlier requests so that the emptiness check below speaks only of this send.
        backEnd.ClearRequests();
        // Called directly and not through the button, so the checks inside the method are what
        // stops the message.
        popup->SendMessage();
        run.Steps(2);
        EXPECT_EQ(popup->_errorText->text(), c.error);
        EXPECT_EQ(popup->_emailOutline->enabled(), c.emailOutline);
        EXPECT_EQ(popup->_matchIDOutline->enabled(), c.matchOutline);
        EXPECT_TRUE(RequestsTo("/v1/player/support").empty());
        // Typing in the message clears the line again.
        popup->_messageInputField->SetText(std::string(c.message) + "x");
        EXPECT_EQ(popup->_errorText->text(), "");
        // Closed before the next case, so that each one opens the popup afresh.
        pops->ForceClose(true);
        run.Steps(2);
    }
}

TEST_F(SupportMessagePopupTest, SendStaysOffUntilTheTopicsAreShown) {
    // The answer is held back, not refused, which keeps the popup in its waiting state for as long
    // as the test needs. Open is told not to wait, as the topics could not arrive.
    backEnd.Fault(Tests::LoopbackFault::Hold(), "/v1/player/support-topics");
    SupportMessagePopup* popup = Open(false);
    ASSERT_NE(popup, nullptr);
    Type(popup->_messageInputField.Get(), "help");
    Type(popup->_emailInputField.Get(), "ann@mail.test");
    EXPECT_FALSE(popup->_sendButton->interactable()) << "filled in, but no topic to read yet";
    // The button is disabled, but the method can still be called; it has to refuse by itself while
    // there are no topics.
    popup->SendMessage();
    run.Steps(2);
    EXPECT_TRUE(RequestsTo("/v1/player/support").empty());

    // Released once it has arrived, so that a late arrival is not held for good.
    ASSERT_TRUE(StepUntil([&] { return backEnd.HeldCount() == 1; }));
    backEnd.Release();
    ASSERT_TRUE(StepUntil([&] { return popup->TopicsShown(); }));
    // The fields were filled in during the wait, so the arrival of the topics alone must turn the
    // button on, with no further typing.
    EXPECT_TRUE(popup->_sendButton->interactable());
    ASSERT_EQ(popup->_topicSupportDropdown->options().size(), 2u);
    EXPECT_EQ(popup->_topicSupportDropdown->options()[1].text, "A match");
    // The first topic is preselected. It is not the match topic, so the match-id row starts
    // hidden.
    EXPECT_EQ(popup->_topicSupportDropdown->value(), 0);
    EXPECT_FALSE(popup->_matchIDPanel->activeSelf());
}

TEST_F(SupportMessagePopupTest, ASignedOutPlayerSendsWithoutSessionAndTheAlertSaysWhatWasRegistered) {
    // The precondition of the whole test: the empty Authorization headers below mean something
    // only without a session.
    ASSERT_FALSE(data->HasSession());
    struct Case {
        const char* name;
        int topic;
        const char* matchId;
        const char* description;
    };
    // The alert depends on the kind of message: one with the match topic and an id is confirmed as
    // a refund request, the other as a plain message.
    const Case cases[] = {
        {"a message", 0, "", "#MESSAGE_SENT"},
        {"a refund request", 1, MATCH_ID, "#REFUND_REGISTERED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, started before the popup opens, so it covers the whole
        // exchange.
        Engine::Testing::LogCapture log;
        backEnd.ClearRequests();
        SupportMessagePopup* popup = Open();
        ASSERT_NE(popup, nullptr);
        for (const Tests::LoopbackRequest& topics : RequestsTo("/v1/player/support-topics"))
            EXPECT_TRUE(topics.Header("Authorization").empty());
        // A line break among blanks is a message.
        Fill(popup, c.topic, " \n ", "ann@mail.test", c.matchId);
        EXPECT_EQ(popup->_matchIDPanel->activeSelf(), c.topic == 1);
        popup->SendMessage();
        // Read right after the call with no step in between: the label and the disabled button
        // must change at once, which keeps a second press from sending again.
        EXPECT_EQ(popup->_sendButtonText->text(), "#SENDING_MESSAGE");
        EXPECT_FALSE(popup->_sendButton->interactable());
        ASSERT_TRUE(StepUntil([&] { return AlertShown(); }));
        run.Steps(2);
        const std::vector<Tests::LoopbackRequest> sent = RequestsTo("/v1/player/support");
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_TRUE(sent[0].Header("Authorization").empty());
        auto body = Engine::Json::FromJson<ServerMiscCalls::SupportMsg>(sent[0].body);
        ASSERT_TRUE(body);
        EXPECT_EQ(body->email, "ann@mail.test");
        // The topic travels as its text, not its id, with the space written as a plus: "A match"
        // becomes "A+match", while "Payments" has nothing to change.
        EXPECT_EQ(body->supportTopic, c.topic == 1 ? "A+match" : "Payments");
        EXPECT_EQ(body->matchId, c.matchId);
        EXPECT_EQ(Alert()->Text(0), "#MESSAGE_SENT_TITLE");
        EXPECT_EQ(Alert()->Text(1), c.description);
        // The alert for a sent message asks for a forced close; the one for a late refund, tested
        // further down, does not.
        EXPECT_TRUE(Alert()->useForceClose);
        EXPECT_EQ(popup->_sendButtonText->text(), "#SEND");
        // The player's address must not end up in the log, so every captured line is searched for
        // its beginning.
        for (const auto& line : log.Lines())
            EXPECT_EQ(line.text.find("ann@"), std::string::npos) << line.text;
        pops->ForceClose(true);
        run.Steps(2);
    }
}

// Fills in a valid id first, so there is something to lose when the topic changes.
TEST_F(SupportMessagePopupTest, LeavingTheMatchTopicEmptiesTheMatchIdSoNoneIsSent) {
    SupportMessagePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    Fill(popup, 1, "help", "ann@mail.test", MATCH_ID);
    ASSERT_TRUE(popup->_matchIDPanel->activeSelf());
    popup->_topicSupportDropdown->SetValue(0);
    EXPECT_FALSE(popup->_matchIDPanel->activeSelf());
    EXPECT_EQ(popup->_matchIDInputField->text(), "");
    // The id typed earlier must not travel with the message: the body carries an empty matchId and
    // the alert confirms a plain message, not a refund.
    popup->SendMessage();
    ASSERT_TRUE(StepUntil([&] { return AlertShown(); }));
    const std::vector<Tests::LoopbackRequest> sent = RequestsTo("/v1/player/support");
    ASSERT_EQ(sent.size(), 1u);
    auto body = Engine::Json::FromJson<ServerMiscCalls::SupportMsg>(sent[0].body);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->matchId, "");
    EXPECT_EQ(Alert()->Text(1), "#MESSAGE_SENT");
}

// Open does not wait here because the topics will never be shown. The popup pointer is still
// usable after the close, as the object is only deactivated.
TEST_F(SupportMessagePopupTest, TopicsThatDoNotComeCloseThePopupWithTheDefaultError) {
    backEnd.Fault(Tests::LoopbackFault::Status(500), "/v1/player/support-topics");
    SupportMessagePopup* popup = Open(false);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(StepUntil([&] { return AlertShown(); }));
    EXPECT_EQ(Alert()->Text(0), "#ERROR");
    EXPECT_EQ(Alert()->Text(1), "#ERROR_GENERAL");
    EXPECT_FALSE(popup->gameObject()->activeInHierarchy());
}

TEST_F(SupportMessagePopupTest, ARefusalWithoutSessionEndsInTheWarning) {
    // The warning replaces the refusal's alert.
    SupportMessagePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    Fill(popup, 0, "help", "ann@mail.test", "");
    // Set after Open, once the topics are shown, so that only the send itself fails.
    backEnd.Fault(Tests::LoopbackFault::Status(500), "/v1/player/support");
    popup->SendMessage();
    // Waits for the sending to end and not for an alert, because the first alert to appear may be
    // the one that gets replaced.
    ASSERT_TRUE(StepUntil([&] { return !popup->IsSending(); }));
    run.Steps(2);
    ASSERT_TRUE(AlertShown());
    EXPECT_EQ(Alert()->Text(0), "#WARNING");
    EXPECT_EQ(Alert()->Text(1), "#ERROR_ON_SUPPORT_MESSAGE");
    EXPECT_FALSE(popup->gameObject()->activeInHierarchy());
    // The popup is closed but kept, so its button has to be usable again for the next opening.
    EXPECT_TRUE(popup->_sendButton->interactable());
}

TEST_F(SupportMessagePopupTest, ALateRefundFillsInTheRefundWindow) {
    data->AppConfig()->maxDaysToRequestRefund = 7;
    SupportMessagePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    // OnError is called directly with a text and a raw error body. The match_outdated code in that
    // body makes it put maxDaysToRequestRefund into the placeholder, so {0} becomes 7.
    popup->OnError({"Refunds within {0} days", R"({"code":"match_outdated"})"});
    run.Steps(2);
    ASSERT_TRUE(AlertShown());
    EXPECT_EQ(Alert()->Text(0), "#ERROR");
    EXPECT_EQ(Alert()->Text(1), "Refunds within 7 days");
    EXPECT_FALSE(Alert()->useForceClose);
    pops->ForceClose(true);
    run.Steps(2);

    popup = Open();
    // A body without that code leaves the text as it came, placeholder included, so the refund
    // window is filled in for the one error it belongs to.
    popup->OnError({"Refunds within {0} days", "other_code"});
    run.Steps(2);
    EXPECT_EQ(Alert()->Text(1), "Refunds within {0} days");
}

}  // namespace
