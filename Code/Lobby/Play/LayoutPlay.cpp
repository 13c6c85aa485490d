/*
 * Runs the play tab: it builds the page, switches between a games grid and one game's match list,
 * and draws that list from the play facade's sections. Data comes in one loop: ReloadView asks the
 * facade, whose DataUpdated event ends in RefreshPlayItems, which redraws on success or schedules
 * a retry on failure. After a match, a chain of prize preview, level-up and register reward runs
 * first, and battle cup popups wait behind it and behind the offers. Initialize picks the face
 * from the build type and the stored active game, and may run repeatedly because it replaces its
 * own subscriptions.
 */
#include "Code/Lobby/Play/LayoutPlay.h"

#include <algorithm>
#include <utility>

#include "Code/Account/NotificationManager.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/BattleCups/BattleCupsPopup.h"
#include "Code/Lobby/Play/GameHeader.h"
#include "Code/Lobby/Play/GamesPanel.h"
#include "Code/Lobby/Play/LayoutPlayFooter.h"
#include "Code/Lobby/Play/PlayCellItem.h"
#include "Code/Lobby/PlayFacade.h"
#include "Code/Lobby/PlayModes/PlayBaseMode.h"
#include "Code/Offers/OffersVisualization.h"
#include "Code/Offers/UpdateLevelAnimation.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/UI/Animations/PlayPreviewPrizesAnimation.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PlaceholderScreen.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Shell/LayoutBackground.h"
#include "Code/UI/Utilities/LookSetups.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Code/UI/Widgets/PlayItemBase.h"
#include "Code/UI/Widgets/ScrollSnapRect.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"

namespace VEDErire {
namespace {

using AppAccess::Data;
using AppAccess::Popups;
using AppAccess::Ui;

// The bands the top and bottom bars cover, and the game header's height.
constexpr float TOP_BAND = 250;
constexpr float BOTTOM_BAND = 180;
// The game header's two rows: its buttons and its strip of shortcuts.
constexpr float HEADER_HEIGHT = 250;
constexpr float BANNER_HEIGHT = 260;

using WidgetBuild::RectOf;

// Gives null when there is no manager, so callers test the result before using it.
OffersVisualization* OffersShown() {
    ZUVManager* manager = ZUVManager::Instance();
    return manager ? manager->GetOffersVisualization() : nullptr;
}

// The popup is opened before Populate hands it the arguments. They are read by position and
// std::any keeps the exact type, so an int must stay an int and a bool a bool at each call.
void OpenBattleCups(const std::vector<std::any>& args) {
    PopsManager* pops = Popups();
    if (!pops) return;
    pops->OpenPopup(PopupTypes::BATTLE_CUPS, true, true);
    pops->Populate(args);
}

// The cup that ended while the player was away: loaded, and shown even when no cup is running.
void OpenInactiveBattleCups() {
    PopsManager* pops = Popups();
    if (!pops) return;
    pops->OpenPopup(PopupTypes::BATTLE_CUPS, true, true);
    // The popup object is fetched after OpenPopup and told to accept an inactive cup before
    // Populate runs, so the setting is in place when the arguments arrive.
    if (auto* popup = dynamic_cast<BattleCupsPopup*>(pops->GetPopup(PopupTypes::BATTLE_CUPS)))
        popup->ForceShowInactivePopup(true);
    pops->Populate({std::any(true)});
}

// The start panel with the cups won and their animation; nothing for no cups.
void OpenCupsWon(int cups, bool showFullRankingAfter) {
    if (cups == 0) return;
    OpenBattleCups({std::any(false), std::any(cups), std::any(true), std::any(showFullRankingAfter)});
}

// Run on the app manager, so they finish even when the page is left.
Engine::Routine ShowKeptResultsLater() {
    co_await Engine::WaitSeconds(LayoutPlay::RESULTS_ROUTINE_DELAY);
    // The kept results are looked up again after the wait, because they may have been taken or
    // cleared in the meantime; then nothing opens.
    DataManager* kept = Data();
    if (!kept || !kept->BattleCupsResultsData()) co_return;
    // Copied before the store is cleared: a reference into the optional would dangle once it is
    // emptied. Clearing before showing means the same results are not shown a second time.
    const ServerMiscCallsJson::BattleCupsData results = *kept->BattleCupsResultsData();
    kept->SetBattleCupsResultsData(std::nullopt);
    LayoutPlay::ShowBattleCupsFinishedResults(results);
}

// Takes the kept cups the same way as the kept results: wait, look again, copy, clear, show. A
// kept record with zero cups is cleared too, but OpenCupsWon then opens nothing.
Engine::Routine ShowKeptCupsLater() {
    co_await Engine::WaitSeconds(LayoutPlay::EARNED_CUPS_ROUTINE_DELAY);
    DataManager* kept = Data();
    if (!kept || !kept->BattleCupsEarnCupsSocketsData()) co_return;
    const BattleCupsMessage::BattleCupsSocketsData cups = *kept->BattleCupsEarnCupsSocketsData();
    kept->SetBattleCupsEarnCupsSocketsData(std::nullopt);
    OpenCupsWon(cups.cups, cups.showFullRankingAfter);
}

}  // namespace

// Builds the whole tab in code. Children are created from back to front: grid, banner, header,
// list, then the prize preview and the level-up, so the last two lie over everything else on the
// page.
Engine::Template LayoutPlay::PlaceholderTemplate() {
    return Engine::Template(
        ViewTypes::LAYOUT_PLAY,
        [](Engine::GameObject& root) {
            if (Engine::RectTransform* rect = RectOf(&root)) {
                rect->SetAnchors({0, 0}, {1, 1});
                rect->SetSizeDelta({0, 0});
            }
            // A plain page under the list.
            PlaceholderScreen::Draw(root, "", {0.12f, 0.16f, 0.24f, 1});
            auto* tab = root.AddComponent<LayoutPlay>();
            // The file's order of sections and gaps, with this tab's own section and footer.
            const std::shared_ptr<PlaySetup> shared = PlaySetup::Shared();
            // A separate setup is made because the footer and section templates are set below;
            // writing them into the shared setup would change it for its other users.
            auto setup = std::make_shared<PlaySetup>();
            setup->playSectionSetup = shared->playSectionSetup;
            setup->GapBetweenSections = shared->GapBetweenSections;
            setup->GapInitial = shared->GapInitial;
            setup->Footer = LayoutPlayFooter::PlaceholderTemplate();
            setup->playSectionTemplate = PlaySection::PlaceholderTemplate();
            tab->m_layoutPlaySetup = std::move(setup);

            // The games grid of a multi-game build.
            Engine::GameObject* games = Engine::GameObject::CreateUI("Games", root.transform());
            Engine::RectTransform* gamesRect = RectOf(games);
            // The grid fills the page between the bars. On a root 1920 units high it gets 1920 -
            // 250 - 180 = 1490.
            gamesRect->SetAnchors({0, 0}, {1, 1});
            gamesRect->SetOffsetMin({0, BOTTOM_BAND});
            gamesRect->SetOffsetMax({0, -TOP_BAND});
            Engine::GameObject* grid =
                Engine::Instantiate(GamesPanel::PlaceholderTemplate(), games->transform());
            tab->_gamesPanel = grid ? grid->GetComponentInChildren<GamesPanel>(true) : nullptr;
            tab->_gamesViewport = games;

            // The banner carousel over the grid, shown while the server has banners.
            Engine::GameObject* banner = Engine::GameObject::CreateUI("Banner", root.transform());
            // The banner hangs from the same height as the game header below. The two do not
            // collide, because the banner is shown with the grid and the header with the match
            // list.
            Engine::RectTransform* bannerRect = RectOf(banner);
            bannerRect->SetAnchors({0, 1}, {1, 1});
            bannerRect->SetPivot({0.5f, 1});
            bannerRect->SetAnchoredPosition({0, -TOP_BAND});
            bannerRect->SetSizeDelta({0, BANNER_HEIGHT});
            banner->AddComponent<Engine::Image>()->SetColor({0.85f, 0.45f, 0.15f, 1});
            tab->_bannerLayout = banner;
            // Stays hidden until ConfigBanner receives an active carousel.
            banner->SetActive(false);

            // The game's header, then its list.
            Engine::GameObject* header =
                Engine::Instantiate(GameHeader::PlaceholderTemplate(), root.transform());
            if (Engine::RectTransform* headerRect = RectOf(header)) {
                headerRect->SetAnchors({0, 1}, {1, 1});
                headerRect->SetPivot({0.5f, 1});
                headerRect->SetAnchoredPosition({0, -TOP_BAND});
                headerRect->SetSizeDelta({0, HEADER_HEIGHT});
            }
            tab->_gameHeader = header ? header->GetComponentInChildren<GameHeader>(true) : nullptr;

            // The list starts below the header as well as the top bar, so on a root 1920 units
            // high it gets 1920 - 250 - 250 - 180 = 1240.
            Engine::GameObject* viewport = Engine::GameObject::CreateUI("Matches", root.transform());
            Engine::RectTransform* viewRect = RectOf(viewport);
            viewRect->SetAnchors({0, 0}, {1, 1});
            viewRect->SetOffsetMin({0, BOTTOM_BAND});
            viewRect->SetOffsetMax({0, -TOP_BAND - HEADER_HEIGHT});
            tab->_matchesViewport = viewport;
            auto* scroll = viewport->AddComponent<Engine::ScrollRect>();
            scroll->SetHorizontal(false);
            Engine::GameObject* content = Engine::GameObject::CreateUI("Content", viewport->transform());
            Engine::RectTransform* contentRect = RectOf(content);
            // Anchored and pivoted at the top with zero height: AddPlayItem and AddGap raise the
            // height, and the content then grows downwards from the top edge of the viewport.
            contentRect->SetAnchors({0, 1}, {1, 1});
            contentRect->SetPivot({0.5f, 1});
            contentRect->SetSizeDelta({0, 0});
            scroll->SetContent(contentRect);
            scroll->SetViewport(viewRect);
            tab->m_scrollRect = scroll;

            // Over the list: the won-prize preview and the level-up popup.
            Engine::GameObject* preview = Engine::GameObject::CreateUI("PlayPreviewPrizes", root.transform());
            WidgetBuild::Stretch(preview);
            auto* previewImage = preview->AddComponent<Engine::Image>();
            previewImage->SetColor({0, 0, 0, 0.6f});
            previewImage->SetEnabled(false);
            auto* celebration = preview->AddComponent<PlayPreviewPrizesAnimation>();
            celebration->_backgroundImage = previewImage;
            // The cell's three stops lie on one row: 1400 units left of centre, the centre, and
            // 1400 units right of it.
            const std::pair<const char*, float> stops[] = {{"Start", -1400}, {"Middle", 0}, {"End", 1400}};
            for (const auto& [name, x] : stops) {
                Engine::GameObject* stop = WidgetBuild::Element(std::string(name) + "Position",
                                                                preview->transform(), {0, 0}, {x, 0});
                if (std::string(name) == "Start") celebration->_startPositionPlayCell = stop->transform();
                if (std::string(name) == "Middle") celebration->_middlePositionPlayCell = stop->transform();
                if (std::string(name) == "End") celebration->_endPositionPlayCell = stop->transform();
            }
            tab->_playPreviewPrizesAnimation = celebration;
            Engine::GameObject* levelUp =
                Engine::Instantiate(UpdateLevelAnimation::PlaceholderTemplate(), root.transform());
            tab->_updateLevelAnimation = levelUp ? levelUp->GetComponent<UpdateLevelAnimation>() : nullptr;
        },
        true);
}

// ---------------------------------------------------------------- the screen

void LayoutPlay::Awake() {
    // The level-up leaves its close button to its owner: a tap is a close by click.
    if (UpdateLevelAnimation* levelUp = _updateLevelAnimation.Get())
        if (Engine::Button* close = levelUp->_closeButton.Get()) {
            Engine::Ref<UpdateLevelAnimation> popup(levelUp);
            close->onClick.Add([popup] {
                if (UpdateLevelAnimation* shown = popup.Get()) shown->CloseLevelUp(true);
            });
        }
}

// Starts the offers check unless something after the match must come first. With a prize preview
// or a register reward due, the check is left out here, so offers do not open over them.
void LayoutPlay::OnEnable() {
    DataManager* data = Data();
    PlayPreviewPrizesAnimation* preview = _playPreviewPrizesAnimation.Get();
    const bool previewDue = preview && preview->CheckIfShowAnimation();
    const bool registerRewardDue = data && data->ReachedMatchesAmountToShowRegisterReward();
    if (!previewDue && !registerRewardDue) CheckOffersThenFinish();
    if (ZUVManager* manager = ZUVManager::Instance())
        if (Dispatcher* dispatcher = manager->GetDispatcher()) {
            // The id is shared with Initialize, which registers the same listener. Removing the
            // old one first leaves a single registration whichever of the two runs last.
            dispatcher->RemoveListener("notificationsLoaded", m_notificationsId);
            m_notificationsId =
                dispatcher->AddListener("notificationsLoaded", [this] { OnLoadNotifications(); });
        }
}

// Leaves the tab ready for its next showing: the prize preview may play again, and an open
// level-up is closed as not clicked.
void LayoutPlay::OnDisable() {
    _showedWinMatchPrize = false;
    if (_showedLevelUpPanel) {
        // Cleared before the close call, so anything the close triggers already sees the panel as
        // gone.
        _showedLevelUpPanel = false;
        if (UpdateLevelAnimation* levelUp = _updateLevelAnimation.Get()) levelUp->CloseLevelUp(false);
    }
    if (ZUVManager* manager = ZUVManager::Instance())
        if (Dispatcher* dispatcher = manager->GetDispatcher())
            dispatcher->RemoveListener("notificationsLoaded", m_notificationsId);
}

// Losing focus counts as a pause and gaining it as a resume, so both platform signals share one
// path.
void LayoutPlay::OnApplicationFocus(bool focused) {
    OnApplicationPause(!focused);
}

// Checks the battle cups once per return to the app. If both a pause and a loss of focus arrive,
// _wasPaused is set twice, the first resume signal clears it and runs the check, and the second
// finds it false and stops.
void LayoutPlay::OnApplicationPause(bool paused) {
    if (paused) {
        _wasPaused = true;
        return;
    }
    // A resume without an earlier pause, such as a first focus signal at start, does nothing.
    if (!_wasPaused) return;
    _wasPaused = false;
    if (GameHeader* header = _gameHeader.Get(); header && header->gameObject()->activeInHierarchy())
        header->UpdateBattleCupButton();
    CheckBattleCups();
}

// Offers come before battle cups: the cups are looked at in OnFinishedShowOffers, once the offers
// are through. Without an offers object nothing happens and that callback is not called from here.
void LayoutPlay::CheckOffersThenFinish() {
    OffersVisualization* offers = OffersShown();
    if (!offers) return;
    Engine::Ref<LayoutPlay> self(this);
    // Set before the check starts, so the callback is in place however soon the check ends. It
    // holds a Ref rather than a raw pointer because the tab may be gone by then.
    offers->SetFinishedShowOffers([self] {
        if (LayoutPlay* tab = self.Get()) tab->OnFinishedShowOffers();
    });
    offers->CheckShowOffers(false);
}

// Works once per arming: Initialize sets the flag when it opens on the games grid, and the first
// load of notifications uses it up. Later loads do nothing.
void LayoutPlay::OnLoadNotifications() {
    if (!_checkFinishedBattleCups) return;
    _checkFinishedBattleCups = false;
    CheckBattleCups();
}

void LayoutPlay::Init() {
    View::Init();
    Initialize();
}

// Brings the tab to the right face and rewires its events. It may be called again at any time;
// each registration made here removes its predecessor, and the wiring under m_initialized runs
// once until FastInit clears that flag.
void LayoutPlay::Initialize() {
    DataManager* data = Data();
    // Must come before m_facade is replaced, since the old subscription is found through the old
    // facade pointer and its id.
    ClearListeners();
    m_facade = data ? data->GetPlayFacade() : nullptr;
    m_notificatedDrawn = false;
    // Removed before it is added, so a repeated call does not make BackPanelGames run twice for
    // one event.
    UIEvents::OnForceShowGamesPanel.Remove(this, &LayoutPlay::BackPanelGames);
    UIEvents::OnForceShowGamesPanel.Add(this, &LayoutPlay::BackPanelGames);
    if (ZUVManager* manager = ZUVManager::Instance())
        if (Dispatcher* dispatcher = manager->GetDispatcher()) {
            dispatcher->RemoveListener("forceShowGamesMatches", m_forceShowId);
            // This listener is not part of ClearListeners. It survives a return to the games grid
            // and ends in OnDestroy or when it is replaced here.
            m_forceShowId = dispatcher->AddListener("forceShowGamesMatches", [this] { ReloadView(); });
        }
    EventsManager::OnUserLoggedOut.Remove(this, &LayoutPlay::ResetPanel);
    EventsManager::OnUserLoggedOut.Add(this, &LayoutPlay::ResetPanel);
    if (!m_initialized) {
        if (GameHeader* header = _gameHeader.Get())
            header->SetActions([this] { BackPanelGames(); }, [this] { CheckBattleCups(); });
        EventsManager::OnUnSubscribe.Remove(this, &LayoutPlay::UnSubscribe);
        EventsManager::OnUnSubscribe.Add(this, &LayoutPlay::UnSubscribe);
        if (GamesPanel* grid = _gamesPanel.Get())
            grid->SetAction(
                [this](const GameConfig& config, bool reload) { ShowGameMatches(config, reload); });
        m_initialized = true;
    }
    if (data && data->AllowBannersSafeArea)
        if (UIManager* ui = Ui(); ui && ui->layoutManager())
            if (LayoutBackground* background = ui->layoutManager()->GetLayoutBackground())
                background->SetBannersSize();
    ZUVManager* manager = ZUVManager::Instance();
    const bool multiGame = manager && manager->IsMultiGames();
    const std::string activeGame =
        data && data->GetLocalData() ? data->GetLocalData()->GetActiveGameId() : "";
    // A multi-game build with no game chosen opens on the grid. This branch returns before
    // ListenToPlayData, so no list is drawn until a game is picked; a single-game build does not
    // take it.
    if (multiGame && activeGame.empty()) {
        _checkFinishedBattleCups = true;
        ShowFaces(true);
        if (manager)
            if (Dispatcher* dispatcher = manager->GetDispatcher()) {
                dispatcher->RemoveListener("notificationsLoaded", m_notificationsId);
                m_notificationsId =
                    dispatcher->AddListener("notificationsLoaded", [this] { OnLoadNotifications(); });
            }
        UIEvents::Trigger_ShowGamesPanel(true);
        StartBannerWait();
        if (_tutorialPlay) _tutorialPlay();
        return;
    }
    _checkFinishedBattleCups = false;
    // Reads ComeFromGame, so it must run before the flag is cleared just below. Coming from a game
    // gives SendFirstTime = false, and the next call, with the flag cleared, gives true.
    CheckFirstTime();
    if (multiGame && data) data->ComeFromGame = false;
    if (multiGame) {
        const GameConfig* config = _gamesPanel ? _gamesPanel->GetGameConfig(activeGame) : nullptr;
        if (config && manager) manager->SetGameConfigToSettings(*config);
        if (config && _gameHeader) _gameHeader->SetTitle(config->TitleImage);
    }
    ShowFaces(false);
    // ShowFaces has just switched the header on. A single-game build has no grid to go back to, so
    // it is switched off again here; swapping the two lines would leave it visible.
    if (GameHeader* header = _gameHeader.Get()) header->gameObject()->SetActive(multiGame);
    ListenToPlayData();
    UIEvents::Trigger_ShowGamesMatches(true);
    StartBannerWait();
    if (_tutorialPlay) _tutorialPlay();
}

// Moves the DataUpdated subscription to the current facade. The old facade is touched only if it
// is still the one the data manager holds, since the pointer alone does not prove that it is
// alive.
void LayoutPlay::ListenToPlayData() {
    DataManager* data = Data();
    if (m_facade && m_dataUpdatedId && data && data->GetPlayFacade() == m_facade)
        m_facade->DataUpdated.Remove(m_dataUpdatedId);
    m_dataUpdatedId = 0;
    m_facade = data ? data->GetPlayFacade() : nullptr;
    if (m_facade)
        m_dataUpdatedId = m_facade->DataUpdated.Add([this](bool success) { RefreshPlayItems(success); });
}

// Exactly one of grid and list is made active, and the header goes with the list. The banner is
// updated last because its visibility is read from the grid's new state.
void LayoutPlay::ShowFaces(bool grid) {
    if (Engine::GameObject* games = _gamesViewport.Get()) games->SetActive(grid);
    if (Engine::GameObject* matches = _matchesViewport.Get()) matches->SetActive(!grid);
    if (GameHeader* header = _gameHeader.Get()) header->gameObject()->SetActive(!grid);
    UpdateBannerVisibility();
}

bool LayoutPlay::ShowsGamesGrid() const {
    // Uses the grid's own active flag, not its state in the hierarchy, so the answer stays right
    // while the whole tab is hidden.
    Engine::GameObject* games = _gamesViewport.Get();
    return games && games->activeSelf();
}

// ---------------------------------------------------------------- banner

void LayoutPlay::StartBannerWait() {
    // A routine cannot be started on an inactive object, so a hidden tab does not ask for the
    // banner. It asks at the next Initialize that finds it visible.
    if (!gameObject()->activeInHierarchy()) return;
    // A wait still pending from an earlier call is dropped, so several calls before login end in
    // one banner request.
    if (m_bannerWait.IsRunning()) StopRoutine(m_bannerWait);
    m_bannerWait = StartRoutine(WaitForLoginThenAskBanner());
}

Engine::Routine LayoutPlay::WaitForLoginThenAskBanner() {
    // The data manager is looked up on each test, so the wait also covers the time before it
    // exists.
    co_await Engine::WaitUntil([] {
        DataManager* data = Data();
        return data && data->logged;
    });
    DataManager* data = Data();
    if (!data) co_return;
    Engine::Ref<LayoutPlay> self(this);
    data->GetCarouselData([self](const std::optional<CarouselData>& banners) {
        if (LayoutPlay* tab = self.Get()) tab->ConfigBanner(banners);
    });
}

// No data and an inactive carousel are treated alike: the banner is off and the grid takes the
// full height. The earlier slides stay in _carouselBannerData, but isActive decides whether they
// are shown.
void LayoutPlay::ConfigBanner(const std::optional<CarouselData>& data) {
    if (data && data->isActive)
        _carouselBannerData = *data;
    else
        _carouselBannerData.isActive = false;
    // The grid's top edge is lowered to make room for the banner and raised back to 1 without it.
    if (Engine::RectTransform* games = RectOf(_gamesViewport.Get()))
        games->SetAnchorMax({1, _carouselBannerData.isActive ? ANCHOR_VIEWPORT_GAMES_WITH_BANNER : 1.0f});
    UpdateBannerVisibility();
    if (ScrollSnapRect* carousel = _scrollBanner.Get()) carousel->InitializeCarousel(_carouselBannerData);
}

// Needs both an active carousel and the grid face. Either can change first, so both ConfigBanner
// and ShowFaces call this.
void LayoutPlay::UpdateBannerVisibility() {
    if (Engine::GameObject* banner = _bannerLayout.Get())
        banner->SetActive(_carouselBannerData.isActive && ShowsGamesGrid());
}

// ---------------------------------------------------------------- the two faces

void LayoutPlay::ShowGameMatches(const GameConfig& gameConfig, bool reloadView) {
    // Enters one game's list from the grid. The game's settings go in first, so that a reload
    // below is asked for with them in place.
    CheckFirstTime();
    if (ZUVManager* manager = ZUVManager::Instance()) {
        manager->SetGameConfigToSettings(gameConfig);
        manager->InitializeGameTutorialShown();
    }
    if (reloadView) {
        // BackPanelGames drops the facade subscription, so it is made again before the reload;
        // otherwise the answer would arrive with nobody to draw it.
        ListenToPlayData();
        // Arms a single offers check, which RefreshPlayItems runs and disarms when the answer
        // comes, whether the load succeeded or not.
        _checkOffers = true;
        UIEvents::Trigger_ShowLoading();
        ReloadView();
    }
    ShowFaces(false);
    if (GameHeader* header = _gameHeader.Get()) header->SetTitle(gameConfig.TitleImage);
    UIEvents::Trigger_ShowGamesMatches(false);
}

// Leaves the game for the grid. The cups are asked for first, while the game id and the active
// game are still those of the game being left.
void LayoutPlay::BackPanelGames() {
    CheckBattleCups();
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = Data();
    if (manager && manager->IsMultiGames()) manager->SetGameID(HUB_GAME_ID);
    if (data) {
        data->SendFirstTime = true;
        data->SetCurrentGameConfig(std::nullopt);
        // The empty id is what marks the grid: Initialize opens on it in a multi-game build, and
        // AddPlayItems draws no list while it is empty.
        if (data->GetLocalData()) data->GetLocalData()->SetActiveGameId("", true);
    }
    ClearListeners();
    // Taken down here so that the next game does not open on this game's sections. The header and
    // footer items stay and are used again.
    DestroyPlayItems();
    ShowFaces(true);
    UIEvents::Trigger_ShowGamesPanel(false);
}

// Runs the full setup again, including the one-time wiring, and draws from the data the facade
// already holds instead of waiting for a new load.
void LayoutPlay::FastInit() {
    m_initialized = false;
    Initialize();
    RefreshPlayItems(true);
    if (DataManager* data = Data(); data && data->AllowBannersSafeArea)
        if (UIManager* ui = Ui(); ui && ui->layoutManager())
            if (LayoutBackground* background = ui->layoutManager()->GetLayoutBackground())
                background->SetBannersSize();
}

// This call and the two after it, GoBack and Hidden, log an error and leave the tab as it is.
void LayoutPlay::Populate(const std::vector<std::any>& /*args*/) {
    Engine::Debug::LogError("LayoutPlay: the play tab takes no arguments");
}

void LayoutPlay::GoBack() {
    Engine::Debug::LogError("LayoutPlay: the play tab has no back step");
}

void LayoutPlay::Hidden(const std::string& /*type*/) {
    Engine::Debug::LogError("LayoutPlay: the play tab has no hide step");
}

// Items whose object has gone are skipped. RefreshPlayItems and Refresh call this after drawing,
// so new and reused sections get their texts.
void LayoutPlay::Localize() {
    for (const Engine::Ref<PlayItemBase>& item : m_playItems)
        if (PlayItemBase* live = item.Get()) live->Localize();
}

void LayoutPlay::ClearListeners() {
    // The facade may be gone with the app manager, or be another one since.
    DataManager* data = Data();
    if (m_facade && m_dataUpdatedId && data && data->GetPlayFacade() == m_facade)
        m_facade->DataUpdated.Remove(m_dataUpdatedId);
    // Zero stands for no subscription, so calling this twice in a row is harmless.
    m_dataUpdatedId = 0;
    EventsManager::OnUnSubscribe.Remove(this, &LayoutPlay::UnSubscribe);
    UIEvents::OnForceShowGamesPanel.Remove(this, &LayoutPlay::BackPanelGames);
}

void LayoutPlay::UnSubscribe() {
    EventsManager::OnUnSubscribe.Remove(this, &LayoutPlay::UnSubscribe);
    ClearListeners();
}

// The dispatcher listeners capture a raw this, so both must be removed before the object goes; a
// later event would otherwise call into freed memory.
void LayoutPlay::OnDestroy() {
    ClearListeners();
    EventsManager::OnUserLoggedOut.Remove(this, &LayoutPlay::ResetPanel);
    if (m_listeningDeposit) EventsManager::OnBalanceLoaded.Remove(this, &LayoutPlay::OnBalanceAfterDeposit);
    if (ZUVManager* manager = ZUVManager::Instance())
        if (Dispatcher* dispatcher = manager->GetDispatcher()) {
            dispatcher->RemoveListener("forceShowGamesMatches", m_forceShowId);
            dispatcher->RemoveListener("notificationsLoaded", m_notificationsId);
        }
    View::OnDestroy();
}

// Only sends the request. The list changes later, when the facade raises DataUpdated and
// RefreshPlayItems runs, so the items must not be expected to be new when this returns.
void LayoutPlay::ReloadView() {
    ++m_reloads;
    Log::ShowColor("---> GetPlayData ReloadView LayoutPlay", "orange");
    DataManager* data = Data();
    if (PlayFacade* facade = data ? data->GetPlayFacade() : nullptr) facade->GetPlayData();
}

// Handles every answer of the facade. Success reuses the old sections for the new list; failure
// removes the sections and keeps a loading screen up while a retry is pending.
void LayoutPlay::RefreshPlayItems(bool success) {
    DataManager* data = Data();
    if (data) {
        data->GetActiveGames();
        // The first list of the app's life asks for a notice on demand.
        if (!data->FirstTimeLayoutPlay) {
            data->FirstTimeLayoutPlay = true;
            if (NotificationManager* notifications = data->NotificationManager())
                notifications->GetNotificationOnDemand([] {});
        }
    }
    UIManager* ui = Ui();
    LayoutManager* layout = ui ? ui->layoutManager() : nullptr;
    if (layout && layout->GetActiveLayoutIndex() == LayoutManager::LAYOUT_OFFERS && isActiveAndEnabled()) {
        // Stopping the flash cuts it off before its own hide call, so that hide is made here.
        // Without it the first loading request would be left open.
        if (m_loadingRoutine.IsRunning()) {
            StopRoutine(m_loadingRoutine);
            UIEvents::Trigger_HideLoading(false);
        }
        m_loadingRoutine = StartRoutine(LoadingFlash());
    }
    if (success) {
        // The order matters: the old sections are set aside, AddPlayItems takes as many as it
        // needs, and the rest are destroyed. With three old sections and two new ones, two are
        // reused and one is destroyed.
        SparePlayItems();
        AddPlayItems("");
        DestroySpareSections();
        Localize();
        NotifyDataDrawn();
        // The request held since a failed load goes with the list drawn.
        if (std::exchange(m_holdingRetryLoading, false)) UIEvents::Trigger_HideLoading(false);
        // A load that succeeded by another route makes the pending retry needless, and it would
        // only fetch the same list again.
        if (m_retry.IsRunning()) StopRoutine(m_retry);
    } else {
        DestroyPlayItems();
        // Asked for again until it loads: one pending retry and one loading request, however
        // many parts of the load failed.
        if (!m_holdingRetryLoading) {
            m_holdingRetryLoading = true;
            UIEvents::Trigger_ShowLoading();
        }
        if (!m_retry.IsRunning()) m_retry = StartRoutine(RetryAfterFailure());
    }
    if (_checkOffers) {
        CheckOffersThenFinish();
        _checkOffers = false;
    }
    if (CoinsBar* coins = layout ? layout->GetCoinsBar() : nullptr) coins->SaveLastBalanceForAnimation();
}

// A further failure comes back through RefreshPlayItems, which schedules the next attempt.
Engine::Routine LayoutPlay::RetryAfterFailure() {
    co_await Engine::WaitSeconds(static_cast<float>(RETRY_SECONDS));
    ReloadView();
}

// Shows and hides the loading screen as a pair. Whoever stops this routine early must do the
// hiding itself, as RefreshPlayItems does.
Engine::Routine LayoutPlay::LoadingFlash() {
    UIEvents::Trigger_ShowLoading();
    co_await Engine::WaitSeconds(LOADING_TIME);
    UIEvents::Trigger_HideLoading(false);
}

void LayoutPlay::CheckFirstTime() {
    if (DataManager* data = Data()) data->SendFirstTime = !data->ComeFromGame;
}

// Returns false while the match result view is current or the prize animation is playing, and true
// otherwise, also when the UI or the data manager is absent.
bool LayoutPlay::WaitToOpenLayoutPlay() const {
    UIManager* ui = Ui();
    if (ui && ui->viewManager() && ui->viewManager()->CurrentType() == ViewTypes::MATCH_RESULT) return false;
    DataManager* data = Data();
    return !(data && data->IsPrizesPlayAnimationPlaying());
}

// Raises an event instead of changing this tab directly, so other listeners of the same event
// follow the logout too.
void LayoutPlay::ResetPanel() {
    UIEvents::Trigger_ForceShowGamesPanel();
}

// ---------------------------------------------------------------- after a match

bool LayoutPlay::LevelUpRewardDue() const {
    // Level 0 never counts as due. At level 3 the result is true while the reward is unclaimed and
    // false once it is claimed, and in both cases only while showPrizesPlayAnimation is set.
    DataManager* data = Data();
    if (!data || !data->showPrizesPlayAnimation) return false;
    const PlayerLevels& levels = data->GetPlayerData().playerExperienceData;
    return levels.level > 0 && !levels.hasClaimedLevelReward;
}

// Runs the steps after a match, one per call: prize preview, level-up, register reward, then the
// cups. The first two steps return and call this again when they end, and the new call finds the
// next one due. While _checkShowAnimations is set, OnFinishedShowOffers and
// CheckBattleCupsEarnCups hold back, so no popup covers a running step.
void LayoutPlay::CheckShowLayoutPlayAnimations() {
    _checkShowAnimations = true;
    DataManager* data = Data();
    if (!data) return;
    const LocalDataManager* local = data->GetLocalData();
    if (!local || local->GetTutorialStep() != DataManager::TUTORIAL_DONE) {
        Log::ShowColor("CheckShowLayoutPlayAnimations - Tutorial not done, not showing animations.",
                       "orange");
        return;
    }
    const PlayerLevels levels = data->GetPlayerData().playerExperienceData;
    const MatchEndData* last = data->GetLastMatchEndData();

    // The won prizes first; the preview runs this sequence again when it ends.
    if (PlayPreviewPrizesAnimation* preview = _playPreviewPrizesAnimation.Get();
        preview && last && last->IsPlayerWinner(data->GetPlayerId()) && !_showedWinMatchPrize) {
        // Set before the preview starts, so the call made when it ends passes on to the level-up
        // instead of playing the prizes again. OnDisable clears it.
        _showedWinMatchPrize = true;
        Engine::Ref<LayoutPlay> self(this);
        preview->SetCallbackOnCompleted([self] {
            if (LayoutPlay* tab = self.Get()) tab->CheckShowLayoutPlayAnimations();
        });
        preview->ExecuteAnimation(this);
        return;
    }
    if (UpdateLevelAnimation* levelUp = _updateLevelAnimation.Get(); levelUp && LevelUpRewardDue()) {
        // Stays set after the panel closes, until OnDisable. The next pass therefore stops before
        // its own cup popups, and the flag set below hands the waiting cups to the panel's close.
        _showedLevelUpPanel = true;
        DataManager* kept = Data();
        if ((kept && kept->BattleCupsEarnCupsSocketsData()) || data->ShowInactiveBattleCupsPopup)
            levelUp->SetOnCloseShowBattleCups(true);
        Engine::Ref<LayoutPlay> self(this);
        levelUp->SetUp(levels, [self] {
            if (LayoutPlay* tab = self.Get()) tab->CheckShowLayoutPlayAnimations();
        });
        return;
    }
    if (last && IsShowRegisterReward()) {
        ShowRegisterReward();
        return;
    }
    // No animation step is left, so offers and cup checks may open popups again.
    _checkShowAnimations = false;
    OffersVisualization* offers = OffersShown();
    // With offers waiting, the cups are left to OnFinishedShowOffers, so the two do not open on
    // top of each other.
    if ((offers && offers->HasOffersToShow()) || _showedLevelUpPanel) return;
    DataManager* kept = Data();
    // At most one cup popup is started per pass: the inactive cup first, then kept final results,
    // then kept earned cups. What is passed over stays kept for a later call.
    if (data->ShowInactiveBattleCupsPopup) {
        OpenInactiveBattleCups();
        data->ShowInactiveBattleCupsPopup = false;
    } else if (kept && kept->BattleCupsResultsData()) {
        StartResultsRoutine();
    } else if (kept && kept->BattleCupsEarnCupsSocketsData()) {
        StartEarnedCupsRoutine();
    }
}

// Registered players never get this step, and neither does a tab without the tutorial callback, so
// the chain moves on to the cups instead of stopping on a step that cannot run.
bool LayoutPlay::IsShowRegisterReward() const {
    DataManager* data = Data();
    if (!data || data->IsRegisteredUser() || !_tutorialRegisterReward) return false;
    return data->ReachedMatchesAmountToShowRegisterReward();
}

void LayoutPlay::ShowRegisterReward() {
    Log::Show("******** Show Register Reward Tutorial ");
    // WaitToOpenLayoutPlay refuses while this state is set, so it is cleared before the tutorial
    // begins.
    if (DataManager* data = Data()) data->SetIsPrizesPlayAnimationPlaying(false);
    if (_tutorialRegisterReward) _tutorialRegisterReward();
}

// Goes on to the cups when offers are done, provided this tab is still the current view and no
// animation step is running. Otherwise the kept data is left untouched.
void LayoutPlay::OnFinishedShowOffers() {
    UIManager* ui = Ui();
    ViewsManager* views = ui ? ui->viewManager() : nullptr;
    if (!views || views->CurrentType() != ViewTypes::LAYOUT_PLAY || _checkShowAnimations) return;
    DataManager* data = Data();
    DataManager* kept = Data();
    // With no prize animation due, kept results and cups are shown before the server is asked, so
    // data fetched earlier by LoadBattleCupsData is used first.
    if (data && !data->showPrizesPlayAnimation) {
        if (kept && kept->BattleCupsResultsData())
            StartResultsRoutine();
        else if (kept && kept->BattleCupsEarnCupsSocketsData())
            StartEarnedCupsRoutine();
        else
            CheckBattleCups();
        return;
    }
    CheckBattleCups();
}

// Asks for the new balance after a deposit and carries on in OnBalanceAfterDeposit. Without server
// calls it stops before subscribing, so no listener is left waiting for an answer.
void LayoutPlay::RefreshScrollViewAfterDeposit() {
    DataManager* data = Data();
    ServerDataManager* server = data ? data->ServerManager() : nullptr;
    ServerPlayerCalls* calls = server ? server->playerCalls() : nullptr;
    if (!calls) return;
    // The listener is added before the request, so the answer cannot be missed, and removed before
    // that, so two deposits in a row do not call it twice.
    EventsManager::OnBalanceLoaded.Remove(this, &LayoutPlay::OnBalanceAfterDeposit);
    EventsManager::OnBalanceLoaded.Add(this, &LayoutPlay::OnBalanceAfterDeposit);
    m_listeningDeposit = true;
    calls->UpdateBalance(true);
}

void LayoutPlay::OnBalanceAfterDeposit() {
    // Works once per deposit: balance loads from other causes must not close popups or start the
    // offers check.
    EventsManager::OnBalanceLoaded.Remove(this, &LayoutPlay::OnBalanceAfterDeposit);
    m_listeningDeposit = false;
    Engine::Ref<LayoutPlay> self(this);
    // Runs when the coins have finished moving, or at once if there is no coins bar, so the popups
    // close and the offers appear in either case.
    auto afterFlight = [self] {
        LayoutPlay* tab = self.Get();
        if (!tab) return;
        if (PopsManager* pops = Popups()) pops->ForceClose(false);
        tab->CheckOffersThenFinish();
    };
    UIManager* ui = Ui();
    CoinsBar* coins = ui && ui->layoutManager() ? ui->layoutManager()->GetCoinsBar() : nullptr;
    if (coins) coins->AnimateBalance(true, false, afterFlight);
    if (GameHeader* header = _gameHeader.Get()) header->UpdateBullets();
    if (!coins) afterFlight();
}

// ---------------------------------------------------------------- battle cups

void LayoutPlay::LoadBattleCupsData(bool isDrawn) {
    // When the tab is drawn and no level-up is due, the cups are shown straight away. Otherwise
    // they are fetched and kept in the data manager, to be opened after the animations or the
    // offers.
    if (isDrawn && !LevelUpRewardDue()) {
        CheckBattleCups();
        return;
    }
    DataManager* data = Data();
    if (!data) return;
    // These callbacks capture nothing of the tab and look up the data manager again, so the
    // results are still kept if the page closes before the answer.
    data->GetBattleCupsFinished(
        [](const std::optional<BattleCupsData>& results) {
            DataManager* kept = Data();
            if (!kept) return;
            if (results) {
                kept->SetBattleCupsResultsData(*results);
                return;
            }
            DataManager* later = Data();
            if (!later) return;
            // Earned cups are asked for only when no finished cup came back. A missing answer or
            // zero cups is not kept, so no delayed popup is scheduled for nothing.
            later->GetEarnCups(
                [](const std::optional<ServerMiscCalls::EarnCupsData>& earned) {
                    DataManager* keeper = Data();
                    if (!keeper || !earned || earned->cups == 0) return;
                    BattleCupsSocketsData cups;
                    cups.cups = earned->cups;
                    cups.showFullRankingAfter = earned->showFullRankingAfter;
                    keeper->SetBattleCupsEarnCupsSocketsData(cups);
                },
                "");
        },
        "");
}

// Asks for a finished cup first and, through OnFinishedBattleCups, for earned cups if there is
// none. The answer comes later, so the callback tests that the tab still exists.
void LayoutPlay::CheckBattleCups() {
    DataManager* data = Data();
    if (!data) return;
    Engine::Ref<LayoutPlay> self(this);
    data->GetBattleCupsFinished(
        [self](const std::optional<BattleCupsData>& results) {
            if (LayoutPlay* tab = self.Get()) tab->OnFinishedBattleCups(results);
        },
        "");
}

void LayoutPlay::OnFinishedBattleCups(const std::optional<BattleCupsData>& results) {
    if (results) {
        ShowBattleCupsFinishedResults(*results);
        return;
    }
    CheckBattleCupsEarnCups(false);
}

void LayoutPlay::CheckBattleCupsEarnCups(bool sendMatchId) {
    // Popups would cover the running animation steps, so the request is not sent at all;
    // CheckShowLayoutPlayAnimations deals with the kept cups when the steps are through.
    if (_checkShowAnimations) return;
    DataManager* data = Data();
    if (!data) return;
    const MatchBeginData* match = data->GetMatchData();
    // The match id is sent only if the caller wants it and a match exists; in all other cases the
    // request carries an empty one.
    const std::string matchId = sendMatchId && match ? match->id : std::string();
    Engine::Ref<LayoutPlay> self(this);
    data->GetEarnCups(
        [self](const std::optional<ServerMiscCalls::EarnCupsData>& earned) {
            LayoutPlay* tab = self.Get();
            if (!tab || !earned) return;
            // A forced popup comes before the cup count, so it opens even when no cups were
            // earned, where OpenBattleCupsPopup would show nothing.
            if (earned->forceShowPopup) {
                // The cup with its full ranking, forced.
                OpenBattleCups(
                    {std::any(true), std::any(1), std::any(false), std::any(false), std::any(true)});
                return;
            }
            tab->OpenBattleCupsPopup(earned->cups, earned->showFullRankingAfter);
        },
        matchId);
}

void LayoutPlay::OpenBattleCupsPopup(int cups, bool showFullRankingAfter) {
    OpenCupsWon(cups, showFullRankingAfter);
}

// Opens the popup first, because the popup object is then fetched from the manager to receive the
// results. ShowKeptResultsLater calls this without a tab, so it must not use any of the tab's
// state.
void LayoutPlay::ShowBattleCupsFinishedResults(const BattleCupsData& results) {
    PopsManager* pops = Popups();
    if (!pops) return;
    pops->OpenPopup(PopupTypes::BATTLE_CUPS, true, true);
    if (auto* popup = dynamic_cast<BattleCupsPopup*>(pops->GetPopup(PopupTypes::BATTLE_CUPS)))
        popup->ShowBattleCupsFinishedResults(results);
}

void LayoutPlay::StartResultsRoutine() {
    if (ZUVManager* manager = ZUVManager::Instance()) manager->StartRoutine(ShowKeptResultsLater());
}

void LayoutPlay::StartEarnedCupsRoutine() {
    if (ZUVManager* manager = ZUVManager::Instance()) manager->StartRoutine(ShowKeptCupsLater());
}

// ---------------------------------------------------------------- the list

bool LayoutPlay::HasHeader() const {
    // Tells whether the setup has a header template, not whether a header item has been made;
    // HeaderItem tests the list as well.
    return m_layoutPlaySetup && static_cast<bool>(m_layoutPlaySetup->Header);
}

bool LayoutPlay::HasFooter() const {
    return m_layoutPlaySetup && static_cast<bool>(m_layoutPlaySetup->Footer);
}

PlayItemBase* LayoutPlay::HeaderItem() const {
    return HasHeader() && !m_playItems.empty() ? m_playItems.front().Get() : nullptr;
}

PlayItemBase* LayoutPlay::FooterItem() const {
    return HasFooter() && !m_playItems.empty() ? m_playItems.back().Get() : nullptr;
}

// Rebuilt from m_playItems on each call, in list order. The header, the footer and items whose
// object has gone drop out, so callers get live sections only.
std::vector<PlaySection*> LayoutPlay::Sections() const {
    std::vector<PlaySection*> sections;
    for (const Engine::Ref<PlayItemBase>& item : m_playItems)
        if (auto* section = dynamic_cast<PlaySection*>(item.Get())) sections.push_back(section);
    return sections;
}

Engine::RectTransform* LayoutPlay::Content() const {
    Engine::ScrollRect* scroll = m_scrollRect.Get();
    return scroll ? scroll->content() : nullptr;
}

// Draws the list in three steps: create or extend the items, reverse the drawing order in
// SetSibling, then compute positions and total height in AdaptContent.
void LayoutPlay::AddPlayItems(const std::string& typePriority) {
    ZUVManager* manager = ZUVManager::Instance();
    // Over the games grid of a multi-game build there is no list.
    DataManager* data = Data();
    if (manager && manager->IsMultiGames() && data && data->GetLocalData() &&
        data->GetLocalData()->GetActiveGameId().empty())
        return;
    Engine::ScrollRect* scroll = m_scrollRect.Get();
    if (!scroll || !m_layoutPlaySetup || !Content()) return;
    scroll->gameObject()->SetActive(true);
    // After a redraw the old header and footer are still in the list, so only sections are added.
    // An empty list is built from scratch in the order header, sections, footer.
    if (!m_playItems.empty()) {
        AddPlaySections(typePriority);
    } else {
        auto add = [this](const Engine::Template& itemTemplate) {
            Engine::GameObject* made = Engine::Instantiate(itemTemplate, Content());
            PlayItemBase* item = made ? made->GetComponent<PlayItemBase>() : nullptr;
            if (!item) {
                Engine::Debug::LogWarning("LayoutPlay: a header or footer template without a list item");
                if (made) Engine::Destroy(made);
                return;
            }
            m_playItems.emplace_back(item);
        };
        if (HasHeader()) add(m_layoutPlaySetup->Header);
        AddPlaySections(typePriority);
        if (HasFooter()) add(m_layoutPlaySetup->Footer);
    }
    SetSibling();
    AdaptContent();
    if (gameObject()->activeInHierarchy()) UIEvents::Trigger_HideLoading(false);
}

// Makes one section for each setup entry that the facade has data for. The order on screen follows
// the setup and not the map, and entries without data leave no empty section behind.
void LayoutPlay::AddPlaySections(const std::string& typePriority) {
    DataManager* data = Data();
    PlayFacade* facade = data ? data->GetPlayFacade() : nullptr;
    if (!m_layoutPlaySetup || !facade || !m_layoutPlaySetup->playSectionTemplate) return;
    const PlaySections& map = facade->SectionsData;
    const bool onboardingDone =
        data && data->GetLocalData() && data->GetLocalData()->GetTutorialStep() == DataManager::TUTORIAL_DONE;
    // Sections go after the header and the sections already there, before the footer.
    std::size_t insertAt = m_playItems.size();
    // Sections must land before the footer. With [footer] the index starts at 0, so A goes to 0
    // and B to 1, giving [A, B, footer].
    if (FooterItem()) insertAt = m_playItems.size() - 1;
    for (const PlaySectionSetup& entry : m_layoutPlaySetup->playSectionSetup) {
        auto found = map.find(entry.playSection);
        if (found == map.end()) continue;
        // An old section is reused if one was set aside, and a new one is made only when they run
        // out. SetUp below fills both in the same way.
        Engine::GameObject* made = TakeSpareSection();
        if (!made) made = Engine::Instantiate(m_layoutPlaySetup->playSectionTemplate, Content());
        auto* section = made ? made->GetComponent<PlaySection>() : nullptr;
        if (!section) {
            Engine::Debug::LogError("LayoutPlay: the section template has no play section");
            if (made) Engine::Destroy(made);
            // The same template serves every entry, so the remaining ones would fail too and the
            // pass ends here.
            return;
        }
        section->_layoutPlaySetup = m_layoutPlaySetup;
        section->SetUp(found->second, entry.playSection, m_scrollRect.Get(), entry.localizableTitle);
        section->SetParent(m_scrollRect.Get(), this);
        std::vector<std::shared_ptr<PlayBaseMode>> cells;
        // Onboarding cells are dropped once the tutorial is done; before that they are shown with
        // the others. Empty pointers are skipped.
        for (const std::shared_ptr<PlayBaseMode>& mode : found->second.Cells)
            if (mode && !(onboardingDone && mode->IsOnBoarding())) cells.push_back(mode);
        // Brings cells of the wanted bet type to the front and keeps the order inside both groups.
        // With types x1, y1, x2, y2 and priority y the result is y1, y2, x1, x2.
        if (!typePriority.empty())
            std::stable_partition(cells.begin(), cells.end(),
                                  [&](const auto& mode) { return mode->GetMatchBetType() == typePriority; });
        section->AddCellsItems(cells, "", false);
        m_playItems.insert(m_playItems.begin() + static_cast<std::ptrdiff_t>(insertAt++),
                           Engine::Ref<PlayItemBase>(section));
        // A reused section keeps its old place among the children, so each one is moved to the end
        // in turn. The children then follow the list order, which SetSibling relies on.
        made->transform()->SetAsLastSibling();
    }
}

// Builds everything anew, header and footer included, from the facade's present data. Nothing is
// requested from the server, and DataDrawn is not raised.
void LayoutPlay::Refresh(const std::string& typePriority) {
    DestroyAllItems();
    AddPlayItems(typePriority);
    Localize();
}

// Moves the sections out of the list without destroying them, leaving the header and footer
// behind. Spares from an earlier round are destroyed first, so they do not pile up.
void LayoutPlay::SparePlayItems() {
    DestroySpareSections();
    // Goes backwards because erasing shifts the later entries, and inserts at the front to restore
    // the order: [S1, S2, footer] ends as spares [S1, S2] and list [footer].
    for (std::size_t i = m_playItems.size(); i-- > 0;) {
        auto* section = dynamic_cast<PlaySection*>(m_playItems[i].Get());
        if (!section) continue;
        m_spareSections.insert(m_spareSections.begin(), Engine::Ref<PlaySection>(section));
        m_playItems.erase(m_playItems.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Hands out spares from the front, so the first new section gets the first old one. Spares whose
// object has gone are dropped on the way, and null tells the caller to create a new section.
Engine::GameObject* LayoutPlay::TakeSpareSection() {
    while (!m_spareSections.empty()) {
        Engine::Ref<PlaySection> spare = m_spareSections.front();
        m_spareSections.erase(m_spareSections.begin());
        if (PlaySection* section = spare.Get()) {
            section->PrepareForReuse();
            return section->gameObject();
        }
    }
    return nullptr;
}

// Each section's own Destroy runs before its game object is destroyed, while the component can
// still clean up.
void LayoutPlay::DestroySpareSections() {
    for (auto it = m_spareSections.rbegin(); it != m_spareSections.rend(); ++it) {
        PlaySection* section = it->Get();
        if (!section) continue;
        section->Destroy();
        Engine::Destroy(section->gameObject());
    }
    m_spareSections.clear();
}

// Removes the sections and keeps the header and footer, so AddPlayItems later finds a list that is
// not empty and adds sections only.
void LayoutPlay::DestroyPlayItems() {
    DestroySpareSections();
    for (std::size_t i = m_playItems.size(); i-- > 0;) {
        auto* section = dynamic_cast<PlaySection*>(m_playItems[i].Get());
        if (!section) continue;
        section->Destroy();
        Engine::Destroy(section->gameObject());
        m_playItems.erase(m_playItems.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// Unlike DestroyPlayItems it takes the header and footer as well. The empty list makes the next
// AddPlayItems create them again.
void LayoutPlay::DestroyAllItems() {
    DestroySpareSections();
    for (std::size_t i = m_playItems.size(); i-- > 0;) {
        PlayItemBase* item = m_playItems[i].Get();
        if (!item) continue;
        if (auto* section = dynamic_cast<PlaySection*>(item)) section->Destroy();
        Engine::Destroy(item->gameObject());
    }
    m_playItems.clear();
}

void LayoutPlay::SetSibling() {
    Engine::RectTransform* content = Content();
    if (!content) return;
    // Higher items draw over the ones below them: the children in reverse.
    std::vector<Engine::Transform*> children;
    // The children are collected first because SetSiblingIndex reorders them while the loop runs.
    // For A, B, C the steps give B C A, then C B A, and the last one leaves C B A.
    for (int i = 0; i < content->childCount(); ++i) children.push_back(content->GetChild(i));
    const int n = static_cast<int>(children.size());
    for (int i = 0; i < n; ++i) children[static_cast<std::size_t>(i)]->SetSiblingIndex(n - 1 - i);
}

// Appends one item at the bottom of the content, with its middle half its height below the old
// end. At a content height of 320, an item of 200 is placed at -420 and the content grows to 520.
void LayoutPlay::AddPlayItem(PlayItemBase* item) {
    Engine::RectTransform* content = Content();
    if (!item || !content) return;
    const float height = item->GetSize().y;
    const float before = content->sizeDelta().y;
    content->SetSizeDelta({content->sizeDelta().x, before + height});
    if (Engine::RectTransform* rect = item->RectTransform())
        rect->SetAnchoredPosition({0, -(before + height * 0.5f)});
}

void LayoutPlay::AddPlayItems(const std::vector<PlayItemBase*>& items) {
    for (PlayItemBase* item : items) AddPlayItem(item);
}

void LayoutPlay::AddGap(float gap) {
    if (Engine::RectTransform* content = Content())
        content->SetSizeDelta({content->sizeDelta().x, content->sizeDelta().y + gap});
}

// Lays out the list from the top. With no header, an initial gap of 20, a section gap of 30,
// sections of 300 and 500 and a footer of 100, the middles lie at -170, -600 and -960 and the
// total height is 1040.
void LayoutPlay::AdaptContent() {
    Engine::RectTransform* content = Content();
    if (m_playItems.empty() || !content || !m_layoutPlaySetup) return;
    // AddPlayItem and AddGap add to the present height, so it must start at zero; otherwise each
    // layout would push the items further down.
    content->SetSizeDelta({0, 0});
    if (PlayItemBase* header = HeaderItem()) AddPlayItem(header);
    AddGap(m_layoutPlaySetup->GapInitial);
    for (PlaySection* section : Sections()) {
        AddPlayItem(section);
        section->SetParent(m_scrollRect.Get(), this);
        section->AdaptContent();
        AddGap(m_layoutPlaySetup->GapBetweenSections);
    }
    AddGap(m_layoutPlaySetup->GapBetweenSections);
    if (PlayItemBase* footer = FooterItem()) {
        // On a redraw the kept footer was already first, and SetSibling's reversal puts it last,
        // on top. This moves it back beneath the sections.
        footer->transform()->SetAsFirstSibling();
        AddPlayItem(footer);
    }
    AddGap(m_layoutPlaySetup->GapBetweenSections);
}

// A null scroll rect keeps the one already set, and the parent argument is not used.
void LayoutPlay::SetParent(Engine::ScrollRect* scrollRect, IPlayContentParent* /*parent*/) {
    if (scrollRect) m_scrollRect = scrollRect;
}

// With an empty elementType the first section of the type is enough. Otherwise that section must
// also hold a visible cell with this bet type, and the search goes on to the next section if it
// does not.
PlaySection* LayoutPlay::GetPlaySection(PlaySectionType type, const std::string& elementType) const {
    for (PlaySection* section : Sections()) {
        if (section->PlaySectionType() != type) continue;
        if (elementType.empty()) return section;
        for (const Engine::Ref<PlayItemBase>& item : section->PlayCellList()) {
            auto* cell = dynamic_cast<PlayCellItem*>(item.Get());
            if (cell && cell->IsVisible() && cell->PlayMode() &&
                cell->PlayMode()->GetMatchBetType() == elementType)
                return section;
        }
    }
    return nullptr;
}

// Looks in the AllCompetitions section alone, among both its shown and its hidden cells, so a cell
// is found even when it is not on display. Null means no such section or no such bet.
PlayCellItem* LayoutPlay::GetPlayCellItem(const std::string& betId) const {
    PlaySection* section = GetPlaySection(PlaySectionType::AllCompetitions, "");
    if (!section) return nullptr;
    for (const auto* list : {&section->PlayCellList(), &section->HidePlayCellsList()})
        for (const Engine::Ref<PlayItemBase>& item : *list)
            if (auto* cell = dynamic_cast<PlayCellItem*>(item.Get());
                cell && cell->PlayMode() && cell->PlayMode()->GetBetID() == betId)
                return cell;
    return nullptr;
}

PlaySection* LayoutPlay::GetFirstPlaySection() const {
    std::vector<PlaySection*> sections = Sections();
    return sections.empty() ? nullptr : sections.front();
}

void LayoutPlay::SetCollapsedSections(bool collapsed) {
    for (PlaySection* section : Sections()) section->SetCollapse(collapsed);
}

// Offers the target to each section from the top and stops at the first that accepts, so one
// section at most does the scrolling. False means that none did.
bool LayoutPlay::DoFocusTo(const PlayBaseModeData& data, bool withMovement, float totalTime) {
    Log::Show("LayoutPlay: focus on " + data.id + " asked (movement " + (withMovement ? "on" : "off") + ", " +
              std::to_string(totalTime) + " s)");
    for (PlaySection* section : Sections())
        if (section->DoFocusTo(data, withMovement, totalTime)) return true;
    return false;
}

// Switching off vertical movement is enough to hold the list, since the template already turns
// horizontal scrolling off. RestartScroll undoes it.
void LayoutPlay::StopScroll() {
    if (Engine::ScrollRect* scroll = m_scrollRect.Get()) scroll->SetVertical(false);
}

void LayoutPlay::RestartScroll() {
    if (Engine::ScrollRect* scroll = m_scrollRect.Get()) scroll->SetVertical(true);
}

// The normalized y position is 1 at the top and 0 at the bottom.
void LayoutPlay::ScrollToTop() {
    if (Engine::ScrollRect* scroll = m_scrollRect.Get()) scroll->SetNormalizedPosition({0, 1});
}

void LayoutPlay::ScrollToBottom() {
    if (Engine::ScrollRect* scroll = m_scrollRect.Get()) scroll->SetNormalizedPosition({0, 0});
}

// A listener that comes after the first draw is called at once and is still registered for later
// draws, so it need not know whether the list is ready. An empty action is not registered and
// returns 0.
Engine::Event<>::Id LayoutPlay::AddOnDrawnListener(std::function<void()> action) {
    if (!action) return 0;
    if (m_notificatedDrawn) action();
    return DataDrawn.Add(std::move(action));
}

// The flag is set after the listeners have run and is reset by Initialize, so until the next draw
// new listeners wait for the event instead of being called at once.
void LayoutPlay::NotifyDataDrawn() {
    DataDrawn.Invoke();
    m_notificatedDrawn = true;
}

}  // namespace VEDErire
