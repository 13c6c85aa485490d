/*
 * Connects the shared pause popup to the running match. On waking it hands the popup its texts,
 * the button and slider callbacks and the stored volumes. Slider changes go to the audio sources
 * and to StoredVolumes at once, while both buttons end in FadeOutRoutine, which hides the root and
 * then tells the game manager to go on or to finish. Input is off from the start of that fade
 * until the root is hidden.
 */
#include "Games/Solitaire/MessagePopup.h"

#include <algorithm>

#include "Code/UI/GamePausePopUp.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/Solitaire/GameManager.h"

namespace Solitaire {

namespace {

// Switches the whole event system, not just the popup; without a manager or an event system it
// does nothing.
void SetInput(bool enabled) {
    GameManager* manager = GameManager::SharedManager();
    if (Engine::EventSystem* events = manager ? manager->EventSystem() : nullptr) events->SetEnabled(enabled);
}

}  // namespace

void MessagePopup::Awake() {
    ConfigurePausePopUp();
}

void MessagePopup::Show() {
    // The root is the shared popup's parent and is built inactive, so it has to be active first.
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (VEDErire::GamePausePopUp* popup = _pausePopup.Get()) popup->Show();
}

void MessagePopup::ConfigurePausePopUp() {
    VEDErire::GamePausePopUp* popup = _pausePopup.Get();
    if (!popup) return;
    Kits::GameLocalizationManager* texts = Kits::GameLocalizationManager::Instance();
    auto text = [texts](const char* key) { return texts->GetLocalizedValue(key); };
    popup->Localize(VEDErire::GamePausePopUpTexts(
        text("#PAUSE_TITLE"), text("#PAUSE_MUSIC"), text("#PAUSE_SOUNDS"), text("#PAUSE_VIBRATION"),
        text("#PAUSE_TUTORIAL"), text("#PAUSE_SEND_SCORE"), text("#PAUSE_RESUME"), text("#PAUSE_END_MATCH"),
        text("#PAUSE_END_DESCRIPTION"), ""));
    // No how-to-play action: the popup opens the platform's quick tutorial of the game.
    popup->SetActions([this] { OnConfirmLeavingGameButtonPressed(); },
                      [this] { OnContinueGameButtonPressed(); },
                      [this](float value) { OnSoundSliderChangedValue(value); },
                      [this](float value) { OnEffectsSliderChangedValue(value); }, nullptr, nullptr, nullptr);
    popup->ConfigureSlidersValues(GetStoredMusicVolume(), GetStoredSFXVolume());
}

void MessagePopup::OnContinueGameButtonPressed() {
    FadeOut(false);
}

void MessagePopup::OnConfirmLeavingGameButtonPressed() {
    FadeOut(true);
}

void MessagePopup::Hide(bool _isLeavingGame) {
    FadeOut(_isLeavingGame);
}

void MessagePopup::OnSoundSliderChangedValue(float value) {
    if (Engine::AudioSource* music = m_musicAudio.Get()) music->volume = value;
    // The value is stored even when no music source is bound.
    StoredVolumes::SetMusic(value);
}

void MessagePopup::OnEffectsSliderChangedValue(float value) {
    if (Engine::AudioSource* cards = m_cardsSfxAudio.Get()) cards->volume = value;
    if (Engine::AudioSource* sfx = m_sfxAudio.Get()) sfx->volume = value;
    StoredVolumes::SetEffects(value);
    GameManager* manager = GameManager::SharedManager();
    if (SoundManager* sounds = manager ? manager->SoundManager() : nullptr)
        sounds->PlayPutGraveyardOnDeckSound();
}

void MessagePopup::FadeOut(bool _isLeavingGame) {
    StartRoutine(FadeOutRoutine(_isLeavingGame));
}

Engine::Routine MessagePopup::FadeOutRoutine(bool isLeavingGame) {
    Engine::CanvasGroup* group = GetComponent<Engine::CanvasGroup>();
    // Nothing can be touched while the popup fades, so a second tap starts no second fade.
    SetInput(false);
    float t = 0.01f;
    while (t < FADE_OUT_ANIMATION_TIME) {
        t = std::min(t + Engine::Time::deltaTime(), FADE_OUT_ANIMATION_TIME);
        // Twice t because the fade lasts 0.5 s: alpha is 0.5 at t = 0.25 and 0 at t = 0.5, which
        // the clamp above makes the last step hit exactly. Another duration needs another factor.
        if (group) group->SetAlpha(1.0f - std::min(2.0f * t, 1.0f));
        co_await Engine::NextFrame{};
    }
    // Restored once the fade is over, so the next Show starts opaque.
    if (group) group->SetAlpha(1.0f);
    gameObject()->SetActive(false);
    // Comes ahead of the early return below, so input is given back even without a manager.
    SetInput(true);
    GameManager* manager = GameManager::SharedManager();
    if (!manager) co_return;
    if (isLeavingGame) {
        // Recorded first, so the match info already holds it when FinishGame runs.
        manager->GameplayInfo().SetMatchEndedButton("Yes");
        manager->FinishGame(false);
    } else {
        manager->OnConfirmationMessageHidden();
    }
}

Engine::Template MessagePopup::PlaceholderTemplate(SoundManager* sounds) {
    // Held as a handle, since the builder runs later and the sound manager may be gone by then;
    // the three sources then stay unbound.
    Engine::Ref<SoundManager> soundManager = sounds;
    return Engine::Template(
        "MessagePopup",
        [soundManager](Engine::GameObject& root) {
            // Hidden until the match pauses.
            root.SetActive(false);
            if (auto* rt = dynamic_cast<Engine::RectTransform*>(root.transform())) {
                rt->SetAnchors({0, 0}, {1, 1});
                rt->SetSizeDelta({0, 0});
            }
            // The group that FadeOutRoutine fades; without it the popup would stay opaque for the
            // half second and then vanish.
            root.AddComponent<Engine::CanvasGroup>();
            auto* popup = root.AddComponent<MessagePopup>();
            Engine::GameObject* shared =
                Engine::Instantiate(VEDErire::MakeGamePausePopUpTemplate(), root.transform());
            popup->_pausePopup = shared->GetComponent<VEDErire::GamePausePopUp>();
            if (SoundManager* manager = soundManager.Get()) {
                popup->m_cardsSfxAudio = manager->_cardsAudioSource;
                popup->m_sfxAudio = manager->_sfxAudioSource;
                popup->m_musicAudio = manager->_musicAudioSource;
            }
        },
        true);
}

}  // namespace Solitaire
