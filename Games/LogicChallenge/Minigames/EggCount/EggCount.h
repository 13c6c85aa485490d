#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Games/LogicChallenge/Minigame.h"
#include "Games/LogicChallenge/Minigames/EggCount/EggCountData.h"

namespace Engine {
class CanvasGroup;
class HorizontalLayoutGroup;
class Image;
class Text;
}  // namespace Engine

namespace Logic {

class Minigame5;

// One egg slot. Without art the three egg pictures are told apart by a mark: a band across the
// dark egg, a spot on the light one, none on the base one.
class EggBadge : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> _eggImage;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::GameObject> _darkMark;
    Engine::Ref<Engine::GameObject> _lightMark;
    float _fadeInSeconds = 0.2f;
    float _fadeOutSeconds = 0.2f;

    void SetActive(bool isActive);
    void ChangeEgg(const std::string& eggImage, Engine::Color eggColor);
    void AnimateDisplay();
    void AnimateHide();

    bool IsShown() const;
    const std::string& Picture() const { return m_picture; }
    Engine::Color EggColor() const;

    // The picture names the egg count's data gives its three pictures.
    static constexpr const char* DARK_PICTURE = "EggDark";
    static constexpr const char* BASE_PICTURE = "EggBase";
    static constexpr const char* LIGHT_PICTURE = "EggLight";

private:
    Engine::Routine Fade(bool in);

    std::string m_picture;
};

// An answer button with its number.
class Minigame5Button : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Text> _text;
    Engine::Ref<Minigame5> _minigame5;
    Engine::Color _correctColor{0.30f, 0.74f, 0.38f, 1};
    Engine::Color _incorrectColor{0.90f, 0.32f, 0.30f, 1};
    float _shakeSeconds = 0.3f;
    float _shakePower = 0.15f;

    void Awake() override;

    // What a tap on the button does.
    void Btn_Press();
    void Display(int number);
    void Hide();
    void DisplayCorrect(bool shake);
    void DisplayIncorrect(bool shake);

    int GetNumber() const { return _number; }
    bool IsShown() const;

    static constexpr Engine::Color LABEL_COLOR{45 / 255.0f, 42 / 255.0f, 65 / 255.0f, 1};

private:
    void Mark(Engine::Color color, bool shake);
    Engine::Routine Pulse();

    int _number = 0;
    Engine::Color _baseColor = Engine::Color::White();
};

// Rows of eggs of two kinds; the player presses the number of eggs of the asked kind.
class Minigame5 : public Minigame {
public:
    enum class ColorCombiantion { BaseColor = 0, BaseAndIntensity = 1, LightVSDark = 2, BaseVSIntensity = 3 };

    static constexpr const char* TEMPLATE_NAME = "Minigame5";
    // The tutorial's fixed puzzle: seven eggs, three buttons, the answer on the third.
    static constexpr int TUTORIAL_EGGS = 7;
    static constexpr int TUTORIAL_BUTTONS = 3;
    static constexpr int TUTORIAL_CORRECT_BUTTON = 2;

    Engine::Ref<Engine::Text> _dificultyText;
#ifdef ZUV_DEVELOPER_TOOLS
    Engine::Ref<Engine::Text> _cheatAnswerText;
#endif
    std::vector<Engine::Ref<Minigame5Button>> _buttons;
    std::vector<Engine::Ref<EggBadge>> _eggBadges;

    std::string _correctSprite;
    Engine::Color _correctColor;
    std::string _incorrectSprite;
    Engine::Color _incorrectColor;
    int _correctAmount = 0;
    ColorCombiantion _combination = ColorCombiantion::BaseColor;
    std::vector<Engine::Ref<Engine::HorizontalLayoutGroup>> _horizontalLayouts;
    Minigame5Data* _localData = nullptr;

    void SetUp(MinigameData* data, MinigameDificultyData* dificultyData) override;
    void OnStartMinigame() override;

    void PressAnswer(Minigame5Button* clickedbutton);

#ifdef ZUV_DEVELOPER_TOOLS
    void ShowCheatAnswer();
    void SelectSpriteToCount();
    void Btn_TestNewSequence();
#endif

    // The plain-shape view the data's templates name.
    static Engine::Template Template();

private:
    void StartNewSequence();
    void SetFinalColors();
    void SetFinalSprites();
    void DisplayBadges();
    void DisplayButtons();
    int RandomIncorrectValue(const std::vector<int>& given) const;
    const Minigame5ColorOptions& GetSecondColor(const Minigame5ColorOptions& first) const;
    void DisplayCorrectAnswer(bool correct);
    void HideShownEggs();
    Engine::Routine RevealAfterWait();
    Engine::Routine ArrangeRows();

    // The options the colours were taken from (the second only where two colours are drawn).
    const Minigame5ColorOptions* m_first = nullptr;
    const Minigame5ColorOptions* m_second = nullptr;
    bool m_answered = false;
};

}  // namespace Logic
