#pragma once

#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {

// A camera that a screen-space-camera or world-space canvas is drawn through. The headless toolkit
// and the window draw every canvas as the overlay (world units are screen pixels), so a camera only
// names itself here: the canvases and the conversions that take one accept it and project as the
// overlay does.
class Camera : public Behaviour {
public:
    static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    float depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // The enabled cameras, in the order they were enabled.
    static std::vector<Camera*> allCameras();

private:
    void Forget();

    float m_depth = 0;
};

}  // namespace Engine
