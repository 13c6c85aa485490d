#include "Games/Bowling/SoundManager.h"

#include "Engine/Audio/AudioSource.h"

namespace Bowling {

// The sources are filled in with the lane's sounds; until then nothing plays.
void SoundManager::PlaySound(SFXSound, float) {}
void SoundManager::PlayBallSound(BallSound, float) {}
void SoundManager::PlayNativeSound(NativeBowlingSound, float) {}
void SoundManager::PlayBallRollingOnFloor() {}
void SoundManager::PlayBallRollingOnGutter() {}
void SoundManager::StopBallRollingOnFloor() {}
void SoundManager::StopBallRollingOnGutter() {}
void SoundManager::PlayAmbientMusic() {}
void SoundManager::SetMusicEnabled(bool) {}
void SoundManager::SetSoundEnabled(bool) {}

}  // namespace Bowling
