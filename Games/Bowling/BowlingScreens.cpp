/*
 * Runs the title screen, the oil panel, the end-of-match question and the pause screen. They share
 * one pattern: a fade runs first, and its end triggers the real change, such as switching the
 * object off or moving the state machine on. References are tested before use, and where the
 * element to fade is missing the change happens at once. The pause screen loads its settings from
 * the preferences when enabled, passes the volumes on in each Update and saves everything when
 * disabled.
 */
#include "Games/Bowling/BowlingScreens.h"

#include <string>

#include "Code/Core/DataManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/ZUVManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Motion/Animator.h"
#include "Engine/Motion/Tween.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Games/Bowling/BowlingKit.h"
#include "Games/Bowling/Fades.h"
#include "Games/Bowling/GameManager.h"
#include "Games/Bowling/GameStateMachine.h"
#include "Games/Bowling/SoundManager.h"
#include "Games/Bowling/UIManager.h"
#include "Games/Kits/GameLocalizationManager.h"

namespace Bowling {

void HomeScreen::Start() {
    // The picture would cover the title, so it stays off until Hide needs it; Blink also reads its
    // active state as the sign to stop.
    if (Engine::Image* screen = transitionScreen.Get()) screen->gameObject()->SetActive(false);
    if (Engine::CanvasGroup* text = tapToStartText.Get()) text->SetAlpha(0);
}

void HomeScreen::FixedUpdate() {
    if (m_textBlinking) return;
    if (Engine::Animator* logo = logoAnimation.Get()) {
        // A normalizedTime above 1 means the logo clip has played through once; until then, or
        // during a transition, the next step tries again.
        if (logo->GetCurrentAnimatorStateInfo(0).normalizedTime <= 1 || logo->IsInTransition(0)) return;
    }
    // Set before the routine starts, so later steps return early and only one Blink runs.
    m_textBlinking = true;
    StartRoutine(Blink());
}

Engine::Routine HomeScreen::Blink() {
    while (Engine::CanvasGroup* text = tapToStartText.Get()) {
        const Engine::Image* screen = transitionScreen.Get();
        if (screen && screen->gameObject()->activeSelf()) co_return;
        {
            Engine::Tween tween = FadeGroup(text, text->alpha(), 1, BLINK_SECONDS).SetDelay(BLINK_PAUSE);
            co_await tween.WaitForCompletion();
        }
        // The text may have gone during the wait, so the reference is tested again before the
        // second fade.
        if (!tapToStartText) co_return;
        {
            Engine::Tween tween = FadeGroup(text, text->alpha(), 0, BLINK_SECONDS).SetDelay(BLINK_PAUSE);
            co_await tween.WaitForCompletion();
        }
    }
}

void HomeScreen::OnPointerClick(Engine::PointerEventData&) {
    OnTapped();
}

void HomeScreen::OnTapped() {
    if (m_hiding) return;
    // Hide takes time to fade, and this flag keeps further taps from sending the event or starting
    // the fade again.
    m_hiding = true;
    if (auto* bus = Engine::FindObjectOfType<VEDErire::Dispatcher>())
        bus->Invoke<std::string>("TUTORIAL", "WELCOME");
    StartRoutine(Hide());
}

Engine::Routine HomeScreen::Hide() {
    if (Engine::Image* screen = transitionScreen.Get()) {
        screen->gameObject()->SetActive(true);
        {
            Engine::Tween tween = FadeGraphic(screen, 0, 1, UIManager::FADE_SECONDS);
            co_await tween.WaitForCompletion();
        }
    }
    // Reached with or without a transition picture, but after the fade when there is one.
    VedErireAdapter::HomeScreenRemoved();
}

void PresentationScreen::Start() {
    const GameManager* manager = GameManager::sharedManager();
    if (Engine::Text* label = oilLabel.Get()) label->SetText(UIManager::OilText(manager ? manager->oil : 0));
}

void ConfirmationMessagePopup::OnEnable() {
    if (Engine::CanvasGroup* g = group.Get()) FadeGroup(g, 0, 1, UIManager::FADE_SECONDS);
}

void ConfirmationMessagePopup::OnCancel() {
    Hide();
    UIManager::PlayClick();
}

void ConfirmationMessagePopup::OnConfirm() {
    GameManager* manager = GameManager::sharedManager();
    if (manager && manager->uiManager) manager->uiManager->HidePauseMenu();
    Hide([] {
        // Runs after the fade, so the manager is looked up afresh instead of keeping the earlier
        // pointer.
        GameManager* m = GameManager::sharedManager();
        if (m && m->gameStateMachine) m->gameStateMachine->GoToState(GameStateTag::GAME_FINISHED);
    });
    UIManager::PlayClick();
}

void ConfirmationMessagePopup::Hide(std::function<void()> then) {
    Engine::CanvasGroup* g = group.Get();
    // The order matters: the group is made interactable again for the next showing, then the popup
    // goes off, then the follow-up runs.
    const auto done = [this, then = std::move(then)] {
        if (Engine::CanvasGroup* own = group.Get()) own->SetInteractable(true);
        gameObject()->SetActive(false);
        if (then) then();
    };
    if (!g) return done();
    // Stops the buttons from being pressed a second time during the fade.
    g->SetInteractable(false);
    FadeGroup(g, 1, 0, UIManager::FADE_SECONDS).OnComplete(done);
}

void PauseScreen::Start() {
    VEDErire::ZUVManager* manager = VEDErire::ZUVManager::Instance();
    VEDErire::DataManager* data = manager ? manager->GetDataManager() : nullptr;
    // With music turned off on the platform the slider drops to 0. Update passes that value to the
    // sound manager, and OnDisable saves it unless the player moves the slider.
    if (data && !data->IsLocalGamesMusicOn())
        if (Engine::Slider* music = m_musicSlider.Get()) music->SetValue(0);
}

void PauseScreen::OnEnable() {
    if (Engine::Button* tutorial = tutorialButton.Get()) {
        // The screen can be enabled many times; without clearing, each time would add another
        // ShowTutorial call to one tap.
        tutorial->onClick.Clear();
        tutorial->onClick.Add(this, &PauseScreen::ShowTutorial);
    }
    ShowCamera(Engine::Preferences::GetInt(UIManager::FOLLOW_CAMERA_KEY, 0) == 1);
    if (Engine::Slider* sfx = m_sfxSlider.Get())
        sfx->SetValueWithoutNotify(Engine::Preferences::GetFloat(UIManager::SOUND_VOLUME_KEY, 1));
    if (Engine::Slider* music = m_musicSlider.Get())
        music->SetValueWithoutNotify(Engine::Preferences::GetFloat(UIManager::MUSIC_VOLUME_KEY, 0.5f));
    if (m_inputManager) m_inputManager(false);
    if (Engine::CanvasGroup* g = group.Get())
        FadeGroup(g, 0, 1, UIManager::FADE_SECONDS).OnComplete([this] { m_showed = true; });
    else
        m_showed = true;
}

void PauseScreen::Update() {
    GameManager* manager = GameManager::sharedManager();
    SoundManager* sounds = manager ? manager->soundManager.Get() : nullptr;
    if (!sounds) return;
    if (const Engine::Slider* music = m_musicSlider.Get()) sounds->SetMusicVolume(music->value());
    if (const Engine::Slider* sfx = m_sfxSlider.Get()) sounds->SetEffectsVolume(sfx->value());
}

void PauseScreen::OnDisable() {
    if (m_inputManager) m_inputManager(true);
    if (const Engine::Slider* sfx = m_sfxSlider.Get())
        Engine::Preferences::SetFloat(UIManager::SOUND_VOLUME_KEY, sfx->value());
    if (const Engine::Slider* music = m_musicSlider.Get())
        Engine::Preferences::SetFloat(UIManager::MUSIC_VOLUME_KEY, music->value());
    const Engine::GameObject* on = followCameraOnButton.Get();
    // The on button doubles as the camera setting: activeSelf is the object's own flag, so it
    // still holds the choice when the screen around it is switched off.
    Engine::Preferences::SetInt(UIManager::FOLLOW_CAMERA_KEY, on && on->activeSelf() ? 1 : 0);
}

void PauseScreen::ShowCamera(bool on) {
    if (Engine::GameObject* b = followCameraOnButton.Get()) b->SetActive(on);
    if (Engine::GameObject* b = followCameraOffButton.Get()) b->SetActive(!on);
}

void PauseScreen::OnCameraButtonTapped() {
    const Engine::GameObject* on = followCameraOnButton.Get();
    ShowCamera(!(on && on->activeSelf()));
    UIManager::PlayClick();
}

void PauseScreen::OnSfxSliderChanged(float) {
    // Movements before the fade-in has finished make no sample sound. The new volume itself is
    // passed on by Update, not here.
    if (!m_showed) return;
    GameManager* manager = GameManager::sharedManager();
    if (manager && manager->soundManager)
        manager->soundManager->PlayNativeSound(NativeBowlingSound::BallWithLotsOfBowls, 1);
}

void PauseScreen::OnExitButtonTapped() {
    UIManager::PlayClick();
}

void PauseScreen::OnCloseButtonTapped() {
    Hide();
    UIManager::PlayClick();
}

void PauseScreen::ShowTutorial() {
    if (VEDErire::ZUVManager* manager = VEDErire::ZUVManager::Instance()) manager->ShowQuickTutorial(true);
}

void PauseScreen::Hide() {
    VedErireAdapter::SetGameplayPaused(true);
    const auto done = [this] {
        if (Engine::CanvasGroup* g = group.Get()) g->SetInteractable(true);
        m_showed = false;
        gameObject()->SetActive(false);
    };
    Engine::CanvasGroup* g = group.Get();
    if (!g) return done();
    g->SetInteractable(false);
    // Starts from the current alpha, so closing during the fade-in does not jump to full
    // brightness first.
    FadeGroup(g, g->alpha(), 0, UIManager::FADE_SECONDS).OnComplete(done);
}

}  // namespace Bowling
