/*
 * Brings the platform up from the entry scene and enters it again after an exit. Start makes and
 * initialises a manager, then waits for the initialised notice before creating modules and trying
 * the lobby; with a manager already present it goes straight to the lobby. The two subscription
 * ids hold the waiting state, 0 meaning that nothing is pending.
 */
#include "Code/Core/ZuvAPILauncher.h"

#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"

namespace VEDErire {

void ZuvAPILauncher::Start() {
    ZUVManager* existing = Engine::FindObjectOfType<ZUVManager>();
    if (managerTemplate && !existing) {
        Engine::GameObject* made = Engine::Instantiate(managerTemplate, transform()->parent());
        m_zuvManagerInstance = made ? made->GetComponent<ZUVManager>() : nullptr;
        if (!m_zuvManagerInstance) {
            Engine::Debug::LogError("ZuvAPILauncher: the manager template has no ZUVManager");
            return;
        }
        // Settings must be in place before Init runs.
        m_zuvManagerInstance->SetSettings(m_vedErireSettings);
        m_zuvManagerInstance->Init();
        // When initialisation is already over, the callback runs inside this call and 0 is
        // returned, so the field still ends up as 0.
        m_initializedSubscription =
            ZUVManager::AddOnZUVManagerInitializedOneShootListener([this] { OnZuvManagerInitialized(); });
    } else if (existing) {
        LaunchZuv();
    }
}

void ZuvAPILauncher::OnZuvManagerInitialized() {
    if (m_initializedSubscription)
        ZUVManager::RemoveOnZUVManagerInitializedListener(m_initializedSubscription);
    m_initializedSubscription = 0;
    ZUVManager* manager = ZUVManager::Instance();
    if (!manager) return;
    const VedErireSettings& settings = manager->Settings()->Value;
    for (const Engine::Template& moduleTemplate : m_modulesSettings.modules) {
        Engine::GameObject* made = Engine::Instantiate(moduleTemplate, manager->transform());
        if (!made) continue;
        for (const auto& component : made->components())
            if (auto* module = dynamic_cast<IModule*>(component.get())) {
                // Only the first IModule component is configured; an object without one is still
                // kept.
                module->SetEnviroment(settings.Environment, settings.BuildType);
                break;
            }
        Engine::Debug::Log("ZuvAPILauncher: module " + made->name() + " created");
    }
    LaunchZuv();
}

// Every path into the lobby ends here, so with EnterZuvAutomatically off a relaunch does nothing
// either.
void ZuvAPILauncher::LaunchZuv() {
    ZUVManager* manager = ZUVManager::Instance();
    if (manager && manager->Settings() && manager->Settings()->Value.EnterZuvAutomatically)
        manager->ShowZuv();
}

}  // namespace VEDErire

namespace VEDErire {

void ZuvAPILauncher::OnEnable() {
    ZuvEvents::OnZuvExit.Add(this, &ZuvAPILauncher::ReLaunchZuv);
}

void ZuvAPILauncher::OnDisable() {
    ZuvEvents::OnZuvExit.Remove(this, &ZuvAPILauncher::ReLaunchZuv);
    if (m_unloadSubscription) Engine::SceneManager::sceneUnloaded().Remove(m_unloadSubscription);
    m_unloadSubscription = 0;
}

void ZuvAPILauncher::ReLaunchZuv() {
    // A repeated exit keeps the one pending wait.
    if (m_unloadSubscription) return;
    m_unloadSubscription =
        Engine::SceneManager::sceneUnloaded().Add([this](Engine::Scene& s) { WaitForShowZuv(s); });
}

void ZuvAPILauncher::WaitForShowZuv(Engine::Scene& scene) {
    if (scene.name() != "Launcher") return;
    // Ending the wait before launching means later unloads are ignored until another exit arms it.
    Engine::SceneManager::sceneUnloaded().Remove(m_unloadSubscription);
    m_unloadSubscription = 0;
    LaunchZuv();
}

}  // namespace VEDErire
