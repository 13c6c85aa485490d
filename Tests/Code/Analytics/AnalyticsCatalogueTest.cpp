/*
 * Pins down the names analytics events travel under and checks two flows through a running
 * platform. The first test compares string constants with literals and needs no platform. The
 * other two run on a fixture that brings the platform up, and each watches a different outlet: one
 * puts a recording framework behind the connector and ends a game, the other fills the manager's
 * engagement slot and sends onboarding events before and after the stored tutorial step turns to
 * "DONE". The outlet has to be in place before the action, since only what passes afterwards is
 * seen.
 */
#include "Code/Analytics/AnalyticsEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Support/RecordingAnalyticsFramework.h"

using namespace VEDErire;

namespace {

struct Constant {
    const char* value;
    const char* expected;
};

}  // namespace

// Receivers know the events by these names and keys.
TEST(AnalyticsCatalogueTest, TheConstantsHoldTheirNames) {
    // Each row pairs a constant with its literal typed out again, so a changed constant fails the
    // test until its row is changed too. A literal may stand under two constants, as "playerID"
    // does for XCharged_Intent and XMatchMaking; each is held separately.
    const std::vector<Constant> constants = {
        {AnalyticsEvents::DEPOSITS_REVENUE, "Deposits_revenue"},
        {AnalyticsEvents::DEPOSITS_FTD, "Deposits_FTD"},
        {AnalyticsEvents::DEPOSITS, "Deposits"},
        {AnalyticsEvents::TUTORIAL_START, "Tutorial_Start"},
        {AnalyticsEvents::TUTORIAL_END, "Tutorial_End"},
        {AnalyticsEvents::TUTORIAL_SKIPPED, ""},
        {AnalyticsEvents::REGISTRATION, "Registration"},
        {AnalyticsEvents::EMAIL_CONFIRMED, "Email_Confirmed"},
        {AnalyticsEvents::MATCH_GG, "Match_GG"},
        {AnalyticsEvents::MATCH_REAL, "Match_Real"},
        {PlatformsEvents::LoginButtonExplicativeTutorial, "1_Login_Button_Explicative_Tutorial"},
        {PlatformsEvents::FTD, "2_FTD"},
        {PlatformsEvents::TutorialStart, "tutorialStart"},
        {PlatformsEvents::TutorialEnd, "tutorialEnd"},
        {PlatformsEvents::Deposit, "deposits"},
        {MatchesCount::EVENT_NAME, "MatchesCount"},
        {MatchesCount::PRACTICE_PLAYED, "practicePlayed"},
        {MatchesCount::PRACTICE_WIN, "practiceWin"},
        {MatchesCount::REAL_PLAYED, "realPlayed"},
        {MatchesCount::REAL_WIN, "realWin"},
        {MatchesCount::TOTAL_PLAYED, "totalPlayed"},
        {MatchesCount::TOTAL_WIN, "totalWin"},
        {MatchesCount::PRACTICE_LOST, "practiceLost"},
        {MatchesCount::REAL_LOST, "realLost"},
        {MatchesCount::TOTAL_LOST, "totalLost"},
        {XCharged_Intent::EVENT_NAME, "Charged_Intent"},
        {XCharged_Intent::PLAYER_ID, "playerID"},
        {XCharged_Intent::NICKNAME, "nickname"},
        {XCharged_Intent::LAYOUT, "layout"},
        {XCharged_Intent::WALLET, "Wallet"},
        {XCharged_Intent::POP_UP, "Pop-Up"},
        {XCharged_Intent::OFFER, "offer"},
        {XCharged_Intent::OFFER_TYPE, "offerType"},
        {XCharged_Intent::INITIAL, "Initial"},
        {XCharged_Intent::SPECIAL, "Special"},
        {XCharged_Intent::AMOUNT, "amount"},
        {XCharged_Intent::BONUS_CASH, "bonusCash"},
        {XCharged_Intent::ONE_CLICK, "oneClick"},
        {XMatchMaking::EVENT_NAME, "MatchMaking"},
        {XMatchMaking::PLAYER_ID, "playerID"},
        {XMatchMaking::NICKNAME, "nickname"},
        {XMatchMaking::LEVEL, "level"},
        {XMatchMaking::MATCH_MAKING, "matchMaking"},
        {XMatchMaking::ABANDON, "Abandon"},
        {XMatchMaking::PLAY_NOW_BUTTON, "PlayNow"},
        {XMatchMaking::NATURAL, "Natural"},
        {XMatchMaking::PLAY_NOW, "playNow"},
        {XMatchMaking::HOST, "host"},
        {XMatchMaking::RIVAL, "rival"},
        {XMatchMaking::TYPE, "type"},
        {XMatchMaking::REAL, "real"},
        {XMatchMaking::PRACTICE, "practice"},
        {XMatchMaking::CURRENCY, "currency"},
        {XMatchMaking::ENTRY_VALUE, "entryValue"},
        {XMatchMaking::WIN_VALUE, "winValue"},
        {XMatchMaking::MATCH_ID, "matchID"},
        {XMatchMaking::MATCH_NAME, "matchName"},
        {XMatchMaking::TUTORIAL, "tutorial"},
    };
    // EXPECT_STREQ compares characters, not addresses, and lets the loop go on after a mismatch,
    // so one run reports every differing row.
    for (const Constant& c : constants) EXPECT_STREQ(c.value, c.expected);
}

namespace {

class AnalyticsCatalogueAppTest : public ::Tests::PlatformOnLoopback {};

}  // namespace

// A game's end reports the match as completed with its score, to the engagement sender alone.
TEST_F(AnalyticsCatalogueAppTest, AGamesEndSendsMatchInfoCompletedWithTheScore) {
    RecordingAnalyticsFramework* framework = RecordAnalytics(manager->analytics());
    ASSERT_NE(framework, nullptr);
    manager->GameEnds(1250.5f);
    // Filtering by name keeps the check independent of other calls GameEnds may lead to; the size
    // of one then rules out a match reported twice.
    std::vector<RecordingAnalyticsFramework::Call> matchInfo;
    for (const auto& call : framework->Calls())
        if (call.name == "MatchInfo") matchInfo.push_back(call);
    // ASSERT rather than EXPECT, because the lines below index element 0.
    ASSERT_EQ(matchInfo.size(), 1u);
    EXPECT_EQ(matchInfo[0].operation, "SendEngagementCustomStringWithPropertiesEvent");
    EXPECT_EQ(matchInfo[0].senders, RecordingAnalyticsFramework::Senders::EngagementOnly);
    // 1250.5 is exact in binary floating point, so it can be compared for equality.
    EXPECT_EQ(matchInfo[0].properties, (AnalyticsProperties{{"Status", "Completed"}, {"Score", 1250.5f}}));
    run.Steps(5);
}

// Once the stored tutorial step is "DONE" no onboarding event reaches the engagement service.
TEST_F(AnalyticsCatalogueAppTest, NoOnboardingEventLeavesOnceTheTutorialIsDone) {
    std::vector<std::string> sent;
    manager->m_hasEngagement = true;
    // Keeps the names in call order and ignores the properties, as the question here is whether an
    // event leaves at all.
    manager->EngagementEventWithProperties = [&](const std::string& name, const AnalyticsProperties&) {
        sent.push_back(name);
    };
    AnalyticsConnector* analytics = manager->analytics();
    // With step "4" both events below must pass, which shows that the slot works before its
    // silence is tested.
    data->GetLocalData()->SetTutorialStep("4", true);
    analytics->SendStartOnboardingEngagementEvent("Ob_Profile");
    analytics->SendOnboardingEngagementEvent("Ob_Loading", "Completed", 1.5, -1, "", "", false);
    EXPECT_EQ(sent, (std::vector<std::string>{"Ob_Profile", "Ob_Loading"}));
    data->GetLocalData()->SetTutorialStep("DONE", true);
    analytics->SendStartOnboardingEngagementEvent("Ob_Profile");
    analytics->SendOnboardingEngagementEvent("Ob_Loading", "Completed", 1.5, -1, "", "", false);
    analytics->SendOnboardingEngagementEvent("Ob_FirstOffer", "Completed", -1, -1, "Deposit", "", true);
    // Still the two names from before: the three calls after "DONE" added nothing. Ob_FirstOffer
    // had not been sent earlier, so its absence can't be put down to a dropped repeat.
    EXPECT_EQ(sent.size(), 2u);
}
