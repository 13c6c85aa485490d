#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine {

// A place a camera can be put: its object's pose and a field of view. The brain on the camera
// follows the live one, the highest priority of those enabled (the latest enabled among equals).
class VirtualCamera : public Behaviour {
public:
    int priority() const { return m_priority; }
    void SetPriority(int priority) { m_priority = priority; }
    float fieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Those enabled on active objects, the latest enabled last.
    static std::vector<VirtualCamera*> enabledCameras();

private:
    int m_priority = 10;
    float m_fieldOfView = 60;
};

enum class CameraBlendStyle { Cut, EaseInOut };

struct CameraBlend {
    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    float time = 2;  // seconds
};

// On a camera's object: after the scripts' LateUpdate work of each frame it puts the camera where
// the live virtual camera is. When another becomes live it cuts there or eases from where the
// camera was over the blend's time; the game sets the blend for the switches it makes.
class CameraBrain : public Behaviour {
public:
    const CameraBlend& defaultBlend() const { return m_blend; }
    void SetDefaultBlend(CameraBlend blend) { m_blend = blend; }
    // Blends run on unscaled time when set: a slow motion does not slow them.
    bool ignoreTimeScale() const { return m_ignoreTimeScale; }
    void SetIgnoreTimeScale(bool on) { m_ignoreTimeScale = on; }

    VirtualCamera* activeVirtualCamera() const { return m_live.Get(); }
    bool isBlending() const { return m_blendLeft > 0; }

    void LateUpdate() override;

private:
    CameraBlend m_blend;
    bool m_ignoreTimeScale = false;
    Ref<VirtualCamera> m_live;
    // The camera's state when the blend began, and how far it has to go.
    Vector3 m_fromPosition;
    Quaternion m_fromRotation;
    float m_fromFieldOfView = 60;
    float m_blendTime = 0;
    float m_blendLeft = 0;
};

}  // namespace Engine
