#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

namespace Engine {
class GameObject;
}

namespace Kits {

class GameTutorialPopUp;
class GameTutorialUIElements;

// Where a step's popup stands on the screen.
enum class TutorialPopupPosition { Center = 0, Top = 1, Bottom = 2 };

// One step of a game's interactive tutorial: what the framework shows for it (popup texts, next and
// skip buttons, the dark background, the objects to highlight) and the text of the "TUTORIAL" notice
// that ends it. A game derives its step kinds and does its own part in Execute.
class TutorialExecutionStep : public Engine::Behaviour {
public:
    // Localization keys.
    std::string stepTitle;
    std::string stepDescription;
    bool showPopup = true;
    bool showNextButton = true;
    bool showBlackBackground = false;
    TutorialPopupPosition popupPosition = TutorialPopupPosition::Center;
    bool hideSkipButton = false;
    std::vector<Engine::Ref<Engine::GameObject>> targetObject;
    // Looked up by name when the step is shown (a card's view carries the card's name).
    std::vector<std::string> objectsToTarget;
    std::string eventTrigger;

    // The framework showed the step.
    virtual void Execute(GameTutorialUIElements* elements, GameTutorialPopUp* popup) {
        (void)elements;
        (void)popup;
    }
    // The step ended, before the next one is shown.
    virtual void FinishedStep() {}
};

}  // namespace Kits
