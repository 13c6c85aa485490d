#include "Code/Core/ZUVManager.h"

#include "Engine/Core/GameObject.h"

namespace VEDErire {

ZUVManager* ZUVManager::s_instance = nullptr;

ZUVManager* ZUVManager::Instance() { return s_instance; }

void ZUVManager::Awake() {
    if (!s_instance) {
        s_instance = this;
        Engine::DontDestroyOnLoad(gameObject());
    } else if (s_instance != this) {
        Engine::Destroy(gameObject());
    }
}

void ZUVManager::OnDestroy() {
    if (s_instance == this) s_instance = nullptr;
}

}  // namespace VEDErire
