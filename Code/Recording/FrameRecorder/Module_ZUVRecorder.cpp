#include "Code/Recording/FrameRecorder/Module_ZUVRecorder.h"

#include "Code/Recording/FrameRecorder/RecordScreenZUV.h"
#include "Code/Recording/FrameRecorder/ScreenRecorder.h"
#include "Code/UI/Core/ScreenRoots.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"

namespace VEDErire {

namespace {

// A small red dot in the top corner: the screen is being recorded.
Engine::GameObject* MakeRecordPoint(Engine::Transform* parent) {
    Engine::GameObject* root = Engine::GameObject::CreateUI("RecordPoint", parent);
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(1000);
    Engine::GameObject* dot = Engine::GameObject::CreateUI("Dot", root->transform());
    if (auto* rect = ScreenRoots::Rect(dot)) {
        rect->SetAnchors({1, 1}, {1, 1});
        rect->SetPivot({1, 1});
        rect->SetSizeDelta({24, 24});
        rect->SetAnchoredPosition({-16, -16});
    }
    dot->AddComponent<Engine::Image>()->SetColor({0.9f, 0.1f, 0.1f, 1});
    root->SetActive(false);
    return root;
}

}  // namespace

Engine::Template Module_ZUVRecorder::MakeTemplate() {
    return Engine::Template("Module_ZUVRecorder", [](Engine::GameObject& root) {
        root.AddComponent<Module_ZUVRecorder>();
        auto* recorder = root.AddComponent<RecordScreenZUV>();
        recorder->settings = RecorderSettings::Load();
        recorder->recordPoint = MakeRecordPoint(root.transform());
        // The manager's object lives for the whole run, and so does this camera: it draws last,
        // over everything, and clears nothing.
        Engine::GameObject* cameraObject = Engine::GameObject::Create("RecorderCamera", root.transform());
        auto* camera = cameraObject->AddComponent<Engine::Camera>();
        camera->clearFlags = Engine::CameraClearFlags::Nothing;
        camera->SetDepth(100);
        cameraObject->AddComponent<ScreenRecorder>()->SetRecorder(recorder);
    });
}

}  // namespace VEDErire
