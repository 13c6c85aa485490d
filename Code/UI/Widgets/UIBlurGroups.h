#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Camera;
class Canvas;
class GameObject;
class RectTransform;
class Transform;
}  // namespace Engine

namespace VEDErire {

// Moves the elements to blur under the blurred canvas of the blur set-up and the elements to keep
// sharp under its top canvas (each sharp one exactly where it was on the screen), and puts every
// element back afterwards.
class UIBlurGroups : public Engine::Behaviour {
public:
    using ObjectList = std::vector<Engine::Ref<Engine::GameObject>>;

    // Where a moved element was, to put it back.
    struct OriginalTransformData {
        Engine::Ref<Engine::Transform> parent;
        // The object of the nearest canvas that held it (itself included), or none.
        Engine::Ref<Engine::GameObject> canvasRoot;
        Engine::Vector3 localPosition;
        Engine::Quaternion localRotation;
        Engine::Vector3 localScale = Engine::Vector3::One();
        Engine::Vector2 anchorMin, anchorMax, offsetMin, offsetMax;
        int siblingIndex = 0;
    };

    // Shared with whoever fills them (the blur system's controller hands over its own lists).
    std::shared_ptr<ObjectList> objectsToExclude = std::make_shared<ObjectList>();
    std::shared_ptr<ObjectList> objectsToBlur = std::make_shared<ObjectList>();
    bool moveExcludedUnderTopCanvas = true;
    bool autoMoveOnStart = true;
    bool keepVisualPositionOnMove = true;
    Engine::Ref<Engine::Canvas> uiCanvas;
    Engine::Ref<Engine::Canvas> topCanvas;

    void Start() override;

    void Apply();
    void Restore();
    bool IsRecorded(const Engine::GameObject* go) const;

    // The screen rectangle of a rectangle of a canvas, through that canvas's camera.
    static void GetScreenRect(const Engine::RectTransform* rect, const Engine::Canvas* sourceCanvas,
                              Engine::Vector2& screenMin, Engine::Vector2& screenMax);
    // Moves the rectangle under the canvas, stretched by its anchors over that screen rectangle.
    static void PlaceInTargetCanvasFromScreenRect(Engine::RectTransform* rect,
                                                  const Engine::Canvas* targetCanvas,
                                                  Engine::Vector2 screenMin, Engine::Vector2 screenMax);
    // Scale one, no rotation, zero position and offsets: the rectangle fills its anchor box.
    static void NormalizeRect(Engine::RectTransform* rect);
    // None for a missing or screen-overlay canvas; else its camera, or the main camera.
    static Engine::Camera* GetCanvasCamera(const Engine::Canvas* canvas);

private:
    void Record(Engine::GameObject* go);
    // Objects in the order they are walked: those to blur, then those to keep sharp.
    std::vector<Engine::GameObject*> Walk() const;

    std::map<std::int64_t, OriginalTransformData> originalTransformData;
};

}  // namespace VEDErire
