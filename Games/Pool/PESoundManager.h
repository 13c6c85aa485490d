#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Motion/Tween.h"

namespace Engine {
struct AudioClip;
class AudioSource;
}  // namespace Engine

namespace Pool {

// One named effect: its clip (whose name is the effect's), its own source and volume.
struct Sound {
    std::shared_ptr<Engine::AudioClip> clip;
    bool loop = false;
    Engine::Ref<Engine::AudioSource> source;
    float volume = 1;

    void Play(float volume);
    void Stop();
    void Pause();
    void UnPause();
    std::string name() const;
    bool isPlaying() const;
};

// The stored sound switch (on without the settings in the scene).
bool SoundSwitchOn();

// Short named effects ("hit_1", "pocket_2", "board_hit_0", ...), each on its own source, at the
// stored effects volume while the stored sound switch is on.
class PESoundManager : public Engine::Behaviour {
public:
    static PESoundManager* instance() { return s_instance; }
    std::vector<Sound> sounds;

    void Awake() override;
    void OnDestroy() override;

    // The volume asked for gives way to the stored "volumenEfectos" (0 when absent).
    void Play(const std::string& effect, float volume = 1);
    void Tap() { Play("click"); }
    void Border(float /*vol*/) { Play("board_hit_0"); }
    void Collide(float /*vol*/) { Play("collide_0"); }
    void Stop(const std::string& effect);
    void Pause(const std::string& effect);
    void PauseAll(bool value);
    void PlayMusic(const std::string& name);
    void StopMusic();
    bool sound() const;
    void SetSound(bool on);
    bool music() const;
    void SetMusic(bool on);
    // The clip of an effect, or null.
    std::shared_ptr<Engine::AudioClip> Clip(const std::string& effect) const;
    const Sound* Find(const std::string& effect) const;

private:
    Sound* FindMutable(const std::string& effect);
    std::string _playingMusic;
    static inline PESoundManager* s_instance = nullptr;
};

// The music, effects and crowd sources: gameplay music, the game-over jingle, the trick-shot and
// bonus sounds and the applause, at the stored volumes.
class SoundManager : public Engine::Behaviour {
public:
    static SoundManager* instance() { return s_instance; }

    Engine::Ref<Engine::AudioSource> audiosource;
    Engine::Ref<Engine::AudioSource> principalMusic;
    Engine::Ref<Engine::AudioSource> aplausoSource;
    std::shared_ptr<Engine::AudioClip> gameplaySong, gameOver, trickySound, bonus, intro, aplauso1, aplauso2,
        aplauso3;
    float volumenMusica = 0;
    float volumenEfectos = 0;
    int cuentaAplauso = 0;

    void Awake() override;
    void OnDestroy() override;

    void GetVolumenGuardado();
    void SetMusicVolume(float v);
    void SetEffectsVolume(float v);
    void MuteaMusica(bool efectos);
    void DesMuteaMusica(bool efectos);
    void PlayPrincipalMusic();
    void PlayIntro();
    void PlayIntroDelay(float d);
    void PlayGameOver();
    void StopAllMusicAndSound();
    void PlaySoundFX(const std::shared_ptr<Engine::AudioClip>& clip, float volume);
    void PlayTrickyShot();
    void PlayBonus();
    void PlayAplauso();
    void Aplaude();

    static constexpr float MUSIC_DEFAULT = 0.1f;
    static constexpr float APPLAUSE_FADE = 6;

private:
    Engine::Tween m_crowdFade;
    static inline SoundManager* s_instance = nullptr;
};

// The game's effects and music from its tone file, on a new object: both managers, every named
// effect of the game and the ball-on-ball click.
void MakePoolSound(Engine::Transform* parent = nullptr);
// Plays an effect the match asks for by name: the named effects through PESoundManager, and
// "applause", "bonus" and "trick" through SoundManager; silent without the managers.
void PlayPoolEffect(const std::string& name);

// The click a ball plays on its own source when it meets another.
std::shared_ptr<Engine::AudioClip> BallClickClip();

}  // namespace Pool
