/*
 * Drives the play tab's list against a loopback back end that answers with fixed JSON. SetUp signs
 * in, enters a lobby, routes the two replies and creates the tab under a canvas; Load then reloads
 * the view and steps frames until the tab reports a new draw. The tests read the list back as
 * plain strings, so one comparison covers both content and order. Routing a path again changes
 * what the next load receives, which is how the tests take bets away or make a load fail.
 */
#include "Code/Lobby/Play/LayoutPlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Code/Lobby/Play/LayoutPlayFooter.h"
#include "Code/Lobby/Play/PlayCellItem.h"
#include "Code/Lobby/Play/PlaySection.h"
#include "Code/Lobby/PlayFacade.h"
#include "Code/Lobby/PlayModes/PlayBaseMode.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ScrollRect.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Code/UI/Core/TestLobby.h"

using namespace VEDErire;
using Tests::LoopbackFault;

namespace {

// Two practice bets, one challenge-only, and a real-money one, then a tournament.
constexpr const char* PLAYER_REPLY =
    R"({"playerId":"player-7","multiPlayerBets":[)"
    R"({"id":"b-real","multiPlayer":2,"boxColor":"blue","entry":{"amount":1,"currencyId":"EUR"}},)"
    R"({"id":"b-gg","multiPlayer":2,"boxColor":"blue","entry":{"amount":1,"currencyId":"GG"}},)"
    R"({"id":"b-friends","multiPlayer":2,"boxColor":"blue","showInChallenge":true,)"
    R"("entry":{"amount":1,"currencyId":"GG"}}]})";
constexpr const char* TOURNAMENTS_REPLY =
    R"({"items":[{"id":"t-1","type":"tournament","pot":{"type":"R"}}]})";

class LayoutPlayTest : public Tests::PlatformOnLoopback {
protected:
    void SetUp() override {
        PlatformOnLoopback::SetUp();
        SignInAs("AKIDPLAY", "play-secret", "play-token");
        ASSERT_NE(lobby.Enter(manager, Tests::LobbyScreens{}), nullptr);
        backEnd.RouteJson("GET", "/v1/player", 200, PLAYER_REPLY);
        backEnd.RouteJson("GET", "/v1/game/tourns/actives", 200, TOURNAMENTS_REPLY);
        Engine::GameObject* canvas = Engine::GameObject::CreateUI("Canvas");
        canvas->AddComponent<Engine::Canvas>()->FitToScreen();
        tab = Engine::Instantiate(LayoutPlay::PlaceholderTemplate(), canvas->transform())
                  ->GetComponent<LayoutPlay>();
        ASSERT_NE(tab, nullptr);
        run.Step();
        tab->Init();
        // Load compares this count with its earlier value rather than testing a flag, so a second
        // Load in the same test waits for its own draw: with draws at 1 it waits for 2.
        drawn = tab->DataDrawn.Add([this] { ++draws; });
    }

    // Loads the play data and waits for the list.
    void Load() {
        const int before = draws;
        run.RunFor(1.1);  // past the guard against a repeated call
        tab->ReloadView();
        ASSERT_TRUE(StepUntil([&] { return draws > before; }));
        run.Steps(2);
    }

    // A section is named by the number of its enum value, so "section 1" is Tournaments and
    // "section 4" is AllCompetitions.
    std::vector<std::string> ItemKinds() const {
        std::vector<std::string> kinds;
        for (const auto& item : tab->PlayItems()) {
            if (auto* section = dynamic_cast<PlaySection*>(item.Get()))
                kinds.push_back("section " + std::to_string(static_cast<int>(section->PlaySectionType())));
            else if (dynamic_cast<LayoutPlayFooter*>(item.Get()))
                kinds.push_back("footer");
            else
                kinds.push_back("other");
        }
        return kinds;
    }

    // Items that are not cells, and cells without a mode, are left out of the result. The section
    // is dereferenced unchecked and must not be null.
    static std::vector<std::string> CellIds(const PlaySection* section) {
        std::vector<std::string> ids;
        for (const auto& item : section->PlayCellList())
            if (auto* cell = dynamic_cast<PlayCellItem*>(item.Get()); cell && cell->PlayMode())
                ids.push_back(cell->PlayMode()->GetBetID());
        return ids;
    }

    // Built on the base fixture's run, which C++ constructs before this member and destroys after
    // it.
    Tests::TestLobby lobby{run};
    LayoutPlay* tab = nullptr;
    int draws = 0;
    Engine::Event<>::Id drawn = 0;
};

TEST_F(LayoutPlayTest, TheListStacksTheSetupsSectionsTheDataHoldsAboveTheFooter) {
    Load();
    // The setup lists Events, Tournaments, All competitions, Training; the data holds two of them.
    EXPECT_EQ(ItemKinds(), (std::vector<std::string>{"section 1", "section 4", "footer"}));
    PlaySection* all = tab->GetPlaySection(PlaySectionType::AllCompetitions, "");
    ASSERT_NE(all, nullptr);
    // The bets come in the order of the reply when no priority is given. "b-friends" is missing
    // here although the lookup by id below finds it.
    EXPECT_EQ(CellIds(all), (std::vector<std::string>{"b-real", "b-gg"}));
    // The challenge-only cell is held out of sight and still found.
    PlayCellItem* friends = tab->GetPlayCellItem("b-friends");
    ASSERT_NE(friends, nullptr);
    EXPECT_FALSE(friends->IsVisible());
    // With "F" the answer depends on the section type: Tournaments gives null although the list
    // does hold that section, while AllCompetitions gives the very object found above.
    EXPECT_EQ(tab->GetPlaySection(PlaySectionType::Tournaments, "F"), nullptr);
    EXPECT_EQ(tab->GetPlaySection(PlaySectionType::AllCompetitions, "F"), all);
    EXPECT_EQ(tab->GetFirstPlaySection()->PlaySectionType(), PlaySectionType::Tournaments);
    // Drawn beneath everything, the footer is the content's first child.
    EXPECT_NE(tab->Content()->GetChild(0)->gameObject()->GetComponent<LayoutPlayFooter>(), nullptr);
    EXPECT_GT(tab->Content()->sizeDelta().y, 0);
}

TEST_F(LayoutPlayTest, ARebuildKeepsTheFooterAndAPriorityPutsItsCellsFirst) {
    // Routed before the first load, since that load is the one that leads to the request.
    backEnd.RouteJson("GET", "/v1/player/notifications", 200, R"({"items":[]})");
    Load();
    // Only the first list of the app's life asks for the notifications.
    ASSERT_TRUE(StepUntil([&] { return RequestsTo("/v1/player/notifications").size() == 1; }));
    LayoutPlayFooter* footer = dynamic_cast<LayoutPlayFooter*>(tab->PlayItems().back().Get());
    ASSERT_NE(footer, nullptr);
    int late = 0;
    tab->AddOnDrawnListener([&] { ++late; });
    EXPECT_EQ(late, 1);  // drawn already: at once
    Load();
    // The listener that was called at once also stays registered, so the second draw raises the
    // count from 1 to 2.
    EXPECT_EQ(late, 2);
    EXPECT_EQ(RequestsTo("/v1/player/notifications").size(), 1u);
    // Compares addresses: the reload must keep this footer object, not merely end with some
    // footer.
    EXPECT_EQ(tab->PlayItems().back().Get(), footer);
    tab->DestroyPlayItems();
    // Builds the list again from the data already loaded, without a reload. The priority "F" moves
    // the GG bet ahead of the EUR one, turning b-real, b-gg into b-gg, b-real.
    tab->AddPlayItems("F");
    EXPECT_EQ(CellIds(tab->GetPlaySection(PlaySectionType::AllCompetitions, "")),
              (std::vector<std::string>{"b-gg", "b-real"}));
    EXPECT_EQ(tab->PlayItems().back().Get(), footer);
}

TEST_F(LayoutPlayTest, AReloadFillsTheDrawnSectionsAndCellsAgainAndDropsWhatTheDataLost) {
    Load();
    PlaySection* all = tab->GetPlaySection(PlaySectionType::AllCompetitions, "");
    PlaySection* tournaments = tab->GetPlaySection(PlaySectionType::Tournaments, "");
    ASSERT_NE(all, nullptr);
    ASSERT_NE(tournaments, nullptr);
    // Refs rather than raw pointers, because a Ref turns false once its object is destroyed and so
    // can be asked after a reload whether the object survived.
    Engine::Ref<PlaySection> allRef(all), tournamentsRef(tournaments);
    Engine::Ref<PlayItemBase> firstCell = all->PlayCellList()[0];
    // The same data again: the same objects show it, in the same order.
    Load();
    EXPECT_EQ(ItemKinds(), (std::vector<std::string>{"section 1", "section 4", "footer"}));
    EXPECT_TRUE(allRef);
    EXPECT_TRUE(tournamentsRef);
    EXPECT_EQ(tab->GetPlaySection(PlaySectionType::AllCompetitions, ""), allRef.Get());
    EXPECT_EQ(all->PlayCellList()[0].Get(), firstCell.Get());
    EXPECT_EQ(CellIds(all), (std::vector<std::string>{"b-real", "b-gg"}));
    // One bet less: its cell goes, the others show the new list.
    Engine::Ref<PlayItemBase> secondCell = all->PlayCellList()[1];
    backEnd.RouteJson("GET", "/v1/player", 200,
                      R"({"playerId":"player-7","multiPlayerBets":[)"
                      R"({"id":"b-gg","multiPlayer":2,"boxColor":"blue","entry":{"amount":1,"currencyId":"GG"}}]})");
    Load();
    EXPECT_EQ(CellIds(tab->GetPlaySection(PlaySectionType::AllCompetitions, "")),
              (std::vector<std::string>{"b-gg"}));
    // Cells are filled again by position, not matched by bet. The first cell showed b-real and now
    // shows b-gg; the second, which used to show b-gg, is the one destroyed.
    EXPECT_EQ(all->PlayCellList()[0].Get(), firstCell.Get());
    EXPECT_FALSE(secondCell);
    // The new reply lacks the challenge-only bet too, so the hidden cell has to go as well.
    EXPECT_EQ(tab->GetPlayCellItem("b-friends"), nullptr);
}

TEST_F(LayoutPlayTest, AFailedLoadIsAskedForAgainEverySecondWithoutAnAlert) {
    Load();
    int failures = 0;
    // Counts only updates that report false. The lambda refers to a local variable, so the
    // listener is removed before the test returns.
    const auto id = data->GetPlayFacade()->DataUpdated.Add([&](bool ok) { failures += ok ? 0 : 1; });
    // Only the tournaments request fails while the player request still succeeds; one failed part
    // is enough to fail the whole load.
    backEnd.RouteJson("GET", "/v1/game/tourns/actives", 500, R"({"code":"1"})");
    // Taken before the manual reload, which makes it reloads + 1 by the first failure. Each
    // automatic retry then adds one, giving reloads + 2 by the second failure.
    const int reloads = tab->Reloads();
    run.RunFor(1.1);
    tab->ReloadView();
    // Each failure empties the list; a second later the tab asks again.
    for (int retry = 1; retry <= 3; ++retry) {
        ASSERT_TRUE(StepUntil([&] { return failures == retry; })) << retry;
        EXPECT_EQ(tab->GetFirstPlaySection(), nullptr);
        EXPECT_EQ(tab->Reloads(), reloads + retry);
        // Longer than one retry interval but shorter than two, so exactly one more reload is due.
        run.RunFor(1.1);
        EXPECT_EQ(tab->Reloads(), reloads + retry + 1);
    }
    // The next retry after the server is back draws the list; time runs while it waits.
    backEnd.RouteJson("GET", "/v1/game/tourns/actives", 200, TOURNAMENTS_REPLY);
    ASSERT_TRUE(Tests::StepUntilIo(
        run, [&] { return tab->GetFirstPlaySection() != nullptr; }, std::chrono::seconds(20),
        Tests::FrameRunner::FRAME));
    data->GetPlayFacade()->DataUpdated.Remove(id);
    // No popup is open after several failures in a row, which is what "without an alert" comes
    // down to.
    EXPECT_EQ(lobby.ui()->popsManager()->Current(), nullptr);
}

TEST_F(LayoutPlayTest, FocusGoesToTheSectionThatShowsTheRecord) {
    Load();
    PlayCellItem* cell = tab->GetPlayCellItem("b-gg");
    ASSERT_NE(cell, nullptr);
    // The record is matched by identity: the cell's own record is found, while the separate record
    // below with an equal id is not.
    EXPECT_TRUE(tab->DoFocusTo(*cell->PlayMode()->playBaseModeData, false, 0.3f));
    PlayBaseModeData stranger;
    stranger.id = "b-gg";  // the same id, another record
    EXPECT_FALSE(tab->DoFocusTo(stranger, false, 0.3f));
    tab->SetCollapsedSections(true);
    // Scrolling is stopped by clearing the scroll rect's vertical flag, and RestartScroll sets it
    // again.
    tab->StopScroll();
    EXPECT_FALSE(tab->m_scrollRect->vertical());
    tab->RestartScroll();
    EXPECT_TRUE(tab->m_scrollRect->vertical());
}

}  // namespace
