#pragma once

#include <functional>
#include <utility>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Games/Bubble/Main.h"

namespace Engine {
class SpriteRenderer;
}

namespace Bubble {

// The limit line below the grid: every frame it measures how near the lowest grid bubbles are
// (rays against the grid bubbles' layer only), fades its warning in within 3 units, and reports
// the first touch once.
class GameOverLimitView : public Engine::Behaviour {
public:
    static constexpr int RAYS = 13;
    static constexpr float HALF_SPAN = 3.12f;
    static constexpr float WARNING_DISTANCE = 3;
    static constexpr float RAY_LENGTH = 100;

    Engine::Ref<Engine::SpriteRenderer> _fadeMaxScroll;
    int _avoidLayer = 0;

    void Update() override;

    void SetActions(std::function<void()> finishGame) { _finishGame = std::move(finishGame); }
    // The distance from the line up to the nearest grid bubble over the sampled columns; 100 when
    // none is in reach.
    float NearestBubbleDistance() const;
    // 0 with no bubble within 3 units, 1 at contact.
    static float WarningAlpha(float distance);
    bool IsGameOver() const { return _gameOver; }

    // A thin line with a red warning band above it that shows as bubbles come near.
    static Engine::Template PlaceholderTemplate();

private:
    std::function<void()> _finishGame;
    bool _gameOver = false;
};

// Ends the match when the view reports a bubble at the line.
class GameOverLimitPresenter : public Presenter {
public:
    static constexpr const char* COLLAPSE_SOUND = "Collapse";

    void Start() override { Initialize(); }
    void ChangedState(State) override {}

    void Initialize();
    void FinishGame();

    GameOverLimitView* View() const { return _view; }

    // The presenter over its view, as the composition root creates it.
    static Engine::Template PlaceholderTemplate();

private:
    GameOverLimitView* _view = nullptr;
};

}  // namespace Bubble
