/*
 * Keeps the music and sound switches as stored 0 or 1 values and starts the game's audio once,
 * from Awake or Start depending on _beginOnWake. Begin fills in missing switches and volumes,
 * draws a track and then applies the volumes.
 */
#include "Games/Kits/Presenter/GameAudioController.h"

#include "Code/Core/ZuvRandom.h"
#include "Engine/Storage/Preferences.h"

namespace Kits::Presenter {

using Engine::Preferences;

bool GameAudioController::IsMusicOn() const {
    return IsEnable(MusicOnKey());
}

bool GameAudioController::IsSoundsOn() const {
    return IsEnable(SoundsOnKey());
}

bool GameAudioController::IsEnable(const std::string& key) {
    return Preferences::GetInt(key, 0) == 1;
}

void GameAudioController::ToogledValue(const std::string& key) {
    Preferences::SetInt(key, IsEnable(key) ? 0 : 1);
}

void GameAudioController::Awake() {
    if (_beginOnWake) Begin();
}

void GameAudioController::Start() {
    if (!_beginOnWake) Begin();
}

void GameAudioController::Begin() {
    // Comes before the track is played, because a switch never stored reads as off.
    if (!Preferences::HasKey(MusicOnKey())) Preferences::SetInt(MusicOnKey(), 1);
    // ZuvRandom.Range needs a non-empty range: no tracks, no draw.
    const int count = static_cast<int>(_musicTracks.size());
    // The upper bound is excluded: three tracks give an index from 0 to 2.
    if (count > 0) PlayMusicWithTrack(_musicTracks[static_cast<std::size_t>(VEDErire::ZuvRandom::Range(0, count))], 0, 3);
    if (!Preferences::HasKey(SoundsOnKey())) Preferences::SetInt(SoundsOnKey(), 1);
    if (!Preferences::HasKey(SoundsVolumeKey())) Preferences::SetFloat(SoundsVolumeKey(), _defaultVolume);
    if (!Preferences::HasKey(MusicVolumeKey())) Preferences::SetFloat(MusicVolumeKey(), _defaultVolume);
    // A starting volume of 0 counts as set and silences the music; only a negative one falls back
    // to the stored volume.
    SetMusicVolume(_initMusicVolume >= 0 ? _initMusicVolume : GetMusicRealVolume());
    SetEffectsVolume(_initEffectsVolume >= 0 ? _initEffectsVolume : GetSoundsVolume());
}

}  // namespace Kits::Presenter
