#pragma once

#include <map>
#include <optional>
#include <string>

#include "Code/Core/PlayerData.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace Engine

namespace VEDErire {

class DataManager;
class ScaleAndHighlightAnimation;

// The look of one level figure: its small badge, its shine and its colour.
struct LevelFigureLook {
    Engine::Sprite smallBadge;
    Engine::Sprite shine;
    Engine::Color color = {1, 1, 1, 1};
};

// The player's experience level beside the balances: level number and badge, a progress bar with
// its percentage, the experience figures and a message balloon. It animates the bar when the
// level record changes and remembers what it last showed.
class LevelPanel : public Engine::Behaviour {
public:
    // The stored preference of the record last shown.
    static constexpr const char* LAST_SHOWN_KEY = "LastPlayerExperienceData";
    static constexpr Engine::Color HIGHLIGHT_COLOR = {0.67058825f, 0, 0.5254902f, 1};

    // The record last shown to the player, from the stored preference (or, before any was stored,
    // the one the data manager kept); none when there is neither.
    static std::optional<PlayerLevels> LastShown(const DataManager* dataManager);
    static void StoreLastShown(const PlayerLevels& levels);
    // "88%", "0%".
    static std::string PercentText(int percentage) { return std::to_string(percentage) + "%"; }
    // "120 / 80 XP": the next-level experience first.
    static std::string ExperienceText(const PlayerLevels& levels);
    static bool IsTopLevel(const PlayerLevels& levels) {
        return levels.level == -1 || levels.experience == -1;
    }

    void Awake() override;
    void OnEnable() override;

    // Shows the record last shown, without animation.
    void SetPreviousState();
    // Shows a new record, animating the bar towards it.
    void SetData(const PlayerLevels& levelData);
    // Toggles the message balloon.
    void ClickLevel();
    void SetBalloonMessage(const PlayerLevels& levelData);

    bool IsAnimating() const { return m_show.IsRunning(); }

    // Set with the layout; each may be absent.
    std::map<std::string, LevelFigureLook> _levelDesignData;
    Engine::Ref<Engine::Text> _percentageText;
    Engine::Ref<Engine::Slider> _sliderBar;
    Engine::Ref<Engine::Image> _levelIcon;
    Engine::Ref<Engine::Image> _levelShineIcon;
    Engine::Ref<Engine::Button> _levelButton;
    Engine::Ref<Engine::Text> _levelNumberText;
    Engine::Ref<Engine::Button> _balloon;
    Engine::Ref<Engine::Text> _messageText;
    Engine::Ref<Engine::Text> _xpText;
    Engine::Ref<Engine::Text> _goatText;
    Engine::Ref<Engine::Image> _sliderFillImage;

    std::optional<PlayerLevels> _currentLevelData;

private:
    void ShowFigure(const PlayerLevels& levels);
    void ShowProgressTexts(const PlayerLevels& levels);
    void SetPercentage(float fraction, int percentage);
    Engine::Routine ShowAnimation(PlayerLevels levels);

    Engine::RoutineHandle m_show;
    bool m_tapsBound = false;
    bool m_firstShown = false;
};

}  // namespace VEDErire
