/*
 * Fills the panels of the match result screen from one MatchEndData record. The small helpers
 * first find the signed-in player's id and entry in that record, and the panels judge win, loss or
 * draw from them. Each SetUp can run again for another match, so it rewrites or clears what the
 * previous run left behind. ButtonsPanelRV keeps its own copy of the record because its handlers
 * run later, on a click. The coins come from a routine that runs while Anim is true and passes
 * each coin to the ResultsView above it.
 */
#include "Code/Lobby/Matching/ResultPanels.h"

#include <algorithm>

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/Matching/ResultsView.h"
#include "Code/Lobby/MyGames/CardTexts.h"
#include "Code/Lobby/Play/LayoutPlay.h"
#include "Code/UI/Animations/SequentialAnimation.h"
#include "Code/UI/Animations/TextNumberAnimationController.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/Converters.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/AnimItem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

using AppAccess::Data;

// The local id comes first, and the id in the player data stands in while the local one is empty.
// Without a data manager the result is an empty string.
std::string OwnId() {
    DataManager* data = Data();
    if (!data) return {};
    const std::string local = data->GetLocalPlayerId();
    return local.empty() ? data->GetPlayerData().playerId : local;
}

// The pointer leads into match.players, so it holds only while that record lives and its list is
// unchanged. It is null when no entry carries the player's id, and callers have to test for that.
const Player* Own(const MatchEndData& match) {
    const std::string me = OwnId();
    for (const Player& player : match.players)
        if (player.id == me) return &player;
    return nullptr;
}

std::string Score(float score) {
    return Converters::NumberLocalizedAutodecimals(score);
}

void Set(Engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

// Switches the whole object that holds the button, not just its clickability. An unset button is
// skipped.
void ShowButton(const Engine::Ref<Engine::Button>& button, bool show) {
    if (Engine::Button* b = button.Get()) b->gameObject()->SetActive(show);
}

}  // namespace

// ---------------------------------------------------------------- medal

bool MedalPanelRV::SetUp(const MatchEndData& match, bool /*comeFromGamesView*/) {
    const Player* own = Own(match);
    const std::string result = own ? own->result : std::string();
    const char* key = nullptr;
    // Grey is the starting colour and stays for a lost match; a win replaces it with gold and a
    // draw with silver.
    Engine::Color medal{0.6f, 0.6f, 0.65f, 1};
    if (result == Player::WON_RESULT) {
        key = "#RESULTS_YOU_WON";
        medal = {0.98f, 0.78f, 0.22f, 1};
    } else if (result == Player::LOST_RESULT) {
        key = "#RESULTS_YOU_LOST";
    } else if (result == Player::DRAWN_RESULT) {
        key = "#RESULTS_DRAW";
        medal = {0.75f, 0.75f, 0.8f, 1};
    }
    // No key means that the player has no entry or that the result is none of the three known
    // strings. The headline is emptied so no earlier text stays, the medal keeps its colour, and
    // the caller learns of it through false.
    if (!key) {
        Set(_headlineText.Get(), "");
        return false;
    }
    if (Engine::Image* image = _medalImage.Get()) image->SetColor(medal);
    Set(_headlineText.Get(), CardTexts::Localized(key, true));
    return true;
}

// ---------------------------------------------------------------- prize line

void SubMedalPanelRV::SetUp(const MatchEndData& match, bool /*comeFromGamesView*/) {
    // Everything that is not a win, a draw included, takes the branch without a prize.
    const bool won = match.IsPlayerWinner(OwnId());
    if (!won) {
        Set(_titleText.Get(), CardTexts::Localized("#RESULTS_NO_PRIZE", false));
        // The zero still needs a currency to be written in: the entry fee's, or the main prize's
        // when the entry names none.
        CardTexts::WriteAmount(
            _prizeText.Get(), 0,
            match.bet.entry.currencyId.empty() ? match.bet.mainPrize.currencyId : match.bet.entry.currencyId);
        return;
    }
    Set(_titleText.Get(), CardTexts::Localized("#YOU_HAVE_WON", false));
    // The earnings the server settled, else the bet's main prize.
    AmountType prize = match.bet.mainPrize;
    // Only the first earning is shown. With a main prize of 10 and earnings of 8 and 2 the line
    // reads 8; with no earnings it reads 10.
    if (!match.earnings.empty()) prize = match.earnings.front();
    CardTexts::WriteAmount(_prizeText.Get(), prize.amount, prize.currencyId);
}

// ---------------------------------------------------------------- players

void MultiPlayerPanelRV::SetUp(const MatchEndData& match, bool /*comeFromGames*/) {
    // Rows of an earlier SetUp go before the early return below, so a duel shown after a
    // multi-player match keeps none of them, and new rows never lie on top of old ones.
    for (Engine::Ref<Engine::GameObject>& row : _rows)
        if (Engine::GameObject* go = row.Get()) Engine::DestroyImmediate(go);
    _rows.clear();
    // Either sign is enough: a bet for 5 players shows the panel even if the record lists only 2
    // of them so far.
    const bool multi = match.bet.multiPlayer > 2 || match.players.size() > 2;
    gameObject()->SetActive(multi);
    if (!multi) return;
    std::vector<const Player*> ordered;
    for (const Player& player : match.players) ordered.push_back(&player);
    // A position of 0 or less counts as not placed and sorts as 1 << 30, behind every real place.
    // Positions 0, 2, 1 come out as 1, 2, 0. The sort is stable, so players with equal positions
    // keep the record's order.
    std::stable_sort(ordered.begin(), ordered.end(), [](const Player* a, const Player* b) {
        const int pa = a->position > 0 ? a->position : 1 << 30;
        const int pb = b->position > 0 ? b->position : 1 << 30;
        return pa < pb;
    });
    // Without a content object the rows hang directly under the panel.
    Engine::Transform* parent =
        _rowsContent ? static_cast<Engine::Transform*>(_rowsContent.Get()) : transform();
    const std::string me = OwnId();
    int index = 0;
    for (const Player* player : ordered) {
        // A player without a place is numbered by row: with positions 1, 2, 0 the third row reads
        // 3.
        const int position = player->position > 0 ? player->position : index + 1;
        // Rows are 80 high and 90 apart, which leaves a gap of 10. Row 0 sits at -50, row 1 at
        // -140 and row 2 at -230.
        Engine::Image* row = WidgetBuild::Picture("PlayerRow", parent, {900, 80}, {0, -50.f - 90.f * index});
        row->SetColor(player->id == me ? Engine::Color{0.98f, 0.78f, 0.22f, 1}
                                       : Engine::Color{0.84f, 0.86f, 0.92f, 1});
        Engine::Text* text = WidgetBuild::Label("Text", row->transform(), {880, 70});
        text->SetFontSize(40);
        text->SetColor({0.1f, 0.12f, 0.2f, 1});
        text->SetText(std::to_string(position) + ". " + player->nickname + "   " + Score(player->score));
        _rows.emplace_back(row->gameObject());
        ++index;
    }
}

// Reads the labels themselves instead of stored strings. A row whose object or label is gone is
// left out, so the list can be shorter than the row count.
std::vector<std::string> MultiPlayerPanelRV::RowTexts() const {
    std::vector<std::string> texts;
    for (const Engine::Ref<Engine::GameObject>& row : _rows)
        if (Engine::GameObject* go = row.Get())
            if (auto* text = go->GetComponentInChildren<Engine::Text>(true)) texts.push_back(text->text());
    return texts;
}

// A normalized scroll position of 1 is the top of the list, and 0 would be the bottom.
void MultiPlayerPanelRV::MoveTop() {
    if (Engine::ScrollRect* list = _scroll.Get()) list->SetVerticalNormalizedPosition(1);
}

// ---------------------------------------------------------------- buttons

void ButtonsPanelRV::SetUp(const MatchEndData& match, bool comeFromGames, SequentialAnimation* winAnimation) {
    // PlayAgain and Next read this copy after SetUp has returned, when the caller's record may be
    // gone.
    _match = match;
    _comeFromGames = comeFromGames;
    _winAnimation = winAnimation;
    Localize();
    // Next and home exclude each other: next follows a match just played, home a match opened from
    // the games list.
    ShowButton(_nextButton, !comeFromGames);
    ShowButton(_homeButton, comeFromGames);
    // The bet id is what PlayAgain passes on to open matching, so a bet without one gets no
    // button.
    ShowButton(_playAgainButton, match.showPlayAgainButton && !match.bet.id.empty());
    // No replays in this build: the recording is not kept.
    ShowButton(_replayButton, false);
    // Clearing before adding keeps one handler per button when SetUp runs again; otherwise one
    // click would act several times. It also drops handlers that others added.
    auto bind = [this](const Engine::Ref<Engine::Button>& button, void (ButtonsPanelRV::*action)()) {
        if (Engine::Button* b = button.Get()) {
            b->onClick.Clear();
            b->onClick.Add(this, action);
        }
    };
    bind(_nextButton, &ButtonsPanelRV::Next);
    bind(_homeButton, &ButtonsPanelRV::Home);
    bind(_playAgainButton, &ButtonsPanelRV::PlayAgain);
}

// Next and the small home button share one caption.
void ButtonsPanelRV::Localize() {
    Set(m_playAgain.Get(), CardTexts::Localized("#POP_GAME_RESULT_PLAY_AGAIN_BUTTON_TEXT", false));
    const std::string next = CardTexts::Localized("#NEXT", true);
    Set(m_next.Get(), next);
    Set(m_smallHome.Get(), next);
}

void ButtonsPanelRV::Next() {
    if (SequentialAnimation* win = _winAnimation.Get()) win->StopAnimations();
    ZUVManager* app = ZUVManager::Instance();
    UIManager* ui = app ? app->GetUIManager() : nullptr;
    // A match from the games list only goes back one view, and the after-match flag stays
    // untouched.
    if (_comeFromGames) {
        if (ViewsManager* views = ui ? ui->viewManager() : nullptr) views->GoBack();
        return;
    }
    // The play tab runs the after-match sequence while the flag is set.
    if (DataManager* data = Data()) data->showPrizesPlayAnimation = true;
    if (ui) ui->ShowAllUI();
    UIEvents::Trigger_GoLayout(LayoutManager::LAYOUT_PLAY);
    UIEvents::Trigger_LayoutItemShown(LayoutManager::LAYOUT_PLAY);
    ViewsManager* views = ui ? ui->viewManager() : nullptr;
    // The cast gives null when there is no views manager, no such view or a view of another type.
    // The flag and the layout change above have taken effect by then.
    auto* tab = dynamic_cast<LayoutPlay*>(views ? views->GetView(ViewTypes::LAYOUT_PLAY) : nullptr);
    if (!tab) return;
    const Player* own = Own(_match);
    // True is passed only for the player's own draw; a record without the player counts as not
    // drawn.
    tab->LoadBattleCupsData(own && own->result == Player::DRAWN_RESULT);
    tab->CheckShowLayoutPlayAnimations();
}

void ButtonsPanelRV::Home() {
    ZUVManager* app = ZUVManager::Instance();
    UIManager* ui = app ? app->GetUIManager() : nullptr;
    if (ViewsManager* views = ui ? ui->viewManager() : nullptr) views->GoBack();
}

void ButtonsPanelRV::PlayAgain() {
    ZUVManager* app = ZUVManager::Instance();
    UIManager* ui = app ? app->GetUIManager() : nullptr;
    ViewsManager* views = ui ? ui->viewManager() : nullptr;
    if (!views) return;
    // Matching receives a shared copy of the bet, so it does not depend on this panel staying
    // alive.
    auto cell = std::make_shared<MatchModeData>(_match.bet);
    views->OpenMatching(_match.bet.id, _match.bet.entry.amount, _match.bet.mainPrize.amount,
                        _match.bet.mainPrize.currencyId, false, _match.bet.title, cell);
}

// ---------------------------------------------------------------- information

void InfoPanelRV::SetUp(const MatchEndData& match, bool /*comeFromGames*/) {
    std::string text = match.bet.name;
    // The match id is preferred and the record's own id is the fallback. A bet named "Duel" with
    // match id 42 gives "Duel", then "ID 42" on the next line.
    const std::string id = match.matchId.empty() ? match.id : match.matchId;
    if (!id.empty()) text += (text.empty() ? "" : "\n") + std::string("ID ") + id;
    if (!match.date.empty()) text += "\n" + match.date;
    Set(_infoText.Get(), text);
}

// ---------------------------------------------------------------- flying money

void AnimPanelRV::SetUp(const MatchEndData& match) {
    // Stopping first ends a rain left from an earlier match, so two routines never spawn at once,
    // and a match that was not won leaves Anim false.
    StopAnim();
    if (!match.IsPlayerWinner(OwnId())) return;
    // Anim has to be true before the routine starts, because its loop tests the flag before the
    // first coin.
    Anim = true;
    _spawning = StartRoutine(Spawn());
}

// Spawns six coins, one every 0.15 seconds, at x from -150 to 150 in steps of 60. The flag is
// tested before each coin, so clearing it ends the spawning after the current wait.
Engine::Routine AnimPanelRV::Spawn() {
    ResultsView* view = GetComponentInParent<ResultsView>(true);
    for (int i = 0; i < COINS && Anim; ++i) {
        Engine::Image* coin =
            WidgetBuild::Picture("FlyingCoin", transform(), {60, 60}, {-150.f + 60.f * i, 0});
        coin->SetColor({0.98f, 0.78f, 0.22f, 1});
        auto* item = coin->gameObject()->AddComponent<AnimItem>();
        item->SetTarget(0, 900, 0);
        if (view) view->UpdateAnimList(coin->gameObject());
        co_await Engine::WaitSeconds(SPAWN_GAP_SECONDS);
    }
}

// Clearing the flag alone would let the routine sleep through its current gap, so the routine is
// stopped as well. Coins already spawned are not touched here.
void AnimPanelRV::StopAnim() {
    Anim = false;
    if (_spawning.IsRunning()) StopRoutine(_spawning);
    _spawning = {};
}

}  // namespace VEDErire
