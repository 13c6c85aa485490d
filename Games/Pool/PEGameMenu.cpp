/*
 * Opens and closes the pause menu and connects the shared popup's buttons, sliders and switches to
 * the game. Appear fills and shows the popup, then ShowPauseMenu(true) freezes time, clock and
 * aiming and hides the pieces; the continue button undoes this through ShowPauseMenu(false).
 * Leaving the match takes its own path and ends in PEGamePlay::GameOver. Disappear is a second way
 * to close, used by OnResume and OnNewGame, and it turns the menu off only after the slide.
 */
#include "Games/Pool/PEGameMenu.h"

#include <algorithm>

#include "Code/UI/GamePausePopUp.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Ease.h"
#include "Engine/Motion/Tween.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/Kits/MatchPlatform.h"
#include "Games/Pool/PEBall.h"
#include "Games/Pool/PEGamePlay.h"
#include "Games/Pool/PEPocketLabels.h"
#include "Games/Pool/PEPrediction.h"
#include "Games/Pool/PERotate.h"
#include "Games/Pool/PESoundManager.h"
#include "Games/Pool/PETable.h"
#include "Games/Pool/Settings/PoolPreferences.h"

namespace Pool {
namespace {

std::string Text(const char* key) {
    return Kits::GameLocalizationManager::Instance()->GetLocalizedValue(key);
}

// A switch that was never stored counts as SWITCH_DEFAULT.
bool Switch(const char* key) {
    return Engine::Preferences::GetInt(key, PoolPreferences::SWITCH_DEFAULT) == 1;
}

// Every object ball's guide line follows the "guides" switch: off hides them all, on leaves them
// to the next prediction.
void ApplyGuides(PEGamePlay* play) {
    if (!play || !play->balls) return;
    for (const auto& ball : play->balls->InstantiateBalls())
        if (ball && ball->lineaTrayectoria) ball->lineaTrayectoria->SetEnable(false);
}

}  // namespace

void PEGameMenu::Awake() {
    // The place where the content wakes is its hidden place; closing slides it back here.
    if (content) _startPosition = content->anchoredPosition();
}

void PEGameMenu::Start() {
    VEDErire::GamePausePopUp* popup = _pausePopup.Get();
    if (!popup) return;
    popup->ConfigureSlidersValues(Engine::Preferences::GetFloat(PoolPreferences::MUSIC_VOLUME, 1),
                                  Engine::Preferences::GetFloat(PoolPreferences::EFFECTS_VOLUME, 1));
    // The texts are matched by position, so their order has to follow the constructor's
    // parameters.
    popup->Localize(VEDErire::GamePausePopUpTexts(
        Text("#PAUSE_TITLE"), Text("#PAUSE_MUSIC"), Text("#PAUSE_SOUNDS"), Text("#PAUSE_VIBRATION"),
        Text("#PAUSE_TUTORIAL"), Text("#PAUSE_SEND_SCORE"), Text("#PAUSE_RESUME"), Text("#PAUSE_END_MATCH"),
        Text("#PAUSE_END_DESCRIPTION"), Text("#GUIDES")));
    // The two buttons and the guides switch capture this menu, so it has to outlive the popup's
    // use of them.
    popup->SetActions([this] { OnConfirmLeavingGameButtonPressed(); },
                      [this] { OnContinueGameButtonPressed(); },
                      [](float v) {
                          if (SoundManager* sound = SoundManager::instance()) sound->SetMusicVolume(v);
                      },
                      [](float v) {
                          if (SoundManager* sound = SoundManager::instance()) sound->SetEffectsVolume(v);
                      },
                      [](bool on) { Engine::Preferences::SetInt(PoolPreferences::VIBRATE, on ? 1 : 0); },
                      [this](bool on) {
                          Engine::Preferences::SetInt(PoolPreferences::GUIDES, on ? 1 : 0);
                          ApplyGuides(gamePlay.Get());
                      },
                      nullptr);
}

void PEGameMenu::Appear(float a) {
    if (VEDErire::GamePausePopUp* popup = _pausePopup.Get()) {
        // The switches are set from the stored preferences before the popup shows, so it opens
        // with the current state.
        popup->ConfigureVibrationState(Switch(PoolPreferences::VIBRATE), nullptr);
        popup->ConfigureExtraSettingState(Switch(PoolPreferences::GUIDES), nullptr);
        popup->Show();
    }
    // The eight-ball sequence runs on through the pause.
    const bool bola8 = gamePlay && gamePlay->labels && gamePlay->labels->isBola8Running();
    // While that sequence runs, the popup opens alone: the time scale, the clock and the pieces
    // stay as they are.
    if (!bola8) ShowPauseMenu(true, a);
}

// The table's pieces come back a moment after the menu has gone.
void PEGameMenu::ShowBallsSoon() {
    Engine::Tween::DelayedCall(
        0.01f,
        [play = gamePlay] {
            if (play) play->MuestraBolas();
        },
        false)
        .SetTarget(this);
}

void PEGameMenu::ShowPauseMenu(bool show, float a) {
    if (gamePlay) {
        if (show)
            gamePlay->OcultaBolas();
        else
            ShowBallsSoon();
    }
    // The canvas group changes at once. On closing it is therefore already transparent while the
    // content still slides home for 0.26 seconds.
    SetEnable(show);
    // At scale 0 a tween on game time would stand still, which is why the fade and the slide below
    // use SetUpdate(true).
    Engine::Time::SetTimeScale(show ? 0.0f : 1.0f);
    if (rotate) rotate->pause = show;
    if (Engine::Image* image = _image.Get()) {
        Engine::Tween::To(
            image, [image] { return image->color().a; },
            [image](float v) {
                Engine::Color c = image->color();
                c.a = v;
                image->SetColor(c);
            },
            show ? a : 0.0f, BACKGROUND_FADE)
            .SetUpdate(true);
    }
    if (Engine::RectTransform* rect = content.Get()) {
        Engine::Tween::To(
            rect, [rect] { return rect->anchoredPosition(); },
            [rect](Engine::Vector2 p) { rect->SetAnchoredPosition(p); }, show ? destination : _startPosition,
            SLIDE)
            .SetEase(Engine::Ease::InOutSine)
            .SetUpdate(true);
    }
    // Cuenta in PEGamePlay checks this flag each frame and leaves the timer alone while it is set.
    if (gamePlay) gamePlay->tiempoParado = show;
}

void PEGameMenu::SetEnable(bool on) {
    _enable = on;
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetInteractable(on);
        // Without this, the transparent menu would go on catching touches meant for the table.
        group->SetBlocksRaycasts(on);
        group->SetAlpha(on ? 1.0f : 0.0f);
    }
}

void PEGameMenu::HidePopup() {
    if (!_pausePopup) return;
    _pausePopup->Hide();
    _pausePopup->gameObject()->SetActive(false);
}

void PEGameMenu::ResumeRecordingSoon() {
    // The recording begins with the first shot, so a pause before it has nothing to resume.
    if (!gamePlay || !gamePlay->gameStarted) return;
    Engine::Tween::DelayedCall(
        0.1f, [] { Kits::MatchPlatform::ResumeRecording(false); }, true)
        .SetTarget(this);
}

void PEGameMenu::OnContinueGameButtonPressed() {
    ShowPauseMenu(false, 0.5f);
    HidePopup();
    ResumeRecordingSoon();
}

// Does not go through ShowPauseMenu(false), so the pieces stay hidden when the results open. Time
// scale and aiming are therefore restored here by hand, before GameOver.
void PEGameMenu::OnConfirmLeavingGameButtonPressed() {
    if (_pausePopup) _pausePopup->HideExitPopup();
    HidePopup();
    SetEnable(false);
    Engine::Time::SetTimeScale(1);
    if (rotate) rotate->pause = false;
    if (gamePlay) gamePlay->GameOver(false);
}

void PEGameMenu::Disappear() {
    if (gamePlay) ShowBallsSoon();
    if (Engine::Image* image = _image.Get()) {
        Engine::Color c = image->color();
        // The background vanishes at once here, where ShowPauseMenu fades it.
        c.a = 0;
        image->SetColor(c);
    }
    if (Engine::RectTransform* rect = content.Get()) {
        // The menu stays enabled until the content is home, so the slide can be seen; without
        // content it is turned off directly.
        Engine::Tween::To(
            rect, [rect] { return rect->anchoredPosition(); },
            [rect](Engine::Vector2 p) { rect->SetAnchoredPosition(p); }, _startPosition, SLIDE)
            .SetUpdate(true)
            .OnComplete([this] { SetEnable(false); });
    } else {
        SetEnable(false);
    }
    if (gamePlay) gamePlay->tiempoParado = false;
}

void PEGameMenu::OnResume() {
    Disappear();
    ResumeRecordingSoon();
}

void PEGameMenu::OnNewGame() {
    // Running tweens hold plain pointers to balls that Restart destroys, so they are killed first.
    // It also has to come before Disappear, whose own tweens must survive.
    Engine::Tweening::KillAll();
    if (gamePlay) gamePlay->Restart();
    Disappear();
}

void PEGameMenu::OnTheme() {
    // The picker inherits ShowPauseMenu, so it freezes the game in the same way but moves its own
    // content.
    if (gameTheme) gameTheme->ShowPauseMenu(true, 0.5f);
}

}  // namespace Pool
