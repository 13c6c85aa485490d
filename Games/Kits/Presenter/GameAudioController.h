#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Code/Core/AudioController.h"

namespace Kits::Presenter {

// The game's sound player: music and sounds play only while their stored switches are on, and
// the music track is drawn from the match's random source so both players hear the same one.
class GameAudioController : public VEDErire::AudioController {
public:
    static constexpr const char* MUSIC_ON = "musicOn";
    static constexpr const char* SOUNDS_ON = "soundsOn";

    std::vector<std::shared_ptr<Engine::AudioClip>> _musicTracks;
    // The music and sounds volumes stored when none is yet.
    float _defaultVolume = 1.0f;
    std::string MusicOnKey() const { return _keyPrefix + MUSIC_ON; }
    std::string SoundsOnKey() const { return _keyPrefix + SOUNDS_ON; }

    bool IsMusicOn() const override;
    bool IsSoundsOn() const override;
    // A key never stored reads off.
    static bool IsEnable(const std::string& key);
    static void ToogledValue(const std::string& key);
    void SetToogleMusic() { ToogledValue(MusicOnKey()); }
    void SetToogleSounds() { ToogledValue(SoundsOnKey()); }

    // A game that draws its track as its scene wakes, before any presenter starts.
    bool _beginOnWake = false;
    // Volumes every match begins at (stored so); below 0 the stored ones stay.
    float _initMusicVolume = -1;
    float _initEffectsVolume = -1;

    void Awake() override;
    // Switches on what was never stored, and plays one drawn track with a 3-second fade-in.
    void Start() override;

private:
    void Begin();
};

}  // namespace Kits::Presenter
