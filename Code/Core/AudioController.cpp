/*
 * Plays music and named effects through engine audio sources. An effect request by id goes to the
 * sounds database for a clip and a volume, then through the on/off switch and an optional wait,
 * and ends on a source that is free. Music has a single source and a single fade, kept in
 * m_musicFade, so starting and stopping replace each other's fade. Volumes live in the stored
 * preferences as slider values and are scaled when read.
 */
#include "Code/Core/AudioController.h"

#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/Preferences.h"

namespace VEDErire {

namespace {

// One shape serves both lists of the asset: plain sounds use Clip, localized ones use the three
// Audio fields.
struct SoundEntry {
    std::string Name;
    std::string Clip;
    float volume = 1;
    std::string Audio_EN;
    std::string Audio_ES;
    std::string Audio_FR;
    ZUV_RECORD(SoundEntry, Name, Clip, volume, Audio_EN, Audio_ES, Audio_FR)
};

struct SoundsAsset {
    std::vector<SoundEntry> SoundIds;
    std::vector<SoundEntry> SoundIdsLocalized;
    ZUV_RECORD(SoundsAsset, SoundIds, SoundIdsLocalized)
};

// An empty name gives null and not a clip without a name, so that PlaySoundEffect can report the
// sound as having no clip.
std::shared_ptr<Engine::AudioClip> NamedClip(const std::string& name) {
    return name.empty() ? nullptr : std::make_shared<Engine::AudioClip>(Engine::AudioClip{name, 0});
}

}  // namespace

std::shared_ptr<SoundsData> SoundsData::LoadFromAssets(const char* name) {
    SoundsAsset asset = LoadSettingsRecord<SoundsAsset>(name);
    auto data = std::make_shared<SoundsData>();
    for (const SoundEntry& entry : asset.SoundIds) {
        // The reference is good only within this pass, since the next emplace_back may move the
        // elements.
        SoundId& sound = data->SoundIds.emplace_back();
        sound.Name = entry.Name;
        sound.Clip = NamedClip(entry.Clip);
        sound.volume = entry.volume;
    }
    for (const SoundEntry& entry : asset.SoundIdsLocalized) {
        // The inherited Clip stays null here; GetAudioClip picks one of the language clips
        // instead.
        SoundIdLocalized& sound = data->SoundIdsLocalized.emplace_back();
        sound.Name = entry.Name;
        sound.volume = entry.volume;
        sound.Audio_EN = NamedClip(entry.Audio_EN);
        sound.Audio_ES = NamedClip(entry.Audio_ES);
        sound.Audio_FR = NamedClip(entry.Audio_FR);
    }
    return data;
}

// The pointers lead into the two vectors, so they hold only while the database lives and neither
// vector changes.
std::vector<const SoundId*> SoundsData::GetConstants() const {
    std::vector<const SoundId*> all;
    all.reserve(SoundIds.size() + SoundIdsLocalized.size());
    for (const SoundId& sound : SoundIds) all.push_back(&sound);
    for (const SoundIdLocalized& sound : SoundIdsLocalized) all.push_back(&sound);
    return all;
}

// ---------------------------------------------------------------- music

void AudioController::FadeMusic(float to, float duration, Engine::Ease ease, float delay, bool stopAtEnd) {
    Engine::AudioSource* source = _musicSource.Get();
    if (!source) return;
    // A new fade replaces the running one, so a stop never lands after a later start.
    m_musicFade.Kill();
    // The callbacks test this reference on each use, because the source may be gone before the
    // fade ends.
    Engine::Ref<Engine::AudioSource> ref(source);
    auto tween = Engine::Tween::To(
        source, [ref] { return ref ? ref->volume : 0.f; },
        [ref](float v) {
            if (ref) ref->volume = v;
        },
        to, duration);
    tween.SetEase(ease).SetDelay(delay);
    if (stopAtEnd)
        tween.OnComplete([ref] {
            if (ref) ref->Stop();
        });
    // Kept so that the next fade can kill this one.
    m_musicFade = tween;
}

void AudioController::PlayMusic(float delayTime, float fade) {
    // Tested before the source, so switched-off music logs no warning.
    if (!IsMusicOn()) return;
    Engine::AudioSource* source = _musicSource.Get();
    if (!source) {
        Engine::Debug::LogWarning("AudioController: no music source to play on");
        return;
    }
    m_musicFade.Kill();
    source->volume = 0;
    // Playback starts at once and silent; delayTime holds back only the fade, so the track has
    // already moved on when it becomes audible.
    source->Play();
    // With a stored slider value of 0.5 and a share of 0.8 the fade ends at 0.4; without slider
    // control it ends at 0.1.
    FadeMusic(_controlBySlider ? GetMusicVolume() : UNCONTROLLED_MUSIC_VOLUME, fade, Engine::Ease::InCubic,
              delayTime, false);
}

void AudioController::PlayMusicWithTrack(std::shared_ptr<Engine::AudioClip> track, float delayTime,
                                         float fade) {
    // The track is set even while music is off, so a later PlayMusic starts with it.
    if (Engine::AudioSource* source = _musicSource.Get()) source->clip = std::move(track);
    PlayMusic(delayTime, fade);
}

// Does not ask IsMusicOn, so music can still be faded out after the switch has been turned off.
void AudioController::StopMusic() {
    FadeMusic(0, 0.5f, Engine::Ease::OutSine, 0, true);
}

void AudioController::ChangeMusicPitch(float value) {
    if (Engine::AudioSource* source = _musicSource.Get()) source->pitch = value;
}

// ---------------------------------------------------------------- effects

const SoundId* AudioController::Find(const std::string& soundType) const {
    if (!_soundsDatabase) return nullptr;
    // The first match wins, so a plain sound hides a localized one of the same name.
    for (const SoundId* sound : _soundsDatabase->GetConstants())
        if (sound->CompareConstant(soundType)) return sound;
    return nullptr;
}

std::shared_ptr<Engine::AudioClip> AudioController::GetAudioClip(const std::string& soundType) const {
    const SoundId* sound = Find(soundType);
    if (!sound) return nullptr;
    const auto* localized = dynamic_cast<const SoundIdLocalized*>(sound);
    if (!localized) return sound->Clip;
    // English serves when there is no manager or no localization manager yet. A language code
    // other than the three below gives null, not the English clip.
    std::string language = "en";
    ZUVManager* manager = ZUVManager::Instance();
    if (manager && manager->GetLocalizationManager())
        language = manager->GetLocalizationManager()->GetPlayerLanguageCode();
    if (language == "es") return localized->Audio_ES;
    if (language == "en") return localized->Audio_EN;
    if (language == "fr") return localized->Audio_FR;
    return nullptr;
}

// An unknown id gives full volume; PlaySoundEffect then stops at the missing clip anyway.
float AudioController::GetAudioVolume(const std::string& soundType) const {
    const SoundId* sound = Find(soundType);
    return sound ? sound->volume : 1.f;
}

void AudioController::PlaySoundEffect(const std::string& soundType, float delayTime, float /*volume*/) {
    if (!_soundsDatabase) {
        Engine::Debug::LogError("ERROR: NO Sounds database configured!");
        return;
    }
    std::shared_ptr<Engine::AudioClip> clip = GetAudioClip(soundType);
    float volume = GetAudioVolume(soundType);
    if (!clip) {
        Engine::Debug::LogError("ERROR: NO clip found with id '" + soundType + "'  in sounds database");
        return;
    }
    // An entry volume of 0.5 with the slider at 0.4 plays at 0.2. The overload that takes a clip
    // does not apply the slider, so its callers pass the final volume.
    if (_controlBySlider) volume *= GetSoundsVolume();
    PlaySoundEffect(std::move(clip), delayTime, volume);
}

void AudioController::PlaySoundEffect(std::shared_ptr<Engine::AudioClip> clip, float delayTime,
                                      float volume) {
    // Both ways of playing an effect meet here, so this is the one test of the effects switch. It
    // is made at the request, before any delay.
    if (!IsSoundsOn() || !clip) return;
    if (delayTime > 0) {
        StartRoutine(PlayLater(std::move(clip), delayTime, volume));
        return;
    }
    PlayNow(clip, volume);
}

// The clip is taken by value: the coroutine outlives the call and must keep its own share until
// the wait is over.
Engine::Routine AudioController::PlayLater(std::shared_ptr<Engine::AudioClip> clip, float delayTime,
                                           float volume) {
    co_await Engine::WaitSeconds(delayTime);
    PlayNow(clip, volume);
}

Engine::AudioSource* AudioController::FreeEffectsSource() const {
    Engine::AudioSource* main = _soundEffectsSource.Get();
    if (main && !main->isPlaying()) return main;
    for (const auto& extra : _soundsSource)
        if (extra && !extra->isPlaying()) return extra.Get();
    // With every source busy the main one is returned and its effect is cut off. Null comes back
    // only when there is no main source and no idle extra.
    return main;
}

// The clip must not be null, as the warning reads its name; PlaySoundEffect has checked it for
// both callers.
void AudioController::PlayNow(const std::shared_ptr<Engine::AudioClip>& clip, float volume) {
    Engine::AudioSource* source = FreeEffectsSource();
    if (!source) {
        Engine::Debug::LogWarning("AudioController: no effects source to play '" + clip->name + "' on");
        return;
    }
    source->clip = clip;
    source->loop = false;
    // Set on each play, so nothing is left over from the source's last effect or from
    // SetEffectsVolume.
    source->volume = volume;
    source->Play();
}

// Stops the main source only; effects on the extra ones play to their end.
void AudioController::StopSoundEffect() {
    if (Engine::AudioSource* source = _soundEffectsSource.Get()) {
        source->Stop();
        source->clip = nullptr;
    }
}

// ---------------------------------------------------------------- volumes

float AudioController::GetMusicVolume() const {
    // Nothing stored counts as a slider at 1, which leaves the bare share.
    if (!Engine::Preferences::HasKey(MusicVolumeKey())) return _musicAudioPercentage;
    return Engine::Preferences::GetFloat(MusicVolumeKey()) * _musicAudioPercentage;
}

float AudioController::GetMusicRealVolume() const {
    // With no share applied the slider value cannot be recovered by division; read it directly.
    if (_musicAudioPercentage == 0) return Engine::Preferences::GetFloat(MusicVolumeKey(), 1.f);
    // Undoes the scaling: 0.4 with a share of 0.8 gives back 0.5.
    return GetMusicVolume() / _musicAudioPercentage;
}

float AudioController::GetSoundsVolume() const {
    return Engine::Preferences::GetFloat(SoundsVolumeKey(), 1.f);
}

// Stores the slider value as given, while the source gets it scaled by the share: 0.5 is stored
// and 0.4 is heard.
void AudioController::SetMusicVolume(float volume) {
    Engine::Preferences::SetFloat(MusicVolumeKey(), volume);
    if (Engine::AudioSource* source = _musicSource.Get()) source->volume = GetMusicVolume();
}

// Reaches effects already playing, on the main source and the extras alike.
void AudioController::SetEffectsVolume(float volume) {
    Engine::Preferences::SetFloat(SoundsVolumeKey(), volume);
    if (Engine::AudioSource* source = _soundEffectsSource.Get()) source->volume = volume;
    for (const auto& extra : _soundsSource)
        if (extra) extra->volume = volume;
}

}  // namespace VEDErire
