#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Games/LogicChallenge/Minigame.h"
#include "Games/LogicChallenge/MinigameData.h"

namespace Engine {
class Image;
class Text;
class CanvasGroup;
class Button;
}  // namespace Engine

namespace Logic {

// The balance scales: which ball is asked for, the palette and the answer's pause.
class Minigame3Data : public MinigameData {
public:
    std::vector<Engine::Color> Colors;
    std::string LowestTip;
    std::string HighestTip;
    float SecondsBeforeDisplayCorrect = 0.5f;
    float SecondsBetweenSequences = 0.5f;

    // Beyond the common checks: every level has a scale, a slot for each and a colour and a
    // button for each ball.
    std::string Problem() const override;
};

class Minigame3DificultyData : public MinigameDificultyData {
public:
    // m scales weigh m + 1 balls.
    int ScalesNumber = 0;
};

struct ScaleBallData {
    ScaleBallData() = default;
    ScaleBallData(int number, Engine::Color color, int weight)
        : Number(number), Color(color), Weight(weight), TimesRepeated(0) {}

    int Number = 0;
    Engine::Color Color;
    int Weight = 0;
    int TimesRepeated = 0;
};

// One place for a ball on a pan: its colour and number.
class ScaleBall : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Text> _text;

    void Display(const ScaleBallData& data);
    void Deactivate();
};

// One balance: its picture tilts to the heavier ball, which always sits on the low pan.
class Scale : public Engine::Behaviour {
public:
    enum class Tilt { Balanced, LeftLow, RightLow };

    Engine::Ref<Engine::GameObject> _image;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<ScaleBall> _ballLeftDown, _ballLeftCentre, _ballLeftUp;
    Engine::Ref<ScaleBall> _ballRightDown, _ballRightCentre, _ballRightUp;
    // The unbalanced picture is drawn with the right pan low; it is mirrored for the left.
    Engine::Ref<Engine::GameObject> _spriteUnbalanced;
    Engine::Ref<Engine::GameObject> _spriteBalanced;
    float _fadeInSeconds = 0.25f;
    float _fadeOutSeconds = 0.25f;

    void Display(const ScaleBallData& ballData1, const ScaleBallData& ballData2);
    void AnimateHide();

    // What the scale shows: the ball numbers on its left and right pan and its tilt.
    int LeftNumber() const { return m_left; }
    int RightNumber() const { return m_right; }
    Tilt ShownTilt() const { return m_tilt; }

private:
    Engine::Routine FadeIn();
    Engine::Routine FadeOut();
    void HideBalls();

    int m_left = 0;
    int m_right = 0;
    Tilt m_tilt = Tilt::Balanced;
};

// An answer button in the colour of its ball.
class ScaleButton : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Engine::Button> _button;
    float _shakeSeconds = 0.35f;
    float _shakePower = 0.15f;

    void Display(Engine::Color color);
    void Hide();
    void DisplayCorrect(bool shake);
    void DisplayIncorrect(bool shake);

private:
    Engine::Routine Pulse();
};

// The balance scales: the player picks the lightest or the heaviest ball, which the scales
// together always prove.
class Minigame3 : public Minigame {
public:
    static constexpr const char* TEMPLATE_NAME = "BalanceScales";
    // The template's slots: four scales and five buttons.
    static constexpr int SCALE_SLOTS = 4;
    static constexpr int BUTTON_SLOTS = 5;

    Engine::Ref<Engine::Text> _dificultyText;
    Engine::Ref<Engine::Text> _cheatAnswerText;
    Engine::Ref<Engine::Text> _cheatOrderText;
    std::vector<Engine::Ref<Scale>> _scales;
    Engine::Ref<Engine::GameObject> _bottomBalances;
    std::vector<Engine::Ref<ScaleButton>> _buttons;

    std::vector<ScaleBallData> _ballsData;
    // Into _ballsData.
    int _solutionBall = -1;
    int _numberOfBalls = 0;
    bool _isChangingSequence = false;
    bool _findLightest = false;
    Minigame3Data* _localData = nullptr;

    void SetUp(MinigameData* data, MinigameDificultyData* dificultyData) override;
    void OnStartMinigame() override;

    // Button i passes i + 1, the number of its ball.
    void Btn_PressAnswer(int answerNum);

    const ScaleBallData* SolutionBall() const;
    // Ready for a press: the round is being played and no answer has been given.
    bool TakesAnswers() const;

#ifdef ZUV_DEVELOPER_TOOLS
    void ShowCheatAnswer();
    void ShowCheatOrder();
    void Btn_TestNewSequence();
#endif

private:
    void DisplayNewSequence();
    void GenerateBallsDataList();
    void DisplayScales();
    int GetRandomBall(const std::vector<bool>& placed, int placedCount) const;
    void Swap(std::pair<int, int>& pair) const;
    void Display2Scales();
    void Display3OrMoreScales();
    void DisplayButtons();
    Engine::Routine FinishSequence(int answerIndex);
};

// The balance scales' template and data reader.
void RegisterBalanceScales();

}  // namespace Logic
