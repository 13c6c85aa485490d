/*
 * Copies the game's four settings between memory and the stored preferences.
 */
#include "Games/LogicChallenge/SaveManager.h"

#include "Engine/Storage/Preferences.h"
#include "Games/LogicChallenge/Const.h"

namespace Logic {

using Engine::Preferences;

// A key that was never stored gives its default, so a new device starts with volumes of 0 and no
// best score.
void SaveManager::Load() {
    MusicVolume = Preferences::GetFloat(Const::MUSIC_VOLUME, 0.f);
    SoundVolume = Preferences::GetFloat(Const::SOUND_VOLUME, 0.f);
    // The default of 1 makes the first run count as first time.
    FirstTimeTutorial = Preferences::GetInt(Const::FIRST_TIME, 1) == 1;
    BestPoints = Preferences::GetInt(Const::BEST_POINTS, 0);
}

void SaveManager::Save() {
    Preferences::SetFloat(Const::MUSIC_VOLUME, MusicVolume);
    Preferences::SetFloat(Const::SOUND_VOLUME, SoundVolume);
    Preferences::SetInt(Const::FIRST_TIME, FirstTimeTutorial ? 1 : 0);
    Preferences::SetInt(Const::BEST_POINTS, BestPoints);
    Preferences::Save();
}

}  // namespace Logic
