#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Code/UI/Core/ScreenDatabases.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Canvas;
class CanvasScaler;
class GameObject;
class RectTransform;
class Transform;
}  // namespace Engine

namespace VEDErire {

class AppCommonConfig;
class AppTextStyles;
class AvatarDatabase;
class DataManager;
class LayoutManager;
class LoadingBar;
class LocalizationManager;
class PopsManager;
class SideMenuManager;
class ViewsManager;

// The root component of the lobby scene "zUvUI": it holds the screen databases and the areas the
// screens are placed in, owns the screen managers that every screen reaches through it, deploys
// every screen once per lobby scene and chooses what the player sees first.
class UIManager : public Engine::Behaviour {
public:
    static constexpr float WARNING_PLAYING_TIME = 7200.0f;
    static constexpr int TARGET_FRAME_RATE = 60;

    UIManager();
    ~UIManager() override;

    // Once per instance (a second call does nothing): makes the four screen managers from the
    // databases (the layout database of the build type), in the order layout, views, side menus,
    // popups, and listens for the lobby being entered and left.
    void Init();
    bool IsInitialized() const { return initialized; }
    // The lobby is entered: deploys every screen the first time, then chooses the start screen.
    void ShowUI();
    // Every layout item but the background hidden; the open view closed and the history cleared.
    void HideAllUI();
    // Every layout item shown; the page the bottom bar marks opened.
    void ShowAllUI();
    bool IsAllUIHidden() const { return m_allHidden; }
    // Hides the lobby and repeats the automatic sign-in.
    void ReLogin();
    // Told to the open view and the open side menu; a loss also warns once.
    void OnNetworkConnectionTurnedOn();
    void OnNetworkConnectionTurnedOff();
    // Network changes told to this lobby, oldest first (true: the connection came back).
    const std::vector<bool>& NetworkChanges() const { return m_networkChanges; }
    // Kept for the screens that call it; the network reaches the lobby through the app manager.
    void SubscribeNetwork() {}

    // Whether the end-of-season result may open now (not over a flow the player is in).
    bool CheckConditionsForOpenEndSeasonPopup(bool conditionToCheck) const;
    // Whether a new level was reached (stored as the current one when checkLevel).
    bool CheckStarterPackLevel(const std::string& milestone, bool checkLevel);
    void ShowToast(const std::string& message);

    // Keyboard avoidance: lifts movementReference so that transformReference stays above the
    // screen point y; afterMovement runs once the panel has arrived.
    void MoveRecttransformByOffsetFromRectAndScreenPoint(Engine::RectTransform* movementReference,
                                                         Engine::Transform* transformReference,
                                                         float screenPointY,
                                                         std::function<void()> afterMovement);
    // Stops every routine of the UI manager and moves the panel to (0, towardsY) in about half a
    // second.
    void MoveRecttransformSmoothly(Engine::RectTransform* panel, float towardsY,
                                   std::function<void()> callback);

    // The screen managers; none before Init.
    ViewsManager* viewManager() const { return m_viewManager; }
    PopsManager* popsManager() const { return m_popsManager; }
    SideMenuManager* sideMenuManager() const { return m_sideMenuManager; }
    LayoutManager* layoutManager() const { return m_layoutManager; }

    // The canvas scaler of the lobby's canvas; its reference width is how far side menus slide.
    Engine::CanvasScaler* canvasScaler() const;
    float ReferenceWidth() const;

    // The look components on this object (colours, backgrounds, badges; text styles and icons);
    // none when the scene gives it none.
    VEDErire::AppCommonConfig* AppCommonConfig() const;
    VEDErire::AppTextStyles* AppTextStyles() const;

    // The hidden area of the pools (this object's own when none is set).
    Engine::Transform* PoolTransform() const;

    Engine::RectTransform* dynamicMaskRT() const;
    void SetDynamicMaskRT(Engine::RectTransform* rect);
    bool NoNetworkShown() const { return noNetworkAlertShown; }
    int NetworkConnectionStatus() const { return _networkConnectionStatus; }
    void SetNetworkConnectionStatus(int status) { _networkConnectionStatus = status; }
    bool AllDeployed() const { return allDeployed; }

    void Update() override;
    void OnDestroy() override;

    // Set with the scene: the layout items of a full build and of a build without payments, and
    // the views, popups and side menus.
    std::shared_ptr<LayoutDatabase> layoutDatabase;
    std::shared_ptr<LayoutDatabase> layoutDatabaseNoPayments;
    std::shared_ptr<ViewsDatabase> viewsDatabase;
    std::shared_ptr<PopupsDatabase> popupsDatabase;
    std::shared_ptr<SideMenuDatabase> sideMenuDatabase;
    std::shared_ptr<AvatarDatabase> avatarDatabase;
    std::shared_ptr<AvatarDatabase> avatarTournamentDatabase;
    // The visible area (views, layout items) and the hidden area of the pools.
    Engine::Ref<Engine::RectTransform> deployArea;
    Engine::Ref<Engine::RectTransform> poolDeployArea;
    // The loading blocker's object.
    Engine::Ref<Engine::GameObject> loadingObj;
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::Canvas> poolCanvas;
    // The dimmer shown behind popups, made by the popups manager.
    Engine::Template BackgroundPopupFace;
    // The toast bubble made over the deploy area for each message (a labelled box until its art
    // comes); a toast without a template is only logged.
    Engine::Template toastBubble;
    // The download progress bar writes itself here when it starts.
    Engine::Ref<VEDErire::LoadingBar> LoadingBar;

private:
    // Asked for by every card the lobby fills: found once, looked up again only once gone.
    mutable Engine::Ref<VEDErire::AppCommonConfig> m_appCommonConfig;
    mutable Engine::Ref<VEDErire::AppTextStyles> m_appTextStyles;

    void DeployAll();
    void UpdateLoadingLayer();
    void ManagerDeployed();
    void ItemDeployed() {}
    void FinishDeploy();
    void SelectStartingView();
    void InitializingView();
    void ClearLocalData();
    void OnLoginAuto(bool success, bool connectivityError);
    void OnUserAutoLogged();
    bool ValidateStartingView();
    void AutoLoginError(bool connectivityError);
    void ChekVideoReward();
    void TickFrame();
    void WarningNetwork();
    void OpenNoNetworkPopupForNonetworkView();
    void NoNetworkOK();
    Engine::Routine RotateThenWarn();
    Engine::Routine MoveSmoothly(Engine::Ref<Engine::RectTransform> panel, float towardsY,
                                 std::function<void()> callback);
    void UnsucribeAll();
    DataManager* Data() const;

    bool initialized = false;
    bool allDeployed = false;
    bool noNetworkAlertShown = false;
    bool m_subscribed = false;
    bool m_deploySubscribed = false;
    bool m_noNetworkOkSubscribed = false;
    bool m_allHidden = false;
    int _networkConnectionStatus = 0;
    int deployManagerCount = 0;
    // The managers' Deploy operations in deployment order: layout, views, side menus, popups.
    std::array<std::function<void()>, 4> managerToDeploy;
    Engine::Ref<Engine::RectTransform> loading;
    Engine::Ref<Engine::RectTransform> m_dynamicMaskRT;
    std::vector<bool> m_networkChanges;
    DataManager* dataManager = nullptr;
    LocalizationManager* localizationManager = nullptr;

    // The managers live as long as this object: screens may still hold them after the lobby is
    // left, until the scene goes.
    std::vector<std::shared_ptr<void>> m_owned;
    LayoutManager* m_layoutManager = nullptr;
    ViewsManager* m_viewManager = nullptr;
    SideMenuManager* m_sideMenuManager = nullptr;
    PopsManager* m_popsManager = nullptr;
};

}  // namespace VEDErire
