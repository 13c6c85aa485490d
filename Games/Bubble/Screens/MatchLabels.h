#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Games/Bubble/Main.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Bubble {

// The state's own name, "WaitShoot" for State::WaitShoot.
const char* StateName(State state);

// The level number, shown when play begins.
class LevelLabel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> _stateTxt;

    void SetStateText(const std::string& text);

    static Engine::Template PlaceholderTemplate();
};

class LevelLabelPresenter : public Presenter {
public:
    void Awake() override;
    void ChangedState(State state) override;

    LevelLabel* View() const { return _view; }

    static Engine::Template PlaceholderTemplate();

private:
    LevelLabel* _view = nullptr;
};

// A debug aid: the name of the current state, with a test button.
class StateLabel : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> _stateTxt;
    Engine::Ref<Engine::Button> _testButton;

    void OnEnable() override;
    void OnDisable() override;
    void SetStateText(const std::string& text);
    void SetActions(std::function<void()> clickedTest) { _clickedTest = std::move(clickedTest); }

    static Engine::Template PlaceholderTemplate();

private:
    void PressedTest();

    std::function<void()> _clickedTest;
};

class StateLabelPresenter : public Presenter {
public:
    void Awake() override;
    void ChangedState(State state) override;

    StateLabel* View() const { return _view; }

    static Engine::Template PlaceholderTemplate();

private:
    StateLabel* _view = nullptr;
};

}  // namespace Bubble
