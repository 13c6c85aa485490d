/*
 * Runs the pause popup: it stops time and the clients, stores the player's sound and vibration
 * choices, and then either resumes the match or ends it. Start does the work of the first opening,
 * while ShowPausePopup runs at each one. Resume and EndMatch both set the time scale back to 1.
 */
#include "Games/Cooking/Scene/PauseMenu.h"

#include "Code/UI/GamePausePopUp.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Storage/Preferences.h"
#include "Games/Cooking/Audio/AudioManager.h"
#include "Games/Cooking/Clients/ClientsController.h"
#include "Games/Cooking/Scene/KitchenController.h"
#include "Games/Kits/MatchPlatform.h"

namespace Cooking {

namespace {

void SetClientsPaused(bool paused) {
    if (ClientsController* clients = ClientsController::Instance()) clients->isPaused = paused;
}

}  // namespace

std::string PauseMenu::Text(const std::string& key) const {
    KitchenController* kitchen = KitchenController::Instance();
    // Without a kitchen the key itself is shown.
    return kitchen ? kitchen->GetLocalizedText(key) : key;
}

void PauseMenu::Start() {
    ConfigurePausePopUp();
    if (AudioManager* audio = AudioManager::Instance()) activeLoopSounds = audio->StopLoopSounds();
    AudioManager::PlaySound("Pause");
    Engine::Time::SetTimeScale(0);
    // Set last, so the values ConfigurePausePopUp gives the sliders are not saved as the player's
    // choice.
    isReady = true;
}

void PauseMenu::ConfigurePausePopUp() {
    VEDErire::GamePausePopUp* popup = _pausePopup.Get();
    if (!popup) return;
    popup->Localize({Text("#PAUSE_TITLE"), Text("#PAUSE_MUSIC"), Text("#PAUSE_SOUNDS"),
                     Text("#PAUSE_VIBRATION"), Text("#PAUSE_TUTORIAL"), Text("#PAUSE_SEND_SCORE"),
                     Text("#PAUSE_RESUME"), Text("#PAUSE_END_MATCH"), Text("#PAUSE_END_DESCRIPTION"), ""});
    popup->ConfigureSlidersValues(GetStoredMusicVolume(), GetStoredSFXVolume());
    // The callbacks hold this menu. BuildPause makes the popup a child of the menu's object, so
    // the two belong together.
    popup->SetActions([this] { EndMatch(); }, [this] { Resume(); }, [this](float v) { UpdateMusicVolume(v); },
                      [this](float v) { UpdateSoundEffectsVolume(v); },
                      [this](bool on) { UpdateVibrations(on); }, nullptr, nullptr);
}

void PauseMenu::ShowPausePopup() {
    // Repeated here because Start runs only once, and later pauses must stop time too.
    Engine::Time::SetTimeScale(0);
    if (VEDErire::GamePausePopUp* popup = _pausePopup.Get()) {
        popup->ConfigureVibrationState(GetStoredVibrationConfig(), [this](bool on) { UpdateVibrations(on); });
        popup->Show();
    }
    SetClientsPaused(true);
}

float PauseMenu::GetStoredMusicVolume() {
    return Engine::Preferences::GetFloat(AudioManager::MUSIC_VOLUME, AudioManager::DEFAULT_VOLUME);
}

float PauseMenu::GetStoredSFXVolume() {
    return Engine::Preferences::GetFloat(AudioManager::EFFECTS_VOLUME, AudioManager::DEFAULT_VOLUME);
}

bool PauseMenu::GetStoredVibrationConfig() {
    // Vibration is on until the player turns it off; a stored value other than 1 counts as off.
    return Engine::Preferences::GetInt(VIBRATIONS, 1) == 1;
}

void PauseMenu::UpdateMusicVolume(float volume) {
    // The sliders report their first values while the popup is set up: nothing is stored then.
    if (!isReady) return;
    // Stored first, since UpdateAllVolumes is not passed the new value.
    Engine::Preferences::SetFloat(AudioManager::MUSIC_VOLUME, volume);
    if (AudioManager* audio = AudioManager::Instance()) audio->UpdateAllVolumes();
}

void PauseMenu::UpdateSoundEffectsVolume(float volume) {
    if (!isReady) return;
    Engine::Preferences::SetFloat(AudioManager::EFFECTS_VOLUME, volume);
    if (AudioManager* audio = AudioManager::Instance()) audio->UpdateAllVolumes();
}

void PauseMenu::UpdateVibrations(bool on) {
    AudioManager::PlaySound("Menu_Click");
    Engine::Preferences::SetInt(VIBRATIONS, on ? 1 : 0);
}

void PauseMenu::EndMatch() {
    Engine::Time::SetTimeScale(1);
    AudioManager::PlaySound("Menu_Click");
    // This switches off the menu's own object, but the method still runs on and stops the clients.
    if (KitchenController* kitchen = KitchenController::Instance()) kitchen->ShowScoreScreen();
    if (ClientsController* clients = ClientsController::Instance()) clients->SetRunning(false);
}

// Undoes the pause step by step: recording, looped sounds, time, the clients and the kitchen's
// running flag. Without a kitchen the recording resumes as for a normal match.
void PauseMenu::Resume() {
    KitchenController* kitchen = KitchenController::Instance();
    Kits::MatchPlatform::ResumeRecording(kitchen && kitchen->IsTutorial);
    AudioManager::PlaySound("Resume");
    if (AudioManager* audio = AudioManager::Instance()) audio->RestoreLoopSounds(activeLoopSounds);
    Engine::Time::SetTimeScale(1);
    if (ClientsController* clients = ClientsController::Instance()) {
        clients->SetRunning(true);
        gameObject()->SetActive(false);
    }
    if (kitchen) kitchen->SetRunning(true);
    SetClientsPaused(false);
}

}  // namespace Cooking
