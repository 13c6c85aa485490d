#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace Engine

namespace Bowling {

enum class MusicSound { AmbientMusic1 = 0 };
enum class SFXSound {
    ButtonClick = 0,
    ScorePoints = 1,
    RecordPoints = 2,
    BowlWithBowl1 = 3,
    BowlWithBowl2 = 4,
    BowlWithFloor = 5,
    AmbientSound = 6
};
enum class BallSound {
    BallRollingOnLane = 0,
    BallRollingOnGutter = 1,
    BallHitWithBowl = 2,
    BallFallsToPitch = 3
};
enum class NativeBowlingSound {
    BallWith0To2Bowls = 0,
    BallWith2To5Bowls = 1,
    BallWith5To7Bowls = 2,
    BallWithLotsOfBowls = 3,
    BallGrabbing = 4,
    BallHitWithLane = 5,
    BallHitWithGutter = 6
};

// The lane's sounds: music, effects, the ball's sounds and the crash sounds, each array indexed by
// its enumeration. It keeps the music and effects volumes, which every source of their kind plays
// at.
class SoundManager : public Engine::Behaviour {
public:
    static constexpr const char* OUT_OF_BOUNDS = "[SoundManager] - index out of bounds";
    // The placeholder tones, by the names of the enumerations' values.
    static constexpr const char* CLIPS_ASSET_PATH = "Games/Bowling/Sounds.json";

    void Start() override;
    void OnDestroy() override;
    void PlaySound(SFXSound sound, float volume = 1);
    void PlayBallSound(BallSound sound, float volume = 1);
    void PlayNativeSound(NativeBowlingSound sound, float volume = 1);
    void PlayBallRollingOnFloor();
    void PlayBallRollingOnGutter();
    void StopBallRollingOnFloor();
    void StopBallRollingOnGutter();
    void PlayAmbientMusic();
    void SetMusicEnabled(bool enabled);
    void SetSoundEnabled(bool enabled);

    float MusicVolume() const { return m_musicVolume; }
    float EffectsVolume() const { return m_effectsVolume; }
    void SetMusicVolume(float volume);
    void SetEffectsVolume(float volume);
    void StopAll();

    std::vector<Engine::Ref<Engine::AudioSource>> musicSources;
    std::vector<Engine::Ref<Engine::AudioSource>> sfxSources;
    std::vector<Engine::Ref<Engine::AudioSource>> ballSfxSources;
    std::vector<Engine::Ref<Engine::AudioSource>> nativeSfxSources;

private:
    Engine::Routine StartAmbience();
    void PlayOnce(const std::vector<Engine::Ref<Engine::AudioSource>>& sources, int index, float volume);
    void Loop(const std::vector<Engine::Ref<Engine::AudioSource>>& sources, int index);
    void Stop(const std::vector<Engine::Ref<Engine::AudioSource>>& sources, int index);

    float m_musicVolume = 1;
    float m_effectsVolume = 1;
};

// The sound manager with a source for every sound, its clip the named tone where one exists.
SoundManager* BuildBowlingSounds(Engine::Transform* parent);

}  // namespace Bowling
