#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Engine

namespace VEDErire {
class GamePausePopUp;
}

namespace Pool {

class PEGamePlay;
class PEGameTheme;
class PERotate;

// The pause menu over the platform's shared pause popup: while it shows, the game's time stands
// still, the clock stops, aiming is paused and the 3D pieces are hidden.
class PEGameMenu : public Engine::Behaviour {
public:
    // Where the content slides to when shown (anchored, from where it woke).
    Engine::Vector2 destination;
    Engine::Ref<Engine::RectTransform> content;
    Engine::Ref<PERotate> rotate;
    Engine::Ref<PEGamePlay> gamePlay;
    Engine::Ref<PEGameTheme> gameTheme;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    // The background, faded to the menu's alpha.
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<VEDErire::GamePausePopUp> _pausePopup;

    static constexpr float BACKGROUND_FADE = 0.2f;
    static constexpr float SLIDE = 0.26f;

    void Awake() override;
    void Start() override;

    void Appear(float a);
    void ShowPauseMenu(bool show, float a);
    void OnContinueGameButtonPressed();
    // Ending early is a loss: the match ends, and its results open.
    void OnConfirmLeavingGameButtonPressed();
    void Disappear();
    void OnResume();
    void OnNewGame();
    void OnTheme();
    void OnSound() {}
    bool enable() const { return _enable; }
    void SetEnable(bool on);

private:
    void ShowBallsSoon();
    void ResumeRecordingSoon();
    // The popup and its veil go away.
    void HidePopup();
    Engine::Vector2 _startPosition;
    bool _enable = false;
};

// The theme picker: the same sliding panel as the menu, over the mini tables of PEThemeContent.
class PEGameTheme : public PEGameMenu {};

}  // namespace Pool
