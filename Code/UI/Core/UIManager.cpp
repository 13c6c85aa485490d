/*
 * Runs the lobby UI from setup to leaving. Init builds the screen managers and subscribes to the
 * platform events; ShowUI then deploys the managers in a chain on the first entry and picks the
 * start screen from the tutorial and sign-in state. Automatic sign-in answers through OnLoginAuto,
 * which either shows the lobby or leaves the platform. Each frame the back key and the playing
 * time are checked, and network changes are passed on to the open screens. UnsucribeAll takes the
 * handlers off again and may run more than once.
 */
#include "Code/UI/Core/UIManager.h"

#include <algorithm>
#include <cmath>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/SceneLauncher.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Server/NetworkController.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/Loading.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/SideMenuManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/View.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Utilities/AppCommonConfig.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/Utilities/GlobalMethods.h"
#include "Code/UI/Utilities/ImageService.h"
#include "Code/UI/Widgets/ToastBubble.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransformUtility.h"

namespace VEDErire {
namespace {

// The first-run tutorial scene, loaded over the lobby: one blocker request, released again on
// every frame the load still runs. It runs on the app manager, so it outlives the lobby UI.
Engine::Routine LoadTutorialScene() {
    UIEvents::Trigger_ShowLoading();
    std::shared_ptr<Engine::AsyncOperation> operation =
        Engine::SceneManager::IsRegistered(SceneLauncher::TUTORIAL_SCENE)
            ? Engine::SceneManager::LoadSceneAsync(SceneLauncher::TUTORIAL_SCENE,
                                                   Engine::LoadSceneMode::Additive)
            : nullptr;
    // Covers a scene that is not registered and a load that did not start. The blocker request
    // made above is given back, or the lobby would stay covered.
    if (!operation) {
        Engine::Debug::LogError("UIManager: the tutorial scene is not part of this build");
        UIEvents::Trigger_HideLoading(false);
        co_return;
    }
    while (!operation->isDone()) {
        UIEvents::Trigger_HideLoading(false);
        co_await Engine::NextFrame{};
    }
}

void StartTutorialScene() {
    Engine::Debug::Log("UIManager: loading the tutorial scene");
    if (ZUVManager* manager = ZUVManager::Instance()) manager->StartRoutine(LoadTutorialScene());
}

bool IsPortrait() {
    // A square screen counts as landscape here: 1080 by 1920 is portrait, 1000 by 1000 is not.
    return Engine::Screen::height() > Engine::Screen::width();
}

}  // namespace

UIManager::UIManager() = default;

UIManager::~UIManager() {
    // Usually a repeat of the call in OnDestroy. The managers are still alive at this point,
    // because members are destroyed after the destructor's body.
    UnsucribeAll();
}

DataManager* UIManager::Data() const {
    // The field is filled by ShowUI. Before that the app manager is asked on each call, and the
    // result is null when there is none, so callers test it.
    if (dataManager) return dataManager;
    ZUVManager* manager = ZUVManager::Instance();
    return manager ? manager->GetDataManager() : nullptr;
}

void UIManager::Init() {
    if (initialized) return;
    initialized = true;
    ZUVManager* app = ZUVManager::Instance();
    const SO_VedErireSettings* settings = app ? app->Settings() : nullptr;
    // Missing settings count as a full build, so the layout database with payments is the default.
    const bool full = !settings || settings->Value.BuildType == BUILD_TYPE::Full;
    auto layout =
        std::make_shared<LayoutManager>(this, (full ? layoutDatabase : layoutDatabaseNoPayments).get());
    auto views = std::make_shared<ViewsManager>(this, viewsDatabase.get());
    auto menus = std::make_shared<SideMenuManager>(this, sideMenuDatabase.get());
    auto pops = std::make_shared<PopsManager>(this, popupsDatabase.get());
    // The raw pointers are what the rest of the class uses; m_owned holds the shared pointers that
    // keep the managers alive behind them.
    m_layoutManager = layout.get();
    m_viewManager = views.get();
    m_sideMenuManager = menus.get();
    m_popsManager = pops.get();
    m_owned.insert(m_owned.end(), {layout, views, menus, pops});
    localizationManager = app ? app->GetLocalizationManager() : nullptr;
    // Avatars are drawn by the image service from this lobby's pictures.
    if (DataManager* data = app ? app->GetDataManager() : nullptr)
        if (ImageService* images = data->GetImageService(); images && avatarDatabase)
            images->SetAvatarDatabase(avatarDatabase);
    ZuvEvents::OnZuvMode.Add(this, &UIManager::ShowUI);
    EventsManager::OnUnSubscribe.Add(this, &UIManager::UnsucribeAll);
    // Remembers that both handlers are in place, so that UnsucribeAll removes them once.
    m_subscribed = true;
}

AppCommonConfig* UIManager::AppCommonConfig() const {
    // Looked up on first use and then kept; while the component is missing, each call searches
    // again. The namespace is spelled out because inside the class the plain name means this
    // method.
    if (!m_appCommonConfig) m_appCommonConfig = gameObject()->GetComponent<VEDErire::AppCommonConfig>();
    return m_appCommonConfig.Get();
}

AppTextStyles* UIManager::AppTextStyles() const {
    if (!m_appTextStyles) m_appTextStyles = gameObject()->GetComponent<VEDErire::AppTextStyles>();
    return m_appTextStyles.Get();
}

// Without a pool area, pooled items go under the UI manager's own transform.
Engine::Transform* UIManager::PoolTransform() const {
    if (Engine::RectTransform* pool = poolDeployArea.Get()) return pool;
    return transform();
}

Engine::CanvasScaler* UIManager::canvasScaler() const {
    // A scaler on the assigned canvas wins over one on this object.
    if (Engine::Canvas* own = canvas.Get())
        if (auto* scaler = own->GetComponent<Engine::CanvasScaler>()) return scaler;
    return GetComponent<Engine::CanvasScaler>();
}

float UIManager::ReferenceWidth() const {
    // This is the design width, not device pixels: a reference resolution 1080 wide gives 1080 on
    // any phone. Without a scaler the width of the own rectangle serves, and 0 is the last resort.
    if (Engine::CanvasScaler* scaler = canvasScaler()) return scaler->referenceResolution.x;
    auto* own = dynamic_cast<Engine::RectTransform*>(transform());
    return own ? own->rect().width : 0.0f;
}

Engine::RectTransform* UIManager::dynamicMaskRT() const {
    return m_dynamicMaskRT.Get();
}

void UIManager::SetDynamicMaskRT(Engine::RectTransform* rect) {
    m_dynamicMaskRT = rect;
}

void UIManager::OnDestroy() {
    UnsucribeAll();
}

// ---------------------------------------------------------------- deployment

void UIManager::ShowUI() {
    if (Engine::Application::Exists()) Engine::Application::Current().targetFrameRate = TARGET_FRAME_RATE;
    // Kept from the first entry on, so that Data() no longer has to ask the app manager.
    if (!dataManager)
        if (ZUVManager* manager = ZUVManager::Instance()) dataManager = manager->GetDataManager();
    if (Engine::RectTransform* area = deployArea.Get()) area->gameObject()->SetActive(true);
    // The pools are built once. A later entry finds them in place and goes straight to the choice
    // of the start screen.
    if (allDeployed)
        SelectStartingView();
    else
        DeployAll();
}

void UIManager::DeployAll() {
    // Init sets all four managers together, so testing one tells whether it has run.
    if (!m_layoutManager) {
        Engine::Debug::LogError("UIManager: the lobby is entered before Init; nothing is deployed");
        return;
    }
    // The links in the order they run: layout, views, side menus, popups. A link moves the chain
    // on by raising OnManagerDeployed, as SideMenuManager::Deploy does in its last statement; one
    // that never raises it would stop the deployment there.
    managerToDeploy = {[this] {
                           if (m_layoutManager) m_layoutManager->Deploy();
                       },
                       [this] {
                           if (m_viewManager) m_viewManager->Deploy();
                       },
                       [this] {
                           if (m_sideMenuManager) m_sideMenuManager->Deploy();
                       },
                       [this] {
                           if (m_popsManager) m_popsManager->Deploy();
                       }};
    deployManagerCount = 0;
    // The blocker is set up before ShowLoading is raised below, since an event reaches just the
    // handlers already added.
    if (Engine::GameObject* object = loadingObj.Get()) {
        object->SetName("Loading");
        loading = dynamic_cast<Engine::RectTransform*>(object->transform());
        if (auto* blocker = object->GetComponent<Loading>()) blocker->Init();
    }
    // Added once: with ManagerDeployed subscribed twice, one finished manager would advance the
    // count by two and a link would be skipped.
    if (!m_deploySubscribed) {
        UIEvents::OnRootEventDeployed.Add(this, &UIManager::UpdateLoadingLayer);
        UIEvents::OnManagerDeployed.Add(this, &UIManager::ManagerDeployed);
        UIEvents::OnItemDeploy.Add(this, &UIManager::ItemDeployed);
        m_deploySubscribed = true;
    }
    // One request, paired with the release in FinishDeploy.
    UIEvents::Trigger_ShowLoading();
    // Starts the first link. Where each Deploy raises its event before returning, the later
    // Deploys nest inside this call, and the whole chain has ended when it comes back.
    managerToDeploy[static_cast<std::size_t>(deployManagerCount)]();
    // The layout's Deploy has opened the play page after the start-screen choice.
    Engine::Debug::Log("UIManager: lobby deployed; open view: " +
                       (m_viewManager ? m_viewManager->CurrentType() : std::string("none")));
}

void UIManager::UpdateLoadingLayer() {
    // The last sibling is drawn on top. A new root would otherwise cover the blocker, so it is
    // lifted again whenever a root is made.
    if (Engine::RectTransform* blocker = loading.Get()) blocker->SetAsLastSibling();
}

void UIManager::ManagerDeployed() {
    // Only this lobby's chain moves it on.
    if (allDeployed || deployManagerCount >= static_cast<int>(managerToDeploy.size())) return;
    // Raised before the next link runs, because that link can raise the event again from inside
    // the call and must find the new count. With four links the count goes 1 for views, 2 for side
    // menus, 3 for popups, and at 4 the deployment is finished.
    ++deployManagerCount;
    if (deployManagerCount < static_cast<int>(managerToDeploy.size())) {
        managerToDeploy[static_cast<std::size_t>(deployManagerCount)]();
        return;
    }
    // Waits until all managers are deployed, so layout items can count on the views, side menus
    // and popups.
    if (m_layoutManager) m_layoutManager->InitLayoutItems();
    FinishDeploy();
}

void UIManager::FinishDeploy() {
    UIEvents::Trigger_HideLoading(false);
    // Set before OnUIDeployed, so its handlers already see a finished lobby and a stray
    // OnManagerDeployed no longer moves the chain.
    allDeployed = true;
    UIEvents::Trigger_UIDeployed();
    SelectStartingView();
}

// ---------------------------------------------------------------- the start screen

void UIManager::SelectStartingView() {
    DataManager* data = Data();
    if (!data) {
        Engine::Debug::LogError("UIManager: no data manager; no start screen is chosen");
        return;
    }
    // The answer may come after the lobby is destroyed. The Ref then gives null and the callback
    // does nothing, where a captured this would dangle.
    Engine::Ref<UIManager> self(this);
    data->CheckNativeStorage([self] {
        if (UIManager* ui = self.Get()) ui->InitializingView();
    });
}

void UIManager::InitializingView() {
    DataManager* data = Data();
    if (!data) return;
    LocalDataManager* local = data->GetLocalData();
    // Together with the sign-in state this picks the case. An unfinished tutorial starts the
    // tutorial scene, signed in or not. Finished and signed out, a stored player id leads to
    // automatic sign-in, and no id leads to a wipe and the tutorial. Finished and signed in needs
    // nothing more.
    const bool done = local->GetTutorialStep() == DataManager::TUTORIAL_DONE;
    Engine::Debug::Log(std::string("UIManager: player id stored: ") + (data->hasPlayerId() ? "yes" : "no") +
                       ", signed in: " + (data->logged ? "yes" : "no"));
    if (!data->logged) {
        if (!done) {
            StartTutorialScene();
        } else if (data->hasPlayerId()) {
            // Hidden until the answer is in: success shows the UI again through OnUserAutoLogged,
            // failure leaves the platform.
            HideAllUI();
            Engine::Ref<UIManager> self(this);
            data->LoginAuto([self](bool success, bool connectivityError) {
                if (UIManager* ui = self.Get()) ui->OnLoginAuto(success, connectivityError);
            });
        } else {
            ClearLocalData();
            StartTutorialScene();
        }
    } else if (!done) {
        StartTutorialScene();
    }
    // The step is read again, not taken from done, because the branches above can change the
    // stored tutorial data.
    if (local->GetTutorialStep() == DataManager::TUTORIAL_DONE) local->DeleteTransparentSignUp(true);
}

void UIManager::ClearLocalData() {
    DataManager* data = Data();
    if (!data) return;
    // Runs when the tutorial is marked done but no player id is stored. What is left of the former
    // player is reset, so the tutorial starts as on a first run.
    data->SetRandomNickname("");
    data->SetRefreshToken("");
    data->SetLocalPlayerId("", true);
    data->SetQTShown(false);
    data->SaveTutorialData("");
    data->DeletePendingConfirm();
}

void UIManager::OnLoginAuto(bool success, bool /*connectivityError*/) {
    Engine::Debug::Log(std::string("UIManager: automatic sign-in ") + (success ? "succeeded" : "failed"));
    ZUVManager* manager = ZUVManager::Instance();
    // Both the start of the lobby and ReLogin end here. The connectivity flag passed in is
    // ignored, and a failure is judged by a fresh network check instead.
    if (success) {
        OnUserAutoLogged();
        if (manager) manager->NotifyReloginSuccess();
    } else {
        NetworkController* checker = manager ? manager->GetNetworkController() : nullptr;
        Engine::Ref<UIManager> self(this);
        // Status 0 means no connection. Without a checker 0 is assumed as well, so a failure of
        // unknown cause does not sign the player out.
        auto decide = [self](int status) {
            if (UIManager* ui = self.Get()) ui->AutoLoginError(status == 0);
        };
        if (checker)
            checker->CheckStatusNetworkConnection(decide);
        else
            decide(0);
        if (manager) manager->NotifyReloginError();
    }
    // Reset on success and failure alike, and after the notifications, so their listeners can
    // still tell a repeated sign-in from a first one.
    if (DataManager* data = Data()) data->isRelogin = false;
}

void UIManager::OnUserAutoLogged() {
    ZUVManager* manager = ZUVManager::Instance();
    if (manager) {
        // The playing-time count starts anew with this sign-in, and the warning may be shown once
        // more.
        manager->playedTime = Engine::Time::time();
        manager->timeWarningShown = false;
    }
    // On false, a register or login view has been opened in place of the lobby, so the UI stays
    // hidden and no page is announced.
    if (ValidateStartingView()) {
        ShowAllUI();
        Engine::Debug::Log("UIManager: signed in; open view: " +
                           (m_viewManager ? m_viewManager->CurrentType() : std::string("none")));
        // The page is announced again now that the player is known. Without a layout manager the
        // last page index, 4, is sent.
        UIEvents::Trigger_LayoutItemShown(m_layoutManager ? m_layoutManager->GetActiveLayoutIndex() : 4);
        if (AnalyticsConnector* analytics = manager ? manager->analytics() : nullptr)
            analytics->SendEngagementEventWithProperty("LogIn", "AutoRefresh", "Success", false, true);
    }
    ChekVideoReward();
}

bool UIManager::ValidateStartingView() {
    DataManager* data = Data();
    // Players who never made a deposit need no further check.
    if (!data || !data->GetDepositDone()) return true;
    const PlayerBalance* balance = data->GetBalance();
    const float onlyReal = balance ? balance->GetOnlyRealMoney() : 0.0f;
    // Real money without a refresh token asks for registration, unless a confirmation is pending.
    // For example, a balance of 12.5 with no token and nothing pending opens the register view
    // with the wallet popup. A missing balance counts as 0.
    if (onlyReal > 0 && !data->hasRefreshToken()) {
        if (!data->hasPendingConfirm()) {
            HideAllUI();
            if (m_viewManager)
                m_viewManager->OpenRegister(m_popsManager ? m_popsManager->GetPopup(PopupTypes::WALLET)
                                                          : nullptr);
            return false;
        }
    } else if (!data->hasPendingConfirm()) {
        return true;
    }
    // Reached just when a confirmation is pending, whatever the balance or token: the player has
    // to log in first.
    HideAllUI();
    if (m_viewManager) m_viewManager->OpenLogin(true, false, nullptr);
    return false;
}

void UIManager::AutoLoginError(bool connectivityError) {
    Engine::Debug::LogWarning(
        std::string("UIManager: automatic sign-in error, ") +
        (connectivityError ? "no network: the account stays" : "the account is signed out"));
    // A network failure says nothing about the account, so it is kept for the next try. Either way
    // the platform is left.
    if (!connectivityError)
        if (DataManager* data = Data()) data->LogOut();
    ZuvEvents::ZuvExit();
}

void UIManager::ChekVideoReward() {
    DataManager* data = Data();
    if (data && data->pendingVideoReward) data->SetVideoAdAsWached(nullptr);
}

void UIManager::ReLogin() {
    DataManager* data = Data();
    if (!data) return;
    // Set before the request, since the answer handler reads the outcome and then clears the flag.
    data->isRelogin = true;
    HideAllUI();
    Engine::Ref<UIManager> self(this);
    data->LoginAuto([self](bool success, bool connectivityError) {
        if (UIManager* ui = self.Get()) ui->OnLoginAuto(success, connectivityError);
    });
}

// ---------------------------------------------------------------- show and hide

void UIManager::HideAllUI() {
    m_allHidden = true;
    if (m_layoutManager) m_layoutManager->HideAll();
    // The views are closed, not merely covered, so ShowAllUI does not rely on an open view being
    // kept.
    if (m_viewManager) m_viewManager->ForceClose();
}

void UIManager::ShowAllUI() {
    m_allHidden = false;
    if (m_layoutManager) m_layoutManager->ShowAll();
    if (m_viewManager) m_viewManager->ShowAll();
    // A level reached while the UI was hidden is handled now; 0 or less means there is none.
    if (DataManager* data = Data(); data && data->IsNewLevelReached() > 0) data->UpdateLevelReached();
}

// ---------------------------------------------------------------- every frame

void UIManager::Update() {
    TickFrame();
}

void UIManager::TickFrame() {
    ZUVManager* manager = ZUVManager::Instance();
    if (!manager) return;
    // Held, not pressed: the action repeats on every frame the key stays down.
    if (Engine::Input::GetKey(Engine::KeyCode::Escape) && !manager->isZuvGame)
        GlobalMethods::BackButtonAction();

    // The limit must be exceeded, not just met. While a payment page is open or the screen is in
    // landscape nothing is marked, so the test repeats each frame and the warning appears as soon
    // as the player is back on a portrait page.
    if (Engine::Time::time() - manager->playedTime > WARNING_PLAYING_TIME && !manager->timeWarningShown &&
        m_viewManager) {
        const std::string& open = m_viewManager->CurrentType();
        const bool paymentPage = open == ViewTypes::CREDIT_CARD || open == ViewTypes::WITHDRAW_CREDIT_CARD;
        if (!paymentPage && IsPortrait()) {
            // Marked before the popup opens, so the next frame does not open another.
            // OnUserAutoLogged clears the mark.
            manager->timeWarningShown = true;
            manager->playedTime = Engine::Time::time();
            if (m_popsManager)
                m_popsManager->ShowAlertPopup("#VIEW_LOGIN_ERROR0", "#TIME_WARNING", "#ACCEPT", false);
        }
    }
}

// ---------------------------------------------------------------- network

void UIManager::OnNetworkConnectionTurnedOn() {
    m_networkChanges.push_back(true);
    if (m_viewManager) m_viewManager->OnNetworkConnectionTurnedOn();
    if (m_sideMenuManager) m_sideMenuManager->OnNetworkConnectionTurnedOn();
    // Allows a new alert the next time the connection drops.
    noNetworkAlertShown = false;
}

void UIManager::OnNetworkConnectionTurnedOff() {
    m_networkChanges.push_back(false);
    if (m_viewManager) m_viewManager->OnNetworkConnectionTurnedOff();
    if (m_sideMenuManager) m_sideMenuManager->OnNetworkConnectionTurnedOff();
    // Comes last, so the open view and side menu have reacted before the alert is placed over
    // them.
    WarningNetwork();
}

void UIManager::WarningNetwork() {
    // The page for a lost network is already open, so it is refreshed and no alert is put over it.
    if (m_viewManager && m_viewManager->CurrentType() == ViewTypes::NOT_NETWORK) {
        if (View* open = m_viewManager->Current()) open->FastInit();
        return;
    }
    ZUVManager* manager = ZUVManager::Instance();
    // One alert per loss of connection, and none while the platform is closed.
    if (noNetworkAlertShown || !manager || !manager->zuvIsOpen) return;
    if (m_popsManager) {
        m_popsManager->HidePopup(true, false);
        m_popsManager->ClearHistory();
    }
    // A screen held in the hand may be turned by a game: back to portrait first.
    if (Engine::Screen::handheld())
        StartRoutine(RotateThenWarn());
    else
        OpenNoNetworkPopupForNonetworkView();
}

Engine::Routine UIManager::RotateThenWarn() {
    Engine::Screen::SetOrientation(Engine::ScreenOrientation::Portrait);
    // The size does not change at the moment of the request, so at least one frame passes before
    // it is tested. A screen of 1920 by 1080 keeps waiting until it reports 1080 by 1920.
    do {
        co_await Engine::EndOfFrame{};
    } while (Engine::Screen::height() < Engine::Screen::width());
    OpenNoNetworkPopupForNonetworkView();
}

void UIManager::OpenNoNetworkPopupForNonetworkView() {
    // OnAlertOk is shared by the stock alerts, so this handler is added just for the no-network
    // one, and only once even if the alert is opened again before OK.
    if (!m_noNetworkOkSubscribed) {
        UIEvents::OnAlertOk.Add(this, &UIManager::NoNetworkOK);
        m_noNetworkOkSubscribed = true;
    }
    if (m_popsManager) m_popsManager->ShowNoNetworkPopup();
    noNetworkAlertShown = true;
}

void UIManager::NoNetworkOK() {
    // Removed first, so that OK on a later, unrelated alert does not open the no-network page.
    UIEvents::OnAlertOk.Remove(this, &UIManager::NoNetworkOK);
    m_noNetworkOkSubscribed = false;
    if (!m_viewManager) return;
    // The owner is set before OpenView, while Current() still is the register view.
    if (m_viewManager->CurrentType() == ViewTypes::REGISTER)
        if (View* notNetwork = m_viewManager->GetView(ViewTypes::NOT_NETWORK))
            notNetwork->SetOwner(m_viewManager->Current());
    m_viewManager->OpenView(ViewTypes::NOT_NETWORK, true, true);
}

// ---------------------------------------------------------------- leaving the lobby

void UIManager::UnsucribeAll() {
    // Each group of handlers has its own flag, which makes the method safe to repeat: it is called
    // by the OnUnSubscribe event, by OnDestroy and by the destructor.
    if (m_subscribed) {
        ZuvEvents::OnZuvMode.Remove(this, &UIManager::ShowUI);
        EventsManager::OnUnSubscribe.Remove(this, &UIManager::UnsucribeAll);
        m_subscribed = false;
    }
    if (m_deploySubscribed) {
        UIEvents::OnRootEventDeployed.Remove(this, &UIManager::UpdateLoadingLayer);
        UIEvents::OnManagerDeployed.Remove(this, &UIManager::ManagerDeployed);
        UIEvents::OnItemDeploy.Remove(this, &UIManager::ItemDeployed);
        m_deploySubscribed = false;
    }
    if (m_noNetworkOkSubscribed) {
        UIEvents::OnAlertOk.Remove(this, &UIManager::NoNetworkOK);
        m_noNetworkOkSubscribed = false;
    }
    if (m_viewManager) m_viewManager->UnsuscribeAll();
    // The managers stay reachable until the scene goes: screens re-cache them on their next Init.
    initialized = false;
}

// ---------------------------------------------------------------- services for other screens

bool UIManager::CheckConditionsForOpenEndSeasonPopup(bool conditionToCheck) const {
    if (!conditionToCheck) return false;
    const std::string view = m_viewManager ? m_viewManager->CurrentType() : std::string();
    // A season popup must not interrupt registration, matching or a match result, nor replace one
    // of the popups listed below. With no view or popup open, nothing blocks it.
    for (const char* busy : {ViewTypes::REGISTER, ViewTypes::MATCHING, ViewTypes::MATCH_RESULT})
        if (view == busy) return false;
    const PopUp* current = m_popsManager ? m_popsManager->Current() : nullptr;
    const std::string popup = current ? current->Type : std::string();
    for (const char* busy : {PopupTypes::WALLET, "Support Message", "Roulette", "Starter Pack",
                             "Deposit Plan", "Claim Deposit Plan"})
        if (popup == busy) return false;
    return true;
}

bool UIManager::CheckStarterPackLevel(const std::string& /*milestone*/, bool checkLevel) {
    DataManager* data = Data();
    const int32_t level = data ? data->IsNewLevelReached() : -1;
    // A level above 0 implies that data is set, as -1 stands in when it is missing. With
    // checkLevel false a reached level 3 is left unhandled for a later call, and the result is
    // false.
    if (level > 0 && checkLevel) data->UpdateLevelReached();
    return checkLevel && level > 0;
}

void UIManager::ShowToast(const std::string& message) {
    // Without a bubble template or an area to show it in, the message goes to the log.
    if (!toastBubble || !deployArea) {
        Engine::Debug::Log("UIManager: toast " + message);
        return;
    }
    ToastBubble::Show(toastBubble, message, deployArea.Get());
}

void UIManager::MoveRecttransformByOffsetFromRectAndScreenPoint(Engine::RectTransform* movementReference,
                                                                Engine::Transform* transformReference,
                                                                float screenPointY,
                                                                std::function<void()> afterMovement) {
    if (!movementReference || !transformReference) return;
    Engine::Vector2 screenLocal{};
    // Turns the screen height, raised by the lower edge of the safe area, into the reference's
    // local space. Just y is used, so x is 0.
    Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        movementReference, {0, screenPointY + Engine::Screen::safeArea().y}, nullptr, &screenLocal);
    const float a = screenLocal.y;
    const float b = movementReference->InverseTransformPoint({0, transformReference->position().y, 0}).y;
    // Moves up by the gap. With the point at -200 and the element at -350 the gap is 150, and a
    // panel at 40 goes to 190. An element at or above the point stays put, and afterMovement is
    // not called.
    if (a > b)
        MoveRecttransformSmoothly(movementReference,
                                  std::fabs(a - b) + movementReference->anchoredPosition().y,
                                  std::move(afterMovement));
}

void UIManager::MoveRecttransformSmoothly(Engine::RectTransform* panel, float towardsY,
                                          std::function<void()> callback) {
    // An earlier move is stopped first, or two routines would set the position of the same panel
    // in turn.
    StopAllRoutines();
    StartRoutine(MoveSmoothly(panel, towardsY, std::move(callback)));
}

Engine::Routine UIManager::MoveSmoothly(Engine::Ref<Engine::RectTransform> panel, float towardsY,
                                        std::function<void()> callback) {
    // The panel is drawn to x 0 as well as to towardsY.
    const Engine::Vector2 target{0, towardsY};
    float step = 0;
    for (;;) {
        // Fetched anew each frame, because the panel may be destroyed between frames; the routine
        // then ends without the callback.
        Engine::RectTransform* rect = panel.Get();
        if (!rect) co_return;
        step += 2 * Engine::Time::deltaTime();
        const Engine::Vector2 current = rect->anchoredPosition();
        // The fraction grows but applies to the distance still left, not to the whole way. From 0
        // to 100 at 0.05 s a frame, step is 0.1, 0.2, 0.3 and y is 10, 28, 49.6. After about half
        // a second the fraction is 1 and the target is reached.
        const float t = std::min(step, 1.0f);
        rect->SetAnchoredPosition(
            {current.x + (target.x - current.x) * t, current.y + (target.y - current.y) * t});
        co_await Engine::NextFrame{};
        // Tested after the wait, so the callback runs one frame after the panel has been set to
        // its final place.
        if (step >= 1) {
            if (callback) callback();
            co_return;
        }
    }
}

}  // namespace VEDErire
