#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Code/UI/Core/ScreenDatabases.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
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
class LayoutManager;
class PopsManager;
class SideMenuManager;
class ViewsManager;

// The root component of the lobby scene "zUvUI": it holds the screen databases and the areas the
// screens are placed in, and owns the screen managers that every screen reaches through it.
// The app manager finds it, starts it and hides or shows the lobby.
class UIManager : public Engine::Behaviour {
public:
    UIManager();
    ~UIManager() override;

    // Once per instance (a second call does nothing): makes the four screen managers from the
    // databases (the layout database of the build type), in the order layout, views, side menus,
    // popups, and listens for the lobby being entered and left.
    void Init();
    bool IsInitialized() const { return m_initialized; }
    // Every layout item but the background hidden; the open view closed and the history cleared.
    void HideAllUI();
    // Every layout item shown; the page the bottom bar marks opened.
    void ShowAllUI();
    bool IsAllUIHidden() const { return m_allHidden; }
    // Told to the open view and the open side menu.
    void OnNetworkConnectionTurnedOn();
    void OnNetworkConnectionTurnedOff();
    // Network changes told to this lobby, oldest first (true: the connection came back).
    const std::vector<bool>& NetworkChanges() const { return m_networkChanges; }

    // The screen managers; none before Init.
    ViewsManager* viewManager() const { return m_viewManager.get(); }
    PopsManager* popsManager() const { return m_popsManager.get(); }
    SideMenuManager* sideMenuManager() const { return m_sideMenuManager.get(); }
    LayoutManager* layoutManager() const { return m_layoutManager.get(); }

    // The canvas scaler of the lobby's canvas; its reference width is how far side menus slide.
    Engine::CanvasScaler* canvasScaler() const;
    float ReferenceWidth() const;

    // The look components on this object (colours, backgrounds, badges; text styles and icons);
    // none when the scene gives it none.
    VEDErire::AppCommonConfig* AppCommonConfig() const;
    VEDErire::AppTextStyles* AppTextStyles() const;

    // The hidden area of the pools (this object's own when none is set).
    Engine::Transform* PoolTransform() const;

    void OnDestroy() override;

    // Set with the scene: the layout items of a full build and of a build without payments, and
    // the views, popups and side menus.
    std::shared_ptr<LayoutDatabase> layoutDatabase;
    std::shared_ptr<LayoutDatabase> layoutDatabaseNoPayments;
    std::shared_ptr<ViewsDatabase> viewsDatabase;
    std::shared_ptr<PopupsDatabase> popupsDatabase;
    std::shared_ptr<SideMenuDatabase> sideMenuDatabase;
    // The visible area (views, layout items) and the hidden area of the pools.
    Engine::Ref<Engine::RectTransform> deployArea;
    Engine::Ref<Engine::RectTransform> poolDeployArea;
    // The loading blocker's object.
    Engine::Ref<Engine::GameObject> loadingObj;
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::Canvas> poolCanvas;
    // The dimmer shown behind popups, made by the popups manager.
    Engine::Template BackgroundPopupFace;

private:
    void OnZuvMode();
    void OnUnsubscribe();

    bool m_initialized = false;
    bool m_subscribed = false;
    bool m_allHidden = false;
    std::vector<bool> m_networkChanges;
    std::unique_ptr<LayoutManager> m_layoutManager;
    std::unique_ptr<ViewsManager> m_viewManager;
    std::unique_ptr<SideMenuManager> m_sideMenuManager;
    std::unique_ptr<PopsManager> m_popsManager;
};

}  // namespace VEDErire
