#include "Code/Lobby/MyGames/LayoutGames.h"

#include <utility>

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/TournamentRecords.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/GamesFacade.h"
#include "Code/Lobby/MyGames/CardTexts.h"
#include "Code/Lobby/MyGames/GameSection.h"
#include "Code/Lobby/MyGames/MyGamesTemplates.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

constexpr int GAMES_PAGE = 0;
// The bands the top and bottom bars cover.
constexpr float TOP_BAND = 260;
constexpr float BOTTOM_BAND = 220;

using WidgetBuild::RectOf;

}  // namespace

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
            tab->GameSectionTemplate = MyGamesTemplates::GameSectionTemplate();

            Engine::GameObject* view = Engine::GameObject::CreateUI("Scroll", root.transform());
            Engine::RectTransform* viewRect = RectOf(view);
            viewRect->SetAnchors({0, 0}, {1, 1});
            viewRect->SetOffsetMin({0, BOTTOM_BAND});
            viewRect->SetOffsetMax({0, -TOP_BAND});
            Engine::ScrollRect* scroll = MyGamesTemplates::MakeVerticalList(*view, {0.12f, 0.16f, 0.24f, 1});
            tab->m_scroll = scroll;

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

void LayoutGames::Init() {
    View::Init();
    Localize();
    if (!m_initialized) {
        m_initialized = true;
        UIEvents::OnGoLayout.Add(this, &LayoutGames::LoadData);
        Listen();
        Refresh();
    }
}

void LayoutGames::FastInit() {
    m_initialized = true;
    Init();
    for (const auto& section : m_sections)
        if (GameSection* s = section.Get()) s->FastInit();
}

void LayoutGames::GoBack() {
    Log::Show("LayoutGames: the my-games page has no back step", Log::LogType::WARNING);
}

void LayoutGames::Localize() {
    m_entry = CardTexts::Localized("#PLAY_ITEM_ENTRY", true);
    m_ago = CardTexts::Localized("#POP_HISTORIAL_AGO", false);
    m_youAre = CardTexts::Localized("#YOU_ARE", true);
    m_hasLose = CardTexts::Localized("#POP_HISTORIAL_GGANIM_LOSS", true);
    m_canceled = CardTexts::Localized("#CANCELLED", true);
    m_dayShort = CardTexts::Localized("#DAY_SHORT", true);
    m_hourShort = CardTexts::Localized("#HOUR_SHORT", true);
    m_minuteShort = CardTexts::Localized("#MINUTE_SHORT", true);
    m_secondShort = CardTexts::Localized("#SECOND_SHORT", true);
    if (Engine::GameObject* panel = _playMorePanel.Get())
        if (auto* caption = panel->GetComponentInChildren<Engine::Text>(true))
            caption->SetText(CardTexts::Localized("#PLAY_MORE_GAMES", true));
}

void LayoutGames::LoadData(int page) {
    if (page != GAMES_PAGE) return;
    if (Engine::ScrollRect* scroll = m_scroll.Get()) scroll->SetVerticalNormalizedPosition(1);
    Refresh();
}

void LayoutGames::Listen() {
    GamesFacade* facade = Facade();
    if (m_listening || !facade) return;
    facade->OnGameDataUpdated.Add(this, &LayoutGames::OnGameDataUpdated);
    m_listening = true;
}

void LayoutGames::StopListening() {
    UIEvents::OnGoLayout.Remove(this, &LayoutGames::LoadData);
    if (!m_listening) return;
    if (GamesFacade* facade = Facade())
        facade->OnGameDataUpdated.Remove(this, &LayoutGames::OnGameDataUpdated);
    m_listening = false;
}

void LayoutGames::Refresh() {
    const double now = Engine::Time::timeAsDouble();
    if (_lastRefresh != 0 && now <= _lastRefresh + TIME_TO_REFRESH) return;
    _lastRefresh = now;
    GamesFacade* facade = Facade();
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    Listen();
    // Signed out there is nothing to ask the server for: the page shows what the facade holds.
    if (!facade || !data || !data->logged) {
        CreateSections();
        return;
    }
    DestroySections();
    if (!m_loadingShown) {
        UIEvents::Trigger_ShowLoading();
        m_loadingShown = true;
    }
    facade->GetAllData({});
}

void LayoutGames::OnGameDataUpdated(bool success) {
    Localize();
    if (success)
        CreateSections();
    else
        Log::Show("Error getting matches and tournaments", Log::LogType::ERROR);
    if (m_loadingShown) {
        m_loadingShown = false;
        UIEvents::Trigger_HideLoading(false);
    }
}

float LayoutGames::ContentHeight() const {
    Engine::ScrollRect* scroll = m_scroll.Get();
    Engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    return content ? content->sizeDelta().y : 0;
}

void LayoutGames::SetContentHeight(float height) {
    Engine::ScrollRect* scroll = m_scroll.Get();
    if (Engine::RectTransform* content = scroll ? scroll->content() : nullptr)
        content->SetSizeDelta({content->sizeDelta().x, height});
}

void LayoutGames::AddGap() {
    SetContentHeight(ContentHeight() + GapBetweenSections);
}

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

void LayoutGames::DestroySections() {
    SetContentHeight(0);
    for (std::size_t i = m_sections.size(); i-- > 0;)
        if (GameSection* section = m_sections[i].Get()) Engine::Destroy(section->gameObject());
    m_sections.clear();
}

void LayoutGames::CreateSections() {
    DestroySections();
    GamesFacade* facade = Facade();
    Engine::ScrollRect* scroll = m_scroll.Get();
    Engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!GameSectionTemplate || !content || !facade) return;
    AddGap();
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
        section->SetLengthSections(yourTurn, inProgress, finished);
        if (section->Populate(setup.LocalizableTitle, *records, setup.SectionType)) {
            m_sections.emplace_back(section);
            scroll->gameObject()->SetActive(true);
            AddSection(section);
            AddGap();
            anySection = true;
        } else {
            Engine::Destroy(made);
        }
    }
    ShowPlayMore(!anySection);
    AddGap();
}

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
            section->Refresh(*records);
            AddSection(section);
            AddGap();
        } else {
            emptied.push_back(i);
        }
    }
    AddGap();
    for (std::size_t i = emptied.size(); i-- > 0;) {
        const std::size_t index = emptied[i];
        if (GameSection* section = m_sections[index].Get()) Engine::Destroy(section->gameObject());
        m_sections.erase(m_sections.begin() + static_cast<std::ptrdiff_t>(index));
    }
    ShowPlayMore(m_sections.empty());
}

void LayoutGames::HideSeeMoreSections() {
    for (const auto& section : m_sections)
        if (GameSection* s = section.Get()) s->SetActiveSeeMore(false);
}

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
        if (View* view = views->Current()) view->Populate({*match, true});
    } else if (const auto* tournament = dynamic_cast<const TournamentEndData*>(record.get())) {
        UIEvents::Trigger_ShowLoading();
        views->OpenView(ViewTypes::TOURNAMENT_RESULT, true, true);
        if (View* view = views->Current())
            view->Populate({tournament->tourn.id, true, false, false, std::any(),
                            std::make_shared<TournamentModeData>(tournament->tourn), tournament->tourn.end});
    }
}

void LayoutGames::OnDestroy() {
    StopListening();
    DestroySections();
    View::OnDestroy();
}

}  // namespace VEDErire
