#pragma once

#include <string>

#include "Code/Offers/Level.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Image;
class Slider;
class Text;
}  // namespace Engine

namespace VEDErire {

// One rung of the level ladder: the level's name, multiplier and stars needed.
class LevelSubPanel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> _levelIcon, _selectedLevelIcon;
    Engine::Ref<Engine::Text> _levelText, _multiplierText, _scoreText;

    void ConfigurateLevelPanel(const LevelItem& level, const std::string& currentLevel);
};

// The ladder of player levels ("Bronze", "Silver", "Gold", "zUvGamer") and its progress slider.
class LevelsPanel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> _levelTitle, _multiplierTitle, _scoreTitle;
    Engine::Ref<LevelSubPanel> _bronzeLevel, _silverLevel, _goldLevel, _zuvGamerLevel;
    Engine::Ref<Engine::Slider> _levelSlider;

    Engine::Text* LevelTitle() const { return _levelTitle.Get(); }
    Engine::Text* MultiplierTitle() const { return _multiplierTitle.Get(); }
    Engine::Text* ScoreTitle() const { return _scoreTitle.Get(); }
    LevelSubPanel* BronzeLevel() const { return _bronzeLevel.Get(); }
    LevelSubPanel* SilverLevel() const { return _silverLevel.Get(); }
    LevelSubPanel* GoldLevel() const { return _goldLevel.Get(); }
    LevelSubPanel* ZuvGamerLevel() const { return _zuvGamerLevel.Get(); }

    // 0, 0.33, 0.66 and 1 for the four levels; 0 for any other name.
    void ConfigurateLevelSlider(const std::string& level);
    static float SliderValue(const std::string& level);
};

}  // namespace VEDErire
