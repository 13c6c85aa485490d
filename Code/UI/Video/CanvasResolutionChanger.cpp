/*
 * Chooses whether the lobby's canvas scalers follow the screen's width or its height, and turns
 * the screen for a video. The choice is computed from the screen size at the moment of the call,
 * so a caller that turns the screen waits for TurnTo first and calls ChangeLobbyResolution after
 * it.
 */
#include "Code/UI/Video/CanvasResolutionChanger.h"

#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Engine/Core/Screen.h"
#include "Engine/Device/Device.h"
#include "Engine/UI/Canvas.h"

namespace VEDErire {

void CanvasResolutionChanger::Start() {
    if (Engine::Screen::width() == LAID_OUT_WIDTH) return;
    // Both scalers are enabled first, since ChangeResolution recalculates only those that are
    // active and enabled.
    if (Engine::CanvasScaler* pool = _poolCanvas.Get()) pool->SetEnabled(true);
    if (auto* own = GetComponent<Engine::CanvasScaler>()) own->SetEnabled(true);
    ChangeResolution();
}

void CanvasResolutionChanger::ChangeResolution() {
    const float ratio = static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
    // 1 follows the height, 0 the width: 1080 by 1920 gives 0.5625 and so 0, 1920 by 1080 about
    // 1.78 and so 1.
    const float match = ratio > WIDTH_RATIO ? 1.0f : 0.0f;
    for (Engine::CanvasScaler* scaler : {GetComponent<Engine::CanvasScaler>(), _poolCanvas.Get()}) {
        if (!scaler) continue;
        scaler->matchWidthOrHeight = match;
        if (scaler->isActiveAndEnabled()) scaler->Handle();
    }
}

bool CanvasResolutionChanger::TurnsScreen() {
    return Engine::Device::IsMobilePlatform();
}

Engine::Routine CanvasResolutionChanger::TurnTo(bool portrait) {
    Engine::Screen::SetOrientation(portrait ? Engine::ScreenOrientation::Portrait
                                            : Engine::ScreenOrientation::LandscapeLeft);
    // A square screen meets either shape and ends the wait.
    Engine::WaitWhile turning([portrait] {
        return portrait ? Engine::Screen::height() < Engine::Screen::width()
                        : Engine::Screen::width() < Engine::Screen::height();
    });
    co_await turning;
}

void CanvasResolutionChanger::ChangeLobbyResolution() {
    ZUVManager* app = ZUVManager::Instance();
    UIManager* ui = app ? app->GetUIManager() : nullptr;
    if (auto* changer = ui ? ui->GetComponent<CanvasResolutionChanger>() : nullptr) changer->ChangeResolution();
}

}  // namespace VEDErire
