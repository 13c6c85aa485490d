/*
 * Follows one mission row from its data to the claim. Initialize turns the mission's flags and
 * counts into a look, texts, a progress bar and a tooltip, and the buttons then act on that
 * mission. What a claim does depends on where the row sits and on the mission's type: in the popup
 * it just closes the popup, while in the section it posts to the server and goes on to the balance
 * or to an offer. The early tests use a lone row made in SetUp; the popup and reload tests take
 * rows from a container instead.
 */
#include "Code/Offers/MissionItem.h"

#include <gtest/gtest.h>

#include "Code/Core/DataManager.h"
#include "Code/Offers/MissionsContainer.h"
#include "Code/Offers/MissionsPanel.h"
#include "Code/UI/Widgets/Tooltip.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Offers/MissionsFixture.h"

using namespace VEDErire;

namespace {

class MissionItemTest : public Tests::MissionsFixture {
protected:
    void SetUp() override {
        MissionsFixture::SetUp();
        row = Engine::Instantiate(MissionItem::PlaceholderTemplate(), ui->transform())
                  ->GetComponent<MissionItem>();
        ASSERT_NE(row, nullptr);
    }
    // Null counts as inactive in both overloads. They read the object's own flag and not its
    // parents', so a child of a hidden cell can still count as active.
    static bool Active(Engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    static bool Active(Engine::GameObject* go) { return go && go->activeSelf(); }
    bool TooltipShown() const { return row->_tooltip->IsShown(); }

    MissionItem* row = nullptr;
};

TEST_F(MissionItemTest, TheLookFollowsTheFlagsInTheirOrder) {
    struct Case {
        const char* name;
        bool blocked, completed, ableToClaim;
        MissionItem::Look look;
    };
    // Blocked wins over everything, claimable wins over completed, and in progress is what
    // remains. A mission that is completed and still claimable therefore keeps its claim button.
    const Case cases[] = {
        {"blocked", true, false, false, MissionItem::Look::Blocked},
        {"blocked and completed", true, true, true, MissionItem::Look::Blocked},
        {"completed", false, true, false, MissionItem::Look::Completed},
        {"completed, still claimable", false, true, true, MissionItem::Look::Claimable},
        {"in progress", false, false, false, MissionItem::Look::InProgress},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MissionData mission = Mission(2, MissionData::BALANCE, 4, 10);
        mission.blocked = c.blocked;
        mission.completed = c.completed;
        mission.isAbleToClaim = c.ableToClaim;
        row->Initialize(mission, false);
        EXPECT_EQ(row->CurrentLook(), c.look);
        EXPECT_EQ(Active(row->_blockedCell.Get()), c.look == MissionItem::Look::Blocked);
        EXPECT_EQ(Active(row->_completedCell.Get()), c.look == MissionItem::Look::Completed);
        // Claimable and in progress share one cell and differ in which of the two buttons it
        // shows.
        const bool unlocked =
            c.look == MissionItem::Look::Claimable || c.look == MissionItem::Look::InProgress;
        EXPECT_EQ(Active(row->_unlockedCell.Get()), unlocked);
        if (c.look == MissionItem::Look::Blocked) {
            EXPECT_EQ(row->_blockedText->text(), "Mission 2");
        }
        if (c.look == MissionItem::Look::Completed) {
            EXPECT_EQ(row->_completedText->text(), "Mission 2");
            // The count was 4 of 10, but a completed row shows the total on both sides.
            EXPECT_EQ(row->_progressText->text(), "10/10");
            EXPECT_FALSE(Active(row->_claimButton.Get()));
            EXPECT_FALSE(Active(row->_actionButton.Get()));
            EXPECT_FALSE(Active(row->_progressBarSlider.Get()));
        }
        if (unlocked) {
            EXPECT_EQ(row->_descriptionText->text(), "Mission 2");
            EXPECT_EQ(Active(row->_claimButton.Get()), c.look == MissionItem::Look::Claimable);
            EXPECT_EQ(Active(row->_actionButton.Get()), c.look == MissionItem::Look::InProgress);
            EXPECT_EQ(row->_claimButtonText->text(), "#ACHIEVEMENT_AFTER_CLAIM");
            EXPECT_EQ(row->_actionButtonText->text(), "#PLAY_NOW");
            EXPECT_EQ(row->_progressText->text(), "4/10");
        }
    }
}

TEST_F(MissionItemTest, TheTooltipBandIsFromHalfWayToJustBeforeTheEnd) {
    struct Case {
        int current;
        bool shown;
    };
    // With a total of 10 the band runs from 5 to 9: half is included, while 4 is too early and 10
    // is already the end.
    for (const Case& c : {Case{5, true}, Case{4, false}, Case{10, false}, Case{9, true}}) {
        SCOPED_TRACE(c.current);
        Tooltip* tooltip = row->_tooltip.Get();
        // Hidden before each round, so that a tooltip left from the round before cannot pass for a
        // new one.
        tooltip->Hide();
        row->Initialize(Mission(2, MissionData::BALANCE, c.current, 10), false);
        EXPECT_EQ(TooltipShown(), c.shown);
        EXPECT_FLOAT_EQ(row->_progressBarSlider->value(), c.current / 10.f);
        if (c.shown) {
            EXPECT_EQ(tooltip->_message->text(), "Half way 2");
        }
    }
}

TEST_F(MissionItemTest, WithoutATotalTheBarAndTheProgressTextStayAsTheyWere) {
    row->Initialize(Mission(2, MissionData::BALANCE, 3, 6), false);
    // A total of 0 gives no fraction to show, so the row keeps 3 / 6 = 0.5 and "3/6" from the call
    // before.
    row->Initialize(Mission(2, MissionData::BALANCE, 1, 0), false);
    EXPECT_FLOAT_EQ(row->_progressBarSlider->value(), 0.5f);
    EXPECT_EQ(row->_progressText->text(), "3/6");
}

TEST_F(MissionItemTest, InThePopupTheClaimOnlyClosesIt) {
    pops->OpenPopup(PopupTypes::MISSIONS, true, true);
    // The missions are handed over after the popup is opened, wrapped in std::any as its argument.
    pops->Populate({std::any(FourMissions())});
    run.Steps(3);
    ASSERT_EQ(CurrentPopup(), PopupTypes::MISSIONS);
    auto* popup = dynamic_cast<MissionsPopup*>(pops->Current());
    MissionItem* first = popup->_missions->_missionItems[0].Get();
    ASSERT_TRUE(first->isInPopUp());
    first->_claimButton->onClick.Invoke();
    run.RunFor(1);
    EXPECT_TRUE(CurrentPopup().empty());
    // The claim is counted as an event, but no claim request goes out from the popup.
    EXPECT_TRUE(Posts(CLAIM).empty());
    EXPECT_TRUE(Sent("Challenge1", "claim"));
}

TEST_F(MissionItemTest, AMissionOfAnUnknownTypeSendsNothingAndDisablesItsClaim) {
    MissionData mission = Mission(2, "PRIZE", 3, 3);
    // Completed and claimable, so the type is the one thing that can hold the claim back.
    mission.completed = mission.isAbleToClaim = true;
    row->Initialize(mission, false);
    row->_claimButton->onClick.Invoke();
    run.RunFor(1);
    // The button stays off after the click, unlike after a failed request, where it comes back on.
    EXPECT_FALSE(row->_claimButton->interactable());
    EXPECT_TRUE(Posts(CLAIM).empty());
}

TEST_F(MissionItemTest, PlayNowInTheSectionOpensThePlayPageAndIsCounted) {
    // Starts at -1, so a click that raises no event would fail the comparison below.
    int page = -1;
    const auto id = UIEvents::OnGoLayout.Add([&](int item) { page = item; });
    row->Initialize(Mission(3, MissionData::BALANCE, 1, 5), false);
    row->_actionButton->onClick.Invoke();
    // The handler captures a local by reference and has to be removed before the test ends.
    UIEvents::OnGoLayout.Remove(id);
    EXPECT_EQ(page, 2);
    EXPECT_TRUE(Sent("Challenge3", "button_play_now"));
}

// Claimed in the section: "rewards/claim", the balance reload, then the missions again, which
// rebuild the rows through "updateMissions".
TEST_F(MissionItemTest, ABalanceClaimReloadsTheBalanceAndThenTheMissions) {
    Missions missions = FourMissions();
    backEnd.RouteJson("POST", CLAIM, 200, R"({"amount":50,"currencyId":"F"})");
    Missions after = missions;
    after.missionsData[0].claimed = true;
    // With isAbleToClaim gone, the look of the finished mission falls from claimable to completed,
    // which is how the test sees that the reload arrived.
    after.missionsData[0].isAbleToClaim = false;
    backEnd.RouteJson("GET", MISSIONS, 200, Engine::Json::ToJson(MissionsRoot{after}));
    ServeBalance(100, 1050);

    MissionsPanel* section = Engine::Instantiate(MissionsPanel::PlaceholderTemplate(), ui->transform())
                                 ->GetComponent<MissionsPanel>();
    // The section asks for the missions by itself. Waiting for that request before the log is
    // cleared keeps it from being mistaken for the reload after the claim.
    ASSERT_TRUE(StepUntil([&] { return !RequestsTo(MISSIONS).empty(); }));
    section->SetMissions(missions);
    MissionItem* first = section->_missionsPanel->_missionItems[0].Get();
    ASSERT_EQ(first->CurrentLook(), MissionItem::Look::Claimable);
    backEnd.ClearRequests();

    first->_claimButton->onClick.Invoke();
    // Turned off within the click, so a second press cannot send the claim twice while the first
    // is under way.
    EXPECT_FALSE(first->_claimButton->interactable());
    // The missions are asked for last, so once this request is seen the claim and the balance
    // requests are already in the log.
    ASSERT_TRUE(StepUntil([&] { return !RequestsTo(MISSIONS).empty(); }));
    ASSERT_EQ(Posts(CLAIM).size(), 1u);
    const std::string body = Posts(CLAIM)[0].body;
    EXPECT_NE(body.find(R"("rewardType":"MISSION")"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("type":"BALANCE")"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("order":1)"), std::string::npos) << body;
    EXPECT_FALSE(RequestsTo(PLAYER).empty());
    // The pointer was taken before the claim, so the reload must fill the same row object again
    // and not replace it.
    ASSERT_TRUE(StepUntil([&] { return first->CurrentLook() == MissionItem::Look::Completed; }));
    EXPECT_TRUE(Sent("Challenge1", "claim"));
}

TEST_F(MissionItemTest, AFailedClaimShowsTheErrorAndTheClaimCanBeTriedAgain) {
    backEnd.RouteJson("POST", CLAIM, 500, R"({"message":"no"})");
    MissionData mission = Mission(1, MissionData::BALANCE, 3, 3);
    mission.completed = mission.isAbleToClaim = true;
    row->Initialize(mission, false);
    row->_claimButton->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return CurrentPopup() == PopupTypes::ALERT; }));
    // The button was turned off by the click and has to come back, or the player could not repeat
    // the claim.
    EXPECT_TRUE(row->_claimButton->interactable());
    // The missions are reloaded after a successful claim, not after a failed one.
    EXPECT_TRUE(RequestsTo(MISSIONS).empty());
}

TEST_F(MissionItemTest, AnOfferClaimBecomesTheFirstOfferAndOpensTheMissionsOffer) {
    // For this type the reply describes an offer, which is passed on to the popup as a
    // WalletData::Payments.
    backEnd.RouteJson("POST", CLAIM, 200, R"({"id":"offer-9","amount":20,"currency":"EUR"})");
    MissionData mission = Mission(3, MissionData::OFFER, 1, 1);
    mission.completed = mission.isAbleToClaim = true;
    row->Initialize(mission, false);
    row->_claimButton->onClick.Invoke();
    ASSERT_TRUE(StepUntil([&] { return CurrentPopup() == PopupTypes::MISSIONS_OFFER; }));
    // The claim also marks the player's missions data, apart from opening the popup.
    EXPECT_TRUE(data->GetPlayerData().missions.showOfferBullet);
    ASSERT_EQ(Popup(PopupTypes::MISSIONS_OFFER)->args.size(), 1u);
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // argument fails the check below and not the whole run.
    const auto* offer = std::any_cast<WalletData::Payments>(&Popup(PopupTypes::MISSIONS_OFFER)->args[0]);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->id, "offer-9");
    const std::string body = Posts(CLAIM)[0].body;
    EXPECT_NE(body.find(R"("type":"OFFER")"), std::string::npos) << body;
}

}  // namespace
