#pragma once

#include <array>
#include <functional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace Engine

namespace Kits {

class GameLocalizationManager;
class TutorialExecutionStep;

// The popup of a tutorial step: title, step number, description, next and skip buttons, over an
// optional dark background.
class GameTutorialPopUp : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> _panel;
    // Holds the title; hidden for a step without one.
    Engine::Ref<Engine::GameObject> _titleBox;
    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Text> _stepNumber;
    Engine::Ref<Engine::Text> _description;
    Engine::Ref<Engine::Button> _nextButton;
    Engine::Ref<Engine::Text> _nextText;
    Engine::Ref<Engine::Button> _skipButton;
    Engine::Ref<Engine::GameObject> _blackBackground;
    // Where the panel stands for each of the steps' positions (centre, top, bottom).
    std::array<Engine::Ref<Engine::RectTransform>, 3> _placements;

    void Awake() override;

    // Shows the step: its texts (localized), its number, the buttons and the background it asks
    // for. A step without a popup hides the panel and keeps the button and background rules.
    void SetPopUp(const TutorialExecutionStep& step, int index);
    // The text lookup; the scene's when none is set.
    void SetLocalization(GameLocalizationManager* localization);
    // What skip and next run.
    void SetAction(std::function<void()> endTutorial, std::function<void()> nextStep);
    void SetDescription(const std::string& key);
    void SetDescriptionText(const std::string& text);
    void HidePopup();
    void Close();
    void Next();

    // Anchors, anchored position and size of one rectangle onto another.
    static void CopyRectSize(const Engine::RectTransform& from, Engine::RectTransform& to);

    // A readable stand-in for the art: a dark veil, a box with the texts, NEXT and SKIP; for a
    // 1920 x 1080 canvas.
    static Engine::Template PlaceholderTemplate();

private:
    std::string Text(const std::string& key);

    Engine::Ref<GameLocalizationManager> _localization;
    std::function<void()> _onClose;
    std::function<void()> _nextStep;
};

}  // namespace Kits
