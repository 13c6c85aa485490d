/*
 * Picks the live virtual camera each frame and moves the brain's own object to its pose, at once
 * or through an eased blend. Virtual cameras list themselves in a shared list as they are enabled,
 * and LateUpdate reads that list through enabledCameras. A change of the live camera records the
 * starting pose and the time left, which later frames count down. The target is read afresh each
 * frame, so a blend also follows a moving target.
 */
#include "Engine/UI/CameraBrain.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Camera.h"

namespace Engine {
namespace {

std::vector<Ref<VirtualCamera>>& Enabled() {
    static std::vector<Ref<VirtualCamera>> cameras;
    return cameras;
}

void Forget(const VirtualCamera* camera) {
    std::erase_if(Enabled(), [camera](const Ref<VirtualCamera>& c) { return !c || c.Get() == camera; });
}

}  // namespace

void VirtualCamera::OnEnable() {
    Forget(this);
    Enabled().emplace_back(this);
}

void VirtualCamera::OnDisable() {
    Forget(this);
}

void VirtualCamera::OnDestroy() {
    Forget(this);
}

std::vector<VirtualCamera*> VirtualCamera::enabledCameras() {
    std::vector<VirtualCamera*> out;
    for (const Ref<VirtualCamera>& c : Enabled())
        if (c && c->isActiveAndEnabled()) out.push_back(c.Get());
    return out;
}

void CameraBrain::LateUpdate() {
    VirtualCamera* best = nullptr;
    // The list runs in enabling order, so >= lets the later of two equal priorities win.
    for (VirtualCamera* c : VirtualCamera::enabledCameras())
        if (!best || c->priority() >= best->priority()) best = c;
    // With no candidate the camera stays where it is, and m_live and any time left on a blend are
    // kept.
    if (!best) return;
    Transform& own = *transform();
    Camera* camera = gameObject()->GetComponent<Camera>();
    if (best != m_live.Get()) {
        // An empty m_live means nothing to blend from, so the first live camera is cut to whatever
        // the blend says.
        const bool first = !m_live;
        m_live = best;
        if (first || m_blend.style == CameraBlendStyle::Cut || m_blend.time <= 0) {
            m_blendLeft = 0;
        } else {
            // A blend begun mid-blend starts from where the camera is now.
            m_fromPosition = own.position();
            m_fromRotation = own.rotation();
            m_fromFieldOfView = camera ? camera->fieldOfView() : best->fieldOfView();
            m_blendTime = m_blend.time;
            // The full time is left on the switching frame, so progress is 0 and the camera holds
            // its old pose; the countdown starts next frame.
            m_blendLeft = m_blend.time;
        }
    } else if (m_blendLeft > 0) {
        m_blendLeft = std::max(0.f, m_blendLeft - (m_ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime()));
    }
    const Transform& target = *best->transform();
    Vector3 position = target.position();
    Quaternion rotation = target.rotation();
    float fieldOfView = best->fieldOfView();
    if (m_blendLeft > 0) {
        const float p = 1 - m_blendLeft / m_blendTime;
        // Smoothstep starts and ends at zero speed. With 0.5 s left of 2 s, p is 0.75 and eased is
        // 0.5625 * 1.5, about 0.84.
        const float eased = p * p * (3 - 2 * p);
        position = Vector3::Lerp(m_fromPosition, position, eased);
        rotation = Quaternion::Slerp(m_fromRotation, rotation, eased);
        fieldOfView = m_fromFieldOfView + (fieldOfView - m_fromFieldOfView) * eased;
    }
    if (!(own.position() == position)) own.SetPosition(position);
    if (!(own.rotation() == rotation)) own.SetRotation(rotation);
    // SetFieldOfView signals a redraw, so an unchanged value is not written.
    if (camera && camera->fieldOfView() != fieldOfView) camera->SetFieldOfView(fieldOfView);
}

}  // namespace Engine
