#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/DrawSignal.h"
#include "Engine/Core/Math.h"

namespace Engine {

// What a camera does to the picture before it draws: fill it with its background colour, or keep
// what the cameras before it drew.
enum class CameraClearFlags { SolidColor = 2, Nothing = 4 };

// A camera that a screen-space-camera or world-space canvas is drawn through. The headless toolkit
// and the window draw every canvas as the overlay (world units are screen pixels), so a camera only
// names itself here: the canvases and the conversions that take one accept it and project as the
// overlay does. The frame is drawn once for all cameras; their depth orders their image hooks
// (CameraImageHook), and the clear flags and background colour are remembered.
class Camera : public Behaviour {
public:
    static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    float depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 0};

    // An orthographic camera sees a box: orthographicSize is half its height in world units and
    // aspect its width over height. The canvases above ignore both; 2D framing reads them.
    bool orthographic() const { return m_orthographic; }
    void SetOrthographic(bool on) {
        m_orthographic = on;
        DrawSignal::Bump();
    }
    float orthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) {
        m_orthographicSize = size;
        DrawSignal::Bump();
    }
    // The screen's width over height, until set; ResetAspect goes back to following the screen.
    float aspect() const;
    void SetAspect(float aspect) {
        m_aspect = aspect;
        DrawSignal::Bump();
    }
    void ResetAspect() { m_aspect = 0; }
    // The orthographicSize at which a box of world units (width, height) just fits a screen of
    // that aspect: its height when the screen is wide enough, else its width.
    static float OrthographicSizeToFit(Vector2 box, float aspect) {
        const float byHeight = box.y / 2;
        const float byWidth = aspect > 0 ? box.x / (2 * aspect) : byHeight;
        return byHeight > byWidth ? byHeight : byWidth;
    }
    // The size of what the camera renders to, in pixels: the whole screen.
    int pixelWidth() const;
    int pixelHeight() const;

    // A screen point in pixels (z: distance in front of the camera) to the world and back. An
    // orthographic camera maps the screen onto its box around its position: the screen's centre
    // is the camera's x and y, its height 2 x orthographicSize world units. Other cameras keep the
    // overlay's convention, where world units are screen pixels.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;

    // A perspective camera sees a pyramid along its forward (+z) axis: fieldOfView is its height
    // in degrees, the near plane where its rays start.
    float fieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) {
        m_fieldOfView = degrees;
        DrawSignal::Bump();
    }
    float nearClipPlane() const { return m_nearClipPlane; }
    void SetNearClipPlane(float distance) { m_nearClipPlane = distance; }
    float farClipPlane() const { return m_farClipPlane; }
    void SetFarClipPlane(float distance) { m_farClipPlane = distance; }
    // The ray from the near plane through a screen point in pixels (z ignored), with the camera's
    // pose and projection: along the forward axis from the box's point for an orthographic camera.
    Ray ScreenPointToRay(Vector3 screen) const;
    // A world point seen by the perspective projection: screen pixels, z its depth along the
    // forward axis (behind the camera when negative). The inverse of ScreenPointToRay.
    Vector3 ProjectToScreen(Vector3 world) const;
    // The same for a point already in the camera's own space (x right, y up, z forward).
    Vector3 ProjectViewPoint(Vector3 local) const;

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // The enabled cameras, in the order they were enabled.
    static std::vector<Camera*> allCameras();

private:
    void Forget();

    float m_depth = 0;
    bool m_orthographic = false;
    float m_orthographicSize = 5;
    float m_aspect = 0;  // 0: follow the screen
    float m_fieldOfView = 60;
    float m_nearClipPlane = 0.3f;
    float m_farClipPlane = 1000;
};

}  // namespace Engine
