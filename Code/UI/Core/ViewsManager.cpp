#include "Code/UI/Core/ViewsManager.h"

#include <algorithm>

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/FriendsRecords.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/League/LayoutLeague.h"
#include "Code/Lobby/MyGames/LayoutGames.h"
#include "Code/Lobby/Play/LayoutPlay.h"
#include "Code/Offers/LayoutOffers.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/ScreenDatabases.h"
#include "Code/UI/Core/ScreenRoots.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/View.h"
#include "Code/UI/Shell/LayoutBackground.h"
#include "Code/UI/Shell/LayoutNavigator.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Code/Wallet/LayoutWallet.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"

namespace VEDErire {
namespace {

constexpr std::array<const char*, ViewsManager::PAGE_COUNT> LAYOUT_TYPES = {
    ViewTypes::LAYOUT_GAMES, ViewTypes::LAYOUT_OFFERS, ViewTypes::LAYOUT_PLAY, ViewTypes::LAYOUT_WALLET,
    ViewTypes::LAYOUT_LEAGUE};

bool IsPage(View* view) {
    return dynamic_cast<LayoutGames*>(view) || dynamic_cast<LayoutLeague*>(view) ||
           dynamic_cast<LayoutPlay*>(view) || dynamic_cast<LayoutWallet*>(view) ||
           dynamic_cast<LayoutOffers*>(view);
}

DataManager* Data() {
    ZUVManager* app = ZUVManager::Instance();
    return app ? app->GetDataManager() : nullptr;
}

}  // namespace

ViewsManager::ViewsManager(UIManager* ui, const ViewsDatabase* database)
    : _uiManager(ui), _database(database), _history(HISTORY_SIZE) {}

ViewsManager::~ViewsManager() {
    UnsuscribeAll();
}

const char* ViewsManager::GetLayoutType(int layoutIndex) {
    return LAYOUT_TYPES[static_cast<std::size_t>(layoutIndex)];
}

void ViewsManager::Deploy() {
    UIEvents::OnGoLayout.Add(this, &ViewsManager::Go);
    m_followsPages = true;
    Engine::Transform* deployArea = _uiManager->deployArea.Get();
    Engine::GameObject* root =
        ScreenRoots::CreateStretched(ROOT_NAME, deployArea ? deployArea : _uiManager->transform());
    root->transform()->SetAsFirstSibling();
    _activeRT = ScreenRoots::Rect(root);
    _viewsPoolRT = ScreenRoots::Rect(ScreenRoots::CreateStretched(ROOT_NAME, _uiManager->PoolTransform()));
    UIEvents::Trigger_RootItemDeployed();
    if (_database) {
        for (const ViewId& entry : _database->ViewIds) {
            if (!entry.View) {
                Log::Show("ViewsManager: the view \"" + entry.Name + "\" has no template",
                          Log::LogType::ERROR);
                continue;
            }
            Engine::GameObject* go = Engine::Instantiate(entry.View, _viewsPoolRT.Get());
            go->SetName(entry.Name);
            if (View* view = go->GetComponent<View>()) {
                view->Type = entry.Name;
                _viewsInPool.emplace_back(view);
            } else {
                Log::Show("ViewsManager: the template of \"" + entry.Name + "\" carries no view",
                          Log::LogType::ERROR);
            }
            UIEvents::Trigger_ItemDeployed();
        }
    }
    UIEvents::Trigger_ManagerDeployed();
}

View* ViewsManager::GetView(const std::string& type) const {
    for (const Engine::Ref<View>& view : _viewsInPool)
        if (view && view->Type == type) return view.Get();
    return nullptr;
}

void ViewsManager::OpenView(const std::string& type, bool isNew, bool clearFriendId) {
    _lastNew = isNew;
    _lastClearFriendId = clearFriendId;
    _lastType = type;
    _lastOpenType = _currentType;
    if (_currentView) HideView();
    if (clearFriendId)
        if (DataManager* data = Data()) data->ResetChallenge();
    View* view = GetView(type);
    if (view) {
        Engine::GameObject* go = view->gameObject();
        go->SetActive(false);
        ScreenRoots::PlaceUnder(go, _activeRT.Get());
        go->SetActive(true);
        _currentType = type;
        if (isNew)
            view->Init();
        else
            view->FastInit();
        PushHistory();
        view->AnalyzeShow();
        _currentView = view;
        _history[static_cast<std::size_t>(_historyIndex)] = type;
    }
    LayoutManager* layout = _uiManager ? _uiManager->layoutManager() : nullptr;
    LayoutBackground* background = layout ? layout->GetLayoutBackground() : nullptr;
    if (view && IsPage(view)) {
        if (layout) layout->ShowAll();
        if (background && !dynamic_cast<LayoutPlay*>(view)) background->OnSafeAreaShowAll();
    } else if (background) {
        background->OnSafeAreaHideBottom();
        if (_currentType == ViewTypes::MATCH_RESULT) background->OnSafeAreaHideTop();
    }
}

void ViewsManager::PushHistory() {
    if (_historyIndex + 1 < HISTORY_SIZE) {
        ++_historyIndex;
        return;
    }
    // Full: the oldest name goes, the top stays at the last place.
    std::rotate(_history.begin(), _history.begin() + 1, _history.end());
    _history.back().clear();
}

void ViewsManager::HideView() {
    View* view = _currentView.Get();
    if (!view || view->Type.empty()) return;
    Engine::GameObject* go = view->gameObject();
    go->SetActive(false);
    ScreenRoots::MoveUnder(go, _viewsPoolRT.Get());
    go->SetActive(true);
    view->AnalyzeHide();
    UIEvents::Trigger_ViewHidden(view->Type);
    _currentType.clear();
    _currentView = nullptr;
}

int ViewsManager::MarkedPage() const {
    LayoutManager* layout = _uiManager ? _uiManager->layoutManager() : nullptr;
    LayoutNavigator* navigator = layout ? layout->GetNavigator() : nullptr;
    return navigator ? navigator->GetItemShown() : LayoutNavigator::NONE_SHOWN;
}

void ViewsManager::GoBack() {
    if (View* current = _currentView.Get()) current->ResetPopulateInfo();
    int index = _historyIndex;
    if (index >= 0) _historyIndex = index = RemoveHistoryDoubles(index);
    _historyIndex = --index;
    if (index < 0) {
        _historyIndex = -1;
        HideView();
        if (LayoutManager* layout = _uiManager ? _uiManager->layoutManager() : nullptr) layout->ShowAll();
        Go(MarkedPage());
        return;
    }
    const std::string entry = _history[static_cast<std::size_t>(index)];
    if (entry.empty()) return;
    DataManager* data = Data();
    OpenView(entry, false, !(data && data->IsChallengingFriend()));
}

int ViewsManager::RemoveHistoryDoubles(int index) {
    const int top = _historyIndex;
    while (index > 0 &&
           _history[static_cast<std::size_t>(index - 1)] == _history[static_cast<std::size_t>(index)]) {
        _history[static_cast<std::size_t>(index)].clear();
        --index;
    }
    if (top >= 0) _history[static_cast<std::size_t>(top)].clear();
    return index;
}

void ViewsManager::Go(int pos) {
    if (pos < 0 || pos >= PAGE_COUNT) return;
    View* open = _currentView.Get();
    if (open && open->Type == LAYOUT_TYPES[static_cast<std::size_t>(pos)]) return;
    LayoutManager* layout = _uiManager ? _uiManager->layoutManager() : nullptr;
    if (CoinsBar* coins = layout ? layout->GetCoinsBar() : nullptr) coins->gameObject()->SetActive(true);
    OpenView(LAYOUT_TYPES[static_cast<std::size_t>(pos)], true, true);
}

void ViewsManager::ShowAll() {
    const int marked = MarkedPage();
    UIEvents::Trigger_GoLayout(marked);
    if (marked == LayoutManager::LAYOUT_OFFERS) ShowAllSafeArea();
}

void ViewsManager::ForceClose() {
    if (View* current = _currentView.Get()) current->ResetPopulateInfo();
    ClearHistory();
    HideView();
}

void ViewsManager::Reset() {
    HideView();
    ClearHistory();
}

void ViewsManager::ClearHistory() {
    for (std::string& entry : _history) entry.clear();
    _historyIndex = -1;
}

void ViewsManager::ReloadView() {
    if (_historyIndex < 0) return;
    _history[static_cast<std::size_t>(_historyIndex)].clear();
    --_historyIndex;
}

void ViewsManager::CatchError() {
    UIEvents::OnConfirmSent.Remove(this, &ViewsManager::CatchError);
    const std::string type = _lastType;
    OpenView(type, _lastNew, _lastClearFriendId);
    ReloadView();
}

void ViewsManager::AcceptError() {
    UIEvents::OnConfirmSent.Remove(this, &ViewsManager::CatchError);
    HideView();
    ClearHistory();
    if (LayoutManager* layout = _uiManager ? _uiManager->layoutManager() : nullptr) layout->ShowAll();
    UIEvents::Trigger_GoLayout(LayoutManager::LAYOUT_PLAY);
    UIEvents::Trigger_LayoutItemShown(LayoutManager::LAYOUT_PLAY);
}

void ViewsManager::ShowAllSafeArea() {
    LayoutManager* layout = _uiManager ? _uiManager->layoutManager() : nullptr;
    if (LayoutBackground* background = layout ? layout->GetLayoutBackground() : nullptr)
        background->OnSafeAreaShowAll();
}

void ViewsManager::UnsuscribeAll() {
    if (!m_followsPages) return;
    UIEvents::OnGoLayout.Remove(this, &ViewsManager::Go);
    m_followsPages = false;
}

void ViewsManager::OnNetworkConnectionTurnedOn() {
    if (View* current = _currentView.Get()) current->OnNetworkConnectionTurnedOn();
}

void ViewsManager::OnNetworkConnectionTurnedOff() {
    if (View* current = _currentView.Get()) current->OnNetworkConnectionTurnedOff();
}

std::vector<std::string> ViewsManager::History() const {
    return std::vector<std::string>(_history.begin(), _history.begin() + (_historyIndex + 1));
}

// ---------------------------------------------------------------- openers

void ViewsManager::OpenMatchingView(bool clearFriendId, const std::string& betId, float feeAmount,
                                    float prizeAmount, const std::string& prizeCurrency, bool comeFromVersus,
                                    const std::vector<Localization>& matchTitle,
                                    std::shared_ptr<PlayBaseModeData> playBaseModeData) {
    OpenView(ViewTypes::MATCHING, true, clearFriendId);
    if (View* view = Current())
        view->Populate({betId, feeAmount, prizeAmount, prizeCurrency, comeFromVersus, matchTitle,
                        std::move(playBaseModeData)});
}

void ViewsManager::OpenMatching(const std::string& betId, float feeAmount, float prizeAmount,
                                const std::string& prizeCurrency, bool comeFromVersus,
                                const std::vector<Localization>& matchTitle,
                                std::shared_ptr<PlayBaseModeData> playBaseModeData) {
    OpenMatchingView(true, betId, feeAmount, prizeAmount, prizeCurrency, comeFromVersus, matchTitle,
                     std::move(playBaseModeData));
}

void ViewsManager::OpenNewMatching(const std::string& betId, float feeAmount, float prizeAmount,
                                   const std::string& prizeCurrency, bool comeFromVersus,
                                   const std::vector<Localization>& matchTitle,
                                   std::shared_ptr<PlayBaseModeData> playBaseModeData) {
    OpenMatchingView(false, betId, feeAmount, prizeAmount, prizeCurrency, comeFromVersus, matchTitle,
                     std::move(playBaseModeData));
}

void ViewsManager::OpenUserProfile(const std::string& userId, bool showFastProfile,
                                   const FriendsData* friendsData, bool comeFromSideMenu) {
    DataManager* data = Data();
    OpenView(ViewTypes::PROFILE, true, true);
    FriendsData shown;
    if (friendsData)
        shown = *friendsData;
    else
        shown.friendId = userId;
    const bool isOwnProfile = data && userId == data->GetPlayerData().playerId;
    if (View* view = Current()) view->Populate({userId, isOwnProfile, shown, showFastProfile});
    if (comeFromSideMenu && data) data->ComeFromSideMenu = true;
}

void ViewsManager::OpenChallenge(const std::string& userId, IView* ownerView) {
    if (DataManager* data = Data()) data->StartNewChallengeProcess(userId, "");
    OpenView(ViewTypes::CHALLENGE, true, false);
    if (View* view = Current(); view && ownerView) view->SetOwner(ownerView);
}

void ViewsManager::OpenRegister(IView* ownerView) {
    OpenView(ViewTypes::REGISTER, true, true);
    View* view = Current();
    if (!view) return;
    // The view's buttons follow its owner, known only now; none clears an earlier one.
    view->SetOwner(ownerView);
    view->Populate({});
}

void ViewsManager::OpenLogin(bool needsToBlockUser, bool isSwitchingAccount, IView* ownerView) {
    OpenView(ViewTypes::LOGIN, true, true);
    View* view = Current();
    if (!view) return;
    if (ownerView) view->SetOwner(ownerView);
    view->Populate({needsToBlockUser, isSwitchingAccount});
}

}  // namespace VEDErire
