/*
 * Owns the blur set-up's instance and the two element lists, and leaves the moving to
 * UIBlurGroups. Callers add elements, then call ApplyBlur, which creates the instance when there
 * is none and hands over the lists; RestoreAndDestroy returns the elements, empties the lists and
 * drops the instance, so the next ApplyBlur starts anew. MakeUIBlurSystemTemplate builds an
 * instance in code whose object names match the paths looked up here.
 */
#include "Code/UI/Widgets/UIBlurSystemController.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Engine/UI/Image.h"

namespace VEDErire {
namespace {

// Null when the root, the path or the component is missing, so one check of the result covers all
// three.
template <class T>
T* FindIn(Engine::GameObject* root, const char* path) {
    Engine::Transform* found = root ? root->transform()->Find(path) : nullptr;
    return found ? found->gameObject()->GetComponent<T>() : nullptr;
}

// Drawn above the lobby's own canvases: the blurred copy, the veil over it, the sharp elements.
constexpr int UI_CANVAS_ORDER = 50;
// The veil's order must stay between the other two: below the blurred canvas it would dim nothing
// there, above the top one it would dim the sharp elements.
constexpr int VEIL_CANVAS_ORDER = 51;
constexpr int TOP_CANVAS_ORDER = 52;
// With ordinary alpha blending 45% of what lies behind shows through: a white channel of 1 comes
// out as 0.1 * 0.55 + 0.45 = 0.505.
constexpr Engine::Color VEIL_COLOR{0.1f, 0.1f, 0.12f, 0.55f};

Engine::Canvas* ScreenCanvas(const std::string& name, Engine::Transform* parent, int order, bool takesInput) {
    Engine::GameObject* go = Engine::GameObject::CreateUI(name, parent);
    auto* canvas = go->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(order);
    // The raycaster lets elements moved under this canvas go on receiving taps.
    if (takesInput) go->AddComponent<Engine::GraphicRaycaster>();
    return canvas;
}

}  // namespace

void UIBlurSystemController::AddUnique(UIBlurGroups::ObjectList& list, Engine::GameObject* go) {
    if (!go) return;
    // A duplicate would make UIBlurGroups move and restore the same element twice.
    if (std::any_of(list.begin(), list.end(), [go](const auto& listed) { return listed.Get() == go; }))
        return;
    list.emplace_back(go);
}

void UIBlurSystemController::AddUIToBlur(Engine::GameObject* go) {
    AddUnique(*_uiToBlur, go);
}

void UIBlurSystemController::AddUIToExclude(Engine::GameObject* go) {
    AddUnique(*_uiToExclude, go);
}

void UIBlurSystemController::InitializeBlurSystem() {
    if (!blurSystemPrefab) {
        Engine::Debug::LogError("[UIBlurSystemController] No blur system template assigned.");
        return;
    }
    if (blurSystemInstance) {
        Engine::Debug::LogWarning("[UIBlurSystemController] Blur system already instantiated.");
        return;
    }
    Engine::GameObject* instance = Engine::Instantiate(blurSystemPrefab, blurSystemParent.Get());
    instance->SetName(INSTANCE_NAME);
    blurSystemInstance = instance;
    uiCanvas = FindIn<Engine::Canvas>(instance, UI_CANVAS_PATH);
    topOverlayCanvas = FindIn<Engine::Canvas>(instance, TOP_CANVAS_PATH);
    mainCamera = FindIn<Engine::Camera>(instance, MAIN_CAMERA_PATH);
    uiCamera = FindIn<Engine::Camera>(instance, UI_CAMERA_PATH);
    // Only reported; the set-up is kept. Without the top canvas Apply then stops at once, and
    // without the blurred one the elements to blur stay in place.
    if (!uiCanvas || !topOverlayCanvas)
        Engine::Debug::LogError(
            "[UIBlurSystemController] The blur system template is missing the required canvases (\"" +
            std::string(UI_CANVAS_PATH) + "\", \"" + TOP_CANVAS_PATH + "\").");
    auto* groups = instance->AddComponent<UIBlurGroups>();
    groups->uiCanvas = uiCanvas.Get();
    groups->topCanvas = topOverlayCanvas.Get();
    groups->keepVisualPositionOnMove = true;
    blurGroups = groups;
}

void UIBlurSystemController::ApplyBlur() {
    if (!blurSystemInstance) InitializeBlurSystem();
    UIBlurGroups* groups = blurGroups.Get();
    // Still empty when no template is assigned, as InitializeBlurSystem then returns without
    // creating an instance.
    if (!blurSystemInstance || !groups) return;
    // The lists are shared, not copied: an element added later is seen by the next Apply, and
    // clearing them here empties them for the groups too.
    groups->objectsToBlur = _uiToBlur;
    groups->objectsToExclude = _uiToExclude;
    groups->Apply();
}

void UIBlurSystemController::RestoreAndDestroy() {
    // Must come first. Restore walks the shared lists, so they cannot be cleared before it, and
    // the moved elements are children of the instance until then and would be destroyed with it.
    if (UIBlurGroups* groups = blurGroups.Get()) groups->Restore();
    _uiToBlur->clear();
    _uiToExclude->clear();
    if (Engine::GameObject* instance = blurSystemInstance.Get()) Engine::Destroy(instance);
    blurSystemInstance = nullptr;
    blurGroups = nullptr;
    uiCanvas = nullptr;
    topOverlayCanvas = nullptr;
    uiCamera = nullptr;
    mainCamera = nullptr;
}

Engine::Template MakeUIBlurSystemTemplate() {
    return Engine::Template("UI Blur System", [](Engine::GameObject& root) {
        // These names and their nesting spell out the path constants; renaming an object here
        // means changing its path too, or FindIn gives null.
        Engine::GameObject* mainCamera = Engine::GameObject::Create("Main Camera Blur", root.transform());
        mainCamera->AddComponent<Engine::Camera>();
        Engine::GameObject* uiCameraGo =
            Engine::GameObject::Create("UI Camera Blur", mainCamera->transform());
        auto* uiCamera = uiCameraGo->AddComponent<Engine::Camera>();
        uiCamera->SetDepth(1);

        Engine::GameObject* canvases = Engine::GameObject::Create("UIs Canvases", root.transform());
        Engine::Canvas* blurred = ScreenCanvas("UI Canvas", canvases->transform(), UI_CANVAS_ORDER, true);
        blurred->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
        blurred->SetWorldCamera(uiCamera);
        // No raycaster here and no raycast target on the image, so taps pass through the veil to
        // the blurred canvas.
        Engine::Canvas* veil = ScreenCanvas("Blur Veil", canvases->transform(), VEIL_CANVAS_ORDER, false);
        Engine::GameObject* veilImage = Engine::GameObject::CreateUI("Veil", veil->transform());
        auto* veilRect = dynamic_cast<Engine::RectTransform*>(veilImage->transform());
        veilRect->SetAnchors({0, 0}, {1, 1});
        veilRect->SetSizeDelta({0, 0});
        auto* image = veilImage->AddComponent<Engine::Image>();
        image->SetColor(VEIL_COLOR);
        image->SetRaycastTarget(false);
        ScreenCanvas("Top Overlay Canvas", canvases->transform(), TOP_CANVAS_ORDER, true);
    });
}

}  // namespace VEDErire
