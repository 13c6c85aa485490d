#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/UI/Sprite.h"

namespace VEDErire {
class LocalizationManager;
class TextsLocalization;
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
    // The text with every "$$$" replaced by newText.
    std::string GetLocalizedValueReplacingText(const std::string& key, const std::string& newText);
    std::optional<Engine::Sprite> GetLocalizedImage(const std::string& key);

    // The platform's text service; when none is set, the app manager's.
    std::shared_ptr<VEDErire::LocalizationManager> _manager;
    // The game's own text table (below Assets/, "/Games/<game>/Texts.tsv"), read in English when the
    // game runs without the platform. A key it lacks, or no table, answers as itself.
    std::string _gameTextsPath;

private:
    VEDErire::LocalizationManager* Manager() const;
    std::string GameText(const std::string& key);

    std::shared_ptr<VEDErire::TextsLocalization> m_gameTexts;
};

}  // namespace Kits
