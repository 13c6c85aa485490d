/*
 * Shows the play modes that can be used for a challenge, grouped in sections stacked in one
 * scrolling column. Init takes the play facade, builds the list if section data is there and
 * rebuilds it on each DataUpdated event. BuildList makes one section per setup entry that has
 * data, and AdaptContent then places the sections and sizes the column. The view also listens for
 * server errors and hidden views; both handlers are dropped when a view is hidden, and FastInit
 * puts them back without a rebuild. GoBack empties the list and resets the challenge in the data
 * manager.
 */
#include "Code/Account/ChallengeView.h"

#include "Code/Account/AccountWidgets.h"
#include "Code/Account/SocialView.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Lobby/Matching/ResultsView.h"
#include "Code/Lobby/PlayFacade.h"
#include "Code/Lobby/PlayModes/PlayBaseMode.h"
#include "Code/Server/ErrorManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Utilities/LookSetups.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Code/UI/Widgets/PlayItemBase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void ChallengeView::Init() {
    View::Init();
    if (Engine::Button* back = _backButton.Get()) back->onClick.Clear();
    // Init can run again with another facade, so the old handler is removed from the facade it was
    // added to before the pointer changes.
    if (PlayFacade* previous = _playFacade; previous && m_dataUpdatedId != 0)
        previous->DataUpdated.Remove(m_dataUpdatedId);
    m_dataUpdatedId = 0;
    _playFacade = dataManager ? dataManager->GetPlayFacade() : nullptr;
    if (_playFacade && !_playFacade->SectionsData.empty()) {
        BuildList();
        Localize();
    }
    if (PlayFacade* facade = _playFacade)
        m_dataUpdatedId = facade->DataUpdated.Add([this](bool) {
            BuildList();
            Localize();
        });
    if (uiManager) uiManager->HideAllUI();
    if (Engine::Button* back = _backButton.Get()) back->onClick.Add(this, &ChallengeView::GoBack);
    ListenToScreenEvents();
    if (CoinsBar* bar = _coinsBar.Get()) bar->Init(dataManager, false);
}

void ChallengeView::FastInit() {
    if (uiManager) uiManager->HideAllUI();
    ListenToScreenEvents();
}

void ChallengeView::ListenToScreenEvents() {
    // Dropping the old pair first keeps one handler for each event when Init and FastInit follow
    // each other, and no id is overwritten while still in use.
    StopListeningToScreenEvents();
    m_errorId = ErrorManager::OnServerError.Add(this, &ChallengeView::OnServerError);
    m_hiddenId = UIEvents::OnViewHidden.Add(this, &ChallengeView::Hidden);
}

void ChallengeView::StopListeningToScreenEvents() {
    if (m_errorId != 0) ErrorManager::OnServerError.Remove(m_errorId);
    if (m_hiddenId != 0) UIEvents::OnViewHidden.Remove(m_hiddenId);
    m_errorId = m_hiddenId = 0;
}

void ChallengeView::OnServerError(const FullLocalizedError& error) {
    // An inactive view leaves the error alone, with its handler still in place. An active one
    // unsubscribes before opening the error, so a burst of errors opens one, until
    // ListenToScreenEvents runs again.
    if (!gameObject()->activeInHierarchy()) return;
    if (m_errorId != 0) ErrorManager::OnServerError.Remove(m_errorId);
    m_errorId = 0;
    OpenError(error);
}

void ChallengeView::Hidden(const std::string&) {
    StopListeningToScreenEvents();
}

void ChallengeView::GoBack() {
    ResetList();
    if (dataManager) dataManager->ResetChallenge();
    StopListeningToScreenEvents();
    // Owner and manager are read before viewsManager goes back, so the test below uses the state
    // from before the views change.
    IView* owner = Owner();
    UIManager* ui = uiManager;
    if (viewsManager) viewsManager->GoBack();
    // The common interface stays hidden here when the view was opened from the social or the
    // results view, or has no owner.
    if (owner && ui && !dynamic_cast<SocialView*>(owner) && !dynamic_cast<ResultsView*>(owner))
        ui->ShowAllUI();
    SetOwner(nullptr);
}

void ChallengeView::ClearListeners() {
    StopListeningToScreenEvents();
    if (Engine::Button* back = _backButton.Get()) back->onClick.Clear();
}

void ChallengeView::Localize() {
    if (Engine::Text* title = _tittleText.Get())
        title->SetText(localizationManager ? localizationManager->GetLocalizedText("#CHALLENGES")
                                           : "#CHALLENGES");
    for (const Engine::Ref<PlayItemBase>& item : _playItems)
        if (PlayItemBase* section = item.Get()) section->Localize();
}

void ChallengeView::OnDestroy() {
    // The data layer may have gone first; the facade is only touched while it is still the one.
    DataManager* data = AppAccess::Data();
    if (_playFacade && data && data->GetPlayFacade() == _playFacade && m_dataUpdatedId != 0)
        _playFacade->DataUpdated.Remove(m_dataUpdatedId);
    m_dataUpdatedId = 0;
    _playFacade = nullptr;
    StopListeningToScreenEvents();
    View::OnDestroy();
}

Engine::RectTransform* ChallengeView::Content() const {
    Engine::ScrollRect* scroll = _scrollRect.Get();
    return scroll ? scroll->content() : nullptr;
}

void ChallengeView::SetParent(Engine::ScrollRect* scrollRect, IPlayContentParent*) {
    if (scrollRect) _scrollRect = scrollRect;
}

void ChallengeView::ResetList() {
    for (const Engine::Ref<PlayItemBase>& item : _playItems) {
        PlayItemBase* made = item.Get();
        if (!made) continue;
        if (auto* section = dynamic_cast<PlaySection*>(made)) section->Destroy();
        Engine::Destroy(made->gameObject());
    }
    _playItems.clear();
    // Clears children not held in _playItems too. Counting down, with three children 2, 1, 0,
    // means an immediate removal would not shift one still to be visited.
    if (Engine::RectTransform* content = Content())
        for (int i = content->childCount(); i-- > 0;) Engine::Destroy(content->GetChild(i)->gameObject());
}

void ChallengeView::BuildList() {
    ResetList();
    Engine::RectTransform* content = Content();
    if (!_playSetup || !content) return;
    if (_playFacade && _playSetup->playSectionTemplate) {
        const PlaySections& map = _playFacade->SectionsData;
        // The setup, not the map, decides the order; an entry without data is skipped, and a
        // section in the map without an entry is not shown.
        for (const PlaySectionSetup& entry : _playSetup->playSectionSetup) {
            auto found = map.find(entry.playSection);
            if (found == map.end()) continue;
            Engine::GameObject* made = Engine::Instantiate(_playSetup->playSectionTemplate, content);
            auto* section = made ? made->GetComponent<PlaySection>() : nullptr;
            if (!section) {
                Engine::Debug::LogError("ChallengeView: the section template has no play section");
                if (made) Engine::Destroy(made);
                break;
            }
            section->_layoutPlaySetup = _playSetup;
            section->SetUp(found->second, entry.playSection, _scrollRect.Get(), entry.localizableTitle);
            section->SetParent(_scrollRect.Get(), this);
            std::vector<std::shared_ptr<PlayBaseMode>> cells;
            // Null modes and those not meant for a challenge are left out; the section is still
            // made when none remain.
            for (const std::shared_ptr<PlayBaseMode>& mode : found->second.Cells)
                if (mode && mode->IsShowInChallenge()) cells.push_back(mode);
            section->AddCellsItems(cells, "", true);
            _playItems.emplace_back(section);
            made->transform()->SetAsLastSibling();
        }
    }
    // Earlier sections draw over later ones.
    std::vector<Engine::Transform*> children;
    // The children are copied out first because SetSiblingIndex changes what GetChild(i) returns.
    // With A, B, C the moves give B C A, then C B A, and the last leaves C B A. Just the drawing
    // order turns round: AdaptContent sets the positions from _playItems, which keeps the setup
    // order.
    for (int i = 0; i < content->childCount(); ++i) children.push_back(content->GetChild(i));
    const int n = static_cast<int>(children.size());
    for (int i = 0; i < n; ++i) children[static_cast<std::size_t>(i)]->SetSiblingIndex(n - 1 - i);
    AdaptContent();
}

void ChallengeView::AddGap() {
    if (Engine::RectTransform* content = Content(); content && _playSetup)
        content->SetSizeDelta(
            {content->sizeDelta().x, content->sizeDelta().y + _playSetup->GapBetweenSections});
}

// Stacks from the top, using the content's height so far as the running offset. With a gap of 20
// and sections 300 and 200 high, the height goes 20, 320, 340, 540, 560 and ends at 580, as the
// last gap is added twice. The sections are placed at y -170 and -440, half their height below
// where each begins. An empty list leaves the size unchanged.
void ChallengeView::AdaptContent() {
    Engine::RectTransform* content = Content();
    if (_playItems.empty() || !content) return;
    // A width of 0 means as wide as the viewport, as the template anchors the content to both
    // sides.
    content->SetSizeDelta({0, 0});
    AddGap();
    for (const Engine::Ref<PlayItemBase>& item : _playItems) {
        auto* section = dynamic_cast<PlaySection*>(item.Get());
        if (!section) continue;
        const float height = section->GetSize().y;
        const float before = content->sizeDelta().y;
        content->SetSizeDelta({content->sizeDelta().x, before + height});
        if (Engine::RectTransform* rect = section->RectTransform())
            rect->SetAnchoredPosition({0, -(before + height * 0.5f)});
        section->SetParent(_scrollRect.Get(), this);
        section->AdaptContent();
        AddGap();
    }
    AddGap();
}

Engine::Template ChallengeView::PlaceholderTemplate() {
    using namespace WidgetBuild;
    using namespace AccountWidgets;
    return Engine::Template(
        std::string(ViewTypes::CHALLENGE) + "View",
        [](Engine::GameObject& root) {
            Stretch(&root);
            root.AddComponent<Engine::Image>()->SetColor(BACKGROUND);
            auto* view = root.AddComponent<ChallengeView>();
            // The view gets a setup of its own so that setting the section template does not alter
            // the shared one; the entries and the gap are taken from it.
            const std::shared_ptr<PlaySetup> shared = PlaySetup::Shared();
            auto setup = std::make_shared<PlaySetup>();
            setup->playSectionSetup = shared->playSectionSetup;
            setup->GapBetweenSections = shared->GapBetweenSections;
            setup->playSectionTemplate = PlaySection::PlaceholderTemplate();
            view->_playSetup = std::move(setup);
            Engine::Transform* t = root.transform();
            view->_tittleText = WhiteText("Title", t, {700, 120}, {0, 860}, 60, "CHALLENGES");
            view->_backButton = FilledButton("BackButton", t, {140, 120}, {-440, 860}, SECONDARY, "<");

            Engine::GameObject* viewport = Engine::GameObject::CreateUI("Sections", t);
            Engine::RectTransform* viewRect = RectOf(viewport);
            viewRect->SetAnchors({0, 0}, {1, 1});
            // Leaves 40 free at the bottom and 200 at the top, where the title and the back button
            // are.
            viewRect->SetOffsetMin({0, 40});
            viewRect->SetOffsetMax({0, -200});
            viewport->AddComponent<Engine::Image>()->SetColor({0, 0, 0, 0.2f});
            viewport->AddComponent<Engine::Mask>();
            auto* scroll = viewport->AddComponent<Engine::ScrollRect>();
            scroll->SetHorizontal(false);
            Engine::GameObject* content = Engine::GameObject::CreateUI("Content", viewport->transform());
            Engine::RectTransform* contentRect = RectOf(content);
            // Anchors and pivot lie on the top edge, so the content grows downward when
            // AdaptContent raises its height.
            contentRect->SetAnchors({0, 1}, {1, 1});
            contentRect->SetPivot({0.5f, 1});
            contentRect->SetSizeDelta({0, 0});
            scroll->SetContent(contentRect);
            scroll->SetViewport(viewRect);
            view->_scrollRect = scroll;
        },
        true);
}

}  // namespace VEDErire
