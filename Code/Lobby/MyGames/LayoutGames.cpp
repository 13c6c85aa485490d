/*
 * Runs the my-games page: it requests the player's records through the facade, stacks a
 * GameSection for each kind that has some, and shows a play-more panel when no section results.
 * Init, login, page changes, the pull gesture and the game picker lead to Refresh, which limits
 * its own rate, subscribes to the facade and starts a load; the answer comes back through
 * OnGameDataUpdated or OnGameDataUnavailable. The list content's height serves as a running
 * cursor, so a section needs its final size before AddSection. Loading shows are counted so that
 * each hide answers one of them.
 */
#include "Code/Lobby/MyGames/LayoutGames.h"
#include "Code/Lobby/Play/GamesPanel.h"

#include <algorithm>
#include <utility>

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/TournamentRecords.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/GamesFacade.h"
#include "Code/Lobby/MyGames/CardTexts.h"
#include "Code/Lobby/MyGames/GameItem.h"
#include "Code/Lobby/MyGames/GameSection.h"
#include "Code/Lobby/MyGames/MyGamesTemplates.h"
#include "Code/Lobby/Play/LayoutPlay.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerNotificationsCalls.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Utilities/LookSetups.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/PullToAction.h"
#include "Code/UI/Widgets/SelectableScroller.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"

namespace VEDErire {
namespace {

constexpr int GAMES_PAGE = 0;
// The bands the top and bottom bars cover.
constexpr float TOP_BAND = 260;
constexpr float BOTTOM_BAND = 220;
constexpr float PICKER_HEIGHT = 180;

using WidgetBuild::RectOf;

}  // namespace

// Builds the page's object tree in code and hands the parts to the component's fields. The other
// methods check these fields before use, so a part left out here disables its feature without an
// error.
Engine::Template LayoutGames::Template() {
    return Engine::Template(
        ViewTypes::LAYOUT_GAMES,
        [](Engine::GameObject& root) {
            if (Engine::RectTransform* rect = RectOf(&root)) {
                rect->SetAnchors({0, 0}, {1, 1});
                rect->SetSizeDelta({0, 0});
            }
            root.AddComponent<Engine::Image>()->SetColor({0.12f, 0.16f, 0.24f, 1});
            auto* tab = root.AddComponent<LayoutGames>();
            // CreateSections returns without building anything when this template is not set.
            tab->GameSectionTemplate = MyGamesTemplates::GameSectionTemplate();

            Engine::GameObject* view = Engine::GameObject::CreateUI("Scroll", root.transform());
            Engine::RectTransform* viewRect = RectOf(view);
            viewRect->SetAnchors({0, 0}, {1, 1});
            // The list stretches with the page but stays 220 clear of the bottom edge and 260
            // clear of the top one, the bands of the two bars.
            viewRect->SetOffsetMin({0, BOTTOM_BAND});
            viewRect->SetOffsetMax({0, -TOP_BAND});
            Engine::ScrollRect* scroll = MyGamesTemplates::MakeVerticalList(*view, {0.12f, 0.16f, 0.24f, 1});
            tab->m_scroll = scroll;
            // Pull to refresh: a labelled circle that appears over the list's top.
            auto* pull = view->AddComponent<PullToAction>();
            pull->m_scroll = scroll;
            Engine::Image* circle =
                WidgetBuild::Picture("PullIndicator", view->transform(), {120, 120}, {0, -80});
            circle->SetColor({0.35f, 0.45f, 0.75f, 1});
            Engine::RectTransform* circleRect = RectOf(circle->gameObject());
            circleRect->SetAnchors({0.5f, 1}, {0.5f, 1});
            Engine::Image* arrow = WidgetBuild::Picture("Arrow", circle->transform(), {90, 90});
            arrow->SetColor({1, 1, 1, 1});
            Engine::Text* pullLabel = WidgetBuild::Label("Label", arrow->transform(), {90, 90});
            pullLabel->SetFontSize(28);
            pullLabel->SetColor({0.1f, 0.12f, 0.2f, 1});
            pullLabel->SetText("PULL");
            pull->m_circleBackground = circleRect;
            pull->m_circleContent = arrow;
            tab->m_pullToAction = pull;

            // The game picker of a multi-game build, between the top bar and the list.
            Engine::GameObject* strip = Engine::GameObject::CreateUI("GamePicker", root.transform());
            Engine::RectTransform* stripRect = RectOf(strip);
            stripRect->SetAnchors({0, 1}, {1, 1});
            // With the pivot on the top edge, the strip hangs down from its position: it covers
            // 260 to 440 below the top of the page.
            stripRect->SetPivot({0.5f, 1});
            stripRect->SetSizeDelta({0, PICKER_HEIGHT});
            stripRect->SetAnchoredPosition({0, -TOP_BAND});
            strip->AddComponent<Engine::Image>()->SetColor({0.16f, 0.2f, 0.3f, 1});
            strip->AddComponent<Engine::Mask>();
            auto* stripScroll = strip->AddComponent<Engine::ScrollRect>();
            stripScroll->SetVertical(false);
            Engine::GameObject* stripContent = Engine::GameObject::CreateUI("Content", strip->transform());
            Engine::RectTransform* stripContentRect = RectOf(stripContent);
            stripContentRect->SetAnchors({0, 0}, {0, 1});
            // A left pivot and a width fitted to the content make the row grow to the right as
            // entries are added, and the strip scrolls sideways over it.
            stripContentRect->SetPivot({0, 0.5f});
            stripContentRect->SetSizeDelta({0, 0});
            auto* row = stripContent->AddComponent<Engine::HorizontalLayoutGroup>();
            row->SetChildForceExpandWidth(false);
            row->SetChildControlWidth(false);
            row->SetSpacing(20);
            stripContent->AddComponent<Engine::ContentSizeFitter>()->SetHorizontalFit(
                Engine::ContentSizeFitter::FitMode::PreferredSize);
            stripScroll->SetContent(stripContentRect);
            strip->AddComponent<Engine::ToggleGroup>();
            auto* picker = strip->AddComponent<VEDErire::SelectableScroller>();
            picker->_scrollRect = stripScroll;
            picker->_customSelectableButton = Engine::Template(
                "GameEntry",
                [](Engine::GameObject& entry) {
                    // Entries are squares of 180 - 20 = 160, the same size SetCarousel asks for
                    // when it fetches the icons.
                    RectOf(&entry)->SetSizeDelta({PICKER_HEIGHT - 20, PICKER_HEIGHT - 20});
                    auto* image = entry.AddComponent<Engine::Image>();
                    image->SetColor({0.93f, 0.94f, 0.97f, 1});
                    auto* toggle = entry.AddComponent<Engine::Toggle>();
                    toggle->SetTargetGraphic(image);
                    auto* button = entry.AddComponent<SelectableButton>();
                    button->_image = image;
                    button->_caption = WidgetBuild::GameCaption(entry, PICKER_HEIGHT - 20);
                },
                true);
            tab->_selectableScroller = picker;

            Engine::Image* selectGame = WidgetBuild::Picture("SelectGamePanel", root.transform(), {900, 200});
            selectGame->SetColor({0.2f, 0.24f, 0.36f, 1});
            Engine::Text* selectText = WidgetBuild::Label("Label", selectGame->transform(), {860, 180});
            selectText->SetFontSize(40);
            selectText->SetColor({1, 1, 1, 1});
            selectText->SetText("SELECT A GAME");
            // The three panels start hidden. ShowSelectGame, ShowPlayMore and
            // HasNotificationPermissionCallback switch them later.
            selectGame->gameObject()->SetActive(false);
            tab->_selectGamePanel = selectGame->gameObject();
            tab->_selectGamePanelText = selectText;

            // The invitation to allow notifications, over the bottom of the list.
            Engine::Image* banner = WidgetBuild::Picture("NotificationBanner", root.transform(), {1000, 140});
            Engine::RectTransform* bannerRect = RectOf(banner->gameObject());
            bannerRect->SetAnchors({0.5f, 0}, {0.5f, 0});
            // Placed 90 above the band of the bottom bar, at 220 + 90 = 310 from the page's lower
            // edge.
            bannerRect->SetAnchoredPosition({0, BOTTOM_BAND + 90});
            banner->SetColor({0.98f, 0.78f, 0.22f, 1});
            Engine::Text* bannerText = WidgetBuild::Label("Label", banner->transform(), {960, 120});
            bannerText->SetFontSize(36);
            bannerText->SetColor({0.1f, 0.12f, 0.2f, 1});
            bannerText->SetText("ALLOW NOTIFICATIONS");
            banner->gameObject()->SetActive(false);
            tab->notificationBanner = banner->gameObject();

            Engine::Image* playMore = WidgetBuild::Picture("PlayMorePanel", root.transform(), {900, 300});
            playMore->SetColor({0.2f, 0.24f, 0.36f, 1});
            Engine::Text* caption = WidgetBuild::Label("Label", playMore->transform(), {860, 260});
            caption->SetFontSize(48);
            caption->SetColor({1, 1, 1, 1});
            caption->SetText("PLAY MORE");
            playMore->gameObject()->SetActive(false);
            tab->_playMorePanel = playMore->gameObject();
        },
        true);
}

GamesFacade* LayoutGames::Facade() const {
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    return data ? data->GetGamesFacade() : nullptr;
}

// A configuration set on the page itself wins over the app manager's. The result may be null, and
// the pointer is not the caller's to delete.
const GamesConfig* LayoutGames::Games() const {
    if (_gamesConfig) return _gamesConfig.get();
    ZUVManager* manager = ZUVManager::Instance();
    return manager ? manager->_gamesConfig.get() : nullptr;
}

// Can run many times. Texts, the pull handler and the picker are set up on each call, while the
// subscriptions and the first load happen only while m_initialized is false.
void LayoutGames::Init() {
    View::Init();
    Localize();
    if (!m_initialized) {
        if (!m_subscribed) {
            m_subscribed = true;
            EventsManager::OnUserLogged.Add(this, &LayoutGames::DestroySectionsOnUserLogged);
            EventsManager::OnUserLogged.Add(this, &LayoutGames::CheckLayoutUserLogged);
            UIEvents::OnGoLayout.Add(this, &LayoutGames::LoadData);
        }
        Refresh(false);
        m_initialized = true;
    }
    if (PullToAction* pull = m_pullToAction.Get()) {
        // Remove before Add keeps a single subscription over repeated Init calls; a second one
        // would call Refresh twice for a pull.
        pull->OnFinishPull.Remove(this, &LayoutGames::RefreshPullToAction);
        pull->OnFinishPull.Add(this, &LayoutGames::RefreshPullToAction);
    }
    ZUVManager* manager = ZUVManager::Instance();
    if (manager && manager->IsMultiGames()) {
        SetCarousel();
    } else {
        ShowSelectGame(false);
        if (VEDErire::SelectableScroller* picker = _selectableScroller.Get())
            picker->gameObject()->SetActive(false);
    }
}

// Setting the flag first makes Init skip the event subscriptions and the first Refresh, so this
// path starts no load of its own. Sections that already exist pass the call on to their popups.
void LayoutGames::FastInit() {
    m_initialized = true;
    Init();
    for (const auto& section : m_sections)
        if (GameSection* s = section.Get()) s->FastInit();
}

void LayoutGames::Populate(const std::vector<std::any>& /*args*/) {
    Log::Show("LayoutGames: Populate is not supported on the my-games page", Log::LogType::ERROR);
}

void LayoutGames::GoBack() {
    Log::Show("LayoutGames: GoBack is not supported on the my-games page", Log::LogType::ERROR);
}

void LayoutGames::Hidden(const std::string& /*type*/) {
    Log::Show("LayoutGames: Hidden is not supported on the my-games page", Log::LogType::ERROR);
}

// Looks up the page's texts and keeps them in fields. It runs on Init and again on each data
// answer, before the sections are built. MinutesLocalized and HoursLocalized are copies of the
// short forms, so they must be assigned after them.
void LayoutGames::Localize() {
    using CardTexts::Localized;
    ReplayLocalized = Localized("#POP_GAME_RESULT_PLAY_AGAIN_BUTTON_TEXT", true);
    WaitingLocalized = Localized("#WAITING", false);
    ScoreLocalized = Localized("#POP_HISTORIAL_SCORE", false);
    WaitingOponentLocalized = Localized("#POP_VERSUS_MATCH_IN_FUTURE", false);
    BestScoreLocalized = Localized("#BEST_SCORE", true);
    YouAreLocalized = Localized("#YOU_ARE", true);
    RematchLocalized = Localized("#POP_HISTORIAL_REMATCH_BUTTON_TEXT", true);
    TimeLocalized = Localized("#POP_HISTORIAL_TIME", true);
    EntryLocalized = Localized("#PLAY_ITEM_ENTRY", true);
    AgoLocalized = Localized("#POP_HISTORIAL_AGO", false);
    HasWonLocalized = Localized("#HAS_WON", true);
    HasTiedLocalized = Localized("#POP_GAME_RESULT_DRAW", true);
    HasLoseLocalized = Localized("#POP_HISTORIAL_GGANIM_LOSS", true);
    CanceledLocalized = Localized("#CANCELLED", true);
    YouFinishedLocalized = Localized("#YOU_FINISHED", true);
    SecondShortLocalized = Localized("#SECOND_SHORT", true);
    MinuteShortLocalized = Localized("#MINUTE_SHORT", true);
    MinutesLocalized = MinuteShortLocalized;
    HourShortLocalized = Localized("#HOUR_SHORT", true);
    HoursLocalized = HourShortLocalized;
    DayShortLocalized = Localized("#DAY_SHORT", true);
    if (Engine::Text* text = _selectGamePanelText.Get())
        text->SetText(Localized("#SELECT_GAME_FROM_CAROUSEL", false));
    if (Engine::GameObject* panel = _playMorePanel.Get())
        if (auto* caption = panel->GetComponentInChildren<Engine::Text>(true))
            caption->SetText(Localized("#PLAY_MORE_GAMES", true));
}

void LayoutGames::LoadData(int page) {
    // The event reports whichever page is opened; only index 0, this page, scrolls to the top and
    // reloads.
    if (page != GAMES_PAGE) return;
    if (Engine::ScrollRect* scroll = m_scroll.Get()) scroll->SetVerticalNormalizedPosition(1);
    Refresh(false);
}

void LayoutGames::RefreshPullToAction() {
    Refresh(false);
}

// Without a layout manager this page counts as the active one, so that a login still leads to a
// refresh.
int LayoutGames::ActivePageIndex() const {
    ZUVManager* manager = ZUVManager::Instance();
    UIManager* ui = manager ? manager->GetUIManager() : nullptr;
    LayoutManager* layouts = ui ? ui->layoutManager() : nullptr;
    return layouts ? layouts->GetActiveLayoutIndex() : GAMES_PAGE;
}

// Clears the list straight away instead of leaving that to Refresh: the interval check there may
// return early, and the sections from before the login would stay on screen. CheckLayoutUserLogged
// answers the same event, and when this call has just refreshed, that check drops the second
// request.
void LayoutGames::DestroySectionsOnUserLogged() {
    DestroySections();
    LoadData(ActivePageIndex());
}

void LayoutGames::CheckLayoutUserLogged() {
    LoadData(ActivePageIndex());
}

// The flag keeps the page to one subscription however often Refresh runs. Without a facade nothing
// is marked, so a later call can still subscribe.
void LayoutGames::Listen() {
    GamesFacade* facade = Facade();
    if (m_listening || !facade) return;
    facade->OnGameDataUpdated.Add(this, &LayoutGames::OnGameDataUpdated);
    m_listening = true;
}

// The flag is cleared even when the facade is gone, so Listen can subscribe again once there is
// one.
void LayoutGames::StopListening() {
    if (!m_listening) return;
    if (GamesFacade* facade = Facade())
        facade->OnGameDataUpdated.Remove(this, &LayoutGames::OnGameDataUpdated);
    m_listening = false;
}

void LayoutGames::ShowSelectGame(bool show) {
    if (Engine::GameObject* panel = _selectGamePanel.Get()) panel->SetActive(show);
}

// In a multi-game build the list is hidden until a game is selected. In a single-game build this
// does nothing.
void LayoutGames::ShowListOnlyWithGame() {
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    if (!manager || !manager->IsMultiGames() || !data) return;
    if (Engine::ScrollRect* scroll = m_scroll.Get()) scroll->gameObject()->SetActive(data->IsGameSelected());
}

// The central reload. It ends in one of three ways: signed out, it builds from what the facade
// holds; with a selected game or a single-game build, it starts a load; with several games and
// none selected, it shows the select-game panel.
void LayoutGames::Refresh(bool changingGame) {
    // Stored before the interval check, so a call that is turned away still decides how an answer
    // already on its way will hide the loading screen.
    _isChangingGame = changingGame;
    const double now = Engine::Time::timeAsDouble();
    // Zero means no refresh has run yet. After a refresh at time 10, calls are ignored up to and
    // including 10 + TIME_TO_REFRESH.
    if (_lastRefresh != 0 && now <= _lastRefresh + TIME_TO_REFRESH) return;
    DestroySections();
    _lastRefresh = now;
    // Subscribing comes before the request, so an answer delivered during the GetAllData call
    // itself is still heard. The two branches that request nothing unsubscribe again.
    Listen();
    GamesFacade* facade = Facade();
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    // Signed out there is nothing to ask the server for: the page shows what the facade holds.
    if (!facade || !data || !data->logged) {
        StopListening();
        CreateSections();
        return;
    }
    const GameConfig* selected = data->CurrentGameConfig();
    const bool multiGames = manager->IsMultiGames();
    if ((selected && !selected->GameID.empty()) || !multiGames) {
        ShowSelectGame(false);
        UIEvents::Trigger_ShowLoading();
        // Counted before the request goes out: if the callback fires at once, HideLoadingOnce
        // already finds a show to undo.
        ++m_loadingShown;
        // The callback holds a Ref instead of a bare pointer, so an answer that arrives after the
        // page was destroyed is ignored.
        facade->GetAllData(_gameId, [self = Engine::Ref<LayoutGames>(this)] {
            if (LayoutGames* page = self.Get()) page->OnGameDataUnavailable();
        });
    } else {
        StopListening();
        ShowPlayMore(false);
        ShowSelectGame(true);
    }
    ShowListOnlyWithGame();
}

// Undoes one loading show made by Refresh. At a count of zero it does nothing, so this page does
// not hide a loading screen that it did not ask for.
void LayoutGames::HideLoadingOnce() {
    if (m_loadingShown <= 0) return;
    --m_loadingShown;
    UIEvents::Trigger_HideLoading(false);
}

// The load could not be made: the page unsubscribes, drops its sections, offers the play-more
// panel and takes back the loading screen that Refresh had shown.
void LayoutGames::OnGameDataUnavailable() {
    StopListening();
    Log::Show("LayoutGames: offline, the games lists were not loaded", Log::LogType::WARNING);
    DestroySections();
    ShowPlayMore(true);
    HideLoadingOnce();
}

// Handles the facade's answer to a load. On failure no sections are built and the list stays as
// Refresh emptied it, but the tutorials and the hiding of the loading screen go ahead in both
// cases.
void LayoutGames::OnGameDataUpdated(bool success) {
    ShowSelectGame(false);
    Localize();
    // One subscription serves one answer; the next Refresh subscribes again. Later updates from
    // the facade do not rebuild the page by this route.
    StopListening();
    if (success) {
        CreateSections();
        ZUVManager* manager = ZUVManager::Instance();
        DataManager* data = manager ? manager->GetDataManager() : nullptr;
        ServerDataManager* server = data ? data->ServerManager() : nullptr;
        if (ServerNotificationsCalls* notifications = server ? server->notificationsCalls() : nullptr)
            notifications->SetAllNotificationsAsRead(true);
    } else {
        Log::Show("Error getting matches and tournaments", Log::LogType::ERROR);
    }
    if (_historyTutorial) _historyTutorial();
    if (_replayTutorial && HasAnyFinishedRealMatch()) _replayTutorial();
    // After a change of game the loading screen stays for CHANGE_GAME_HIDE_DELAY more seconds.
    // That needs a running routine, so on an inactive page the hide happens at once.
    if (_isChangingGame && gameObject()->activeInHierarchy()) {
        ++m_pendingHides;
        _waitingRoutine = StartRoutine(HideLoadingLater());
    } else {
        HideLoadingOnce();
    }
}

Engine::Routine LayoutGames::HideLoadingLater() {
    co_await Engine::WaitSeconds(CHANGE_GAME_HIDE_DELAY);
    // OnDisable may already have made this hide. The check keeps the same show from being taken
    // back twice.
    if (m_pendingHides > 0) {
        --m_pendingHides;
        HideLoadingOnce();
    }
    _waitingRoutine = {};
}

// Also switches off the picker's toggles, without notifying, so that leaving the page does not
// call ChangeToggle.
void LayoutGames::OnDisable() {
    // Hiding the page stops its routines: the hides they were to make happen now.
    while (m_pendingHides > 0) {
        --m_pendingHides;
        HideLoadingOnce();
    }
    if (VEDErire::SelectableScroller* picker = _selectableScroller.Get())
        for (SelectableButton* button : picker->Buttons())
            if (auto* toggle = button ? button->GetComponentInChildren<Engine::Toggle>(true) : nullptr)
                toggle->SetIsOnWithoutNotify(false);
}

float LayoutGames::ContentHeight() const {
    Engine::ScrollRect* scroll = m_scroll.Get();
    Engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    return content ? content->sizeDelta().y : 0;
}

// The content's height doubles as the layout position: DestroySections sets it to 0, and gaps and
// sections are then added on top of it in display order.
void LayoutGames::SetContentHeight(float height) {
    Engine::ScrollRect* scroll = m_scroll.Get();
    if (Engine::RectTransform* content = scroll ? scroll->content() : nullptr)
        content->SetSizeDelta({content->sizeDelta().x, height});
}

void LayoutGames::AddGap() {
    SetContentHeight(ContentHeight() + GapBetweenSections);
}

// Places the section by its middle. With 60 already used and a section 300 high, the content grows
// to 360 and the section goes to -(60 + 150) = -210. The height is read here once, so cards added
// afterwards would overlap the next section.
void LayoutGames::AddSection(GameSection* section) {
    auto* rect = section ? dynamic_cast<Engine::RectTransform*>(section->transform()) : nullptr;
    if (!rect) return;
    const float before = ContentHeight();
    const float height = rect->sizeDelta().y;
    SetContentHeight(before + height);
    rect->SetAnchoredPosition({0, -(before + height / 2)});
}

void LayoutGames::ShowPlayMore(bool show) {
    if (Engine::GameObject* panel = _playMorePanel.Get()) panel->SetActive(show);
}

// Resets the layout height as well as the list, so a rebuild starts from the top. Each destroyed
// section removes its own popup in OnDestroy.
void LayoutGames::DestroySections() {
    SetContentHeight(0);
    for (std::size_t i = m_sections.size(); i-- > 0;)
        if (GameSection* section = m_sections[i].Get()) Engine::Destroy(section->gameObject());
    m_sections.clear();
}

// Rebuilds the list from the facade's current records, in the order of Setup. Two gaps end up
// above the first section, two between neighbours and two below the last.
void LayoutGames::CreateSections() {
    DestroySections();
    GamesFacade* facade = Facade();
    Engine::ScrollRect* scroll = m_scroll.Get();
    Engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!GameSectionTemplate || !content || !facade) return;
    AddGap();
    // The three counts are read up front because the card limit of a section depends on how many
    // records the others have.
    const int yourTurn = facade->GetLengthSection(GameSectionType::yourTurn);
    const int inProgress = facade->GetLengthSection(GameSectionType::inProgress);
    const int finished = facade->GetLengthSection(GameSectionType::finished);
    bool anySection = false;
    for (const GameSectionSetup& setup : Setup) {
        const GamesFacade::Section* records = facade->GetGameEndDatasBy(setup.SectionType);
        if (!facade->ExistGameEndDataOf(setup.SectionType) || !records) continue;
        AddGap();
        Engine::GameObject* made = Engine::Instantiate(GameSectionTemplate, content);
        GameSection* section = made ? made->GetComponent<GameSection>() : nullptr;
        if (!section) continue;
        // Has to precede Populate, which turns these counts into the limit.
        section->SetLengthSections(yourTurn, inProgress, finished);
        if (section->Populate(setup.LocalizableTitle, *records, setup.SectionType)) {
            m_sections.emplace_back(section);
            // ShowListOnlyWithGame may have switched the list off; a section worth showing brings
            // it back.
            scroll->gameObject()->SetActive(true);
            AddSection(section);
            AddGap();
            anySection = true;
        } else {
            // A section that reports no content is thrown away and never enters m_sections, so it
            // does not count against the play-more panel.
            Engine::Destroy(made);
        }
    }
    ShowPlayMore(!anySection);
    AddGap();
}

// Updates the sections on the page without recreating them, so their popups survive. It adds no
// section for a kind that was missing before; that takes CreateSections.
void LayoutGames::RefreshSections() {
    GamesFacade* facade = Facade();
    if (m_sections.empty() || !facade) return;
    SetContentHeight(0);
    AddGap();
    std::vector<std::size_t> emptied;
    for (std::size_t i = 0; i < m_sections.size(); ++i) {
        GameSection* section = m_sections[i].Get();
        const GamesFacade::Section* records =
            section ? facade->GetGameEndDatasBy(section->SectionType()) : nullptr;
        if (section && records && facade->ExistGameEndDataOf(section->SectionType())) {
            AddGap();
            // The refill changes the section's height, so it must come before AddSection, which
            // reads that height to place it.
            section->Refresh(*records);
            AddSection(section);
            AddGap();
        } else {
            emptied.push_back(i);
        }
    }
    // Judged on the list as it was before the refill: a page that held sections keeps the panel
    // hidden even when the last one empties.
    ShowPlayMore(false);
    AddGap();
    // Emptied sections are only noted during the loop and erased here from the highest index down.
    // With 0 and 2 noted, erasing 2 first leaves 0 correct; the other way round, 2 would point at
    // the wrong entry.
    for (std::size_t i = emptied.size(); i-- > 0;) {
        const std::size_t index = emptied[i];
        if (GameSection* section = m_sections[index].Get()) Engine::Destroy(section->gameObject());
        m_sections.erase(m_sections.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

void LayoutGames::HideSeeMoreSections() {
    for (const auto& section : m_sections)
        if (GameSection* s = section.Get()) s->SetActiveSeeMore(false);
}

// Opens the result view that fits the record's type. The see-more popups close first, even for a
// null record; a record of any other type opens nothing.
void LayoutGames::SeeMoreDetails(const std::shared_ptr<GameEndData>& record) {
    HideSeeMoreSections();
    if (!record) return;
    // Before the page's first opening the managers are not cached yet: ask the app manager.
    ViewsManager* views = viewsManager;
    if (!views) {
        ZUVManager* manager = ZUVManager::Instance();
        UIManager* ui = manager ? manager->GetUIManager() : nullptr;
        views = ui ? ui->viewManager() : nullptr;
    }
    if (!views) {
        Log::Show("LayoutGames: no views manager to open the result on", Log::LogType::WARNING);
        return;
    }
    if (const auto* match = dynamic_cast<const MatchEndData*>(record.get())) {
        HideSeeMoreSections();
        views->OpenView(ViewTypes::MATCH_RESULT, true, true);
        // The view is filled after it opens, through Current(). The arguments are positional and
        // typed by std::any, so their order and exact types must match what the view reads. The
        // match goes in as a copy.
        if (View* view = views->Current()) view->Populate({*match, true});
    } else if (const auto* tournament = dynamic_cast<const TournamentEndData*>(record.get())) {
        // This show is not counted in m_loadingShown, so the page's own HideLoadingOnce does not
        // answer for it.
        UIEvents::Trigger_ShowLoading();
        views->OpenView(ViewTypes::TOURNAMENT_RESULT, true, true);
        if (View* view = views->Current())
            view->Populate({tournament->tourn.id, true, false, false, std::any(),
                            std::make_shared<TournamentModeData>(tournament->tourn), tournament->tourn.end});
    }
}

// Hides the sections without destroying them; they stay in m_sections. The popups need their own
// call because they do not hang under the sections.
void LayoutGames::HideSections() {
    HideSeeMoreSections();
    for (const auto& section : m_sections)
        if (GameSection* s = section.Get()) s->gameObject()->SetActive(false);
}

// Searches only the cards on the page, not the records past a section's limit, and covers
// inProgress as well as finished. With matches 3, 10 and 20 days old it returns the 10-day one, as
// the last is past the 14-day window. Null when nothing fits.
GameItem* LayoutGames::GetFirstFinishedRealMatch() const {
    const Engine::DateTime since = Engine::DateTime::Now().AddDays(-14);
    GameItem* oldest = nullptr;
    Engine::DateTime oldestDate;
    for (const auto& section : m_sections) {
        const GameSection* s = section.Get();
        if (!s || s->SectionType() == GameSectionType::yourTurn) continue;
        for (const auto& row : s->GameItemList()) {
            GameItem* item = row.Get();
            const auto* match = item ? dynamic_cast<const MatchEndData*>(item->GameEndData().get()) : nullptr;
            if (!match || match->gameDate < since) continue;
            const std::string& currency = match->bet.entry.currencyId;
            if (currency == "GG" || currency == "VID") continue;
            // The oldest; of equal dates the first in display order.
            if (!oldest || match->gameDate < oldestDate) {
                oldest = item;
                oldestDate = match->gameDate;
            }
        }
    }
    return oldest;
}

// Refills the game picker on each Init of a multi-game build. Only active games are listed, with
// the current one preselected and centred; without a current game all toggles are off.
void LayoutGames::SetCarousel() {
    VEDErire::SelectableScroller* picker = _selectableScroller.Get();
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    if (!picker || !data) return;
    picker->ResetScroll();
    // The picker may outlive the page, so the action checks a Ref before it uses the page.
    picker->AddOnValueChangeAction([self = Engine::Ref<LayoutGames>(this)](const std::string& id) {
        if (LayoutGames* page = self.Get()) page->ChangeToggle(id);
    });
    ShowListOnlyWithGame();
    const GameConfig* selected = data->CurrentGameConfig();
    const bool production =
        manager->Settings() && manager->Settings()->Value.Environment == ENVIRONMENT::PRODUCTION;
    if (const GamesConfig* games = Games()) {
        for (const GameConfig& game : games->Games) {
            if (!data->IsGameActive(game.GameID)) continue;
            // The developer test game is never offered to players.
            if (production && game.Scene == "ZuvFake") continue;
            // The sprite lives only for this pass of the loop, so the pointer handed to AddItem is
            // valid during that call alone.
            const Engine::Sprite icon = LookSetups::NamedSprite(game.IconImage, {160, 160});
            picker->AddItem(&icon, game.GameID, selected && selected->GameID == game.GameID, GameTitleText(game));
        }
    }
    if (selected)
        picker->CenterOnItem(selected->GameID);
    else
        picker->SetAllGroupTogglesOff();
    // The toggles stay disabled until EnablePickerLater turns them on again a second later.
    picker->EnableToggles(false);
    StartRoutine(EnablePickerLater());
}

Engine::Routine LayoutGames::EnablePickerLater() {
    co_await Engine::WaitSeconds(1.0f);
    if (VEDErire::SelectableScroller* picker = _selectableScroller.Get()) picker->EnableToggles(true);
}

// Reacts to a pick in the carousel. For a known game it switches the settings, reloads the play
// page and refreshes the list; for an unknown id it only logs.
void LayoutGames::ChangeToggle(const std::string& gameId) {
    _gameId = gameId;
    const GamesConfig* games = Games();
    const GameConfig* config = games ? games->GetGameConfig(gameId) : nullptr;
    ZUVManager* manager = ZUVManager::Instance();
    if (config && manager) {
        // The settings change first, so that the play page's reload and the Refresh below run with
        // the new game in place.
        manager->SetGameConfigToSettings(*config);
        UIManager* ui = manager->GetUIManager();
        ViewsManager* views = ui ? ui->viewManager() : nullptr;
        if (auto* play = views ? dynamic_cast<LayoutPlay*>(views->GetView(ViewTypes::LAYOUT_PLAY)) : nullptr)
            play->ReloadView();
        UIEvents::Trigger_ShowGamesMatches(false);
        // Passing true keeps the loading screen up for the extra delay once the data arrives.
        Refresh(true);
    } else {
        Log::Show("LayoutGames: no configuration for the game \"" + gameId + "\"; the game stays",
                  Log::LogType::WARNING);
    }
    if (VEDErire::SelectableScroller* picker = _selectableScroller.Get()) picker->SetAllowToggleOff(false);
}

// Shows the notification banner only while permission is missing. The page is found by its view
// type through the views manager. Without a top bar, or in a NoPayments build, the banner is left
// as it was.
void LayoutGames::HasNotificationPermissionCallback(bool hasPermission) {
    ZUVManager* manager = ZUVManager::Instance();
    UIManager* ui = manager ? manager->GetUIManager() : nullptr;
    LayoutManager* layouts = ui ? ui->layoutManager() : nullptr;
    if (!layouts || !layouts->GetTopBar()) return;
    if (manager->Settings() && manager->Settings()->Value.BuildType == BUILD_TYPE::NoPayments) return;
    ViewsManager* views = ui->viewManager();
    auto* page = views ? dynamic_cast<LayoutGames*>(views->GetView(ViewTypes::LAYOUT_GAMES)) : nullptr;
    if (Engine::GameObject* banner = page ? page->notificationBanner.Get() : nullptr)
        banner->SetActive(!hasPermission);
}

// Undoes the subscriptions made in Init and Listen, since the static events live longer than the
// page and would go on calling it. The sections go next, and the base class cleans up last.
void LayoutGames::OnDestroy() {
    if (m_subscribed) {
        EventsManager::OnUserLogged.Remove(this, &LayoutGames::DestroySectionsOnUserLogged);
        EventsManager::OnUserLogged.Remove(this, &LayoutGames::CheckLayoutUserLogged);
        UIEvents::OnGoLayout.Remove(this, &LayoutGames::LoadData);
        m_subscribed = false;
    }
    if (PullToAction* pull = m_pullToAction.Get())
        pull->OnFinishPull.Remove(this, &LayoutGames::RefreshPullToAction);
    StopListening();
    DestroySections();
    View::OnDestroy();
}

}  // namespace VEDErire
