#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/UI/Sprite.h"

namespace VEDErire {
class LocalizationManager;
}  // namespace VEDErire

namespace Kits {

// A game's texts and localized pictures, through the platform's text service. One per scene:
// the first registers itself and a later one removes its own object.
class GameLocalizationManager : public Engine::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "GameLocalizationManager";
    static constexpr const char* REPLACE_MARK = "$$$";

    // The registered one; else the one in the loaded scenes; else a new object with one.
    static GameLocalizationManager* Instance();

    void Awake() override;
    void OnDestroy() override;

    std::string GetLocalizedValue(const std::string& key);
    // A game's own wording of a key other games word differently: one table holds every game's
    // texts, so such a row is keyed "<game>:<key>"; without one the shared row answers.
    std::string GetGameLocalizedValue(const std::string& game, const std::string& key);
    // The text with every "$$$" replaced by newText.
    std::string GetLocalizedValueReplacingText(const std::string& key, const std::string& newText);
    std::optional<Engine::Sprite> GetLocalizedImage(const std::string& key);
    // The language the platform's text service speaks; none when the game runs by itself.
    std::optional<std::string> LanguageCode() const;

    // The platform's text service; when none is set, the app manager's. Without either (the game
    // runs by itself) the platform's text table is read in English; a key it lacks, or no table,
    // answers as itself.
    std::shared_ptr<VEDErire::LocalizationManager> _manager;

private:
    VEDErire::LocalizationManager* Manager() const;
    bool HasText(const std::string& key);
    std::string StandaloneText(const std::string& key);
};

}  // namespace Kits
