/*
 * Sets up a canvas object whose scaler matches either the width or the height of the reference
 * resolution, chosen once from the screen's shape at the time of the call.
 */
#include "Games/Kits/PortraitScreenCanvas.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/GraphicRaycaster.h"

namespace Kits {

Engine::GameObject* PortraitScreenCanvas(const char* name, int sortingOrder) {
    Engine::GameObject* object = Engine::GameObject::CreateUI(name);
    MakePortraitScreenCanvas(*object, sortingOrder);
    return object;
}

void MakePortraitScreenCanvas(Engine::GameObject& object, int sortingOrder) {
    auto* scaler = object.AddComponent<Engine::CanvasScaler>();
    scaler->uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    // Width / height <= 9 / 16, cross-multiplied to avoid a division: 1080 x 2400 gives 2,073,600
    // <= 2,592,000, so the width is matched.
    const bool narrow = Engine::Screen::width() * 1920 <= Engine::Screen::height() * 1080;
    scaler->matchWidthOrHeight = narrow ? 0.0f : 1.0f;
    auto* canvas = object.AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    object.AddComponent<Engine::GraphicRaycaster>();
    canvas->FitToScreen();
}

}  // namespace Kits
