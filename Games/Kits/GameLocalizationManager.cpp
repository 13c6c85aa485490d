#include "Games/Kits/GameLocalizationManager.h"

#include "Code/Core/ZUVManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Core/GameObject.h"

namespace Kits {

namespace {
Engine::Ref<GameLocalizationManager>& Registered() {
    static Engine::Ref<GameLocalizationManager> instance;
    return instance;
}
}  // namespace

GameLocalizationManager* GameLocalizationManager::Instance() {
    if (GameLocalizationManager* registered = Registered().Get()) return registered;
    if (auto* found = Engine::FindObjectOfType<GameLocalizationManager>()) {
        Registered() = found;
        return found;
    }
    auto* created = Engine::GameObject::Create(OBJECT_NAME)->AddComponent<GameLocalizationManager>();
    Registered() = created;
    return created;
}

void GameLocalizationManager::Awake() {
    GameLocalizationManager* registered = Registered().Get();
    if (!registered) {
        Registered() = this;
    } else if (registered != this) {
        Engine::Destroy(gameObject());
    }
}

void GameLocalizationManager::OnDestroy() {
    if (Registered().Get() == this) Registered() = nullptr;
}

VEDErire::LocalizationManager* GameLocalizationManager::Manager() const {
    if (_manager) return _manager.get();
    VEDErire::ZUVManager* platform = VEDErire::ZUVManager::Instance();
    return platform ? platform->GetLocalizationManager() : nullptr;
}

std::string GameLocalizationManager::GetLocalizedValue(const std::string& key) {
    VEDErire::LocalizationManager* manager = Manager();
    return manager ? manager->GetLocalizedText(key, false) : key;
}

std::string GameLocalizationManager::GetLocalizedValueReplacingText(const std::string& key,
                                                                    const std::string& newText) {
    std::string text = GetLocalizedValue(key);
    const std::string mark = REPLACE_MARK;
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + newText.size()))
        text.replace(at, mark.size(), newText);
    return text;
}

std::optional<Engine::Sprite> GameLocalizationManager::GetLocalizedImage(const std::string& key) {
    VEDErire::LocalizationManager* manager = Manager();
    if (!manager) return std::nullopt;
    return manager->GetLocalizedImage(key);
}

}  // namespace Kits
