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

class PopsManager;
class ViewsManager;

// The root component of the lobby scene "zUvUI": it holds the screen databases and the areas the
// screens are placed in, and owns the screen managers that every screen reaches through it.
// The app manager finds it, starts it and hides or shows the lobby.
class UIManager : public Engine::Behaviour {
public:
    UIManager();
    ~UIManager() override;

    // Once per instance (a second call does nothing): makes the screen managers from the databases.
    void Init();
    bool IsInitialized() const { return m_initialized; }
    void HideAllUI();
    void ShowAllUI();
    bool IsAllUIHidden() const { return m_allHidden; }
    void OnNetworkConnectionTurnedOn();
    void OnNetworkConnectionTurnedOff();
    // Network changes told to this lobby, oldest first (true: the connection came back).
    const std::vector<bool>& NetworkChanges() const { return m_networkChanges; }

    // The screen managers; none before Init.
    ViewsManager* viewManager() const { return m_viewManager.get(); }
    PopsManager* popsManager() const { return m_popsManager.get(); }

    // The hidden area of the pools (this object's own when none is set).
    Engine::Transform* PoolTransform() const;

    void OnDestroy() override;

    // Set with the scene.
    std::shared_ptr<ViewsDatabase> viewsDatabase;
    std::shared_ptr<PopupsDatabase> popupsDatabase;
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
    std::unique_ptr<ViewsManager> m_viewManager;
    std::unique_ptr<PopsManager> m_popsManager;
};

}  // namespace VEDErire
