#pragma once

#include <string>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Games/Kits/Tutorial/TutorialExecutionStep.h"

namespace Engine {
class GameObject;
class Text;
class Transform;
}  // namespace Engine

namespace Kits {

class GameTutorialManager;

// A step that shows a picture in the player's language, with a previous button on every step but
// the first. Where the art is missing the picture is a plain panel that carries the key's text.
class TutorialShowImageStep : public TutorialExecutionStep {
public:
    // The tutorial text the picture stands for.
    std::string _imageLocalizationKey;
    Engine::Ref<Engine::GameObject> _image;
    // The panel's words; left alone when the picture is real art.
    Engine::Ref<Engine::Text> _imageText;
    Engine::Ref<Engine::GameObject> _previousButton;

    void Execute(GameTutorialUIElements* elements, GameTutorialPopUp* popup) override;
    void FinishedStep() override;

    // The stand-in picture: a pale panel with a centred text, hidden until a step shows it.
    static Engine::GameObject* MakePicturePanel(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                                                Engine::Vector2 position, int fontSize,
                                                Engine::Text** text = nullptr);

protected:
    // The manager this step belongs to: the one above it, else the scene's.
    GameTutorialManager* Manager() const;

private:
    Engine::Routine Step();
};

}  // namespace Kits
