/*
 * Decides which virtual camera is live and moves rail cameras between two poses. Start leaves the
 * listed cameras' objects active but the cameras disabled, so switching later needs only
 * SetEnabled. SetCameraActive looks the wanted camera up by type, sets the blend and disables the
 * rest before enabling it.
 */
#include "Games/Bowling/SceneLinker.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/CameraBrain.h"

namespace Bowling {

// Times outside 0 to 1 stop at the ends: 1.5 is stored as 1 and gives the end pose.
void CameraRail::SetNormalizedTime(float t) {
    m_time = Engine::Mathf::Clamp01(t);
    transform()->SetPosition(Engine::Vector3::Lerp(startPosition, endPosition, m_time));
    transform()->SetRotation(Engine::Quaternion::Lerp(startRotation, endRotation, m_time));
}

// Unset references are left out, so callers need no null check. A new camera must be added both
// here and in CameraOf, or SetCameraActive will not switch it off.
std::vector<Engine::VirtualCamera*> SceneLinker::AllCameras() const {
    std::vector<Engine::VirtualCamera*> cameras;
    for (const Engine::Ref<Engine::VirtualCamera>* ref :
         {&ThrowCamera, &ThrowStaticAdvanceCamera, &FollowCamera, &ResultViewerCamera, &ReplayCamera,
          &ReplayFollowCamera, &ReplayFollowResultViewerCamera, &CinematicResultViewerCameras[0],
          &CinematicResultViewerCameras[1], &CinematicResultViewerCameras[2]})
        if (Engine::VirtualCamera* camera = ref->Get()) cameras.push_back(camera);
    return cameras;
}

void SceneLinker::Start() {
    for (Engine::VirtualCamera* camera : AllCameras()) {
        camera->gameObject()->SetActive(true);
        camera->SetEnabled(false);
    }
}

Engine::VirtualCamera* SceneLinker::CameraOf(CameraType type) const {
    switch (type) {
        case CameraType::THROW: return ThrowCamera.Get();
        case CameraType::THROW_STATIC_ADVANCE: return ThrowStaticAdvanceCamera.Get();
        case CameraType::FOLLOW: return FollowCamera.Get();
        case CameraType::RESULT_VIEWER: return ResultViewerCamera.Get();
        case CameraType::REPLAY: return ReplayCamera.Get();
        case CameraType::REPLAY_FOLLOW: return ReplayFollowCamera.Get();
        case CameraType::REPLAY_FOLLOW_VIEWER: return ReplayFollowResultViewerCamera.Get();
        case CameraType::CINEMATIC_RESULT_1: return CinematicResultViewerCameras[0].Get();
        case CameraType::CINEMATIC_RESULT_2: return CinematicResultViewerCameras[1].Get();
        case CameraType::CINEMATIC_RESULT_3: return CinematicResultViewerCameras[2].Get();
        // No camera matches, so SetCameraActive with NONE turns every listed camera off.
        case CameraType::NONE: return nullptr;
    }
    return nullptr;
}

void SceneLinker::SwitchOff(Engine::VirtualCamera* camera) {
    if (camera) camera->SetEnabled(false);
}

// The blend is set before any camera changes so that it applies to this switch. A cut ignores
// transitionTime.
void SceneLinker::SetCameraActive(CameraType type, bool animated, float transitionTime) {
    // A new live camera starts its blend from wherever the camera is, which ends the one in
    // progress.
    if (Engine::CameraBrain* b = brain.Get())
        b->SetDefaultBlend(animated ? Engine::CameraBlend{Engine::CameraBlendStyle::EaseInOut, transitionTime}
                                    : Engine::CameraBlend{Engine::CameraBlendStyle::Cut, 0});
    Engine::VirtualCamera* live = CameraOf(type);
    // The wanted camera is passed over so that one already live is not turned off and on again.
    for (Engine::VirtualCamera* camera : AllCameras())
        if (camera != live) camera->SetEnabled(false);
    if (live) live->SetEnabled(true);
}

}  // namespace Bowling
