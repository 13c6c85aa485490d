#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace VEDErire {
class GamePausePopUp;
}

namespace Cooking {

// The kitchen's pause screen over the platform's shared pause popup: the clock and the world stand
// still while it shows; the looping sounds stop at the first pause and come back on resume.
class PauseMenu : public Engine::Behaviour {
public:
    static constexpr const char* VIBRATIONS = "Vibrations";

    Engine::Ref<VEDErire::GamePausePopUp> _pausePopup;
    bool isReady = false;
    std::vector<std::string> activeLoopSounds;

    // The first showing sets the popup up and stops the looping sounds.
    void Start() override;

    void ShowPausePopup();
    void ConfigurePausePopUp();
    static float GetStoredMusicVolume();
    static float GetStoredSFXVolume();
    static bool GetStoredVibrationConfig();
    void UpdateMusicVolume(float volume);
    void UpdateSoundEffectsVolume(float volume);
    void UpdateVibrations(bool on);
    void EndMatch();
    void Resume();

private:
    std::string Text(const std::string& key) const;
};

}  // namespace Cooking
