#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Games/Blocks/Singleton.h"

namespace Engine {
struct AudioClip;
class AudioSource;
class GameObject;
}  // namespace Engine

namespace QNU {

// The music and the two effect channels, played by file name: "Sounds/BGM/" and "Sounds/SE/" + the
// name, from the game's sound asset; a name the asset does not hold plays nothing.
class SoundController final : public Engine::Behaviour {
public:
    static constexpr const char* CLIPS_ASSET_PATH = "Games/Blocks/Sounds.json";
    static constexpr const char* BGM_FOLDER = "Sounds/BGM/";
    static constexpr const char* SE_FOLDER = "Sounds/SE/";
    static constexpr const char* MUSIC = "animals";

    // The three channels: the controller's first, second and third child, each with a source.
    Engine::Ref<Engine::GameObject> BGMManager;
    Engine::Ref<Engine::GameObject> SEManager;
    Engine::Ref<Engine::GameObject> SEManager2;
    // The sound and music buttons' looks, off and on.
    Engine::Color colorOff{0.45f, 0.45f, 0.5f, 1};
    Engine::Color colorOn{0.35f, 0.8f, 0.4f, 1};

    static SoundController* Instance() { return _instance; }
    // A controller with its three channels.
    static Engine::GameObject* PlaceholderTemplate();
    // The clip of that path in the game's sound asset, or none.
    static std::shared_ptr<Engine::AudioClip> LoadClip(const std::string& path);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void PlayBGM(const std::string& filename);
    static std::string GetBGM() { return MUSIC; }
    void PlaySE(const std::string& filename);
    void PlaySE2(const std::string& filename);
    static void StopMusic(Engine::GameObject* go);
    static void PauseAudio(Engine::GameObject* go);
    static void ResumeAudio(Engine::GameObject* go);
    void SetMusicVolume(float volume);
    void SetSound(Engine::GameObject* go);
    void SetMusic(Engine::GameObject* go);

    Engine::AudioSource* Channel(const Engine::Ref<Engine::GameObject>& channel) const;

private:
    void PlayOn(const Engine::Ref<Engine::GameObject>& channel, const std::string& path);
    void ShowSwitch(Engine::GameObject* go, bool on) const;
    static inline SoundController* _instance = nullptr;
};

// The board's own clips: click, pick, place, reset and line break.
class AudioController final : public Singleton<AudioController> {
public:
    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Ref<Engine::AudioSource> lowSoundSource;
    float lowAudioDefaultVolume = 0.1f;
    std::shared_ptr<Engine::AudioClip> btnPressSound;
    std::shared_ptr<Engine::AudioClip> addGemsSound;
    std::shared_ptr<Engine::AudioClip> addScoreSoundChord;
    std::shared_ptr<Engine::AudioClip> addGemsSoundChord;
    std::shared_ptr<Engine::AudioClip> blockPickSound;
    std::shared_ptr<Engine::AudioClip> blockPlaceSound;
    std::shared_ptr<Engine::AudioClip> blockPlaceSound1;
    std::shared_ptr<Engine::AudioClip> blockPlaceSound2;
    std::shared_ptr<Engine::AudioClip> blockPlaceSound3;
    std::shared_ptr<Engine::AudioClip> blockPlaceSound4;
    std::shared_ptr<Engine::AudioClip> blockResetSound;
    std::shared_ptr<Engine::AudioClip> lineBreakSound1;
    std::shared_ptr<Engine::AudioClip> lineBreakSound2;
    std::shared_ptr<Engine::AudioClip> lineBreakSound3;
    std::shared_ptr<Engine::AudioClip> lineBreakSound4;

    // The live one, never made for the asking.
    static AudioController* Live() { return _instance.Get(); }
    static Engine::GameObject* PlaceholderTemplate();
    // The effect a line break plays for the dragged shape's colour; r01 is the engine's 0 or 1.
    static const char* LineBreakSoundFor(int selectedBlockId, int r01);

    // The music starts with the board.
    void Start() override;

    void SetSoundsVolume(float volume);
    void PlayClip(const std::shared_ptr<Engine::AudioClip>& clip);
    void PlayClipLow(const std::shared_ptr<Engine::AudioClip>& clip);
    void PlayClipLow(const std::shared_ptr<Engine::AudioClip>& clip, float volume);
    void PlayButtonClickSound();
    void PlayBlockShapePickSound();
    void PlayBlockShapePlaceSound();
    void PlayBlockShapeResetSound();
    void PlayLineBreakSound(int lines);

private:
    void PlayOnce(const std::shared_ptr<Engine::AudioClip>& clip);
};

// A second, looping music that follows the profile's music switch.
class BackgroundMusic final : public Engine::Behaviour {
public:
    std::shared_ptr<Engine::AudioClip> BGMusicMain;
    Engine::Ref<Engine::AudioSource> CurrentAudioSource;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine StartLater();
    Engine::Event<bool>::Id _listener = 0;
    bool _listening = false;
};

}  // namespace QNU
