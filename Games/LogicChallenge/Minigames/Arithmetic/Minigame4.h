#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Games/LogicChallenge/Minigame.h"
#include "Games/LogicChallenge/MinigameData.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Logic {

class Minigame4Data : public MinigameData {
public:
    // Beyond the common checks: each range holds a whole number, and a division by a drawn zero
    // has a divisor to draw.
    std::string Problem() const override;
};

class Minigame4DificultyData : public MinigameDificultyData {
public:
    // Exactly these names let an operand be negative.
    static constexpr const char* HARD = "Hard";
    static constexpr const char* ULTRAHARD = "Ultrahard";

    int MaxNumber = 0;
    // x the lowest value, y the bound it stays under; both cut toward zero.
    Engine::Vector2 FirstNumberRange;
    Engine::Vector2 SecondNumberRange;
};

// The board's slide-in and the answer buttons' shake, shrink and colours.
class AnimationsMinigame4 : public Engine::Behaviour {
public:
    static constexpr float OFFSET_NUMBERS = 600;

    Engine::Ref<Engine::GameObject> _operation;
    Engine::Color _correctColor{0.2f, 0.75f, 0.3f, 1};
    Engine::Color _incorrectColor{0.9f, 0.2f, 0.2f, 1};
    float _appearSeconds = 0.4f;
    float _growElasticPower = 1.5f;
    float _shrinkSeconds = 0.3f;
    float _shrinkElasticPower = 0.5f;
    float _shakeSeconds = 0.3f;
    float _shakePower = 0.1f;
    float _goBackColorSeconds = 0.5f;

    void StartSeedAnimation();
    void CorrectColorButton(Engine::Button* button);
    void IncorrectColorButton(Engine::Button* right, Engine::Button* pressed);

private:
    Engine::Routine SlideIn();
    Engine::Routine Shake(Engine::Ref<Engine::Button> button);
    Engine::Routine Shrink(Engine::Ref<Engine::Button> button);
    Engine::Routine CorrectColor(Engine::Ref<Engine::Button> button);
    Engine::Routine IncorrectColor(Engine::Ref<Engine::Button> right, Engine::Ref<Engine::Button> pressed);
};

// The arithmetic: one operation of two whole numbers and a row of answers, one of them right.
class Minigame4 : public Minigame {
public:
    static constexpr const char* TEMPLATE_NAME = "Arithmetic";
    static constexpr int BUTTONS = 4;

    Engine::Ref<Engine::Text> _dificultyText;
    Engine::Ref<AnimationsMinigame4> _animations;
    // First operand, second operand, operator symbol.
    std::vector<Engine::Ref<Engine::Text>> _numbersBoardTMPs;
    std::vector<Engine::Ref<Engine::Button>> _buttons;
    std::vector<std::string> _operators{"+", "-", "x", "\xC3\xB7"};

    std::vector<int> _numbersBoard;
    int _firstNumber = 0;
    int _secondNumber = 0;
    int _returnNumber = 0;
    int _correctNumber = 0;
    std::vector<Engine::Ref<Engine::Text>> _buttonsTexts;
    Minigame4Data* _localData = nullptr;

    void SetUp(MinigameData* data, MinigameDificultyData* dificultyData) override;
    void OnStartMinigame() override;

    // Answer button `position` was pressed.
    void CheckReturn(int position);
    void ShowDificultyLevel();
    // Ready for a press: the round is being played and no answer has been given.
    bool TakesAnswers() const;

#ifdef ZUV_DEVELOPER_TOOLS
    void Btn_TestGenerate();
#endif

private:
    void GenerateOperation();
    void GenerateRandomSeed();
};

// The arithmetic's template and data reader.
void RegisterArithmetic();

}  // namespace Logic
