#pragma once

// The play scene's test panel, a developer tool: none of it exists in a production build.
#ifdef ZUV_DEVELOPER_TOOLS

#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Games/Bingo/Main.h"

namespace Engine {
class Button;
}

namespace Bingo {

// Start skips the countdown, increase scores the last tapped number as a perfect mark, pause
// pauses.
class TestGamePlayView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Button> _increaseButton;
    Engine::Ref<Engine::Button> _startButton;
    Engine::Ref<Engine::Button> _pauseButton;
    std::function<void()> _clickedIncrease;
    std::function<void()> _clickedStart;
    std::function<void()> _clickPause;

    void OnEnable() override;
    void OnDisable() override;
    void SetActions(std::function<void()> start, std::function<void()> increase, std::function<void()> pause);
    void Show();
    void StartPlayMode();

    static Engine::Template PlaceholderTemplate();

private:
    void PressedIncrease();
    void PressedStart();
    void PressedPause();
};

class TestGamePlayPresenter : public Presenter {
public:
    void Start() override;
    void ChangedState(State state) override;

    void Initialize();
    void ClickedStart();
    void ClickedIncreaseAmount();
    void RequestPause();

    TestGamePlayView* View() const { return _view; }
    bool Playing() const { return _playing; }

    static Engine::Template PlaceholderTemplate();

private:
    TestGamePlayView* _view = nullptr;
    bool _playing = false;
};

}  // namespace Bingo

#endif
