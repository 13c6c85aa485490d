#include "Games/Bowling/UIManager.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Storage/Preferences.h"

namespace Bowling {

// The screens are filled in with the HUD; until then the manager keeps the calls harmless.
void UIManager::Awake() {}
void UIManager::Start() {}
void UIManager::ConfigurePausePopUp() {}
void UIManager::OnPauseButtonPressed() {}
void UIManager::OnHidePopupButtonTapped() {}
void UIManager::OnExitButtonTapped() {}
void UIManager::HidePauseMenu() {}
void UIManager::OnCameraButtonTapped(bool) {}
void UIManager::OnMusicSliderChangedValue(float) {}
void UIManager::OnSoundSliderChangedValue(float) {}
void UIManager::ShowResultsScreenAndHidePause() {}
void UIManager::SetGameplayUIVisible(bool, bool) {}
void UIManager::UpdateUI() {}
void UIManager::UpdatePins() {}
void UIManager::ShowPresentation() {}
void UIManager::ShowUIForFirstTime() {}
void UIManager::ShowReplayScreen() {}
void UIManager::HideReplayScreen() {}
void UIManager::SetPauseButtonVisible(bool) {}
void UIManager::OnPinsStatusButtonTapped() {}
void UIManager::SetShowPinsStatusCamera(bool) {}
void UIManager::OnHidePinsStatusTapped() {}
void UIManager::showPointsBar() {}
void UIManager::hidePointsBar() {}

bool UIManager::IsFollowCameraActive() const {
    return Engine::Preferences::GetInt("zUvTZW_follow_camera", 0) == 1;
}
float UIManager::GetInitialStoredMusicVolume() const {
    return Engine::Preferences::GetFloat("zUvTZW_music_volume", 1);
}
float UIManager::GetStoredSFXVolume() const {
    return Engine::Preferences::GetFloat("zUvTZW_sound_volume", 1);
}
float UIManager::GetStoredMusicVolume() const {
    return Engine::Preferences::GetFloat("zUvTZW_music_volume", 0.5f);
}

Engine::GameObject* BuildBowlingUI(Engine::Transform* parent) {
    Engine::GameObject* ui = Engine::GameObject::CreateUI("Bowling UI", parent);
    ui->AddComponent<UIManager>();
    return ui;
}

Engine::GameObject* BuildBowlingHome(Engine::Transform* parent) {
    return Engine::GameObject::CreateUI("Home", parent);
}

}  // namespace Bowling
