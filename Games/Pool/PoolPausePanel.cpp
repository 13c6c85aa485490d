/*
 * Shows the stored on/off settings on the pause panel and changes them when its buttons are
 * pressed. Opening the panel repaints the pictures from the preferences; each handler then changes
 * one setting and repaints its own picture. Vibration, guides and crowd are flipped directly in
 * the preferences, while music goes through SoundManager and sound through PESoundButton.
 */
#include "Games/Pool/PoolPausePanel.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Pool/PESoundManager.h"
#include "Games/Pool/Settings/PEGameSettings.h"
#include "Games/Pool/Settings/PoolPreferences.h"

namespace Pool {
namespace {

bool On(const char* key) {
    // Only a stored 1 counts as on; a key that was never stored takes the default.
    return Engine::Preferences::GetInt(key, PoolPreferences::SWITCH_DEFAULT) == 1;
}

bool Flip(const char* key) {
    const bool on = !On(key);
    Engine::Preferences::SetInt(key, on ? 1 : 0);
    return on;
}

}  // namespace

void PESoundButton::Awake() {
    _enable = SoundSwitchOn();
}

void PESoundButton::OnEnable() {
    Flip();
}

void PESoundButton::SetEnable(bool on) {
    _enable = on;
    // The label is optional; the state is kept and passed to the settings without it.
    if (_text) {
        _text->SetText(on ? "Sound On" : "Sound Off");
        _text->SetColor(on ? Engine::Color::White() : color);
    }
    if (PEGameSettings* settings = PEGameSettings::instance()) settings->SetSound(on);
}

void PEButtonTap::Start() {
    if (auto* button = GetComponent<Engine::Button>()) button->onClick.Add(this, &PEButtonTap::Click);
}

void PEButtonTap::Click() {
    if (PESoundManager* sounds = PESoundManager::instance()) sounds->Tap();
}

void PauseManager::Show(Engine::Image* picture, bool on) const {
    if (picture) picture->SetColor(on ? toggleOn : toggleOff);
}

void PauseManager::OnEnable() {
    // With nothing stored the volume reads 0.1, which just counts as on; 0.05 would show as off.
    Show(musicButton.Get(), Engine::Preferences::GetFloat(PoolPreferences::MUSIC_VOLUME, 0.1f) >= 0.1f);
    Show(soundButton.Get(), SoundSwitchOn());
    const bool crowd = On(PoolPreferences::CROWD);
    // Makes an "on" that came only from the default an explicitly stored value.
    if (crowd) Engine::Preferences::SetInt(PoolPreferences::CROWD, 1);
    Show(crowdButton.Get(), crowd);
    Show(vibrateButton.Get(), On(PoolPreferences::VIBRATE));
    Show(aimGuidesButton.Get(), On(PoolPreferences::GUIDES));
}

void PauseManager::MusicButton() {
    SoundManager* sound = SoundManager::instance();
    // Read before the manager is called, because the picture is painted from the opposite of this
    // old state.
    const bool on = Engine::Preferences::GetFloat(PoolPreferences::MUSIC_VOLUME, 0.1f) >= 0.1f;
    if (sound) {
        if (on)
            sound->MuteaMusica(false);
        else
            sound->DesMuteaMusica(false);
    }
    Show(musicButton.Get(), !on);
}

void PauseManager::SoundButton() {
    if (soundSwitch) soundSwitch->Flip();
    // Read back after the flip, so the picture follows the stored switch even when soundSwitch is
    // unset.
    Show(soundButton.Get(), SoundSwitchOn());
}

void PauseManager::VibrateButton() {
    Show(vibrateButton.Get(), Flip(PoolPreferences::VIBRATE));
}

void PauseManager::AimGuidesButton() {
    Show(aimGuidesButton.Get(), Flip(PoolPreferences::GUIDES));
}

void PauseManager::CrowdButton() {
    Show(crowdButton.Get(), Flip(PoolPreferences::CROWD));
}

}  // namespace Pool
