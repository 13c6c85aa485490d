/*
 * Checks the static event hub EventsManager: its triggers hand their arguments to subscribers, and
 * the match and tournament triggers write the manager's isZuvGame before the handlers run. The
 * events outlive each test, so handlers are attached through the scoped Subscription, apart from
 * one that removes itself. The fixture builds a live ZUVManager whose flag the tests set
 * beforehand and read afterwards. The last test does without a manager and shows that the events
 * are raised all the same.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "Code/Core/EventsManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZUVManagerTemplate.h"
#include "Engine/Core/GameObject.h"
#include "Tests/Support/FrameRunner.h"

using VEDErire::EventsManager;
using VEDErire::ZUVManager;

namespace {

// The hub is static and outlives each test: every subscription a test makes is removed with it.
template <class... Args>
class Subscription {
public:
    // type_identity_t keeps the handler out of template deduction: Args come from the event alone,
    // and a lambda can then convert to the matching std::function.
    Subscription(Engine::Event<Args...>& event, std::type_identity_t<std::function<void(Args...)>> handler)
        : m_event(event), m_id(event.Add(std::move(handler))) {}
    // Handlers capture locals by reference, so a Subscription is declared after the variables its
    // handler uses; it is then destroyed, and the handler removed, before they go.
    ~Subscription() { m_event.Remove(m_id); }
    // A copy would remove the same id a second time.
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

private:
    Engine::Event<Args...>& m_event;
    typename Engine::Event<Args...>::Id m_id;
};

class EventsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Built through the template, so that the manager wakes with its version text.
        manager = Engine::Instantiate(VEDErire::MakeZUVManagerTemplate())->GetComponent<ZUVManager>();
        // The tests read the flag through `manager`, so it has to be the very instance that the
        // rest of the code finds.
        ASSERT_EQ(ZUVManager::Instance(), manager);
    }

    Tests::FrameRunner run;
    ZUVManager* manager = nullptr;
};

// A trigger that keeps the in-game flag, the flag it leaves, and a run of it with a probe subscribed
// to its event (the probe reads the flag at the moment of the raise).
struct FlagCase {
    const char* trigger;
    bool inGame;
    std::function<void(const std::function<void()>& probe)> runWatched;
};

const FlagCase kFlagCases[] = {
    {"StartMatching", true,
     [](auto& probe) {
         // `sub` ends with the lambda, so the probe is attached for this one raise and does not
         // run in the next case.
         Subscription sub(EventsManager::OnStartMatching, [&](const std::string& betId) {
             EXPECT_EQ(betId, "bet-7");
             probe();
         });
         EventsManager::StartMatching("bet-7");
     }},
    {"StartChallenge", true,
     [](auto& probe) {
         Subscription sub(EventsManager::OnStartChallenge, [&](const std::string& betId) {
             EXPECT_EQ(betId, "bet-8");
             probe();
         });
         EventsManager::StartChallenge("bet-8");
     }},
    {"Trigger_TournamentTurnBegin", true,
     [](auto& probe) {
         // This event carries no arguments, so the probe itself serves as the handler.
         Subscription sub(EventsManager::OnTournamentTurnBegin, probe);
         EventsManager::Trigger_TournamentTurnBegin();
     }},
    {"Trigger_TournamentTurnFinished", false,
     [](auto& probe) {
         Subscription sub(EventsManager::OnTournamentTurnFinished, probe);
         EventsManager::Trigger_TournamentTurnFinished();
     }},
};

}  // namespace

TEST_F(EventsManagerTest, MatchTriggersWriteTheInGameFlagBeforeRaising) {
    for (const FlagCase& c : kFlagCases) {
        SCOPED_TRACE(c.trigger);
        // Starts from the opposite value, so the trigger has to write the flag: for StartMatching,
        // which leaves true, the flag starts as false.
        manager->isZuvGame = !c.inGame;
        std::vector<bool> seenFlags;
        c.runWatched([&] { seenFlags.push_back(manager->isZuvGame); });
        // One entry means one raise, and its value shows that the flag was written first: a raise
        // before the write would record the opposite value.
        EXPECT_EQ(seenFlags, (std::vector<bool>{c.inGame}));
        EXPECT_EQ(manager->isZuvGame, c.inGame);
    }
}

TEST_F(EventsManagerTest, MatchEndClearsTheFlagEvenWithAnEmptyRecord) {
    manager->isZuvGame = true;
    int raised = 0;
    // The null record is handed on to the handler as it is, so subscribers of OnMatchFinished have
    // to expect a null pointer.
    Subscription sub(EventsManager::OnMatchFinished, [&](const VEDErire::MatchEndData* data) {
        ++raised;
        EXPECT_EQ(data, nullptr);
        // Checked inside the handler, so clearing the flag after the raise would fail here even
        // though the final check would pass.
        EXPECT_FALSE(manager->isZuvGame);
    });
    EventsManager::MatchEnd(nullptr);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(manager->isZuvGame);
}

TEST_F(EventsManagerTest, StartLiveMatchingSetsTheFlagAndRaisesNothing) {
    manager->isZuvGame = false;
    int raised = 0;
    // Listens to the trigger's own event and to both related ones, so a raise on any of the three
    // would show in the count.
    Subscription live(EventsManager::OnStartLiveMatching, [&](const std::string&) { ++raised; });
    Subscription match(EventsManager::OnStartMatching, [&](const std::string&) { ++raised; });
    Subscription challenge(EventsManager::OnStartChallenge, [&](const std::string&) { ++raised; });
    EventsManager::StartLiveMatching("bet-9");
    EXPECT_TRUE(manager->isZuvGame);
    EXPECT_EQ(raised, 0);
}

TEST_F(EventsManagerTest, AHandlerRemovingItselfDuringARaiseDoesNotStopTheOthers) {
    std::vector<std::string> seen;
    auto& event = EventsManager::OnUserLogged;
    Subscription first(event, [&] { seen.push_back("first"); });
    // Captured by reference: by the time the handler runs, Add has returned and the real id is
    // stored here.
    Engine::Event<>::Id selfId = 0;
    // Added directly rather than through a Subscription, because the handler does the removal
    // itself.
    selfId = event.Add([&] {
        seen.push_back("self");
        event.Remove(selfId);
    });
    Subscription last(event, [&] { seen.push_back("last"); });

    EventsManager::UserLogged();
    // "last" sits behind the handler that removed itself, so it would be the one skipped if the
    // removal shifted the list under the running raise.
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "self", "last"}));
    seen.clear();
    EventsManager::UserLogged();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "last"}));
}

TEST_F(EventsManagerTest, TriggersForwardTheirArgumentsInOrder) {
    std::vector<std::string> seen;
    Subscription buy(EventsManager::OnBuyTransactionCompleted,
                     [&](const std::string& html, const std::map<std::string, std::string>& headers) {
                         // `at` throws if the header is absent, so a map that lost its entry
                         // cannot pass unnoticed.
                         seen.push_back("buy " + html + " " + headers.at("Location"));
                     });
    // None of the triggers below should raise this event. Its entry is missing from the expected
    // list, which shows that Trigger_FriendRequestSent does not reach the similarly named event.
    Subscription list(EventsManager::OnFriendsRequestSentLoaded,
                      [&](const VEDErire::FriendsDataList&) { seen.push_back("sent list"); });
    Subscription sent(EventsManager::OnFriendRequestSent, [&](bool success, const std::string& friendId) {
        seen.push_back(std::string("sent ") + (success ? "ok " : "failed ") + friendId);
    });
    Subscription response(EventsManager::OnFriendResponseSent, [&](bool success, const std::string& friendId,
                                                                   const std::string& r) {
        seen.push_back(std::string("response ") + (success ? "ok " : "failed ") + friendId + " " + r);
    });
    Subscription url(EventsManager::OnURLCheck, [&](const std::string& address, bool exist) {
        seen.push_back("url " + address + (exist ? " exists" : " missing"));
    });
    Subscription image(EventsManager::OnImageLoaded,
                       [&](const std::string& address, Engine::Sprite* texture) {
                           seen.push_back("image " + address + (texture ? " loaded" : " none"));
                       });

    EventsManager::BuyTransactionCompleted("<html/>", {{"Location", "https://pay/3ds"}});
    // The flag and the id arrive in this order, giving "sent failed f-2"; using false here and
    // true in the next call shows that the flag is passed on and not fixed.
    EventsManager::Trigger_FriendRequestSent(false, "f-2");
    EventsManager::Trigger_FriendResponseSent(true, "f-3", "accepted");
    EventsManager::ResultCheckUrl("https://cdn/v.mp4", true);
    // A null sprite still raises the event, and the handler receives it as null and writes "none".
    EventsManager::Trigger_OnImageLoaded("https://cdn/a.png", nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"buy <html/> https://pay/3ds", "sent failed f-2",
                                              "response ok f-3 accepted", "url https://cdn/v.mp4 exists",
                                              "image https://cdn/a.png none"}));
}

namespace {

// Every trigger that takes no record (records are not defined yet), with no subscriber attached.
void RaiseEveryTriggerWithoutRecords() {
    EventsManager::PlayerDataLoaded();
    EventsManager::UserLoggedOut();
    EventsManager::UserLogged();
    EventsManager::UserRegistered();
    EventsManager::NicknameIsAvailable();
    EventsManager::PassHasChanged();
    EventsManager::ForgotPassSent();
    EventsManager::Trigger_ConfirmationSent();
    EventsManager::WalletDataLoaded();
    EventsManager::DailyRewardAvailable();
    EventsManager::BankDataLoaded();
    EventsManager::BalanceUpdated();
    EventsManager::BuyTransactionCompleted("", {});
    EventsManager::BuyTransactionCompletedWithCreditCard("");
    EventsManager::TransactionsLoaded();
    EventsManager::Trigger_DeletedCard();
    EventsManager::Trigger_DeletePayout();
    EventsManager::Trigger_ChallengeResponseSent(true);
    EventsManager::VideoSentToServer("ok");
    EventsManager::ShopDataLoaded();
    EventsManager::ShopItemBoughtEnds();
    EventsManager::Trigger_NoNetwork();
    EventsManager::Trigger_OnNetwork();
    EventsManager::Trigger_WithdrawDone();
    EventsManager::Trigger_WithdrawCreditCardDone("{}");
    EventsManager::Trigger_FriendRequestSent(true, "f");
    EventsManager::Trigger_FriendResponseSent(true, "f", "accepted");
    EventsManager::Trigger_FriendDeleted(true, "f");
    EventsManager::GeoLocated();
    EventsManager::ResultCheckUrl("u", false);
    EventsManager::SupportMessageSent(true);
    EventsManager::MaskIsDrawn();
    EventsManager::Trigger_Unsuscribe();
    EventsManager::Trigger_OnImageLoaded("u", nullptr);
    EventsManager::Trigger_VideoWatched();
    EventsManager::Trigger_LayoutAnimationPlay(true);
    EventsManager::MatchEndSocketUpdate(true);
}

}  // namespace

TEST_F(EventsManagerTest, RaisingWithoutSubscribersIsHarmlessAndOtherTriggersLeaveTheFlag) {
    // Both starting values are needed: a trigger that wrongly wrote true would go unnoticed in a
    // run that began with true.
    for (bool inGame : {true, false}) {
        manager->isZuvGame = inGame;
        RaiseEveryTriggerWithoutRecords();
        EXPECT_EQ(manager->isZuvGame, inGame);
    }
    EXPECT_EQ(run.ErrorCount(), 0);
}

TEST(EventsManagerWithoutManager, FlagTriggersStillRaise) {
    // A manager left over from an earlier test would make the rest meaningless, so the test stops
    // here if there is one.
    ASSERT_EQ(ZUVManager::Instance(), nullptr);
    int raised = 0;
    Subscription begin(EventsManager::OnTournamentTurnBegin, [&] { ++raised; });
    Subscription end(EventsManager::OnMatchFinished, [&](const VEDErire::MatchEndData*) { ++raised; });
    // Raises nothing even with a manager, so the two counted raises come from the calls after it;
    // here it only has to cope with the missing flag.
    EventsManager::StartLiveMatching("bet");
    EventsManager::Trigger_TournamentTurnBegin();
    EventsManager::MatchEnd(nullptr);
    EXPECT_EQ(raised, 2);
}
