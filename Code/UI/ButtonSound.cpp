/*
 * Plays the click sound at press or at click, as _soundOnClickDown chooses. OnPointerDown records
 * whether the button was interactable and OnPointerClick goes by that record, so a button disabled
 * between the two still sounds.
 */
#include "Code/UI/ButtonSound.h"

#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvAudioController.h"
#include "Engine/Core/GameObject.h"

namespace VEDErire {

void ButtonSound::Awake() {
    if (!_button) _button = GetComponent<Engine::Button>();
}

void ButtonSound::OnPointerDown(Engine::PointerEventData& /*eventData*/) {
    if (!_button) _button = GetComponent<Engine::Button>();
    _isInteractableAtBeginning = _button && _button->IsInteractable();
    if (_soundOnClickDown) Play();
}

void ButtonSound::OnPointerClick(Engine::PointerEventData& /*eventData*/) {
    if (!_isInteractableAtBeginning) return;
    if (!_soundOnClickDown) Play();
    // The record serves one click; the next one needs a new press.
    _isInteractableAtBeginning = false;
}

AudioController* ButtonSound::GetAudioController() {
    // Without a manager there is no player, and Play stays silent.
    ZUVManager* manager = ZUVManager::Instance();
    return manager ? manager->audioManager.Get() : nullptr;
}

void ButtonSound::Play() {
    if (AudioController* audio = GetAudioController()) audio->PlaySoundEffect(CLICK_SOUND, 0);
}

}  // namespace VEDErire
