#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class CanvasScaler;
class Image;
}  // namespace Engine

namespace QNU {

// A full-screen veil that fades the scene in from black, and out before the next one loads.
class SceneFadeEffect final : public Engine::Behaviour {
public:
    // The veil drawn over everything (the fade texture, in plain colour).
    Engine::Ref<Engine::Image> fadeOutTexture;
    float fadeSpeed = 0.8f;
    int drawDepth = -1000;
    float alpha = 1;
    // -1 fades in, 1 darkens.
    int fadeDir = -1;

    static Engine::GameObject* PlaceholderTemplate();
    float BeginFade(int direction);
    // One drawing pass of this much game time.
    void Advance(float seconds);
    void LateUpdate() override;
};

// The game's own stages behind the fade; a request while one loads is dropped.
class SceneController final : public Engine::Behaviour {
public:
    static constexpr const char* TITLE_STAGE = "S101";
    static constexpr const char* SDK_STAGE = "S101E";
    static constexpr const char* GAME_STAGE = "S102";
    static constexpr float WAIT_SECONDS = 0.5f;

    bool isloading = false;
    Engine::Ref<SceneFadeEffect> fade;

    static SceneController* Instance() { return _instance; }

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void LoadStage(const std::string& stagename);
    void LoadInitialStage() { LoadStage(TITLE_STAGE); }
    void LoadNextStage(const std::string& stagename) { LoadStage(stagename); }

private:
    Engine::Routine StageRoutine(std::string stagename);
    void OnSceneLoaded(Engine::Scene& scene, Engine::LoadSceneMode mode);
    Engine::Event<Engine::Scene&, Engine::LoadSceneMode>::Id _loaded = 0;
    bool _listening = false;
    static inline SceneController* _instance = nullptr;
};

// The logo fanfare of the title stage.
class ExEffects final : public Engine::Behaviour {
public:
    static constexpr const char* FANFARE = "Fanfarria-logo-enchufe";
    static ExEffects* Instance() { return _instance; }
    void Awake() override;
    void OnDestroy() override;
    void PlayMenuEffect();

private:
    static inline ExEffects* _instance = nullptr;
};

// The canvas follows the height on screens narrower than 1.75 : 1, else width and height alike.
class CanvasScaleHandler final : public Engine::Behaviour {
public:
    static float MatchFor(float longSide, float shortSide);
    void Awake() override;
};

// With a cut-out at the top of the screen the rectangle takes the set offsets.
class CanvasSafeAreaHandler final : public Engine::Behaviour {
public:
    Engine::Vector2 offsetMin{0, 0};
    Engine::Vector2 offsetMax{0, 0};
    void Awake() override;
};

// A button whose press and release do nothing of their own.
class UButtonHelper final : public Engine::Behaviour {
public:
    void OnPointerDown() {}
    void OnPointerUp() {}
};

// A button's press: the animator's "Press" when it has one, and the press effect.
class ButtonAnimation final : public Engine::Behaviour {
public:
    bool doAnimate = true;
    Engine::Ref<Engine::Button> thisButton;
    void Awake() override;
};

// Keeps its object across scene loads.
class DontDestroyOnLoad final : public Engine::Behaviour {
public:
    void Awake() override;
};

}  // namespace QNU
