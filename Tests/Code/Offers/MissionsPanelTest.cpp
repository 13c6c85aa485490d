/*
 * Checks the lobby's missions section, the share panel that takes its place, and the missions
 * popup. The two sections are instantiated directly under the UI root and read shared player data,
 * the ShowSharePanel flag and the app configuration, so a test changes those first and then asks
 * the section to check or set itself up. The popup instead goes through the popup manager and
 * receives its record as an argument.
 */
#include "Code/Offers/MissionsPanel.h"

#include <gtest/gtest.h>

#include "Code/Core/ConfigAppData.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/WalletRecords.h"
#include "Code/Offers/MissionItem.h"
#include "Code/Offers/MissionsContainer.h"
#include "Code/Offers/SharePanel.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Offers/MissionsFixture.h"

using namespace VEDErire;

namespace {

class MissionsPanelTest : public Tests::MissionsFixture {
protected:
    template <class T>
    T* Make(const Engine::Template& templ) {
        return Engine::Instantiate(templ, ui->transform())->GetComponent<T>();
    }
};

// Exactly one of the two sections is laid out.
TEST_F(MissionsPanelTest, TheMissionsSectionAndTheSharePanelAnswerOpposite) {
    // The missions section needs missions in the record, the bullet on and ShowSharePanel off.
    // Each of the last three rows breaks exactly one of these conditions.
    struct Case {
        const char* name;
        bool hasMissions, bullet, allClaimed;
        bool missionsShown;
    };
    const Case cases[] = {
        {"missions with their bullet", true, true, false, true},
        {"no missions", false, true, false, false},
        {"bullet off", true, false, false, false},
        {"all claimed", true, true, true, false},
    };
    MissionsPanel* missions = Make<MissionsPanel>(MissionsPanel::PlaceholderTemplate());
    SharePanel* share = Make<SharePanel>(SharePanel::PlaceholderTemplate());
    // The same default wallet goes into each case, so the answers can differ only through the
    // player data and the flag.
    const WalletData wallet;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Missions record = FourMissions();
        if (!c.hasMissions) record.missionsData.clear();
        record.showMissionsBullet = c.bullet;
        data->GetPlayerData().missions = record;
        // The missions in the record stay unclaimed even in the "all claimed" row; the flag alone
        // carries that state to both sections.
        data->ShowSharePanel = c.allClaimed;
        EXPECT_EQ(missions->CheckSectionExistence(wallet), c.missionsShown);
        EXPECT_EQ(share->CheckSectionExistence(wallet), !c.missionsShown);
        // Asking the share panel is more than a query: the call also switches its object on or
        // off.
        EXPECT_EQ(share->gameObject()->activeSelf(), !c.missionsShown);
    }
}

TEST_F(MissionsPanelTest, TheSectionAsksForTheMissionsWhenEnabledAndFadesInWhenTheyCome) {
    // The route has to exist before the section is made, because the section sends its request as
    // soon as it is enabled.
    backEnd.RouteJson("GET", MISSIONS, 200, Engine::Json::ToJson(MissionsRoot{FourMissions()}));
    MissionsPanel* section = Make<MissionsPanel>(MissionsPanel::PlaceholderTemplate());
    EXPECT_FLOAT_EQ(section->_canvasGroup->alpha(), 0);
    MissionItem* first = section->_missionsPanel->_missionItems[0].Get();
    ASSERT_TRUE(StepUntil([&] { return first->missionData().has_value(); }));
    EXPECT_FALSE(first->isInPopUp());
    EXPECT_EQ(RequestsTo(MISSIONS).size(), 1u);
    // The missions have just arrived and the fade is still under way; 0.6 seconds later it must
    // have reached full opacity.
    EXPECT_LT(section->_canvasGroup->alpha(), 1);
    run.RunFor(0.6);
    EXPECT_FLOAT_EQ(section->_canvasGroup->alpha(), 1);

    // A failed call carries none: the rows stay as they are.
    section->SetMissions(std::nullopt);
    EXPECT_EQ(first->missionData()->order, 1);
    // Enabled again, it asks again.
    section->gameObject()->SetActive(false);
    section->gameObject()->SetActive(true);
    // The log was not cleared, so the first enabling still counts and the second request brings
    // the total to 2.
    ASSERT_TRUE(StepUntil([&] { return RequestsTo(MISSIONS).size() == 2u; }));
}

TEST_F(MissionsPanelTest, ThePopupShowsItsMissionsAndOneTapClosesItOnce) {
    // Two openings show whether handlers pile up: a listener added on each opening without
    // removing the last would make the counts below 2 in the second round.
    for (int opening = 0; opening < 2; ++opening) {
        pops->OpenPopup(PopupTypes::MISSIONS, true, true);
        pops->Populate({std::any(FourMissions())});
        run.Steps(3);
        ASSERT_EQ(CurrentPopup(), PopupTypes::MISSIONS);
        auto* popup = dynamic_cast<MissionsPopup*>(pops->Current());
        EXPECT_TRUE(popup->IsVisible());
        EXPECT_TRUE(popup->_missions->_missionItems[0]->isInPopUp());
        EXPECT_EQ(popup->_playNowButtonText->text(), "#PLAY_NOW");
        EXPECT_EQ(popup->_playNowButton->onClick.Count(), 1u);
        EXPECT_EQ(popup->closeButton->onClick.Count(), 1u);
        popup->_playNowButton->onClick.Invoke();
        run.RunFor(1);
        EXPECT_TRUE(CurrentPopup().empty());
        EXPECT_FALSE(popup->IsVisible());
    }
    EXPECT_TRUE(Sent("Challenge1", "button_play_now"));
}

TEST_F(MissionsPanelTest, TheSharePanelLeadsToTheReferralAndOnlyToAnHttpsCommunity) {
    SharePanel* share = Make<SharePanel>(SharePanel::PlaceholderTemplate());
    ConfigAppData* config = data->AppConfig();
    ASSERT_NE(config, nullptr);
    config->joinCommunityURL = "http://community.example";
    config->referralPopup.imgUrl = "";
    share->SetUpPanelSection(WalletData{});
    EXPECT_FALSE(share->_bothObjects->activeSelf());
    EXPECT_TRUE(share->_onlyJoinObject->activeSelf());
    EXPECT_EQ(share->_textOnlyCommunityTop->text(), "#JOIN_COMMUNITY");
    EXPECT_EQ(share->_textOnlyCommunityBottom->text(), "#ENJOY_FREE_GIFTS");
    EXPECT_EQ(share->Url(), "http://community.example");
    share->OpenCommunityLink();  // not https: refused with a log line

    config->referralPopup.imgUrl = "https://img.example/referral.png";
    // Set up twice on purpose: the referral button must still have a single handler, so that one
    // press opens the popup once.
    share->SetUpPanelSection(WalletData{});
    share->SetUpPanelSection(WalletData{});
    EXPECT_TRUE(share->_bothObjects->activeSelf());
    EXPECT_EQ(share->_textReferralTop->text(), "#INVITE_FRIENDS_PANEL");
    EXPECT_EQ(share->_textReferralBottom->text(), "#INVITE_FRIENDS_SUB_BUTTON");
    EXPECT_EQ(share->_referralButton->onClick.Count(), 1u);
    share->_referralButton->onClick.Invoke();
    run.Steps(3);
    EXPECT_EQ(CurrentPopup(), PopupTypes::REFERRAL);
    EXPECT_TRUE(Popup(PopupTypes::REFERRAL)->args.empty());
}

}  // namespace
