#pragma once

#include <memory>

#include "Code/Core/IModule.h"
#include "Code/Core/VedErireSettings.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Scene.h"

namespace VEDErire {

class ZUVManager;

// Sits in the entry scene: creates the one manager from its template, then the integration
// modules once the manager is initialised, and enters the lobby when the settings ask for it.
class ZuvAPILauncher : public Engine::Behaviour {
public:
    static constexpr int MAX_TWEENERS = 200;
    static constexpr int MAX_TWEEN_SEQUENCES = 125;

    Engine::Template managerTemplate;
    std::shared_ptr<SO_VedErireSettings> m_vedErireSettings;
    SO_ThirdPartyTrackers m_modulesSettings;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LaunchZuv();
    void OnZuvManagerInitialized();
    // After the platform was left, enter it again once the "Launcher" scene has gone.
    void ReLaunchZuv();
    ZUVManager* managerInstance() const { return m_zuvManagerInstance; }

private:
    ZUVManager* m_zuvManagerInstance = nullptr;
    void WaitForShowZuv(Engine::Scene& scene);

    Engine::Event<>::Id m_initializedSubscription = 0;
    Engine::Event<Engine::Scene&>::Id m_unloadSubscription = 0;
};

}  // namespace VEDErire
