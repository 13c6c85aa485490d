#include "Games/Cooking/Audio/AudioManager.h"

namespace Cooking {

void AudioManager::PlaySound(const std::string& name) {
    if (AudioManager* manager = Instance()) manager->Play(name);
}

void AudioManager::StopSound(const std::string& name) {
    if (AudioManager* manager = Instance()) manager->Stop(name);
}

void AudioManager::StopAllSounds() {
    if (AudioManager* manager = Instance()) manager->StopAll();
}

void AudioManager::SetLoopSoundsVolume(float volume) {
    if (AudioManager* manager = Instance()) manager->SetLoopSoundsVolumes(volume);
}

void AudioManager::SetLoopSoundsPitch(float pitch) {
    if (AudioManager* manager = Instance()) manager->SetLoopSoundsPitches(pitch);
}

void AudioManager::Play(const std::string&) {}
void AudioManager::Stop(const std::string&) {}
void AudioManager::StopAll() {}
void AudioManager::SetLoopSoundsVolumes(float) {}
void AudioManager::SetLoopSoundsPitches(float) {}
void AudioManager::UpdateAllVolumes() {}
void AudioManager::UpdateSoundVolume(AudioEvent&, float, float) {}
std::vector<std::string> AudioManager::StopLoopSounds() {
    return {};
}
void AudioManager::RestoreLoopSounds(const std::vector<std::string>&) {}

}  // namespace Cooking
