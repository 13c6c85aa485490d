#pragma once

#include <memory>

#include "Code/UI/Widgets/UIBlurGroups.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Camera;
class Canvas;
class GameObject;
class Transform;
}  // namespace Engine

namespace VEDErire {

// Creates the blur rendering set-up on demand, collects the elements to blur and to keep sharp,
// and has UIBlurGroups move them there and back.
class UIBlurSystemController : public Engine::Behaviour {
public:
    // The set-up's object paths the template must hold.
    static constexpr const char* INSTANCE_NAME = "[Runtime] UI Blur System";
    static constexpr const char* UI_CANVAS_PATH = "UIs Canvases/UI Canvas";
    static constexpr const char* TOP_CANVAS_PATH = "UIs Canvases/Top Overlay Canvas";
    static constexpr const char* MAIN_CAMERA_PATH = "Main Camera Blur";
    static constexpr const char* UI_CAMERA_PATH = "Main Camera Blur/UI Camera Blur";

    // --- set in the layout
    Engine::Template blurSystemPrefab;
    Engine::Ref<Engine::Transform> blurSystemParent;

    // Adds the object to its group unless it is none or listed already.
    void AddUIToBlur(Engine::GameObject* go);
    void AddUIToExclude(Engine::GameObject* go);
    void InitializeBlurSystem();
    void ApplyBlur();
    void RestoreAndDestroy();

    Engine::GameObject* BlurSystemInstance() const { return blurSystemInstance.Get(); }
    UIBlurGroups* BlurGroups() const { return blurGroups.Get(); }
    Engine::Canvas* UICanvas() const { return uiCanvas.Get(); }
    Engine::Canvas* TopOverlayCanvas() const { return topOverlayCanvas.Get(); }
    Engine::Camera* UICamera() const { return uiCamera.Get(); }
    Engine::Camera* MainCamera() const { return mainCamera.Get(); }
    const UIBlurGroups::ObjectList& UIToBlur() const { return *_uiToBlur; }
    const UIBlurGroups::ObjectList& UIToExclude() const { return *_uiToExclude; }

private:
    static void AddUnique(UIBlurGroups::ObjectList& list, Engine::GameObject* go);

    Engine::Ref<Engine::GameObject> blurSystemInstance;
    Engine::Ref<Engine::Canvas> uiCanvas;
    Engine::Ref<Engine::Canvas> topOverlayCanvas;
    Engine::Ref<Engine::Camera> uiCamera;
    Engine::Ref<Engine::Camera> mainCamera;
    std::shared_ptr<UIBlurGroups::ObjectList> _uiToBlur = std::make_shared<UIBlurGroups::ObjectList>();
    std::shared_ptr<UIBlurGroups::ObjectList> _uiToExclude = std::make_shared<UIBlurGroups::ObjectList>();
    Engine::Ref<UIBlurGroups> blurGroups;
};

// The blur rendering set-up: the blurred canvas under its camera, and the sharp top canvas over
// it. The window's renderer does not blur; a translucent veil between the two canvases stands in
// for the blur, so that what lies behind the sharp elements reads as set back.
Engine::Template MakeUIBlurSystemTemplate();

}  // namespace VEDErire
