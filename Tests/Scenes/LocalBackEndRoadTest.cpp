#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "BackEnd/Service/LocalBackEnd.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/SceneLauncher.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Lobby/GamesFacade.h"
#include "Code/Lobby/MyGames/LayoutGames.h"
#include "Code/Lobby/Play/GamesPanel.h"
#include "Code/Lobby/Play/LayoutPlay.h"
#include "Code/Lobby/Play/PlayCellItem.h"
#include "Code/Lobby/PlayFacade.h"
#include "Code/Offers/AchievementItem.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerGameHistoryCalls.h"
#include "Code/Server/WebsocketsWrapper.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Shell/LayoutNavigator.h"
#include "Code/UI/Widgets/NavigationBarItem.h"
#include "Code/UI/Widgets/SelectableButton.h"
#include "Code/UI/Widgets/SelectableScroller.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Native/Reachability.h"
#include "Engine/Net/TlsSettings.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Scenes/EntryScene.h"
#include "Tests/Scenes/LocalBackEndAppFixture.h"
#include "Tests/Support/FrameRunner.h"
#include "Tests/Support/ScratchFolder.h"
#include "Tests/Support/SettingsOverride.h"
#include "Tests/Support/UiDriver.h"

using namespace VEDErire;

namespace {

constexpr const char* PRACTICE_BET = "practice-1";

class LocalBackEndRoadTest : public Tests::LocalBackEndAppFixture {
protected:
    // The manual clock stands still while the test waits on the network, so that the push
    // channel's heartbeat never times out on a loaded machine.
    bool StepUntil(const std::function<bool()>& condition) {
        return Tests::StepUntilIo(run, condition, std::chrono::seconds(30));
    }

    // One match of the bet won, from the start to the settled end.
    void PlayAndWin(DataManager* data, const char* betId) {
        // The transport drops a call repeated within a second: each match starts later.
        run.RunFor(2);
        int ready = 0;
        auto readyId = ZuvEvents::OnMatchReady.Add([&](bool) { ++ready; });
        EventsManager::StartMatching(betId);
        ASSERT_TRUE(StepUntil([&] { return ready == 1; }));
        ZuvEvents::OnMatchReady.Remove(readyId);
        ASSERT_NE(data->GetMatchData(), nullptr);
        ASSERT_FALSE(data->GetMatchData()->id.empty());
        int handed = 0;
        std::string status;
        data->SetMatchEndCallback([&](const MatchEndData* end) {
            ++handed;
            status = end ? end->status : "none";
        });
        // Above every bot's score of the bets played here, within what Solitaire can score.
        data->LocalGameEnds(3000);
        data->ChangeStateFromMatchToApi();
        ASSERT_TRUE(StepUntil([&] { return handed == 1; }));
        EXPECT_EQ(status, "E");
        data->SetMatchEndCallback(nullptr);
    }

    static LayoutPlay* PlayTab() {
        ZUVManager* manager = ZUVManager::Instance();
        UIManager* ui = manager ? manager->GetUIManager() : nullptr;
        ViewsManager* views = ui ? ui->viewManager() : nullptr;
        return views ? dynamic_cast<LayoutPlay*>(views->GetView(ViewTypes::LAYOUT_PLAY)) : nullptr;
    }
};

TEST_F(LocalBackEndRoadTest, AMatchIsPlayedSettledAndStillThereAfterBothRestart) {
    DataManager* data = StartAndSignIn();
    ASSERT_NE(data, nullptr);
    const std::string player = data->GetPlayerData().playerId;
    ASSERT_FALSE(player.empty());
    // The lobby's match cards come with the player record.
    const PlaySections& sections = data->GetPlayFacade()->SectionsData;
    ASSERT_TRUE(sections.contains(PlaySectionType::AllCompetitions));
    std::vector<std::string> cards;
    for (const auto& mode : sections.at(PlaySectionType::AllCompetitions).Cells)
        cards.push_back(mode->GetBetID());
    EXPECT_EQ(cards, (std::vector<std::string>{"practice-1", "practice-5", "real-1"}));
    EXPECT_EQ(sections.at(PlaySectionType::AllCompetitions).Cells[0]->GetEntry(), AmountType(1, "GG"));
    const float startingPractice = data->GetBalance()->fake;
    EXPECT_FLOAT_EQ(startingPractice, 1000.0f);

    // The bet: a match with its token, and the fee pushed back as the new balance.
    int ready = 0;
    auto readyId = ZuvEvents::OnMatchReady.Add([&](bool) { ++ready; });
    EventsManager::StartMatching(PRACTICE_BET);
    ASSERT_TRUE(StepUntil([&] { return ready == 1; }));
    ZuvEvents::OnMatchReady.Remove(readyId);
    ASSERT_NE(data->GetMatchData(), nullptr);
    const std::string matchId = data->GetMatchData()->id;
    EXPECT_FALSE(data->GetMatchData()->token.empty());
    ASSERT_TRUE(StepUntil([&] { return data->GetBalance()->fake < startingPractice; }));
    EXPECT_FLOAT_EQ(data->GetBalance()->fake, 999.0f);

    // Running scores, then the end; a score far above any bot's wins.
    std::vector<bool> partial;
    data->PushPartialScoreToServer(10, [&](bool ok) { partial.push_back(ok); });
    ASSERT_TRUE(StepUntil([&] { return !partial.empty(); }));
    EXPECT_TRUE(partial[0]);
    int handed = 0;
    std::string winner;
    data->SetMatchEndCallback([&](const MatchEndData* end) {
        ++handed;
        winner = end ? end->winner : "none";
    });
    data->LocalGameEnds(1000);
    data->ChangeStateFromMatchToApi();
    ASSERT_TRUE(StepUntil([&] { return handed == 1; }));
    EXPECT_EQ(winner, player);
    // The prize arrives on the push channel.
    ASSERT_TRUE(StepUntil([&] { return data->GetBalance()->fake > 1000.0f; }));
    EXPECT_FLOAT_EQ(data->GetBalance()->fake, 1000.8f);

    // Both stop and start again on their folders: a silent sign-in, the same balance, the match
    // in the history.
    StopApp();
    backEnd->Stop();
    backEnd.reset();
    StartBackEnd();
    data = StartAndSignIn();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetPlayerData().playerId, player);
    EXPECT_FLOAT_EQ(data->GetBalance()->fake, 1000.8f);
    bool historyLoaded = false;
    data->ServerManager()->gameHistoryCalls()->RefreshGamesHistory(
        [&](bool ok, const std::string&) { historyLoaded = ok; }, "road");
    ASSERT_TRUE(StepUntil([&] { return historyLoaded; }));
    const GamesFacade::Matches& history = data->GetGamesFacade()->MatchHistoryData();
    ASSERT_FALSE(history.empty());
    EXPECT_EQ(history.front()->id, matchId);
    EXPECT_EQ(history.front()->winner, player);
}

// An achievement as a person meets it: Solitaire's first bet counts the won matches on its cell,
// and after three its claim button pays the reward into the balance.
TEST_F(LocalBackEndRoadTest, ThreeWonMatchesMakeTheCellsAchievementClaimable) {
    constexpr const char* BET = "solitaire-practice-1";
    constexpr const char* SOLITAIRE = "2f42ff5b-ef7b-47d7-832c-23da4734549f";
    DataManager* data = StartAndSignIn();
    ASSERT_NE(data, nullptr);
    // The tab draws over frames: the clock runs, and stands still while a request is out.
    auto frames = [this](const std::function<bool()>& condition) {
        return Tests::StepUntilIoAnswered(run, condition, std::chrono::seconds(30),
                                          Tests::FrameRunner::FRAME);
    };
    auto cellAchievement = [BET]() -> AchievementItem* {
        LayoutPlay* tab = PlayTab();
        PlayCellItem* cell = tab && tab->IsDrawn() ? tab->GetPlayCellItem(BET) : nullptr;
        return cell ? cell->_achievementItem.Get() : nullptr;
    };
    // A tap on Solitaire in the games grid draws its cells.
    auto solitaireButton = [SOLITAIRE]() -> GameButton* {
        LayoutPlay* tab = PlayTab();
        GamesPanel* grid = tab ? tab->_gamesPanel.Get() : nullptr;
        if (!grid) return nullptr;
        for (GamesRow* row : grid->Rows())
            for (GameButton* button : {row->LeftButton(), row->RightButton()})
                if (button && button->gameObject()->activeSelf() && button->Config().GameID == SOLITAIRE)
                    return button;
        return nullptr;
    };
    ASSERT_TRUE(frames([&] { return solitaireButton() != nullptr; }));
    // A person taps a moment later, once the lobby's first calls are answered.
    run.RunFor(2);
    solitaireButton()->ClickButton();
    ASSERT_TRUE(frames([&] { return cellAchievement() != nullptr; }));
    AchievementItem* achievement = cellAchievement();
    EXPECT_TRUE(achievement->gameObject()->activeInHierarchy());
    EXPECT_EQ(achievement->BetId(), BET);
    ASSERT_NE(achievement->_amountText1.Get(), nullptr);
    EXPECT_EQ(achievement->_amountText1->text(), "0/3");
    ASSERT_NE(achievement->_reclaimButton.Get(), nullptr);
    EXPECT_FALSE(achievement->_reclaimButton->IsInteractable());

    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        PlayAndWin(data, BET);
        if (HasFatalFailure()) return;
    }
    // The play data again: the cell is configured anew, now claimable.
    PlayTab()->ReloadView();
    ASSERT_TRUE(frames([&] {
        AchievementItem* item = cellAchievement();
        Engine::Button* claim = item ? item->_reclaimButton.Get() : nullptr;
        return claim && claim->IsInteractable();
    }));
    Engine::Button* claim = cellAchievement()->_reclaimButton.Get();
    const float before = data->GetBalance()->fake;
    claim->onClick.Invoke();
    EXPECT_FALSE(claim->IsInteractable());
    ASSERT_TRUE(StepUntil([&] { return data->GetBalance()->fake > before; }));
    EXPECT_FLOAT_EQ(data->GetBalance()->fake, before + 5);
}

// A new player's first tap on a game, with a finger, as soon as the grid shows it: the game's
// matches open and stay, and its match cards are drawn.
TEST_F(LocalBackEndRoadTest, OnAFreshInstallTheFirstTapOnAGameOpensItsMatches) {
    constexpr const char* SOLITAIRE = "2f42ff5b-ef7b-47d7-832c-23da4734549f";
    ASSERT_TRUE(StartPastOnboarding());
    auto frames = [this](const std::function<bool()>& condition) {
        return Tests::StepUntilIoAnswered(run, condition, std::chrono::seconds(30),
                                          Tests::FrameRunner::FRAME);
    };
    auto solitaireButton = [SOLITAIRE]() -> GameButton* {
        LayoutPlay* tab = PlayTab();
        GamesPanel* grid = tab && tab->ShowsGamesGrid() ? tab->_gamesPanel.Get() : nullptr;
        if (!grid || !grid->gameObject()->activeInHierarchy()) return nullptr;
        for (GamesRow* row : grid->Rows())
            for (GameButton* button : {row->LeftButton(), row->RightButton()})
                if (button && button->gameObject()->activeInHierarchy() &&
                    button->Config().GameID == SOLITAIRE)
                    return button;
        return nullptr;
    };
    ASSERT_TRUE(frames([&] { return solitaireButton() != nullptr; }));
    // The first day's reward greets the new player; it is put aside as a person would.
    DataManager* data = Data();
    ASSERT_TRUE(frames([&] { return data && data->logged && !data->IsLoginPending(); }));
    ASSERT_TRUE(frames([&] { return CurrentPopup() == PopupTypes::DAILY_REWARD; }));
    Pops()->GoBack();
    // The loading veil takes every tap while a request is out: the finger waits for it to go.
    // A later call of the lobby can raise it between press and release, and that tap is lost
    // as a person's would be; the finger then taps again once it goes.
    Tests::UiDriver finger(run);
    for (int tap = 0; tap < 5 && PlayTab()->ShowsGamesGrid(); ++tap) {
        ASSERT_TRUE(frames([&] {
            return CurrentPopup().empty() && !Ui()->loadingObj->activeSelf() && solitaireButton();
        }));
        finger.Click(solitaireButton()->gameObject());
    }
    ASSERT_TRUE(frames([&] {
        LayoutPlay* tab = PlayTab();
        return tab && !tab->ShowsGamesGrid() && tab->IsDrawn() &&
               tab->GetPlayCellItem("solitaire-practice-1") != nullptr;
    })) << "the grid stays";
    // The lobby's later calls end meanwhile; the matches stay.
    run.RunFor(3);
    EXPECT_FALSE(PlayTab()->ShowsGamesGrid());
    EXPECT_NE(PlayTab()->GetPlayCellItem("solitaire-practice-1"), nullptr);

    // The games tab's carousel names each game on its item, in the grid's order.
    finger.Click(Ui()->layoutManager()->GetNavigator()->navItem[0]->gameObject());
    ASSERT_TRUE(frames([&] {
        auto* games = dynamic_cast<LayoutGames*>(Views()->Current());
        SelectableScroller* carousel = games ? games->SelectableScroller() : nullptr;
        return carousel && !carousel->Buttons().empty();
    }));
    auto* games = dynamic_cast<LayoutGames*>(Views()->Current());
    const std::vector<SelectableButton*> items = games->SelectableScroller()->Buttons();
    const std::vector<std::string> names = {"Solitaire", "Bubbles", "Sum 21", "Blocks", "Bingo", "Logic",
                                            "Bowling", "Pool", "Brick Breaker", "Ball Blast", "Cooking", "Words"};
    ASSERT_EQ(items.size(), names.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        ASSERT_NE(items[i]->_caption.Get(), nullptr);
        EXPECT_EQ(items[i]->_caption->text(), names[i]);
        EXPECT_GE(items[i]->_caption->textInfo().fontSize, 28);
    }
}

}  // namespace
