#include "Code/Lobby/Play/LayoutPlay.h"

#include <algorithm>

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/Play/GameHeader.h"
#include "Code/Lobby/Play/GamesPanel.h"
#include "Code/Lobby/Play/LayoutPlayFooter.h"
#include "Code/Lobby/Play/PlayCellItem.h"
#include "Code/Lobby/PlayFacade.h"
#include "Code/Lobby/PlayModes/PlayBaseMode.h"
#include "Code/UI/Core/PlaceholderScreen.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Utilities/LookSetups.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/PlayItemBase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"

namespace VEDErire {
namespace {

// The bands the top and bottom bars cover, and the game header's height.
constexpr float TOP_BAND = 250;
constexpr float BOTTOM_BAND = 180;
constexpr float HEADER_HEIGHT = 200;
// The hub's own game id, the settings' game while the grid shows.
constexpr const char* HUB_GAME_ID = "c981990a-23d7-4392-a512-43e02b8e583b";

using WidgetBuild::RectOf;

DataManager* Data() {
    ZUVManager* manager = ZUVManager::Instance();
    return manager ? manager->GetDataManager() : nullptr;
}

}  // namespace

Engine::Template LayoutPlay::PlaceholderTemplate() {
    return Engine::Template(
        ViewTypes::LAYOUT_PLAY,
        [](Engine::GameObject& root) {
            if (Engine::RectTransform* rect = RectOf(&root)) {
                rect->SetAnchors({0, 0}, {1, 1});
                rect->SetSizeDelta({0, 0});
            }
            // The page's name stays readable under the list while it is empty.
            PlaceholderScreen::Draw(root, ViewTypes::LAYOUT_PLAY, {0.12f, 0.16f, 0.24f, 1});
            auto* tab = root.AddComponent<LayoutPlay>();
            // The file's order of sections and gaps, with this tab's own section and footer.
            const std::shared_ptr<PlaySetup> shared = PlaySetup::Shared();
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
            gamesRect->SetAnchors({0, 0}, {1, 1});
            gamesRect->SetOffsetMin({0, BOTTOM_BAND});
            gamesRect->SetOffsetMax({0, -TOP_BAND});
            Engine::GameObject* grid =
                Engine::Instantiate(GamesPanel::PlaceholderTemplate(), games->transform());
            tab->_gamesPanel = grid ? grid->GetComponentInChildren<GamesPanel>(true) : nullptr;
            tab->_gamesViewport = games;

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
            contentRect->SetAnchors({0, 1}, {1, 1});
            contentRect->SetPivot({0.5f, 1});
            contentRect->SetSizeDelta({0, 0});
            scroll->SetContent(contentRect);
            scroll->SetViewport(viewRect);
            tab->m_scrollRect = scroll;
        },
        true);
}

// ---------------------------------------------------------------- the screen

void LayoutPlay::Init() {
    View::Init();
    Initialize();
}

void LayoutPlay::Initialize() {
    DataManager* data = Data();
    ClearListeners();
    m_facade = data ? data->GetPlayFacade() : nullptr;
    m_notificatedDrawn = false;
    if (ZUVManager* manager = ZUVManager::Instance())
        if (Dispatcher* dispatcher = manager->GetDispatcher()) {
            dispatcher->RemoveListener("forceShowGamesMatches", m_forceShowId);
            m_forceShowId = dispatcher->AddListener("forceShowGamesMatches", [this] { ReloadView(); });
        }
    EventsManager::OnUserLoggedOut.Remove(this, &LayoutPlay::ResetPanel);
    EventsManager::OnUserLoggedOut.Add(this, &LayoutPlay::ResetPanel);
    if (!m_initialized) {
        if (GameHeader* header = _gameHeader.Get())
            header->SetActions([this] { BackPanelGames(); },
                               [] { Log::Show("LayoutPlay: battle cups are checked with the cups popup"); });
        if (GamesPanel* grid = _gamesPanel.Get())
            grid->SetAction(
                [this](const GameConfig& config, bool reload) { ShowGameMatches(config, reload); });
        m_initialized = true;
    }
    ZUVManager* manager = ZUVManager::Instance();
    const bool multiGame = manager && manager->IsMultiGames();
    const std::string activeGame =
        data && data->GetLocalData() ? data->GetLocalData()->GetActiveGameId() : "";
    if (multiGame && activeGame.empty()) {
        ShowFaces(true);
        UIEvents::Trigger_ShowGamesPanel(true);
        return;
    }
    CheckFirstTime();
    if (multiGame && data) data->ComeFromGame = false;
    if (multiGame) {
        const GameConfig* config = _gamesPanel ? _gamesPanel->GetGameConfig(activeGame) : nullptr;
        if (config && manager) manager->SetGameConfigToSettings(*config);
        if (config && _gameHeader) _gameHeader->SetTitle(config->TitleImage);
    }
    ShowFaces(false);
    if (GameHeader* header = _gameHeader.Get()) header->gameObject()->SetActive(multiGame);
    ListenToPlayData();
    UIEvents::Trigger_ShowGamesMatches(true);
}

void LayoutPlay::ListenToPlayData() {
    ClearListeners();
    DataManager* data = Data();
    m_facade = data ? data->GetPlayFacade() : nullptr;
    if (m_facade)
        m_dataUpdatedId = m_facade->DataUpdated.Add([this](bool success) { RefreshPlayItems(success); });
}

void LayoutPlay::ShowFaces(bool grid) {
    if (Engine::GameObject* games = _gamesViewport.Get()) games->SetActive(grid);
    if (Engine::GameObject* matches = _matchesViewport.Get()) matches->SetActive(!grid);
    if (GameHeader* header = _gameHeader.Get()) header->gameObject()->SetActive(!grid);
}

bool LayoutPlay::ShowsGamesGrid() const {
    Engine::GameObject* games = _gamesViewport.Get();
    return games && games->activeSelf();
}

void LayoutPlay::ShowGameMatches(const GameConfig& gameConfig, bool reloadView) {
    CheckFirstTime();
    if (ZUVManager* manager = ZUVManager::Instance()) {
        manager->SetGameConfigToSettings(gameConfig);
        manager->InitializeGameTutorialShown();
    }
    if (reloadView) {
        ListenToPlayData();
        UIEvents::Trigger_ShowLoading();
        ReloadView();
    }
    ShowFaces(false);
    if (GameHeader* header = _gameHeader.Get()) header->SetTitle(gameConfig.TitleImage);
    UIEvents::Trigger_ShowGamesMatches(false);
}

void LayoutPlay::BackPanelGames() {
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = Data();
    if (manager && manager->IsMultiGames()) manager->SetGameID(HUB_GAME_ID);
    if (data) {
        data->SendFirstTime = true;
        data->SetCurrentGameConfig(std::nullopt);
        if (data->GetLocalData()) data->GetLocalData()->SetActiveGameId("", true);
    }
    ClearListeners();
    DestroyPlayItems();
    ShowFaces(true);
    UIEvents::Trigger_ShowGamesPanel(false);
}

void LayoutPlay::FastInit() {
    m_initialized = false;
    Initialize();
    RefreshPlayItems(true);
}

void LayoutPlay::Populate(const std::vector<std::any>& /*args*/) {
    Engine::Debug::LogError("LayoutPlay: the play tab takes no arguments");
}

void LayoutPlay::GoBack() {
    Engine::Debug::LogError("LayoutPlay: the play tab has no back step");
}

void LayoutPlay::Hidden(const std::string& /*type*/) {
    Engine::Debug::LogError("LayoutPlay: the play tab has no hide step");
}

void LayoutPlay::Localize() {
    for (const Engine::Ref<PlayItemBase>& item : m_playItems)
        if (PlayItemBase* live = item.Get()) live->Localize();
}

void LayoutPlay::ClearListeners() {
    // The facade may be gone with the app manager, or be another one since.
    DataManager* data = Data();
    if (m_facade && m_dataUpdatedId && data && data->GetPlayFacade() == m_facade)
        m_facade->DataUpdated.Remove(m_dataUpdatedId);
    m_dataUpdatedId = 0;
}

void LayoutPlay::OnDestroy() {
    ClearListeners();
    EventsManager::OnUserLoggedOut.Remove(this, &LayoutPlay::ResetPanel);
    if (ZUVManager* manager = ZUVManager::Instance())
        if (Dispatcher* dispatcher = manager->GetDispatcher())
            dispatcher->RemoveListener("forceShowGamesMatches", m_forceShowId);
    View::OnDestroy();
}

void LayoutPlay::ReloadView() {
    ++m_reloads;
    Log::ShowColor("---> GetPlayData ReloadView LayoutPlay", "orange");
    DataManager* data = Data();
    if (PlayFacade* facade = data ? data->GetPlayFacade() : nullptr) facade->GetPlayData();
}

void LayoutPlay::RefreshPlayItems(bool success) {
    DestroyPlayItems();
    if (success) {
        AddPlayItems("");
        Localize();
        NotifyDataDrawn();
        return;
    }
    // Asked for again until it loads.
    UIEvents::Trigger_ShowLoading();
    if (m_retry) StopRoutine(m_retry);
    m_retry = StartRoutine(RetryAfterFailure());
}

Engine::Routine LayoutPlay::RetryAfterFailure() {
    co_await Engine::WaitSeconds(static_cast<float>(RETRY_SECONDS));
    UIEvents::Trigger_HideLoading(false);
    ReloadView();
}

void LayoutPlay::CheckFirstTime() {
    if (DataManager* data = Data()) data->SendFirstTime = !data->ComeFromGame;
}

bool LayoutPlay::WaitToOpenLayoutPlay() const {
    ZUVManager* manager = ZUVManager::Instance();
    UIManager* ui = manager ? manager->GetUIManager() : nullptr;
    if (ui && ui->viewManager() && ui->viewManager()->CurrentType() == ViewTypes::MATCH_RESULT) return false;
    DataManager* data = Data();
    return !(data && data->IsPrizesPlayAnimationPlaying());
}

void LayoutPlay::ResetPanel() {
    UIEvents::Trigger_ForceShowGamesPanel();
}

// ---------------------------------------------------------------- the list

bool LayoutPlay::HasHeader() const {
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

void LayoutPlay::AddPlaySections(const std::string& typePriority) {
    DataManager* data = Data();
    PlayFacade* facade = data ? data->GetPlayFacade() : nullptr;
    if (!m_layoutPlaySetup || !facade || !m_layoutPlaySetup->playSectionTemplate) return;
    const PlaySections& map = facade->SectionsData;
    const bool onboardingDone =
        data && data->GetLocalData() && data->GetLocalData()->GetTutorialStep() == DataManager::TUTORIAL_DONE;
    // Sections go after the header and the sections already there, before the footer.
    std::size_t insertAt = m_playItems.size();
    if (FooterItem()) insertAt = m_playItems.size() - 1;
    for (const PlaySectionSetup& entry : m_layoutPlaySetup->playSectionSetup) {
        auto found = map.find(entry.playSection);
        if (found == map.end()) continue;
        Engine::GameObject* made = Engine::Instantiate(m_layoutPlaySetup->playSectionTemplate, Content());
        auto* section = made ? made->GetComponent<PlaySection>() : nullptr;
        if (!section) {
            Engine::Debug::LogError("LayoutPlay: the section template has no play section");
            if (made) Engine::Destroy(made);
            return;
        }
        section->_layoutPlaySetup = m_layoutPlaySetup;
        section->SetUp(found->second, entry.playSection, m_scrollRect.Get(), entry.localizableTitle);
        section->SetParent(m_scrollRect.Get(), this);
        std::vector<std::shared_ptr<PlayBaseMode>> cells;
        for (const std::shared_ptr<PlayBaseMode>& mode : found->second.Cells)
            if (mode && !(onboardingDone && mode->IsOnBoarding())) cells.push_back(mode);
        if (!typePriority.empty())
            std::stable_partition(cells.begin(), cells.end(),
                                  [&](const auto& mode) { return mode->GetMatchBetType() == typePriority; });
        section->AddCellsItems(cells, "", false);
        m_playItems.insert(m_playItems.begin() + static_cast<std::ptrdiff_t>(insertAt++),
                           Engine::Ref<PlayItemBase>(section));
        made->transform()->SetAsLastSibling();
    }
}

void LayoutPlay::Refresh(const std::string& typePriority) {
    DestroyAllItems();
    AddPlayItems(typePriority);
    Localize();
}

void LayoutPlay::DestroyPlayItems() {
    for (std::size_t i = m_playItems.size(); i-- > 0;) {
        auto* section = dynamic_cast<PlaySection*>(m_playItems[i].Get());
        if (!section) continue;
        section->Destroy();
        Engine::Destroy(section->gameObject());
        m_playItems.erase(m_playItems.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void LayoutPlay::DestroyAllItems() {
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
    for (int i = 0; i < content->childCount(); ++i) children.push_back(content->GetChild(i));
    const int n = static_cast<int>(children.size());
    for (int i = 0; i < n; ++i) children[static_cast<std::size_t>(i)]->SetSiblingIndex(n - 1 - i);
}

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

void LayoutPlay::AdaptContent() {
    Engine::RectTransform* content = Content();
    if (m_playItems.empty() || !content || !m_layoutPlaySetup) return;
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
        footer->transform()->SetAsFirstSibling();
        AddPlayItem(footer);
    }
    AddGap(m_layoutPlaySetup->GapBetweenSections);
}

void LayoutPlay::SetParent(Engine::ScrollRect* scrollRect, IPlayContentParent* /*parent*/) {
    if (scrollRect) m_scrollRect = scrollRect;
}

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

bool LayoutPlay::DoFocusTo(const PlayBaseModeData& data, bool withMovement, float totalTime) {
    Log::Show("LayoutPlay: focus on " + data.id + " asked (movement " + (withMovement ? "on" : "off") + ", " +
              std::to_string(totalTime) + " s)");
    for (PlaySection* section : Sections())
        if (section->DoFocusTo(data, withMovement, totalTime)) return true;
    return false;
}

void LayoutPlay::StopScroll() {
    if (Engine::ScrollRect* scroll = m_scrollRect.Get()) scroll->SetVertical(false);
}

void LayoutPlay::RestartScroll() {
    if (Engine::ScrollRect* scroll = m_scrollRect.Get()) scroll->SetVertical(true);
}

void LayoutPlay::ScrollToTop() {
    if (Engine::ScrollRect* scroll = m_scrollRect.Get()) scroll->SetNormalizedPosition({0, 1});
}

void LayoutPlay::ScrollToBottom() {
    if (Engine::ScrollRect* scroll = m_scrollRect.Get()) scroll->SetNormalizedPosition({0, 0});
}

Engine::Event<>::Id LayoutPlay::AddOnDrawnListener(std::function<void()> action) {
    if (!action) return 0;
    if (m_notificatedDrawn) action();
    return DataDrawn.Add(std::move(action));
}

void LayoutPlay::NotifyDataDrawn() {
    DataDrawn.Invoke();
    m_notificatedDrawn = true;
}

}  // namespace VEDErire
