/*
 * Fits canvases, objects and the camera to the screen, and lifts a canvas above the others. Each
 * component does its work once, in Awake or Start, so a later change of screen size, colliders or
 * canvas orders is not followed here. Where a needed component or size is missing, it logs and
 * leaves things as they were.
 */
#include "Code/UI/Utilities/ScreenFit.h"

#include <algorithm>

#include "Code/Core/Log.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Canvas.h"

namespace VEDErire {

void IpadFixerCanvasScaler::Awake() {
    auto* scaler = GetComponent<Engine::CanvasScaler>();
    if (!scaler) {
        Log::Show("IpadFixerCanvasScaler: no canvas scaler on '" + gameObject()->name() + "'",
                  Log::LogType::ERROR);
        return;
    }
    const int w = Engine::Screen::width(), h = Engine::Screen::height();
    // The casts keep the fraction, and a height of zero gives the ratio 0 instead of a division by
    // zero.
    const float ratio = h > 0 ? static_cast<float>(w) / static_cast<float>(h) : 0;
    scaler->matchWidthOrHeight = ratio > _changeValue ? _ipadScale : _phoneScale;
    scaler->Handle();
}

void ScaleFilter::Start() {
    const float sw = static_cast<float>(Engine::Screen::width()),
                sh = static_cast<float>(Engine::Screen::height());
    if (resolutionBase.y <= 0 || sw <= 0 || sh <= 0) {
        Log::Show("ScaleFilter: no reference resolution or screen size; '" + gameObject()->name() +
                      "' keeps its scale",
                  Log::LogType::WARNING);
        return;
    }
    // The reference ratio over the screen's ratio, capped at 1 so that nothing grows. A 1080 by
    // 1920 reference (0.5625) on a 1536 by 2048 screen (0.75) gives the scale 0.75.
    const float s = std::min(1.0f, (resolutionBase.x / resolutionBase.y) / (sw / sh));
    transform()->SetLocalScale({s, s, s});
}

std::pair<Engine::Vector3, float> CamScaler::CalculateOrthoSize() const {
    Engine::Bounds box;  // the origin is always framed
    for (const Engine::Ref<Engine::Collider2D>& collider : _selectedColliders)
        if (const Engine::Collider2D* c = collider.Get()) box.Encapsulate(c->bounds());
    const Engine::Vector3 position{box.center.x, box.center.y, box.center.z - 10};
    const Engine::Camera* camera = cam.Get();
    const float pw = camera ? static_cast<float>(camera->pixelWidth()) : 0;
    const float ph = camera ? static_cast<float>(camera->pixelHeight()) : 0;
    const Engine::Vector3 size = box.size();
    // The view height at which the box just fits in width: a box 20 wide on a camera of 1000 by
    // 500 pixels needs 10. The larger of this and the box's own height wins, and is halved because
    // an orthographic size is half the view height.
    const float heightForWidth = pw > 0 ? ph * size.x / pw : 0;
    return {position, std::max(heightForWidth, size.y) * 0.5f};
}

void CamScaler::Start() {
    // A camera assigned beforehand is kept; the object's own is only the fallback.
    if (!cam) cam = GetComponent<Engine::Camera>();
    Engine::Camera* camera = cam.Get();
    if (!camera) {
        Log::Show("CamScaler: no camera on '" + gameObject()->name() + "'", Log::LogType::ERROR);
        return;
    }
    const auto [position, size] = CalculateOrthoSize();
    camera->transform()->SetPosition(position);
    camera->SetOrthographicSize(size);
}

void TopSortOrder::Start() {
    auto* own = GetComponent<Engine::Canvas>();
    if (!own) {
        Log::Show("TopSortOrder: no canvas on '" + gameObject()->name() + "'", Log::LogType::ERROR);
        return;
    }
    int highest = own->sortingOrder();
    for (Engine::GameObject* root : Engine::AllRootObjects())
        for (const Engine::Canvas* canvas : root->GetComponentsInChildren<Engine::Canvas>())
            highest = std::max(highest, canvas->sortingOrder());
    // A highest order of 5 gives 6, while a highest of 0 gives 2 through the lower limit.
    own->SetSortingOrder(std::max(2, highest + 1));
}

}  // namespace VEDErire
