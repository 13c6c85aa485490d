/*
 * Drives the league page: it loads the league data, lets the player choose a money or practice
 * league, or the league of one game, and then shows the ranking with prizes, player row, countdown
 * and game carousel. Init calls ReloadView, which requests league data on a first load and the
 * ranking on a refresh. A choice runs through SwapCurrency, SwapRoutine and LoadRanking; the
 * answer returns to CheckServerResponse, and on success Populate and ShowRanking display it.
 * _isReal selects the ranking that StoredRanking returns, so it must be set before loading or
 * drawing. Answers and routines arrive later, so callbacks test their page reference first.
 */
#include "Code/Lobby/League/LayoutLeague.h"

#include <algorithm>
#include <cctype>

#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/ConfigAppData.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/League/BlockedLeague.h"
#include "Code/Lobby/League/LeagueCommon.h"
#include "Code/Lobby/League/NewsPanel.h"
#include "Code/Lobby/Ranking/RankingScrollItem.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/Converters.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Code/UI/Widgets/CarouselScroller.h"
#include "Code/UI/Widgets/GameCarouselButton.h"
#include "Code/UI/Widgets/InfiniteScroller.h"
#include "Code/UI/Widgets/PaginatorController.h"
#include "Code/UI/Widgets/PullToAction.h"
#include "Code/UI/Widgets/TabsMenu.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Motion/Animator.h"
#include "Engine/Native/Reachability.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

using League::Localized;
using League::Show;
using League::Write;

// An empty reference becomes a null object pointer instead of being dereferenced, so optional
// panels and labels can be passed in directly.
template <class T>
Engine::GameObject* ObjectOf(const Engine::Ref<T>& ref) {
    T* target = ref.Get();
    return target ? target->gameObject() : nullptr;
}

std::string Lower(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool Offline() {
    return Engine::Reachability::Current() == Engine::NetworkReachability::NotReachable;
}

}  // namespace

// ---------------------------------------------------------------- rules

int LayoutLeague::DivisionIndex(int league) {
    // Only the Gold and Bronze values pass through unchanged; every other number, including one
    // outside the enum, becomes 1. ShowRanking also uses division 1 for the practice list.
    return league == static_cast<int>(LeagueMoneyType::Gold) ||
                   league == static_cast<int>(LeagueMoneyType::Bronze)
               ? league
               : 1;
}

bool LayoutLeague::QualifiesForLeagueInfo(bool alreadyShown, bool depositDone, int matchesPlayed,
                                          int minMatches) {
    // An earlier showing overrules everything else. With a minimum of 5, a player with 5 matches
    // qualifies and one with 4 does not, unless the deposit is done, which makes the match count
    // irrelevant.
    return !alreadyShown && (depositDone || matchesPlayed >= minMatches);
}

// Finds the install link for the button of gameId inside the link list of the running game,
// ownGameId. The order is the entry for that id, then the entry named "default" in any letter
// case, then the shared fallback link. Entries with an empty url are passed over, and if several
// match, the last one wins because the inner loops do not stop.
std::string LayoutLeague::GetAttributionLinkUrl(const std::string& ownGameId, const std::string& gameId) {
    std::string url;
    DataManager* data = League::Data();
    if (data && data->ActiveGames())
        for (const auto& game : *data->ActiveGames()) {
            if (game.id != ownGameId) continue;
            for (const auto& entry : game.appsFlyerUrls)
                if (entry.id == gameId && !entry.url.empty()) url = entry.url;
            if (url.empty())
                for (const auto& entry : game.appsFlyerUrls)
                    if (Lower(entry.name) == "default" && !entry.url.empty()) url = entry.url;
            // Only the first active game with the own id is consulted, even if its list gave no
            // link.
            break;
        }
    if (url.empty()) {
        Engine::Debug::LogError("No URL found for gameId: " + ownGameId + ", gameIdButton: " + gameId);
        // Reached when there is no data, no such game or no usable entry. The fallback gets no
        // check here; BuildCarousel tests the scheme before a button receives it.
        url = LeagueInstallLinks::Shared().fallbackInstallLink;
    }
    return url;
}

// ---------------------------------------------------------------- page slots

void LayoutLeague::Init() {
    View::Init();
    League::SendEngagement("LeaguesScreen", "LeaguesScreen", "Pressed");
    Show(_rankingPanel.Get(), false);
    Show(ObjectOf(_chooseLeaguePanel), true);
    Show(ObjectOf(_newsPanel), false);
    // Removing before adding keeps a repeated Init from registering the same handlers twice, which
    // would run each reload or click more than once.
    Subscribe(false);
    Subscribe(true);
    ReloadView();
    // Set after ReloadView on purpose: that method reads the flag to tell a first load, which
    // needs the league data, from a refresh of the ranking.
    _initialized = true;
}

void LayoutLeague::Populate(const std::vector<std::any>& /*args*/) {
    Engine::Debug::LogError("LayoutLeague: Populate with arguments is not implemented");
}

void LayoutLeague::GoBack() {
    Engine::Debug::LogError("LayoutLeague: GoBack is not implemented");
}

void LayoutLeague::Hidden(const std::string& /*type*/) {
    Engine::Debug::LogError("LayoutLeague: Hidden is not implemented");
}

// Called on each reload, after a login and when the league page is opened, so the fixed labels are
// looked up again at those moments.
void LayoutLeague::Localize() {
    Write(m_seasonEndsLabel.Get(), Localized("#TOURNAMENT_ENDS_ON"));
    Write(_durationTitleText.Get(), Localized("#DURATION"));
    Write(_rankingTitle.Get(), Localized("#RANKING", true));
    Write(_chooseGameTitle.Get(), Localized("#CHOOSE_GAME", true));
    Write(_leagueNoAvailableText.Get(), Localized("#LEAGUE_NOT_AVAILABLE"));
    Write(m_messagePanelTryAgainText.Get(), Localized("#POP_ERROR_RETRY"));
}

// Clear drops every listener on these widgets, not just the ones Subscribe added, so a handler
// attached to them elsewhere is lost too.
void LayoutLeague::ClearListeners() {
    if (Engine::Button* b = _infoLeagueButton.Get()) b->onClick.Clear();
    if (Engine::Button* b = _backButton.Get()) b->onClick.Clear();
    if (Engine::Button* b = m_messagePanelTryAgain.Get()) b->onClick.Clear();
    if (PullToAction* pull = m_pullToAction.Get()) pull->OnFinishPull.Clear();
}

// The lock panel starts hidden; DataLeaguesLoaded later hands it the unblock conditions, which
// decide whether it shows.
void LayoutLeague::OnEnable() {
    Show(ObjectOf(_blockedLeaguePanel), false);
}

// Makes the next ReloadView begin with the league data again instead of refreshing only the
// ranking.
void LayoutLeague::OnDisable() {
    _initialized = false;
}

void LayoutLeague::OnDestroy() {
    // The events are static and do not belong to this page, so they must drop its handlers before
    // it goes away.
    UnsubscribeAll();
    View::OnDestroy();
}

void LayoutLeague::Subscribe(bool on) {
    if (TabsMenu* tabs = _tabsMoneyMenu.Get()) {
        Engine::Ref<LayoutLeague> self(this);
        tabs->SetAction([self](LeagueMoneyType tab) {
            if (self) self->ClickMoneyTabs(tab);
        });
    }
    if (on) {
        if (Engine::Button* b = m_messagePanelTryAgain.Get())
            b->onClick.Add(this, &LayoutLeague::ClickTryAgain);
        if (PullToAction* pull = m_pullToAction.Get())
            pull->OnFinishPull.Add(this, &LayoutLeague::ReloadView);
        if (Engine::Button* b = _backButton.Get()) b->onClick.Add(this, &LayoutLeague::ClickBackLeagueButton);
        if (Engine::Button* b = _infoLeagueButton.Get()) {
            // A lambda is needed because the handler takes the fade argument. It has no member
            // pointer to remove it by, so ClearListeners gets rid of it by clearing the button.
            Engine::Ref<LayoutLeague> self(this);
            b->onClick.Add([self] {
                if (self) self->ClickInfoLeagueButton(true);
            });
        }
        EventsManager::OnUnSubscribe.Add(this, &LayoutLeague::UnsubscribeAll);
        UIEvents::OnGoLayout.Add(this, &LayoutLeague::OnGoLayout);
        EventsManager::OnUserLogged.Add(this, &LayoutLeague::OnUserLogged);
        _subscribed = true;
    } else {
        ClearListeners();
        EventsManager::OnUnSubscribe.Remove(this, &LayoutLeague::UnsubscribeAll);
        UIEvents::OnGoLayout.Remove(this, &LayoutLeague::OnGoLayout);
        EventsManager::OnUserLogged.Remove(this, &LayoutLeague::OnUserLogged);
        _subscribed = false;
    }
}

void LayoutLeague::UnsubscribeAll() {
    Subscribe(false);
}

void LayoutLeague::OnGoLayout(int page) {
    LoadData(page);
}

void LayoutLeague::OnUserLogged() {
    Localize();
    LayoutManager* layout = uiManager ? uiManager->layoutManager() : nullptr;
    // Without a UI or layout manager, page index 0 is used.
    LoadData(layout ? layout->GetActiveLayoutIndex() : 0);
}

// Despite its name it requests nothing: it refreshes the labels when the given page is the league
// page and ignores other pages.
void LayoutLeague::LoadData(int page) {
    if (page == LayoutManager::LAYOUT_LEAGUE) Localize();
}

// ---------------------------------------------------------------- loading

RankingData& LayoutLeague::StoredRanking() const {
    // The result is a live reference, so the countdown's writes land in the stored record. Without
    // a data manager all callers share this one static record: reading it is valid, but anything
    // written to it stays there.
    static RankingData none;
    DataManager* data = League::Data();
    return data ? data->GetRankingData(_isReal) : none;
}

// The message panel is hidden as well, so ShowMessage has to turn it on after this call. The news
// and lock panels are left as they are.
void LayoutLeague::HideContent() {
    Show(_rankingPanel.Get(), false);
    Show(ObjectOf(_chooseLeaguePanel), false);
    Show(ObjectOf(_chooseGameLeaguePanel), false);
    Show(m_messagePanel.Get(), false);
}

void LayoutLeague::ReloadView() {
    Localize();
    // Stays set until an answer arrives; meanwhile ClickTryAgain and a finished countdown do not
    // start a second load.
    _isReloading = true;
    HideContent();
    if (InfiniteScroller* scroll = m_rankingScroll.Get()) scroll->SetData(std::vector<std::any>{});
    if (gameObject()->activeInHierarchy()) {
        Engine::Ref<LayoutLeague> self(this);
        StartRoutine([](Engine::Ref<LayoutLeague> page) -> Engine::Routine {
            co_await Engine::NextFrame{};
            // The page may have been destroyed during the awaited frame, hence the test of the
            // reference, which was passed as a parameter so that the routine keeps its own copy.
            if (page) League::ShowTopBar(false);
        }(self));
    }
    UIEvents::Trigger_ShowLoading();
    if (_initialized) {
        // A refresh keeps the current currency and asks for blocked answers too, which end in
        // BlockedCall. If no league data was ever stored, the only-game flag goes out as true.
        LoadRanking(_isReal, !_currentLeaguesData || _currentLeaguesData->showOnlyGameLeague, true, {});
        return;
    }
    DataManager* data = League::Data();
    // A missing data manager takes the same path as an empty answer, so the loading overlay is
    // hidden and the player sees the finished message with a retry button.
    if (!data) return DataLeaguesLoaded(nullptr);
    // The answer may come after the page is gone, so the callback tests both this weak token and
    // the reference before it calls into the page.
    std::weak_ptr<int> alive = m_alive;
    Engine::Ref<LayoutLeague> self(this);
    data->LoadDataLeagues([self, alive](const LeaguesData* leagues) {
        if (!alive.expired() && self) self->DataLeaguesLoaded(leagues);
    });
}

void LayoutLeague::LoadRanking(bool real, bool isOnlyGameLeague, bool withBlocked,
                               const std::string& customGameId) {
    DataManager* data = League::Data();
    // Offline the request never answers: release the blocker and say so at once.
    if (!data || Offline()) {
        CheckServerResponse(
            FullLocalizedError{Localized("#RANKING_GENERIC_ERROR"), ErrorManager::NO_NETWORK_CONNECTION});
        return;
    }
    std::weak_ptr<int> alive = m_alive;
    Engine::Ref<LayoutLeague> self(this);
    // Stays an empty function unless withBlocked is set. ReloadView asks for the blocked answer,
    // while SwapRoutine does not.
    std::function<void()> blocked;
    if (withBlocked)
        blocked = [self, alive] {
            if (!alive.expired() && self) self->BlockedCall();
        };
    data->LoadRanking(
        [self, alive](const std::optional<FullLocalizedError>& error) {
            if (!alive.expired() && self) self->CheckServerResponse(error);
        },
        real, isOnlyGameLeague, std::move(blocked), customGameId);
}

void LayoutLeague::DataLeaguesLoaded(const LeaguesData* data) {
    UIEvents::Trigger_HideLoading(false);
    _isReloading = false;
    // A countdown of exactly 0 means the league is over, and it is treated like missing data:
    // nothing is stored and the choice panel is not built.
    if (!data || data->countdown == 0) {
        ShowRankingLeagueCompleted();
        return;
    }
    if (BlockedLeague* blocked = _blockedLeaguePanel.Get()) blocked->Init(&data->unblockConditions);
    // Stored before the choice panel is set up, because the countdowns and the info popup routine
    // started from there read this copy rather than the data argument.
    _currentLeaguesData = *data;
    _isChooseLeagueActive = true;
    InitChooseLeaguePanel(*data, false, false);
}

void LayoutLeague::InitChooseLeaguePanel(const LeaguesData& data, bool realLocked, bool practiceLocked) {
    // The practice hint names the matches still to play: with totalMatches 10 and currentMatches 4
    // it is formatted with "6".
    LeagueButtonData practice(
        practiceLocked, League::LocalizedFormat("#PLAY_MORE_TO_UNLOCK",
                                                std::to_string(data.totalMatches - data.currentMatches)));
    LeagueButtonData real(realLocked, Localized("#DEPOSIT_TO_VIEW_LEAGUE"));
    // A routine left from an earlier load is stopped first; otherwise two of them could wait for
    // the tutorials and compete to open the same popup.
    if (_waitToCheckLeagueInfoPopup) StopRoutine(_waitToCheckLeagueInfoPopup);
    _waitToCheckLeagueInfoPopup = {};
    if (gameObject()->activeInHierarchy())
        _waitToCheckLeagueInfoPopup = StartRoutine(WaitToCheckLeagueInfoPopup());
    if (ChooseLeague* choose = _chooseLeaguePanel.Get()) {
        Engine::Ref<LayoutLeague> self(this);
        choose->SetData(
            data,
            [self](LeagueButtonType type) {
                if (self) self->ClickLeagueButton(type);
            },
            [self](const std::vector<InfoCardChild>& children, const std::string& url) {
                if (self) self->ClickNewsButton(children, url);
            },
            [self](const std::vector<InfoCardChild>& children, const std::string& url) {
                if (self) self->ClickGoUrl(children, url);
            },
            real, practice);
    }
    // Shown after SetData, so the panel is already filled with this answer when it appears. The
    // optional tutorial hook runs next, with the panel visible.
    ShowChooseLeaguePanel();
    if (_leagueTutorial) _leagueTutorial();
    if (DataManager* manager = League::Data()) {
        // Turns the relative countdown into an absolute end: a countdown of 60000 ms gives an end
        // date one minute from now. This comes before InitializeRankingCountdowns, since the
        // remaining time is first sought in a stored end date.
        RankingData ranking;
        ranking.countdown = data.countdown;
        ranking.endDate = Engine::DateTime::UtcNow().AddMilliseconds(static_cast<double>(data.countdown));
        manager->SetRanking(std::move(ranking), true);
    }
    InitializeRankingCountdowns();
}

Chrono::TimeSpan LayoutLeague::RemainingOfCurrentLeague() const {
    // The stored end date wins while it lies in the future, as it accounts for time passed since
    // the answer. Otherwise the countdown received with the league data is used, so 90000 ms gives
    // 90 seconds, and with no league data the result is zero.
    const RankingData& ranking = StoredRanking();
    const int64_t ticks = ranking.endDate.ticks - Engine::DateTime::UtcNow().ticks;
    if (ticks > 0) return Chrono::TimeSpan(ticks);
    const int64_t ms = _currentLeaguesData ? _currentLeaguesData->countdown : 0;
    return std::chrono::duration_cast<Chrono::TimeSpan>(std::chrono::milliseconds(ms));
}

void LayoutLeague::InitializeRankingCountdowns() {
    const Chrono::TimeSpan remaining = RemainingOfCurrentLeague();
    if (ChooseLeague* choose = _chooseLeaguePanel.Get()) {
        CountdownClock(choose->GetChronoFreeLeague(), remaining);
        CountdownClock(choose->GetChronoMoneyLeague(), remaining);
    }
    CountdownClock(m_remainingTime_chrono.Get(), remaining);
    // The unit that ShowRanking writes after the number of days: durations below 2 take "#DAY", so
    // 1 is singular and 7 is plural. Without league data the plural is used.
    _daysDurationLeague =
        Localized(_currentLeaguesData && _currentLeaguesData->duration < 2 ? "#DAY" : "#DAYS");
}

void LayoutLeague::CountdownClock(Chrono* clock, Chrono::TimeSpan remaining) {
    if (!clock) return;
    Engine::Ref<LayoutLeague> self(this);
    clock->SetActionAfterTick([self](Chrono::TimeSpan left) {
        if (!self) return;
        // Looked up on every tick, so the time goes to the ranking that _isReal selects at that
        // moment, not the one current when the clock started.
        RankingData& ranking = self->StoredRanking();
        // A record whose end field is empty keeps its countdown untouched, so a clock does not
        // write a time into a ranking without an end.
        if (!ranking.end.empty())
            ranking.countdown = std::chrono::duration_cast<std::chrono::milliseconds>(left).count();
    });
    clock->SetActionAfterFinish([self] {
        // Up to three clocks get the same remaining time and finish close together. The first one
        // to reload sets _isReloading, and the others do nothing while that load is running. A
        // page that is not active does not reload.
        if (self && self->gameObject()->activeInHierarchy() && !self->_isReloading) self->ReloadView();
    });
    clock->SetCountDownByTimeSpan(remaining, true, false, false, false);
}

// ---------------------------------------------------------------- choice

void LayoutLeague::ClickLeagueButton(LeagueButtonType type) {
    // Remembered because the game list and the later click on a game still need to know whether
    // money or practice was chosen.
    _typeButton = type;
    // When leagues exist only per game, the player must pick a game first; otherwise the ranking
    // is loaded straight away without a custom game id.
    if (_currentLeaguesData && _currentLeaguesData->showOnlyGameLeague) {
        ShowGamesLeaguePanel();
        return;
    }
    SwapCurrency(type == LeagueButtonType::Money, false, {});
}

void LayoutLeague::ShowGamesLeaguePanel() {
    Show(_rankingPanel.Get(), false);
    Show(ObjectOf(_chooseLeaguePanel), false);
    Show(ObjectOf(_chooseGameLeaguePanel), true);
    ChooseGameLeague* games = _chooseGameLeaguePanel.Get();
    if (!games || !_currentLeaguesData) return;
    ChooseLeague* choose = _chooseLeaguePanel.Get();
    Chrono* clock = choose ? (_typeButton == LeagueButtonType::Money ? choose->GetChronoMoneyLeague()
                                                                     : choose->GetChronoFreeLeague())
                           : nullptr;
    // The running clock of the chosen league is preferred, so the game list continues from the
    // time already on screen. The computed time serves when the panel or its clock is absent.
    const Chrono::TimeSpan left = clock ? clock->CurrentTimeSpan() : RemainingOfCurrentLeague();
    Engine::Ref<LayoutLeague> self(this);
    games->Show(
        _typeButton == LeagueButtonType::Money ? _currentLeaguesData->realGameLeagues
                                               : _currentLeaguesData->fakeGameLeagues,
        [self](const std::string& gameId) {
            if (self) self->ClickGameLeagueButton(gameId);
        },
        ObjectOf(_chooseLeaguePanel), left);
}

void LayoutLeague::ClickGameLeagueButton(const std::string& gameId) {
    _currentGameId = gameId;
    ZUVManager* manager = ZUVManager::Instance();
    const GameConfig* game =
        manager && manager->_gamesConfig ? manager->_gamesConfig->GetGameConfigById(gameId) : nullptr;
    // Keeps a copy of the config, so the selection does not depend on the manager's list staying
    // in place. An unknown id clears the selection, and the event below then carries the raw id
    // instead of the scene.
    _gameSelected = game ? std::optional<GameConfig>(*game) : std::nullopt;
    Show(ObjectOf(_chooseGameLeaguePanel), false);
    League::SendEngagement("LeaguesScreen",
                           _typeButton == LeagueButtonType::Money ? "moneyLeague" : "ggLeague",
                           game ? game->Scene : gameId);
    SwapCurrency(_typeButton == LeagueButtonType::Money, true, {});
}

void LayoutLeague::SwapCurrency(bool real, bool hasCustomGameId,
                                std::function<void()> rankingLoadingCallback) {
    // Changes before the answer arrives, so from here on StoredRanking already refers to the new
    // currency while the old rows are still fading out.
    _isReal = real;
    UIEvents::Trigger_ShowLoading();
    // Held until CheckServerResponse runs it; a new swap before that replaces it.
    _rankingLoadingCallback = std::move(rankingLoadingCallback);
    if (gameObject()->activeInHierarchy()) StartRoutine(SwapRoutine(hasCustomGameId));
}

Engine::Routine LayoutLeague::SwapRoutine(bool hasCustomGameId) {
    StartRoutine(FadePlayerRow(false));
    // The player row fades alongside, but only the rows are waited for: the request starts once
    // each has been triggered. With 0.05 s between them, 10 rows take about half a second.
    Engine::RoutineHandle rows = StartRoutine(RowsSequence("TransitionOut", 0.05f));
    while (rows) co_await Engine::NextFrame{};
    std::string customId;
    if (hasCustomGameId) {
        customId = _currentGameId;
    } else {
        ZUVManager* manager = ZUVManager::Instance();
        DataManager* data = League::Data();
        const GameConfig* game = data ? data->CurrentGameConfig() : nullptr;
        // A general league sends an empty custom id, yet _currentGameId is still updated for later
        // use: first the current game's config, then the app settings, then an empty string.
        _currentGameId =
            game ? game->GameID : (manager && manager->Settings() ? manager->Settings()->Value.GameID : "");
    }
    LoadRanking(_isReal, _currentLeaguesData && _currentLeaguesData->showOnlyGameLeague, false, customId);
}

void LayoutLeague::CheckServerResponse(const std::optional<FullLocalizedError>& error) {
    UIEvents::Trigger_HideLoading(false);
    _isReloading = false;
    // The callback is taken out of the member before it runs, so it fires once, and one that
    // starts another swap can store a new callback without it being wiped. It runs on failure as
    // well as on success.
    if (std::function<void()> callback = std::exchange(_rankingLoadingCallback, {})) callback();
    if (!error) {
        Populate();
        return;
    }
    // A ranking that does not exist is told apart by its marker in ExtraInfo. It shows the
    // description that came with the error and hides the retry button, as trying again is not
    // offered for it.
    if (error->ExtraInfo.find("ranking_not_available") != std::string::npos)
        ShowMessage(Localized("#RANKING_NOT_AVAILABLE_TITLE"), error->ErrorDescription, false);
    else
        ShowMessage(Localized("#OPS"), Localized("#RANKING_GENERIC_ERROR"), std::nullopt);
}

// The answer for a closed league skips CheckServerResponse, so the reload flag must be released
// here too, or ClickTryAgain would keep ignoring clicks.
void LayoutLeague::BlockedCall() {
    _isReloading = false;
    UIEvents::Trigger_HideLoading(false);
    ShowRankingLeagueCompleted();
}

void LayoutLeague::ShowMessage(const std::string& title, const std::string& message,
                               std::optional<bool> retry) {
    HideContent();
    Show(m_messagePanel.Get(), true);
    Write(m_messagePanelTitle.Get(), title);
    Write(m_messagePanelMessage.Get(), message);
    // An empty value leaves the retry button and its margin as the previous message set them; true
    // or false shows or hides both together.
    if (retry) {
        Show(ObjectOf(m_messagePanelTryAgain), *retry);
        Show(m_messagePanelTryAgainMargin.Get(), *retry);
    }
}

void LayoutLeague::ShowRankingLeagueCompleted() {
    UIEvents::Trigger_HideLoading(false);
    ShowMessage(Localized("#LEAGUE_FINISHED"), Localized("#RANKING_NOT_FOUND"), true);
}

void LayoutLeague::ClickTryAgain() {
    if (_isReloading) return;
    // Forces the full path from the league data, since the failure may have come before that data
    // was stored. ReloadView does not set the flag again, so later reloads also take the full
    // path.
    _initialized = false;
    ReloadView();
}

// ---------------------------------------------------------------- ranking

void LayoutLeague::Populate() {
    RankingData& ranking = StoredRanking();
    Show(ObjectOf(_chooseLeaguePanel), false);
    Show(ObjectOf(_chooseGameLeaguePanel), false);
    m_scrollType = _isReal ? RankingData::Type::REAL : RankingData::Type::FAKE;
    // Either source is enough to treat this as a game league: the flag on the ranking itself or
    // the one in the league data.
    const bool onlyGame =
        ranking.showOnlyGameLeague || (_currentLeaguesData && _currentLeaguesData->showOnlyGameLeague);
    // Practice and single-game rankings have no money tabs, so the list gets its own top anchor.
    // Only the vertical part changes; the horizontal anchor is read back and kept.
    if (!_isReal || onlyGame) {
        if (Engine::RectTransform* rect = _scrollRectTransform.Get())
            rect->SetAnchorMax({rect->anchorMax().x, PRACTICE_TOP_ANCHOR});
        Show(ObjectOf(_tabsMoneyMenu), false);
        if (onlyGame) {
            Show(_carouselContainer.Get(), false);
            // The icon stays hidden until its image has arrived, so no earlier sprite is seen
            // meanwhile. With no url it remains hidden.
            Show(_onlyGameLeagueIconContainer.Get(), false);
            DataManager* data = League::Data();
            const ConfigAppData* config = data ? data->AppConfig() : nullptr;
            const std::string url = config ? config->GetImageUrlById(_currentGameId) : std::string();
            Engine::Ref<LayoutLeague> self(this);
            if (!url.empty())
                _iconLoader.LoadImageByCache(url,
                                             [self](const Engine::Sprite& sprite) {
                                                 if (!self) return;
                                                 if (Engine::Image* icon = self->_onlyGameLeagueIcon.Get())
                                                     icon->SetSprite(sprite);
                                                 Show(self->_onlyGameLeagueIconContainer.Get(), true);
                                             },
                                             {});
        }
    } else {
        if (Engine::RectTransform* rect = _scrollRectTransform.Get())
            rect->SetAnchorMax({rect->anchorMax().x, REAL_TOP_ANCHOR});
        // Must be set before the tabs are initialised and the ranking drawn, as both start from
        // the player's own league.
        _realLeagueOfPlayer = static_cast<LeagueMoneyType>(ranking.currentRealLeague);
        Show(_onlyGameLeagueIconContainer.Get(), false);
        Show(_carouselContainer.Get(), true);
        Show(ObjectOf(_tabsMoneyMenu), true);
        if (TabsMenu* tabs = _tabsMoneyMenu.Get()) tabs->Init(_realLeagueOfPlayer);
    }
    if (ranking.countdown == 0) {
        ShowRankingLeagueCompleted();
        return;
    }
    // A snapshot for prizes and the info popup. The stored record goes on changing as the
    // countdown ticks; this copy does not.
    _currentRankingData = ranking;
    if (onlyGame) {
        ShowRanking(_currentRankingData);
        return;
    }
    // The first general ranking waits for the carousel: ShowRanking is then called from
    // CheckImagesLoaded with the overlay still up. Later rankings reuse the built carousel and are
    // drawn at once.
    if (!_carouselBuilt) {
        UIEvents::Trigger_ShowLoading();
        BuildCarousel();
        return;
    }
    ShowRanking(_currentRankingData);
    if (CarouselScroller* carousel = _carouselScroller.Get()) carousel->ResetAutomatic();
}

void LayoutLeague::ShowRanking(const RankingData& ranking) {
    _isChooseLeagueActive = false;
    Show(_rankingPanel.Get(), true);
    Show(m_messagePanel.Get(), false);
    Write(_durationText.Get(), std::to_string(_currentLeaguesData ? _currentLeaguesData->duration : 0) + " " +
                                   _daysDurationLeague);
    League::ShowTopBar(false);
    SetPrizes(ranking, DivisionIndex(static_cast<int>(_realLeagueOfPlayer)));
    // SetPlayerFormat writes the local profile into its argument, so it works on a copy and the
    // caller's ranking stays unchanged.
    RankingData shown = ranking;
    SetPlayerFormat(shown);
    if (InfiniteScroller* scroll = m_rankingScroll.Get()) {
        // Clears the rows of the previous league first, so that a ranking without divisions shows
        // an empty list rather than old players.
        scroll->SetData(std::vector<std::any>{});
        if (Engine::ScrollRect* rect = scroll->GetScrollRect()) rect->SetVerticalNormalizedPosition(0);
    }
    const RankingData& stored = StoredRanking();
    if (!stored.divisions.empty()) {
        // A money ranking opens on the player's own league and follows the tab rules of
        // ShowCurrentLeague; practice has no tabs and pages division 1 directly.
        if (_isReal) {
            ShowCurrentLeague(_realLeagueOfPlayer);
        } else {
            Show(ObjectOf(_leagueNoAvailableText), false);
            Show(ObjectOf(m_rankingScroll), true);
            PagePlayers(stored.GetDivisionByIndex(1));
        }
    }
    MakeAnimationIn();
}

void LayoutLeague::PagePlayers(const RankingData::Division* division) {
    PaginatorController* pages = paginationController.Get();
    // A league with no matching division leaves the list as the caller prepared it.
    if (!division || !pages) return;
    std::vector<std::any> players(division->players.begin(), division->players.end());
    // Counted before the call that moves the vector, because function arguments have no fixed
    // evaluation order and a moved-from vector no longer has a dependable size.
    const int count = static_cast<int>(players.size());
    pages->InitializeIterator(
        std::move(players), count, [](int) {}, false);
}

void LayoutLeague::ShowCurrentLeague(LeagueMoneyType tab) {
    const RankingData& ranking = StoredRanking();
    const bool own = tab == _realLeagueOfPlayer;
    // The player's own league can be viewed at any time, other leagues only if the ranking exposes
    // all divisions. A Gold player opening Bronze without that flag sees the not-available text,
    // with the list and the player row hidden.
    if (ranking.showAllDivisions || own) {
        Show(ObjectOf(_leagueNoAvailableText), false);
        Show(ObjectOf(m_rankingScroll), true);
        SetPrizes(_currentRankingData, DivisionIndex(static_cast<int>(tab)));
        PagePlayers(ranking.GetDivisionByIndex(DivisionIndex(static_cast<int>(tab))));
    } else {
        Write(_leagueNoAvailableText.Get(), Localized("#LEAGUE_NOT_AVAILABLE"));
        Show(ObjectOf(_leagueNoAvailableText), true);
        Show(ObjectOf(m_rankingScroll), false);
    }
    // The row with the player's own position belongs to one league, so it disappears on other tabs
    // even when their list is visible.
    Show(ObjectOf(_playerItem), own);
}

void LayoutLeague::WriteAmount(Engine::Text* label, const AmountType& amount, bool real) const {
    if (!label) return;
    // Symbol and colour follow the same flag, so a money amount is green with the platform's
    // currency symbol and a practice amount is blue with the GG emoji.
    if (real) {
        label->SetText(League::PlatformSymbol() + Converters::NumberLocalizedAutodecimals(amount.amount));
        label->SetColor(GreenGradient);
    } else {
        label->SetText(StringUtilities::GetGGEmoji() +
                       Converters::NumberLocalizedAutodecimals(amount.amount));
        label->SetColor(BlueGradient);
    }
}

void LayoutLeague::SetPrizes(const RankingData& ranking, int divisionIndex) {
    std::vector<AmountType> prizes;
    // With all divisions exposed, the prizes come from the division whose index matches, and no
    // match leaves the list empty. Otherwise the totals apply and divisionIndex is ignored.
    if (ranking.showAllDivisions) {
        for (const RankingData::Division& division : ranking.divisions)
            if (division.index == divisionIndex) {
                prizes = division.divisionPrizes;
                break;
            }
    } else {
        prizes = ranking.totalPrizes;
    }
    if (!prizes.empty() && !_isReal) {
        Show(m_topPanelPractice.Get(), true);
        Show(m_topPanelDefault.Get(), false);
        Engine::Text* real = m_realPracticePrize.Get();
        Engine::Text* practice = m_fakePracticePrize.Get();
        // Two prizes rely on their order: the first is written as money and the second as GG,
        // without looking at currencyId.
        if (prizes.size() == 2) {
            Show(sumSymbol.Get(), true);
            if (real) real->gameObject()->SetActive(true);
            if (practice) practice->gameObject()->SetActive(true);
            WriteAmount(real, prizes[0], true);
            WriteAmount(practice, prizes[1], false);
        } else {
            Show(sumSymbol.Get(), false);
            // With any other number of prizes only the first is shown, and its currencyId picks
            // the label: a single GG prize of 50 appears on the practice label while the money
            // label is hidden.
            const bool gg = prizes[0].currencyId == "GG";
            if (real) real->gameObject()->SetActive(!gg);
            if (practice) practice->gameObject()->SetActive(gg);
            WriteAmount(gg ? practice : real, prizes[0], !gg);
        }
        return;
    }
    Show(m_topPanelDefault.Get(), true);
    Show(m_topPanelPractice.Get(), false);
    // The single-prize panel serves money leagues and also rankings without prizes, which show an
    // amount of 0.
    WriteAmount(m_guaranteedPrize.Get(), prizes.empty() ? AmountType(0, {}) : prizes[0], _isReal);
}

void LayoutLeague::SetPlayerFormat(RankingData& ranking) {
    if (DataManager* data = League::Data()) {
        const PlayerData& player = data->GetPlayerData();
        // Only these four profile fields are taken from the local player; the other values of
        // currentPlayer stay as the ranking delivered them.
        ranking.currentPlayer.country = player.country;
        ranking.currentPlayer.avatarUrl = player.avatarUrl;
        ranking.currentPlayer.nickname = player.nickname;
        ranking.currentPlayer.id = player.playerId;
    }
    if (RankingScrollItem* row = _playerItem.Get()) row->Populate(ranking.currentPlayer);
    if (gameObject()->activeInHierarchy()) StartRoutine(FadePlayerRow(true));
}

Engine::Routine LayoutLeague::FadePlayerRow(bool in) {
    RankingScrollItem* row = _playerItem.Get();
    Engine::Transform* parent = row ? row->transform()->parent() : nullptr;
    // The fade acts on the CanvasGroup of the row's parent, so everything under that parent fades
    // along. Without a row, parent or group the routine ends quietly.
    Engine::Ref<Engine::CanvasGroup> group(parent ? parent->gameObject()->GetComponent<Engine::CanvasGroup>()
                                                  : nullptr);
    if (!group) co_return;
    for (float t = 0; t < 1; t += Engine::Time::deltaTime()) {
        // Tested again on every pass, because the group can be destroyed between two frames.
        if (!group) co_return;
        group->SetAlpha(in ? t : 1 - t);
        co_await Engine::NextFrame{};
    }
    // The loop ends before t reaches 1, so the end value is written here. Frames of 0.25 s give an
    // alpha of 0, 0.25, 0.5 and 0.75, and this line completes it to 1.
    if (group) group->SetAlpha(in ? 1.f : 0.f);
}

// The trigger is taken by value because the routine outlives the call: a reference to the caller's
// temporary string would dangle after the first wait.
Engine::Routine LayoutLeague::RowsSequence(std::string trigger, float pause) {
    InfiniteScroller* scroll = m_rankingScroll.Get();
    Engine::RectTransform* content = scroll ? scroll->GetContentTransform() : nullptr;
    if (!scroll || !content) co_return;
    scroll->SetEnabled(false);
    std::vector<std::pair<float, Engine::Ref<Engine::Animator>>> rows;
    for (int i = 0; i < content->childCount(); ++i)
        if (Engine::Transform* child = content->GetChild(i))
            if (auto* animator = child->gameObject()->GetComponent<Engine::Animator>())
                rows.emplace_back(-child->localPosition().y, animator);
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [y, animator] : rows) {
        if (animator) animator->SetTrigger(trigger);
        // A pause of 0 skips the wait, so all rows are triggered in the same frame, as
        // QuitAnimation does.
        if (pause > 0) co_await Engine::WaitSeconds{pause};
    }
    // The scroller is fetched again because it may have gone during the waits.
    if (InfiniteScroller* again = m_rankingScroll.Get()) again->SetEnabled(true);
}

void LayoutLeague::MakeAnimationIn() {
    if (gameObject()->activeInHierarchy()) StartRoutine(RowsSequence("TransitionIn", 0.1f));
}

void LayoutLeague::QuitAnimation() {
    if (gameObject()->activeInHierarchy()) StartRoutine(RowsSequence("TransitionOut", 0));
}

// ---------------------------------------------------------------- carousel

void LayoutLeague::BuildCarousel() {
    // Set before any early exit, so the carousel is attempted once and later rankings go straight
    // to ShowRanking.
    _carouselBuilt = true;
    if (CarouselScroller* carousel = _carouselScroller.Get()) carousel->CleanItems();
    _counterGameButtonLoaded = 0;
    _carouselItems.clear();
    _urlsCarousel.clear();
    DataManager* data = League::Data();
    CarouselScroller* carousel = _carouselScroller.Get();
    const auto* games = data && data->ActiveGames() ? &*data->ActiveGames() : nullptr;
    // Without games, a container or a button prefab no image would ever report back, so the
    // overlay is released and the ranking shown at once.
    if (!games || games->empty() || !carousel || !carousel->ParentItems() || !_gameButton) {
        UIEvents::Trigger_HideLoading(false);
        ShowRanking(_currentRankingData);
        return;
    }
    ZUVManager* manager = ZUVManager::Instance();
    const std::string own =
        manager && manager->Settings() ? manager->Settings()->Value.GameID : std::string();
    const std::size_t total = games->size();
    for (std::size_t i = 0; i < total; ++i) {
        const auto& game = (*games)[i];
        Engine::GameObject* go = Engine::Instantiate(_gameButton, carousel->ParentItems());
        auto* button = go ? go->GetComponent<GameCarouselButton>() : nullptr;
        if (!button) continue;
        // Hidden until all images have reported; CheckImagesLoaded then reveals the buttons
        // together instead of one by one.
        go->SetActive(false);
        // The button opens its link as it is: only an https link is handed to it.
        const std::string link = GetAttributionLinkUrl(own, game.id);
        if (!IsSecureLeagueLink(link))
            Engine::Debug::LogWarning("League: a carousel link that is not https was dropped");
        button->SetUrlStore(IsSecureLeagueLink(link) ? link : std::string());
        // Maps the position in the active game list to the game id, so a carousel index can be
        // traced back to its game.
        _urlsCarousel[static_cast<int>(i)] = game.id;
        Engine::Ref<LayoutLeague> self(this);
        button->Init(game.imageUrl, [self] {
            if (self) self->CheckImagesLoaded();
        });
        _carouselItems.emplace_back(dynamic_cast<Engine::RectTransform*>(go->transform()));
    }
}

void LayoutLeague::CheckImagesLoaded() {
    DataManager* data = League::Data();
    const std::size_t total = data && data->ActiveGames() ? data->ActiveGames()->size() : 0;
    // Each finished image counts once. With 4 active games the first three calls return here and
    // the fourth hides the overlay, draws the ranking and reveals the buttons.
    if (++_counterGameButtonLoaded < static_cast<int>(total)) return;
    UIEvents::Trigger_HideLoading(false);
    ShowRanking(_currentRankingData);
    for (const auto& item : _carouselItems)
        if (item) item->gameObject()->SetActive(true);
}

// ---------------------------------------------------------------- news, back and info

void LayoutLeague::ClickNewsButton(const std::vector<InfoCardChild>& children, const std::string& /*url*/) {
    Engine::Ref<LayoutLeague> self(this);
    if (NewsPanel* news = _newsPanel.Get())
        news->Initialize(children, [self] {
            if (self) self->ClickGoBackNewsButton();
        });
    Show(ObjectOf(_chooseLeaguePanel), false);
    Show(ObjectOf(_newsPanel), true);
}

void LayoutLeague::ClickGoUrl(const std::vector<InfoCardChild>& children, const std::string& url) {
    // The news panel is filled and shown before the web view is asked to open, since that process
    // belongs to the panel.
    ClickNewsButton(children, url);
    if (NewsPanel* news = _newsPanel.Get()) news->OpenWebviewProcess(url);
}

void LayoutLeague::ClickGoBackNewsButton() {
    Show(ObjectOf(_chooseLeaguePanel), true);
}

void LayoutLeague::ShowChooseLeaguePanel() {
    Show(_rankingPanel.Get(), false);
    Show(ObjectOf(_chooseLeaguePanel), true);
    _isChooseLeagueActive = true;
    if (gameObject()->activeInHierarchy()) StartRoutine(ShowTopBarLater());
}

Engine::Routine LayoutLeague::ShowTopBarLater() {
    // ReloadView queues a hide of the top bar for the next frame; this wait puts the show after it
    // as long as frames are shorter than 0.1 s.
    co_await Engine::WaitSeconds{0.1f};
    League::ShowTopBar(true);
}

void LayoutLeague::ClickBackLeagueButton() {
    // With game leagues, back leads one step up to the game list; otherwise it returns to the
    // choice between money and practice.
    if (_currentLeaguesData && _currentLeaguesData->showOnlyGameLeague) {
        Show(_rankingPanel.Get(), false);
        Show(ObjectOf(_chooseLeaguePanel), false);
        Show(ObjectOf(_chooseGameLeaguePanel), true);
        return;
    }
    ShowChooseLeaguePanel();
}

void LayoutLeague::ClickInfoLeagueButton(bool fade) {
    if (!popupsManager) return;
    // The popup is opened before it is populated. The values go by position, and the cast fixes
    // the percentage as an int, because std::any hands back only the exact type it holds.
    popupsManager->OpenPopup(PopupTypes::INFO_LEAGUE, true, fade);
    popupsManager->Populate(
        {std::any(_isReal),
         std::any(static_cast<int>(_currentLeaguesData ? _currentLeaguesData->hostCupsPercentage : 0)),
         std::any(_currentRankingData.showOnlyGameLeague)});
}

Engine::Routine LayoutLeague::WaitToCheckLeagueInfoPopup() {
    // Polls once per frame until both tutorials have been seen, fetching the data each time so
    // that it may also become available later. The wait has no time limit; it ends early only if
    // the routine is stopped.
    for (;;) {
        DataManager* data = League::Data();
        LocalDataManager* local = data ? data->GetLocalData() : nullptr;
        if (local && local->GetLeagueRealTutorialHasBeenSeen() && local->GetLeagueFakeTutorialHasBeenSeen())
            break;
        co_await Engine::NextFrame{};
    }
    DataManager* data = League::Data();
    if (!data || !_currentLeaguesData) co_return;
    const Stats* stats = data->PlayerStats();
    const ConfigAppData* config = data->AppConfig();
    const int played = stats ? stats->nAllMatchesPlayed : 0;
    // Missing stats count as 0 matches, and a missing config sets the minimum to 5. A new player
    // without a deposit therefore gets no popup until a later load finds enough matches.
    if (!QualifiesForLeagueInfo(data->GetPlayerData().leagueTutorialShown, _currentLeaguesData->depositDone,
                                played, config ? config->leagueMinPlayerGames : 5))
        co_return;
    if (ServerDataManager* server = data->ServerManager())
        if (ServerPlayerCalls* player = server->playerCalls()) player->UpdateTutorialSeen();
    // Marked locally before the popup opens, so a later run of this routine in the same session
    // does not qualify again, even if there is no popup manager to show it now.
    data->GetPlayerData().leagueTutorialShown = true;
    if (!popupsManager) co_return;
    popupsManager->OpenPopup(PopupTypes::INFO_LEAGUE, true, true);
    // The first value is depositDone here, whereas ClickInfoLeagueButton passes _isReal in that
    // position; no ranking needs to have been chosen at this point.
    popupsManager->Populate({std::any(_currentLeaguesData->depositDone),
                             std::any(static_cast<int>(_currentLeaguesData->hostCupsPercentage)),
                             std::any(_currentLeaguesData->showOnlyGameLeague)});
}

void LayoutLeague::ShowPopupLeagueInfo(std::function<void()> closeAction) {
    // Cancels the automatic check, so that it cannot open the same popup a second time next to the
    // one requested here.
    if (_waitToCheckLeagueInfoPopup) StopRoutine(_waitToCheckLeagueInfoPopup);
    _waitToCheckLeagueInfoPopup = {};
    if (gameObject()->activeInHierarchy()) StartRoutine(LeagueInfoLater(std::move(closeAction)));
}

Engine::Routine LayoutLeague::LeagueInfoLater(std::function<void()> closeAction) {
    co_await Engine::WaitSeconds{INFO_POPUP_DELAY};
    ClickInfoLeagueButton(true);
    // Runs right after the popup has been opened; it does not wait for the player to close it.
    if (closeAction) closeAction();
}

}  // namespace VEDErire
