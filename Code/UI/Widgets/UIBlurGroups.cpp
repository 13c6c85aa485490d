/*
 * Moves listed elements under two other canvases and later puts them back. Apply records the place
 * of the elements first, then moves the blurred ones, then the sharp ones; Restore reads those
 * records, keyed by instance id, and empties them. To hold a sharp element still on the screen,
 * its corners are turned into screen points through the old canvas's camera, and that screen
 * rectangle is turned into anchors of the new canvas through the new one's camera. The two lists
 * must still hold the moved elements when Restore runs, since it walks the lists and not the
 * records.
 */
#include "Code/UI/Widgets/UIBlurGroups.h"

#include <algorithm>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransformUtility.h"

namespace VEDErire {
namespace {

// Null for a missing object as well as for one with a plain transform, so callers test both cases
// at once.
Engine::RectTransform* RectOf(Engine::GameObject* go) {
    return go ? dynamic_cast<Engine::RectTransform*>(go->transform()) : nullptr;
}

void WarnNoRect(const Engine::GameObject& go) {
    Engine::Debug::LogWarning("[UIBlurGroups] " + go.name() + " has no RectTransform; it is skipped.");
}

}  // namespace

void UIBlurGroups::Start() {
    if (autoMoveOnStart) Apply();
}

bool UIBlurGroups::IsRecorded(const Engine::GameObject* go) const {
    return go && originalTransformData.count(go->GetInstanceID()) > 0;
}

std::vector<Engine::GameObject*> UIBlurGroups::Walk() const {
    std::vector<Engine::GameObject*> out;
    for (const auto* list : {objectsToBlur.get(), objectsToExclude.get()})
        if (list)
            for (const auto& go : *list) out.push_back(go.Get());
    return out;
}

void UIBlurGroups::Record(Engine::GameObject* go) {
    Engine::RectTransform* rect = RectOf(go);
    // The first record wins. Start calls Apply too while autoMoveOnStart is set, and a second
    // record would store the blur canvas as the element's home, leaving Restore nowhere to return
    // it to.
    if (!rect || IsRecorded(go)) return;
    OriginalTransformData data;
    data.parent = rect->parent();
    auto* canvas = go->GetComponentInParent<Engine::Canvas>(true);
    data.canvasRoot = canvas ? canvas->gameObject() : nullptr;
    data.localPosition = rect->localPosition();
    data.localRotation = rect->localRotation();
    data.localScale = rect->localScale();
    data.anchorMin = rect->anchorMin();
    data.anchorMax = rect->anchorMax();
    data.offsetMin = rect->offsetMin();
    data.offsetMax = rect->offsetMax();
    data.siblingIndex = rect->GetSiblingIndex();
    originalTransformData.emplace(go->GetInstanceID(), data);
}

void UIBlurGroups::Apply() {
    Engine::Canvas* top = topCanvas.Get();
    // Either condition ends the whole call, the blur pass included, before an element is recorded
    // or moved.
    if (!moveExcludedUnderTopCanvas || !top) {
        Engine::Debug::LogWarning("[UIBlurGroups] No TopCanvas assigned or the option is disabled.");
        return;
    }
    // Both lists are recorded before the first move, because a move shifts the siblings left
    // behind: with A, B and C at 0, 1 and 2, taking A away first would record B at 0 instead of 1.
    for (const auto& entry : *objectsToBlur)
        if (Engine::GameObject* go = entry.Get()) Record(go);
    for (const auto& entry : *objectsToExclude) {
        Engine::GameObject* go = entry.Get();
        if (!go) continue;
        if (!RectOf(go)) {
            WarnNoRect(*go);
            continue;
        }
        Record(go);
    }

    // Blurred elements are only re-parented; their screen rectangle is not measured.
    for (const auto& entry : *objectsToBlur) {
        Engine::RectTransform* rect = RectOf(entry.Get());
        if (!rect) continue;
        if (Engine::Canvas* blurred = uiCanvas.Get()) {
            rect->SetParent(blurred->transform(), false);
        } else {
            Engine::Debug::LogWarning("[UIBlurGroups] No UI Canvas assigned; " + entry->name() +
                                      " stays where it is.");
        }
    }

    for (const auto& entry : *objectsToExclude) {
        Engine::GameObject* go = entry.Get();
        if (!go) continue;
        Engine::RectTransform* rect = RectOf(go);
        if (!rect) {
            WarnNoRect(*go);
            continue;
        }
        // Looked up after the blur pass on purpose: a sharp element nested in a blurred one has
        // moved along with it, so its canvas, and the camera to measure it through, may now be the
        // blurred canvas's.
        auto* source = go->GetComponentInParent<Engine::Canvas>(true);
        if (!source) {
            Engine::Debug::LogWarning("[UIBlurGroups] " + go->name() +
                                      " is not under any Canvas; it is skipped.");
            continue;
        }
        if (keepVisualPositionOnMove) {
            Engine::Vector2 screenMin, screenMax;
            GetScreenRect(rect, source, screenMin, screenMax);
            PlaceInTargetCanvasFromScreenRect(rect, top, screenMin, screenMax);
        } else {
            rect->SetParent(top->transform(), false);
            // Without the measurement the element keeps its own anchors and fills whatever box
            // they span in the top canvas.
            NormalizeRect(rect);
        }
    }
}

void UIBlurGroups::Restore() {
    const std::vector<Engine::GameObject*> walk = Walk();
    // Gives the record only for an element that can go back: one that still exists, has a
    // rectangle, was recorded and has a parent to return to. Both passes below share this test.
    auto recordOf = [this](Engine::GameObject* go) -> const OriginalTransformData* {
        if (!go || !RectOf(go)) return nullptr;
        auto found = originalTransformData.find(go->GetInstanceID());
        if (found == originalTransformData.end() || !found->second.parent) return nullptr;
        return &found->second;
    };
    for (Engine::GameObject* go : walk) {
        const OriginalTransformData* data = recordOf(go);
        if (!data) continue;
        Engine::RectTransform* rect = RectOf(go);
        if (Engine::GameObject* canvasRoot = data->canvasRoot.Get();
            canvasRoot && canvasRoot->transform() != rect->parent())
            rect->SetParent(canvasRoot->transform(), false);
        rect->SetParent(data->parent.Get(), false);
        // The layout is written after the last parent change, as these values are relative to the
        // parent; the offsets come last because they are measured from the anchors.
        rect->SetLocalPosition(data->localPosition);
        rect->SetLocalRotation(data->localRotation);
        rect->SetLocalScale(data->localScale);
        rect->SetAnchorMin(data->anchorMin);
        rect->SetAnchorMax(data->anchorMax);
        rect->SetOffsetMin(data->offsetMin);
        rect->SetOffsetMax(data->offsetMax);
    }
    // Once every element is back, so that the former order among siblings returns.
    for (Engine::GameObject* go : walk)
        if (const OriginalTransformData* data = recordOf(go))
            go->transform()->SetSiblingIndex(data->siblingIndex);
    // Makes the next Apply record afresh, from wherever the elements are by then.
    originalTransformData.clear();
}

void UIBlurGroups::GetScreenRect(const Engine::RectTransform* rect, const Engine::Canvas* sourceCanvas,
                                 Engine::Vector2& screenMin, Engine::Vector2& screenMax) {
    // A null rectangle leaves both outputs at zero.
    screenMin = screenMax = {};
    if (!rect) return;
    const Engine::Camera* camera = GetCanvasCamera(sourceCanvas);
    const auto corners = rect->GetWorldCorners();
    // Starts from a real corner; starting from zero would stretch the box to the screen's origin.
    screenMin = screenMax = Engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    // Takes the upright box around the four corners, so a rotated element gets a larger one: a
    // square of 100 pixels turned by 45 degrees measures about 141 each way.
    for (const auto& corner : corners) {
        const Engine::Vector2 p = Engine::RectTransformUtility::WorldToScreenPoint(camera, corner);
        screenMin = {std::min(screenMin.x, p.x), std::min(screenMin.y, p.y)};
        screenMax = {std::max(screenMax.x, p.x), std::max(screenMax.y, p.y)};
    }
}

void UIBlurGroups::PlaceInTargetCanvasFromScreenRect(Engine::RectTransform* rect,
                                                     const Engine::Canvas* targetCanvas,
                                                     Engine::Vector2 screenMin, Engine::Vector2 screenMax) {
    if (!rect || !targetCanvas) return;
    Engine::RectTransform* canvasRect = targetCanvas->rectTransform();
    if (!canvasRect) return;
    const Engine::Camera* camera = GetCanvasCamera(targetCanvas);
    Engine::Vector2 localMin, localMax;
    // Both corners are brought into the target canvas's own coordinates, whose origin is its
    // pivot.
    Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvasRect, screenMin, camera,
                                                                     &localMin);
    Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvasRect, screenMax, camera,
                                                                     &localMax);
    const Engine::Rect area = canvasRect->rect();
    // The anchor fractions are divided by the canvas size, so a canvas with no width or height
    // takes the element with its old anchors instead.
    if (Engine::Mathf::Approximately(area.width, 0) || Engine::Mathf::Approximately(area.height, 0)) {
        rect->SetParent(canvasRect, false);
        NormalizeRect(rect);
        return;
    }
    const Engine::Vector2 size{area.width, area.height};
    const Engine::Vector2 pivot = canvasRect->pivot();
    // Turns a local coordinate into a fraction of the canvas from its lower or left edge. With
    // width 800 and pivot 0.5, x = -200 gives (-200 + 400) / 800 = 0.25, and x = 600 gives 1.25,
    // clamped to 1, so a rectangle reaching past the canvas ends at its edge.
    auto anchor = [&](float local, int axis) {
        const float s = axis == 0 ? size.x : size.y;
        const float p = axis == 0 ? pivot.x : pivot.y;
        return Engine::Mathf::Clamp01((local + s * p) / s);
    };
    // Sorted again, since the conversion may swap the ends on a mirrored canvas and the minimum
    // anchor must not exceed the maximum.
    const Engine::Vector2 anchorMin{anchor(std::min(localMin.x, localMax.x), 0),
                                    anchor(std::min(localMin.y, localMax.y), 1)};
    const Engine::Vector2 anchorMax{anchor(std::max(localMin.x, localMax.x), 0),
                                    anchor(std::max(localMin.y, localMax.y), 1)};
    rect->SetParent(canvasRect, false);
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    // The anchors alone now carry position and size, so the element follows the canvas when it is
    // resized; leftover offsets, rotation or scale would push it off the measured rectangle.
    rect->SetOffsetMin({});
    rect->SetOffsetMax({});
    rect->SetLocalRotation(Engine::Quaternion::Identity());
    rect->SetLocalScale(Engine::Vector3::One());
    rect->SetAnchoredPosition3D({});
}

void UIBlurGroups::NormalizeRect(Engine::RectTransform* rect) {
    if (!rect) return;
    rect->SetLocalScale(Engine::Vector3::One());
    rect->SetLocalRotation(Engine::Quaternion::Identity());
    rect->SetAnchoredPosition3D({});
    rect->SetOffsetMin({});
    rect->SetOffsetMax({});
}

Engine::Camera* UIBlurGroups::GetCanvasCamera(const Engine::Canvas* canvas) {
    // A null camera is the value the screen conversions are given for an overlay canvas, where
    // world units already are screen pixels.
    if (!canvas || canvas->renderMode() == Engine::RenderMode::ScreenSpaceOverlay) return nullptr;
    if (Engine::Camera* own = canvas->worldCamera()) return own;
    return Engine::Camera::main();
}

}  // namespace VEDErire
