/*
 * Runs the fade between stages, the two singletons around it, and small start-up helpers for
 * canvases and buttons. LoadStage takes one request at a time and starts a routine that darkens
 * the veil and then loads the scene. The scene-loaded event closes the loop: it lifts the lock,
 * turns the fade back towards clear and has the title stage play its fanfare. The veil moves a
 * little in LateUpdate, so BeginFade merely sets a direction and later frames do the work.
 */
#include "Games/Blocks/SceneEffects.h"

#include <algorithm>
#include <functional>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Animator.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Games/Blocks/Audio.h"
#include "Games/Blocks/Feedback.h"

namespace QNU {

Engine::GameObject* SceneFadeEffect::PlaceholderTemplate() {
    Engine::GameObject* root = Engine::GameObject::CreateUI("SceneFade");
    auto* canvas = root->AddComponent<Engine::Canvas>();
    // Drawn over everything else.
    canvas->SetSortingOrder(1000);
    canvas->FitToScreen();
    Engine::Image* veil = VEDErire::WidgetBuild::Picture("FadeTexture", root->transform(), {1, 1});
    VEDErire::WidgetBuild::Stretch(veil->gameObject());
    veil->SetColor({0, 0, 0, 1});
    // The veil covers the whole screen even at alpha 0, so as a raycast target it would keep
    // touches from the buttons beneath.
    veil->SetRaycastTarget(false);
    auto* fade = root->AddComponent<SceneFadeEffect>();
    fade->fadeOutTexture = veil;
    return root;
}

float SceneFadeEffect::BeginFade(int direction) {
    // Alpha is left where it stands, so a fade reversed halfway turns back from that shade without
    // a jump.
    fadeDir = direction;
    return fadeSpeed;
}

void SceneFadeEffect::Advance(float seconds) {
    // At speed 0.8 and direction 1, a frame of 0.1 s takes alpha from 0.5 to 0.58. The clamp
    // matters because this goes on running after a fade has ended.
    alpha = std::clamp(alpha + fadeSpeed * static_cast<float>(fadeDir) * seconds, 0.0f, 1.0f);
    if (Engine::Image* veil = fadeOutTexture.Get()) {
        Engine::Color colour = veil->color();
        colour.a = alpha;
        veil->SetColor(colour);
    }
}

void SceneFadeEffect::LateUpdate() {
    Advance(Engine::Time::deltaTime());
}

void SceneController::Awake() {
    // A second controller destroys itself and leaves the first registered.
    if (_instance && _instance != this) {
        Engine::Destroy(gameObject());
        return;
    }
    _instance = this;
}

void SceneController::Start() {
    Engine::Application::Current().targetFrameRate = 60;
    Engine::Input::SetMultiTouchEnabled(false);
}

void SceneController::OnEnable() {
    // The flag pairs one Add with one Remove, so a repeated enable cannot subscribe twice and lose
    // the first id.
    if (_listening) return;
    _listening = true;
    _loaded = Engine::SceneManager::sceneLoaded().Add(this, &SceneController::OnSceneLoaded);
}

void SceneController::OnDisable() {
    if (!_listening) return;
    _listening = false;
    Engine::SceneManager::sceneLoaded().Remove(_loaded);
}

void SceneController::OnDestroy() {
    // A destroyed duplicate also comes through here, and the comparison keeps it from clearing the
    // surviving instance.
    if (_instance == this) _instance = nullptr;
}

void SceneController::LoadStage(const std::string& stagename) {
    if (isloading) return;
    // Set before the routine starts, so a second tap during the waits is dropped. OnSceneLoaded
    // clears it.
    isloading = true;
    StartRoutine(StageRoutine(stagename));
}

// The name is taken by value because the routine outlives the call, and a reference could dangle
// after the first wait.
Engine::Routine SceneController::StageRoutine(std::string stagename) {
    co_await Engine::WaitSeconds(WAIT_SECONDS);
    // Used when no veil is set; otherwise BeginFade's return value becomes the wait in seconds.
    float wait = 0.8f;
    if (SceneFadeEffect* veil = fade.Get()) wait = veil->BeginFade(1);
    co_await Engine::WaitSeconds(wait);
    Engine::SceneManager::LoadScene(stagename, Engine::LoadSceneMode::Single);
}

void SceneController::OnSceneLoaded(Engine::Scene& scene, Engine::LoadSceneMode) {
    isloading = false;
    if (SceneFadeEffect* veil = fade.Get()) veil->BeginFade(-1);
    if (scene.name() == TITLE_STAGE)
        if (ExEffects* effects = ExEffects::Instance()) effects->PlayMenuEffect();
}

void ExEffects::Awake() {
    if (_instance && _instance != this) {
        Engine::Destroy(gameObject());
        return;
    }
    _instance = this;
}

void ExEffects::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void ExEffects::PlayMenuEffect() {
    if (SoundController* sounds = SoundController::Instance()) sounds->PlaySE(FANFARE);
}

float CanvasScaleHandler::MatchFor(float longSide, float shortSide) {
    // 1920 by 1080 gives 1.78 and so 0.5, while 2048 by 1536 gives 1.33 and so 1. A short side of
    // 0 counts as ratio 0 and gives 1 without dividing.
    const float ratio = shortSide > 0 ? longSide / shortSide : 0;
    return ratio < 1.75f ? 1.0f : 0.5f;
}

void CanvasScaleHandler::Awake() {
    const float w = static_cast<float>(Engine::Screen::width());
    const float h = static_cast<float>(Engine::Screen::height());
    // Passing the longer side first makes the result the same in portrait and landscape.
    if (auto* scaler = gameObject()->GetComponent<Engine::CanvasScaler>())
        scaler->matchWidthOrHeight = MatchFor(std::max(w, h), std::min(w, h));
}

void CanvasSafeAreaHandler::Awake() {
    const Engine::Rect safe = Engine::Screen::safeArea();
    // The safe area's upper edge, counted from the bottom. With a height of 2400 and an edge at
    // 2300, 100 pixels are cut off and the offsets apply; with no gap the rectangle stays as laid
    // out.
    const float top = safe.y + safe.height;
    if (static_cast<float>(Engine::Screen::height()) - top <= 0) return;
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(transform())) {
        rect->SetOffsetMin(offsetMin);
        rect->SetOffsetMax(offsetMax);
    }
}

void ButtonAnimation::Awake() {
    thisButton = gameObject()->GetComponent<Engine::Button>();
    // Without an Animator the flag goes off once here, yet the click handler still plays the press
    // effect.
    if (!gameObject()->GetComponent<Engine::Animator>()) doAnimate = false;
    if (Engine::Button* button = thisButton.Get())
        button->onClick.Add(std::function<void()>([this] {
            if (doAnimate)
                if (auto* animator = gameObject()->GetComponent<Engine::Animator>()) animator->SetTrigger("Press");
            UIFeedback::PlayButtonPressEffect();
        }));
}

void DontDestroyOnLoad::Awake() {
    Engine::DontDestroyOnLoad(gameObject());
}

}  // namespace QNU
