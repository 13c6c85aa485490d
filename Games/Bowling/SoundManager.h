#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class AudioSource;
}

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
enum class BallSound { BallRollingOnLane = 0, BallRollingOnGutter = 1, BallHitWithBowl = 2, BallFallsToPitch = 3 };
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
// its enumeration.
class SoundManager : public Engine::Behaviour {
public:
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

    std::vector<Engine::Ref<Engine::AudioSource>> musicSources;
    std::vector<Engine::Ref<Engine::AudioSource>> sfxSources;
    std::vector<Engine::Ref<Engine::AudioSource>> ballSfxSources;
    std::vector<Engine::Ref<Engine::AudioSource>> nativeSfxSources;
};

}  // namespace Bowling
