/*
 * Declares the start button's view, which holds the widgets, and its presenter, which decides when
 * they are labelled, connected and hidden.
 */
#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Games/BallBlast/Main.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace BallBlast {

class StartButtonView : public Engine::Behaviour {
public:
    // Either reference may be empty; the view's methods check before use.
    Engine::Ref<Engine::Button> _startButton;
    Engine::Ref<Engine::Text> _startButtonText;

    void SetAction(std::function<void()> action);
    void SetText(const std::string& text);
    void HideButton();

    static Engine::Template PlaceholderTemplate();
};

// The start button over the field before play.
class StartButtonPresenter : public Presenter {
public:
    void Awake() override;
    void ChangedState(State state) override;
    void StartGameplay();

    StartButtonView* View() const { return _view; }

    static Engine::Template PlaceholderTemplate();

private:
    StartButtonView* _view = nullptr;
    // Set at the first InitScreen with a view, so the click action is added once.
    bool _bound = false;
};

}  // namespace BallBlast
