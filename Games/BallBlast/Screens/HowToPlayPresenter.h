#pragma once

#include <array>
#include <functional>

#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Games/BallBlast/Main.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace BallBlast {

class HowToPlayView : public GamePopup {
public:
    std::array<Engine::Ref<Engine::Text>, 3> _rules;
    Engine::Ref<Engine::Text> _closeText;
    Engine::Ref<Engine::Button> _closeButton;
    std::function<void()> _clickedClose;

    void OnEnable() override;
    void OnDisable() override;

    static Engine::Template PlaceholderTemplate();

private:
    void PressedClose();
};

// The pause's how-to-play: the rules over the pause popup; closing it goes back to the pause.
class HowToPlayPresenter : public Presenter {
public:
    void Start() override;
    void ChangedState(State state) override;
    void ClickedClose();

    HowToPlayView* View() const { return _view; }

    static Engine::Template PlaceholderTemplate();

private:
    HowToPlayView* _view = nullptr;
};

}  // namespace BallBlast
