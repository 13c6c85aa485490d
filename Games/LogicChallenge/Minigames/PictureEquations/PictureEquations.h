#pragma once

#include <memory>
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

class Minigame6;

// One tint per picture, on the picture's front.
class Minigame6Data : public MinigameData {
public:
    std::vector<Engine::Color> Colors;

    // Reads the data and its levels from the list entry (the kind's builder).
    static std::shared_ptr<MinigameData> Build(const std::string& entryJson, std::string* error);

    // Room in every level's range for a value of its own per picture, and a tint per picture;
    // else the draws would never end.
    std::string Problem() const override;
};

// DifficultyTextToShow is one of "Easy", "Normal", "Hard", "UltraHard"; x is the lowest value and
// y the upper bound it never reaches, both truncated.
class Minigame6DificultyData : public MinigameDificultyData {
public:
    Engine::Vector2 NumberRange;
};

// One picture: a tile with a tinted shape on it. Without art each front picture is a shape of
// its own (square, wide bar, tall bar).
class MiniGame6SetImages : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Image> _front;

    void SetImage(const std::string& background, const std::string& front, Engine::Color color);

    const std::string& Front() const { return m_front; }

private:
    std::string m_front;
};

// One equation: first picture, operator, second picture, result, question mark.
class Minigame6Row : public Engine::Behaviour {
public:
    Engine::Ref<MiniGame6SetImages> _first;
    Engine::Ref<Engine::Text> _operator;
    Engine::Ref<MiniGame6SetImages> _second;
    Engine::Ref<Engine::Text> _result;
    Engine::Ref<Engine::GameObject> _question;
};

struct Minigame6AnswerButton {
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Text> label;
};

// The board's effects: the rows sliding in and out, the pressed buttons shrinking and their colours.
class AnimationsMinigame6 : public Engine::Behaviour {
public:
    static constexpr float OFFSET_NUMBERS = 1000;

    Engine::Ref<Minigame6> _minigame;
    float _appearSeconds = 0.35f;
    float _shakeSeconds = 0.2f;
    float _shakePower = 0.06f;
    float _shrinkSeconds = 0.25f;
    float _shrinkElasticPower = 1.7f;
    float _growElasticPower = 2.7f;
    float _goBackColorSeconds = 0.8f;
    float _colorSeconds = 0.3f;
    Engine::Color _correctColor{0.30f, 0.74f, 0.38f, 1};
    Engine::Color _incorrectColor{0.90f, 0.32f, 0.30f, 1};
    Engine::Color _actualColor{0.95f, 0.95f, 0.98f, 1};

    void StartSeedAnimation();
    void EndSeedAnimation();
    void CorrectColorButton(const Minigame6AnswerButton& button);
    void IncorrectColorButton(const Minigame6AnswerButton& correct, const Minigame6AnswerButton& pressed);
    void NormalColorButton(const Minigame6AnswerButton& button);

private:
    std::vector<float> RowDelays() const;
    Engine::Routine SlideRow(Engine::Ref<Engine::GameObject> row, float delay, bool in);
    Engine::Routine Shrink(Engine::Ref<Engine::GameObject> button);
    Engine::Routine CorrectColor(Minigame6AnswerButton button);
    Engine::Routine IncorrectColor(Minigame6AnswerButton correct, Minigame6AnswerButton pressed);
    Engine::Routine NormalColor(Minigame6AnswerButton button);
};

// Solved equations over pictures standing for hidden numbers, then one to solve.
class Minigame6 : public Minigame {
public:
    static constexpr const char* TEMPLATE_NAME = "Minigame6";
    static constexpr int ROWS = 4;
    static constexpr int TUTORIAL_CORRECT_BUTTON = 1;

    Engine::Ref<Engine::Text> _dificultyText;
    std::vector<std::string> _imagesTop;
    std::vector<std::string> _imagesBackground;
    Engine::Ref<AnimationsMinigame6> _animations;
    std::vector<Engine::Ref<Minigame6Row>> _row;
    std::vector<Minigame6AnswerButton> _buttons;
    std::vector<std::string> _operators{"+", "-", "x", "÷"};

    std::string _difficulty;
    std::vector<int> _imageValue;
    std::vector<std::string> _operator;
    int _amountImages = 0;
    int returnNumber = 0;
    int _correctNumber = 0;
    Minigame6Data* _localData = nullptr;

    const std::string& Difficulty() const { return _difficulty; }
    // The row that asks (its result hidden); -1 for a difficulty it does not know.
    int QuestionRow() const { return m_questionRow; }

    void SetUp(MinigameData* data, MinigameDificultyData* dificultyData) override;
    void OnStartMinigame() override;

    // What a tap on answer button `position` does.
    void CheckReturn(int position);
    void ShowDificultyLevel();

    // The pictures and the distinct values they can take.
    static constexpr int PICTURES = 3;
    static int AmountImages(const std::string& difficulty);

    static Engine::Template Template();

private:
    void SetDificulty();
    void GenerateRandomSeed();
    int SelectRandomOperator(int index, int a, int b, int slot);
    std::vector<int> DistinctPictures(int count);
    // Applies the operator to the pictures' values and shows the equation on the row; the known
    // rows show the result, the asked one keeps its question mark.
    int ShowRow(int row, int p, int q, int index, int slot, bool known, bool multipleRule,
                int* finalIndex = nullptr);
    void DrawAnswerButtons();

    int m_questionRow = -1;
    int m_lo = 0;
    int m_hi = 0;
    bool m_answered = false;
};

void RegisterPictureEquations();

}  // namespace Logic
