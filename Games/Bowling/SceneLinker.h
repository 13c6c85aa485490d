#pragma once

#include <array>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

namespace Engine {
class CameraBrain;
class GameObject;
class Transform;
class VirtualCamera;
}  // namespace Engine

namespace Bowling {

class BowlingBall;
class EndOfLane;

enum class CameraType {
    THROW = 0,
    THROW_STATIC_ADVANCE = 1,
    FOLLOW = 2,
    RESULT_VIEWER = 3,
    REPLAY = 4,
    REPLAY_FOLLOW = 5,
    REPLAY_FOLLOW_VIEWER = 6,
    CINEMATIC_RESULT_1 = 7,
    CINEMATIC_RESULT_2 = 8,
    CINEMATIC_RESULT_3 = 9,
    NONE = 10
};

// Moves a virtual camera along the lane with the ball: normalized time 0 at the start pose, 1
// at the end pose.
class CameraRail : public Engine::Behaviour {
public:
    void SetNormalizedTime(float t);
    float normalizedTime() const { return m_time; }

    Engine::Vector3 startPosition, endPosition;
    Engine::Quaternion startRotation, endRotation;

private:
    float m_time = 0;
};

// The scene's references the states switch: controls, ball, pins and their spots, the
// presentations and the virtual cameras.
class SceneLinker : public Engine::Behaviour {
public:
    void Start() override;
    // Only the camera of the type on; a cut, or an eased blend over the time.
    void SetCameraActive(CameraType type, bool animated, float transitionTime = 1);
    Engine::VirtualCamera* CameraOf(CameraType type) const;
    // One camera off: the replay switches its own off as it ends.
    void SwitchOff(Engine::VirtualCamera* camera);

    Engine::Ref<Engine::GameObject> ControlsUI;
    Engine::Ref<BowlingBall> Ball;
    std::vector<Engine::Ref<Engine::GameObject>> Bowls;
    std::vector<Engine::Ref<Engine::Transform>> BowlPins;
    Engine::Ref<EndOfLane> endOfLane;
    Engine::Ref<Engine::GameObject> HomePresentation;
    Engine::Ref<Engine::GameObject> GamePresentation;
    Engine::Ref<Engine::VirtualCamera> ThrowCamera;
    Engine::Ref<Engine::VirtualCamera> ThrowStaticAdvanceCamera;
    Engine::Ref<Engine::VirtualCamera> FollowCamera;
    Engine::Ref<Engine::VirtualCamera> ResultViewerCamera;
    Engine::Ref<Engine::VirtualCamera> ReplayCamera;
    Engine::Ref<Engine::VirtualCamera> ReplayFollowCamera;
    Engine::Ref<Engine::VirtualCamera> ReplayFollowResultViewerCamera;
    std::array<Engine::Ref<Engine::VirtualCamera>, 3> CinematicResultViewerCameras;
    Engine::Ref<CameraRail> FollowCameraAnimator;
    Engine::Ref<CameraRail> ReplayFollowCameraAnimator;
    Engine::Ref<Engine::CameraBrain> brain;
    // The replay camera in use.
    Engine::Ref<Engine::VirtualCamera> replayCamera;

private:
    std::vector<Engine::VirtualCamera*> AllCameras() const;
};

}  // namespace Bowling
