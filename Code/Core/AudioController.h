#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Motion/Tween.h"

namespace VEDErire {

// One named sound of the database.
struct SoundId {
    virtual ~SoundId() = default;
    std::string Name;
    std::shared_ptr<Engine::AudioClip> Clip;
    float volume = 1;

    // Exact and case-sensitive.
    bool CompareConstant(const std::string& value) const { return Name == value; }
    std::string GetConstantValue() const { return Name; }
};

// A sound recorded once per language.
struct SoundIdLocalized : SoundId {
    std::shared_ptr<Engine::AudioClip> Audio_EN;
    std::shared_ptr<Engine::AudioClip> Audio_ES;
    std::shared_ptr<Engine::AudioClip> Audio_FR;
};

// The named sounds of a build.
struct SoundsData {
    std::vector<SoundId> SoundIds;
    std::vector<SoundIdLocalized> SoundIdsLocalized;

    int TotalItems() const { return static_cast<int>(SoundIds.size()); }
    // The plain sounds, then the localized ones.
    std::vector<const SoundId*> GetConstants() const;

    // A build's sounds from Assets/Settings/<name>.json; clips are named, their length is unknown
    // headless. A missing or damaged file gives an empty database and a log line.
    static std::shared_ptr<SoundsData> LoadFromAssets(const char* name);
};

// The common sound player: one music source with fades, a main effects source and a pool of extra
// ones so that overlapping effects do not cut each other, and volumes kept in the engine's
// stored preferences. Whether music and effects are on is the subclass's answer.
class AudioController : public Engine::Behaviour {
public:
    static constexpr const char* MUSIC_VOLUME = "musicVolume";
    static constexpr const char* SOUNDS_VOLUME = "soundsVolume";
    // Music volume when the sliders do not drive it.
    static constexpr float UNCONTROLLED_MUSIC_VOLUME = 0.1f;

    Engine::Ref<Engine::AudioSource> _musicSource;
    Engine::Ref<Engine::AudioSource> _soundEffectsSource;
    std::vector<Engine::Ref<Engine::AudioSource>> _soundsSource;
    float _musicAudioPercentage = 0.8f;
    bool _controlBySlider = false;
    std::shared_ptr<SoundsData> _soundsDatabase;
    // Put before the stored volumes' keys (and a subclass's switches) by a game whose settings are
    // its own, since one app holds every game; empty for the keys as they stand.
    std::string _keyPrefix;

    std::string MusicVolumeKey() const { return _keyPrefix + MUSIC_VOLUME; }
    std::string SoundsVolumeKey() const { return _keyPrefix + SOUNDS_VOLUME; }

    virtual bool IsMusicOn() const = 0;
    virtual bool IsSoundsOn() const = 0;

    void PlayMusic(float delayTime, float fade);
    void PlayMusicWithTrack(std::shared_ptr<Engine::AudioClip> track, float delayTime, float fade);
    void StopMusic();
    void ChangeMusicPitch(float value);

    // The database's clip and volume for the id; the volume argument is replaced by the database's.
    void PlaySoundEffect(const std::string& soundType, float delayTime = 0, float volume = 1);
    void PlaySoundEffect(std::shared_ptr<Engine::AudioClip> clip, float delayTime, float volume);
    void StopSoundEffect();

    float GetMusicVolume() const;
    // The slider value behind GetMusicVolume().
    float GetMusicRealVolume() const;
    float GetSoundsVolume() const;
    void SetMusicVolume(float volume);
    void SetEffectsVolume(float volume);

    Engine::AudioSource* GetSoundEffectsSource() const { return _soundEffectsSource.Get(); }
    std::shared_ptr<Engine::AudioClip> GetAudioClip(const std::string& soundType) const;
    float GetAudioVolume(const std::string& soundType) const;

private:
    const SoundId* Find(const std::string& soundType) const;
    Engine::AudioSource* FreeEffectsSource() const;
    void PlayNow(const std::shared_ptr<Engine::AudioClip>& clip, float volume);
    Engine::Routine PlayLater(std::shared_ptr<Engine::AudioClip> clip, float delayTime, float volume);
    void FadeMusic(float to, float duration, Engine::Ease ease, float delay, bool stopAtEnd);

    Engine::Tween m_musicFade;
};

}  // namespace VEDErire
