#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Games/LogicChallenge/MinigameData.h"

namespace Logic {

// One colour of the egg count's palette with its dark, base and light shades. Two options are
// the same colour when their ids match.
class Minigame5ColorOptions {
public:
    enum class ColorType { None = 0, Dark = 1, Base = 2, Light = 3 };

    std::string _colorId;
    Engine::Color _darkColor;
    Engine::Color _baseColor;
    Engine::Color _lightColor;

    const std::string& ColorId() const { return _colorId; }
    Engine::Color DarkColor() const { return _darkColor; }
    Engine::Color BaseColor() const { return _baseColor; }
    Engine::Color LightColor() const { return _lightColor; }

    bool operator==(const Minigame5ColorOptions& other) const { return _colorId == other._colorId; }

    // One draw: dark, light or (when includeBase) base.
    Engine::Color GetRandomIntensityColor(bool includeBase) const;
    // Which of the three shades the colour is exactly; None when it is none of them.
    ColorType WhichColorIs(Engine::Color toCompare) const;
};

// The egg count's levels: the egg counts come in a random order without repeats until used up.
class Minigame5DificultyData : public MinigameDificultyData {
public:
    int Options = 0;
    std::vector<int> Elements;
    int CombinationType = 0;
    std::optional<std::vector<int>> _elementsToSelect;

    void RestoreLevels();
    int SelectElementsNumber();
};

class Minigame5Data : public MinigameData {
public:
    float SecondsBeforeDisplayCorrect = 0;
    float SecondsBetweenSequences = 0;
    int AnswerVariance = 0;
    std::vector<Minigame5ColorOptions> Colors;
    std::string _spriteForDark;
    std::string _spriteForBase;
    std::string _spriteForLight;

    // Reads the data and its levels from the list entry (the kind's builder).
    static std::shared_ptr<MinigameData> Build(const std::string& entryJson, std::string* error);

    std::string GetCorrectSprite(Minigame5ColorOptions::ColorType type) const;

    // Two colours where a level asks for them, and room for every wrong answer; else the draws
    // would never end.
    std::string Problem() const override;
};

// The egg count's kind and templates.
void RegisterEggCount();

}  // namespace Logic
