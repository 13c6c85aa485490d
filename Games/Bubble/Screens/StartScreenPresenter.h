#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"
#include "Games/Bubble/Main.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Bubble {

struct AnimalData;

// One animal to free, with its points.
class StartAnimalItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> _animalValueTxt;
    Engine::Ref<Engine::Image> _animalImage;

    void SetData(const std::string& value, const Engine::Sprite& image);
};

// The popup before play: the animals of this match and the start button.
class StartScreenView : public GamePopup {
public:
    Engine::Ref<Engine::Button> _startButton;
    Engine::Ref<Engine::Text> _startButtonTxt;
    Engine::Ref<Engine::Text> _titleTxt;
    std::vector<Engine::Ref<StartAnimalItem>> _animalItems;

    void OnEnable() override;
    void OnDisable() override;

    // Slot i shows animal i, where both exist.
    void SetAnimals(const std::vector<AnimalData*>& animalsData);
    void SetTexts(const std::string& startButton, const std::string& title);
    void SetActions(std::function<void()> clickedStart) { _clickedStart = std::move(clickedStart); }

    static Engine::Template PlaceholderTemplate();

private:
    void PressedStart();

    std::function<void()> _clickedStart;
};

// Opens the start popup at the start screen and starts play. It draws the match's animals when
// created: that is their place in the match's order of draws.
class StartScreenPresenter : public Presenter {
public:
    static constexpr const char* START_TUTORIAL_STEP = "START";

    void Awake() override;
    void ChangedState(State state) override;
    void ClickedStart();

    StartScreenView* View() const { return _view; }

    static Engine::Template PlaceholderTemplate();

private:
    StartScreenView* _view = nullptr;
};

}  // namespace Bubble
