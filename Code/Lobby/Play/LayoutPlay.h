#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Lobby/CarouselData.h"
#include "Code/Lobby/Play/PlaySection.h"
#include "Code/Server/ServerMiscCallsJson.h"
#include "Code/Server/Sockets/PushMessages.h"
#include "Code/UI/Core/View.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class ScrollRect;
class RectTransform;
}  // namespace Engine

namespace VEDErire {

class GameHeader;
class GamesPanel;
class PlayPreviewPrizesAnimation;
class ScrollSnapRect;
class UpdateLevelAnimation;
class ZUVManager;
struct GameConfig;
class PlayCellItem;
class PlayFacade;
class PlayItemBase;
class PlaySetup;
struct PlayBaseModeData;

// The play tab ("Layout play"): the game's matches, tournaments and events as one scrolling list
// of sections drawn from the play facade's section map, in the order of the play setup, between
// an optional header and the tournament-code footer. It follows the facade's DataUpdated and asks
// again a second after a failed load.
class LayoutPlay : public View, public IPlayContentParent {
public:
    using BattleCupsData = ServerMiscCallsJson::BattleCupsData;
    using BattleCupsSocketsData = BattleCupsMessage::BattleCupsSocketsData;

    static constexpr float LOADING_TIME = 0.5f;
    static constexpr double RETRY_SECONDS = 1.0;
    // The upper anchor of the games viewport while the banner shows.
    static constexpr float ANCHOR_VIEWPORT_GAMES_WITH_BANNER = 1.045f;
    // The hub's own game id, the settings' game while the grid shows.
    static constexpr const char* HUB_GAME_ID = "c981990a-23d7-4392-a512-43e02b8e583b";
    static constexpr float RESULTS_ROUTINE_DELAY = 0.5f;
    static constexpr float EARNED_CUPS_ROUTINE_DELAY = 0.6f;

    // --- set on the template
    std::shared_ptr<PlaySetup> m_layoutPlaySetup;
    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    Engine::Ref<GamesPanel> _gamesPanel;
    Engine::Ref<GameHeader> _gameHeader;
    Engine::Ref<Engine::GameObject> _gamesViewport;
    Engine::Ref<Engine::GameObject> _matchesViewport;
    Engine::Ref<UpdateLevelAnimation> _updateLevelAnimation;
    Engine::Ref<PlayPreviewPrizesAnimation> _playPreviewPrizesAnimation;
    Engine::Ref<ScrollSnapRect> _scrollBanner;
    Engine::Ref<Engine::GameObject> _bannerLayout;
    // The first-visit explanations of the page and of the registration reward; either may be
    // absent (empty).
    std::function<void()> _tutorialPlay;
    std::function<void()> _tutorialRegisterReward;

    // Raised each time the list has been drawn from data.
    Engine::Event<> DataDrawn;

    // The tab with its scrolling list and the labelled placeholder section and footer.
    static Engine::Template PlaceholderTemplate();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    void Init() override;
    void FastInit() override;
    // The tab takes no arguments and has no back or hide step.
    void Populate(const std::vector<std::any>& args) override;
    void GoBack() override;
    void Hidden(const std::string& type) override;
    void Localize() override;
    void ClearListeners() override;
    void OnDestroy() override;

    // Asks the facade for the play data again; the list follows on DataUpdated.
    void ReloadView();
    int Reloads() const { return m_reloads; }
    // DataUpdated: the list rebuilt on success; on failure asked for again a second later.
    void RefreshPlayItems(bool success);
    void UpdateItems() { RefreshPlayItems(true); }
    // The next play-data request asks for the first-time fields unless the player comes back from
    // a game.
    void CheckFirstTime();
    // False while the match result is the current view or the won-prize preview plays.
    bool WaitToOpenLayoutPlay() const;
    void ResetPanel();
    // The games grid's choice: that game's list under its header.
    void ShowGameMatches(const GameConfig& gameConfig, bool reloadView);
    // Back from a game's list to the games grid.
    void BackPanelGames();
    bool ShowsGamesGrid() const;
    // Raised on EventsManager::OnUnSubscribe: the tab lets go of the play data.
    void UnSubscribe();

    // --- after a match
    // The sequence the result view's next action asks for: won-prize preview, level-up reward,
    // registration-reward explanation, then offers or battle cups; each pass goes one step.
    void CheckShowLayoutPlayAnimations();
    bool IsShowRegisterReward() const;
    void ShowRegisterReward();
    // The offers visualisation's finished action.
    void OnFinishedShowOffers();
    // The balance after a deposit: reloaded, flown into the coins bar, then the offers.
    void RefreshScrollViewAfterDeposit();

    // --- battle cups
    // Before the sequence: a drawn match without a level-up reward checks the cups at once;
    // otherwise the finished results, else the earned cups, are kept for the sequence.
    void LoadBattleCupsData(bool isDrawn);
    void CheckBattleCups();
    void CheckBattleCupsEarnCups(bool sendMatchId);
    void OpenBattleCupsPopup(int cups, bool showFullRankingAfter);
    // Opens "Battle Cups" with the results of a finished cup.
    static void ShowBattleCupsFinishedResults(const BattleCupsData& results);

    // --- banner
    void ConfigBanner(const std::optional<CarouselData>& data);
    const CarouselData& CarouselBannerData() const { return _carouselBannerData; }

    bool CheckingShowAnimations() const { return _checkShowAnimations; }
    // The next list drawn checks the offers.
    bool CheckOffersPending() const { return _checkOffers; }
    // A failed load holds one loading request until a list is drawn.
    bool HoldsRetryLoading() const { return m_holdingRetryLoading; }
    bool ShowedLevelUpPanel() const { return _showedLevelUpPanel; }
    bool ShowedWinMatchPrize() const { return _showedWinMatchPrize; }

    // --- the list
    void AddPlayItems(const std::string& typePriority);
    void Refresh(const std::string& typePriority);
    // The sections go; header and footer stay.
    void DestroyPlayItems();
    void DestroyAllItems();
    // A reload draws the same kinds of sections again: the drawn ones are kept aside and filled
    // anew instead of being destroyed and made again.
    void SparePlayItems();
    Engine::GameObject* TakeSpareSection();
    void DestroySpareSections();
    void AddPlayItem(PlayItemBase* item);
    void AddPlayItems(const std::vector<PlayItemBase*>& items);
    void AddGap(float gap);
    void AdaptContent() override;
    Engine::RectTransform* Content() const override;
    void SetParent(Engine::ScrollRect* scrollRect, IPlayContentParent* parent);
    void ChangePlaySetup(std::shared_ptr<PlaySetup> setup) { m_layoutPlaySetup = std::move(setup); }
    // The first section of that type; with an element type, the first that shows a cell of that
    // bet type ("F", "S", "R").
    PlaySection* GetPlaySection(PlaySectionType type, const std::string& elementType) const;
    // In the first All competitions section, its shown cells then its held-out ones.
    PlayCellItem* GetPlayCellItem(const std::string& betId) const;
    PlaySection* GetFirstPlaySection() const;
    void SetCollapsedSections(bool collapsed);
    // Scrolls the list to the entry of that record; false when no section holds it.
    bool DoFocusTo(const PlayBaseModeData& data, bool withMovement, float totalTime);
    void StopScroll();
    void RestartScroll();
    void ScrollToTop();
    void ScrollToBottom();
    // Runs at once too when the list has been drawn already.
    Engine::Event<>::Id AddOnDrawnListener(std::function<void()> action);
    void RemoveDrawnListener(Engine::Event<>::Id id) { DataDrawn.Remove(id); }
    void NotifyDataDrawn();
    bool IsDrawn() const { return m_notificatedDrawn; }

    const std::vector<Engine::Ref<PlayItemBase>>& PlayItems() const { return m_playItems; }

private:
    void AddPlaySections(const std::string& typePriority);
    void SetSibling();
    bool HasHeader() const;
    bool HasFooter() const;
    PlayItemBase* HeaderItem() const;
    PlayItemBase* FooterItem() const;
    std::vector<PlaySection*> Sections() const;
    Engine::Routine RetryAfterFailure();
    Engine::Routine LoadingFlash();
    Engine::Routine WaitForLoginThenAskBanner();
    void StartBannerWait();
    void OnBalanceAfterDeposit();
    void OnLoadNotifications();
    void CheckOffersThenFinish();
    void StartResultsRoutine();
    void StartEarnedCupsRoutine();
    void OnFinishedBattleCups(const std::optional<BattleCupsData>& results);
    bool LevelUpRewardDue() const;
    void UpdateBannerVisibility();
    // Init's own steps, also run by FastInit.
    void Initialize();
    void ListenToPlayData();
    void ShowFaces(bool grid);

    PlayFacade* m_facade = nullptr;
    std::vector<Engine::Ref<PlayItemBase>> m_playItems;
    std::vector<Engine::Ref<PlaySection>> m_spareSections;
    bool m_notificatedDrawn = false;
    bool m_initialized = false;
    int m_reloads = 0;
    Engine::Event<bool>::Id m_dataUpdatedId = 0;
    Dispatcher::ListenerId m_forceShowId;
    Engine::RoutineHandle m_retry;
    Engine::RoutineHandle m_loadingRoutine;
    Engine::RoutineHandle m_bannerWait;
    float m_contentHeight = 0;
    // One loading request stays up from a failed load until a list is drawn.
    bool m_holdingRetryLoading = false;
    bool m_listeningDeposit = false;
    Dispatcher::ListenerId m_notificationsId;

    bool _checkOffers = true;
    CarouselData _carouselBannerData;
    bool _showedLevelUpPanel = false;
    bool _showedWinMatchPrize = false;
    bool _checkShowAnimations = false;
    bool _checkFinishedBattleCups = false;
    bool _wasPaused = false;
};

}  // namespace VEDErire
