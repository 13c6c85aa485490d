/*
 * Loads a player record and a tournament list from the loopback back end and checks which sections
 * and bets the challenge screen builds from them. The fixture sets both routes before any request
 * is made; LoadPlayData then asks for the play data and returns once sections exist, and Sections
 * turns the view's items into plain values that can be compared. One test opens the screen while
 * there is no data and lets it arrive later. The other loads the data first, enters through a
 * friend's row and leaves by the back button.
 */
#include "Code/Account/ChallengeView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Account/FriendItems.h"
#include "Code/Lobby/Play/PlayCellItem.h"
#include "Code/Lobby/Play/PlaySection.h"
#include "Code/Lobby/PlayFacade.h"
#include "Code/Lobby/PlayModes/PlayBaseMode.h"
#include "Code/UI/Widgets/InfiniteScroller.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Account/SocialScreensFixture.h"

using namespace VEDErire;

namespace {

// A real-money bet, a practice one, one offered for challenges, and a tournament that is not.
constexpr const char* PLAYER_REPLY =
    R"({"playerId":"player-7","multiPlayerBets":[)"
    R"({"id":"b-real","multiPlayer":2,"boxColor":"blue","entry":{"amount":1,"currencyId":"EUR"}},)"
    R"({"id":"b-gg","multiPlayer":2,"boxColor":"blue","entry":{"amount":1,"currencyId":"GG"}},)"
    R"({"id":"b-friends","multiPlayer":2,"boxColor":"blue","showInChallenge":true,)"
    R"("entry":{"amount":1,"currencyId":"GG"}}]})";
constexpr const char* TOURNAMENTS_REPLY =
    R"({"items":[{"id":"t-1","type":"tournament","pot":{"type":"R"}}]})";

// The defaulted comparison covers the type and the bet ids in order, so a cell in the wrong place
// fails a test just as a missing one does.
struct SectionShown {
    PlaySectionType type;
    std::vector<std::string> cells;
    bool operator==(const SectionShown&) const = default;
};

// Items that are not a PlaySection are passed over, and so are cells without a play mode. A
// section whose cells are all passed over is still listed, with an empty vector, which lets a test
// tell an empty section from an absent one.
std::vector<SectionShown> Sections(const ChallengeView* view) {
    std::vector<SectionShown> shown;
    for (const auto& item : view->PlayItems()) {
        auto* section = dynamic_cast<PlaySection*>(item.Get());
        if (!section) continue;
        SectionShown s{section->PlaySectionType(), {}};
        for (const auto& cell : section->PlayCellList())
            if (auto* c = dynamic_cast<PlayCellItem*>(cell.Get()); c && c->PlayMode())
                s.cells.push_back(c->PlayMode()->GetBetID());
        shown.push_back(s);
    }
    return shown;
}

class ChallengeViewTest : public Tests::SocialScreensOnLoopback {
protected:
    void SetUp() override {
        SocialScreensOnLoopback::SetUp();
        // A fatal failure in the base SetUp returns from that function only, so it has to be asked
        // for here before going on.
        if (HasFatalFailure()) return;
        backEnd.RouteJson("GET", "/v1/player", 200, PLAYER_REPLY);
        backEnd.RouteJson("GET", "/v1/game/tourns/actives", 200, TOURNAMENTS_REPLY);
    }
    void LoadPlayData() {
        int updates = 0;
        const auto id = data->GetPlayFacade()->DataUpdated.Add([&](bool) { ++updates; });
        // Waits out the second within which the data layer drops a repeated call, so that an
        // earlier request for play data cannot swallow this one.
        run.RunFor(1.1);
        data->GetPlayFacade()->GetPlayData();
        // Both halves are needed: sections left over from an earlier load would satisfy the second
        // at once, and an update alone does not mean that there are sections.
        ASSERT_TRUE(StepUntil([&] { return updates > 0 && !data->GetPlayFacade()->SectionsData.empty(); }));
        data->GetPlayFacade()->DataUpdated.Remove(id);
        run.Steps(2);
    }
};

TEST_F(ChallengeViewTest, EachSectionHoldsOnlyTheModesOfferedForChallengesAndFillsWhenDataArrives) {
    // Starts from no sections at all, so that the view opens empty and has to fill itself from the
    // later update.
    data->GetPlayFacade()->SectionsData.clear();
    views->OpenChallenge("f-2", nullptr);
    run.Steps(2);
    auto* view = dynamic_cast<ChallengeView*>(views->Current());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->PlayItems().empty());
    EXPECT_TRUE(data->IsChallengingFriend());

    LoadPlayData();
    EXPECT_EQ(view->_tittleText->text(), "#CHALLENGES");
    // The setup's order (Tournaments before All competitions); a section left without cells stays.
    EXPECT_EQ(Sections(view), (std::vector<SectionShown>{{PlaySectionType::Tournaments, {}},
                                                         {PlaySectionType::AllCompetitions, {"b-friends"}}}));
    EXPECT_GT(view->Content()->sizeDelta().y, 0);
    // Earlier sections draw over later ones.
    auto* first = dynamic_cast<PlaySection*>(view->PlayItems()[0].Get());
    auto* second = dynamic_cast<PlaySection*>(view->PlayItems()[1].Get());
    EXPECT_GT(first->transform()->GetSiblingIndex(), second->transform()->GetSiblingIndex());
    // Draw order and layout run opposite ways: the first section has the higher sibling index and
    // also the larger y.
    EXPECT_GT(first->RectTransform()->anchoredPosition().y, second->RectTransform()->anchoredPosition().y);
}

TEST_F(ChallengeViewTest, AFriendRowOpensItAndBackClearsTheChallengeAndEndsOnTheMainPage) {
    LoadPlayData();
    OpenChannel();
    auto* social = OpenView<SocialView>(ViewTypes::SOCIAL);
    ASSERT_NE(social, nullptr);
    auto rows = social->_infiniteScroller->Pool();
    ASSERT_FALSE(rows.empty());
    auto* ann = dynamic_cast<FriendItem*>(rows[0]);
    ASSERT_NE(ann, nullptr);
    ann->_challengeButton->onClick.Invoke();
    run.Steps(2);
    auto* view = dynamic_cast<ChallengeView*>(views->Current());
    ASSERT_NE(view, nullptr);
    // The cast to IView* gives both sides of the comparison the same pointer type. The owner is
    // the screen the challenge was started from.
    EXPECT_EQ(view->Owner(), static_cast<IView*>(social));
    EXPECT_TRUE(data->IsChallengingFriend());
    // All competitions comes last, after Tournaments. Of the three bets only b-friends has
    // showInChallenge, so it is the one id left.
    EXPECT_EQ(Sections(view).back().cells, (std::vector<std::string>{"b-friends"}));

    view->_backButton->onClick.Invoke();
    run.Steps(2);
    EXPECT_FALSE(data->IsChallengingFriend());
    // The test goes on reading the view it has just left, which relies on the object outliving its
    // closing with its items removed.
    EXPECT_TRUE(view->PlayItems().empty());
    ASSERT_NE(views->Current(), nullptr);
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means
    // that the type name starts with "Layout". Back therefore leads to the main page and not to
    // the social screen that owned the view.
    EXPECT_EQ(views->Current()->Type.rfind("Layout", 0), 0u) << views->Current()->Type;
}

}  // namespace
