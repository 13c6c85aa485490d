#pragma once

#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Kits {

class GameTutorialManager;
class TutorialExecutionStep;

// The popup of a tutorial step: title, step number, description, next and skip buttons, over an
// optional dark background.
class GameTutorialPopUp : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> _panel;
    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Text> _stepNumber;
    Engine::Ref<Engine::Text> _description;
    Engine::Ref<Engine::Button> _nextButton;
    Engine::Ref<Engine::Button> _skipButton;
    Engine::Ref<Engine::GameObject> _blackBackground;

    // Set by the tutorial manager.
    std::function<void()> onNext;
    std::function<void()> onSkip;

    void Awake() override;

    // Shows the step: its texts (localized), its number of the count, the buttons and the
    // background it asks for. A step without a popup hides the panel and keeps the background rule.
    void ShowStep(const TutorialExecutionStep& step, int index, int count);
    void Hide();

    // A readable stand-in for the art: a dark veil, a box with the texts, NEXT and SKIP; for a
    // 1920 x 1080 canvas.
    static Engine::Template PlaceholderTemplate();
};

}  // namespace Kits
