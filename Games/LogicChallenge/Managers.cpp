/*
 * Forwards sound requests to the scene's audio controller and switches cameras and lights by
 * activating their objects. Each reference is tested at the time of the call, so an empty one
 * makes the request do nothing, or return false or 0.
 */
#include "Games/LogicChallenge/Managers.h"

#include "Engine/Core/GameObject.h"
#include "Games/LogicChallenge/AudioSourcesController.h"

namespace Logic {

namespace {

void Show(const Engine::Ref<Engine::GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}

}  // namespace

// Covers methods without arguments or results whose name is the same on both classes. A new one
// needs a declaration in the header and a line below; the others are written out by hand.
#define LOGIC_FORWARD(Name)                                                                \
    void GameAudioManager::Name() {                                                       \
        if (Logic::AudioSourcesController* audio = AudioSourcesController.Get()) audio->Name(); \
    }
LOGIC_FORWARD(PlayClickMainMenuPlayButton)
LOGIC_FORWARD(PlayClickPauseButton)
LOGIC_FORWARD(PlayClickSettingsButton)
LOGIC_FORWARD(PlayClickHelpButton)
LOGIC_FORWARD(PlayClickMinigameBadge)
LOGIC_FORWARD(PlayStartStreak)
LOGIC_FORWARD(PlayEndStreak)
LOGIC_FORWARD(PlayEndMinigame)
LOGIC_FORWARD(PlayCountdown)
LOGIC_FORWARD(PlayClickSubmitButton)
LOGIC_FORWARD(PlayCharacterDied)
LOGIC_FORWARD(PlayClickPin)
LOGIC_FORWARD(PlayStreakParticlesSound)
LOGIC_FORWARD(StopAllSounds)
LOGIC_FORWARD(SwitchToMainMenuMusic)
LOGIC_FORWARD(SwitchToMinigameMusic)
LOGIC_FORWARD(StopMusic)
#undef LOGIC_FORWARD

bool GameAudioManager::CountDownOnlyOneClip() const {
    // The type is qualified with Logic:: because the member of the same name hides it inside this
    // class.
    const Logic::AudioSourcesController* audio = AudioSourcesController.Get();
    return audio && audio->CountDownOnlyOneClip();
}

void GameAudioManager::TurnMusicVolume(float volume) {
    if (Logic::AudioSourcesController* audio = AudioSourcesController.Get()) audio->TurnMusicVolume(volume);
}

void GameAudioManager::TurnSoundVolume(float volume) {
    if (Logic::AudioSourcesController* audio = AudioSourcesController.Get()) audio->TurnSoundVolume(volume);
}

float GameAudioManager::PlayRandomClipFromArray(const std::vector<std::shared_ptr<Engine::AudioClip>>& audioClips) {
    Logic::AudioSourcesController* audio = AudioSourcesController.Get();
    // Without a controller no clip starts, and the result is 0.
    return audio ? audio->PlayRandomClipFromArray(audioClips) : 0;
}

// The main camera and the fluid pair are switched in opposite directions. The flag records the
// last request even if some camera references are empty, and no camera is touched before the first
// call.
void CameraManager::UseFluidCameras(bool value) {
    m_fluid = value;
    Show(mainCamera, !value);
    Show(fluidCamera, value);
    Show(renderFluidCamera, value);
}

// The two lights are independent: turning one on leaves the other as it was, so a swap takes two
// calls.
void LightsManager::ActivateMainLight(bool value) {
    Show(mainLight, value);
}

void LightsManager::ActivateFluidsLight(bool value) {
    Show(fluidsLight, value);
}

}  // namespace Logic
