#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/DrawSignal.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"

namespace Engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a drawn UI tree. A root canvas covers the screen: it drives its own rectangle to the
// screen size divided by its scale factor. A nested canvas draws with its parent unless it
// overrides the sorting, in which case it is a drawing layer of its own with its own order.
// Headless, camera modes are placed as the overlay (world units are screen pixels).
class Canvas : public Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    RenderMode renderMode() const { return m_renderMode; }
    void SetRenderMode(RenderMode mode) { Store(m_renderMode, mode); }
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { Store(m_sortingOrder, order); }
    bool overrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool on) { Store(m_overrideSorting, on); }
    const std::string& sortingLayerName() const { return m_sortingLayerName; }
    void SetSortingLayerName(std::string name) { m_sortingLayerName = std::move(name); }
    float scaleFactor() const;
    void SetScaleFactor(float scale);
    float referencePixelsPerUnit() const { return m_referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float ppu);
    bool pixelPerfect() const { return m_pixelPerfect; }
    void SetPixelPerfect(bool on) { m_pixelPerfect = on; }
    // The camera a screen-space-camera or world-space canvas is drawn through; empty once destroyed.
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);
    float planeDistance() const { return m_planeDistance; }
    void SetPlaneDistance(float d) { Store(m_planeDistance, d); }

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The camera this canvas's world is seen through: the root's world camera when the root is a
    // world-space canvas with an orthographic camera (a 2D table in world units), else null, the
    // overlay's identity where world units are screen pixels.
    Camera* projectionCamera() const;
    // The nearest enabled canvas above this one, or null.
    Canvas* parentCanvas() const;
    // The order this canvas draws with: its own when it is a root or overrides, else its parent's.
    int EffectiveSortingOrder() const;
    // The canvas whose drawing layer this one belongs to (itself when root or overriding).
    const Canvas* SortingRoot() const;
    // The screen rectangle the canvas covers, in pixels.
    Rect pixelRect() const;
    RectTransform* rectTransform() const;

    // Fits a root canvas's rectangle to the screen (the frame's UI pass does it for every canvas);
    // a world-space canvas keeps its own rectangle.
    void FitToScreen();
    // The same for a canvas known to be a root.
    void FitRootToScreen();

    // Runs the frame's UI pass now: canvas sizes, rectangle positions and the layout.
    static void ForceUpdateCanvases();

private:
    // A canvas's settings reach all it draws: the next frame is drawn whole.
    template <class T>
    static void Store(T& field, const T& value) {
        if (field == value) return;
        field = value;
        DrawSignal::BumpAll();
    }

    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
    std::string m_sortingLayerName = "Default";
    float m_scaleFactor = 1;
    float m_referencePixelsPerUnit = 100;
    bool m_pixelPerfect = false;
    Ref<Camera> m_worldCamera;
    float m_planeDistance = 100;
};

// Sets a root canvas's scale factor from the screen: a constant factor, or the ratio of the screen
// to a reference resolution, matching its width, its height or a blend of both.
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    void OnEnable() override { Handle(); }
    void OnDisable() override;

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    Vector2 referenceResolution = {800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 matches the width, 1 the height.
    float matchWidthOrHeight = 0;
    float referencePixelsPerUnit = 100;
    float fallbackScreenDPI = 96;
    float defaultSpriteDPI = 96;

    // The factor for the current screen.
    float ComputeScaleFactor() const;
    // Applies it to the canvas on the same object.
    void Handle();
    // Applies it to that canvas, known to be a root.
    void Apply(Canvas& canvas);
};

// Fades and disables a subtree: alpha multiplies down the tree, interactable and blocksRaycasts
// combine with the groups above unless a group ignores its parents.
class CanvasGroup : public Behaviour {
public:
    float alpha() const { return m_alpha; }
    void SetAlpha(float alpha);
    bool interactable() const { return m_interactable; }
    void SetInteractable(bool on) { m_interactable = on; }
    bool blocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool on) { m_blocksRaycasts = on; }
    bool ignoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool on) {
        if (on != m_ignoreParentGroups) DrawSignal::Bump();
        m_ignoreParentGroups = on;
    }

    // The values in effect for an object, through the groups on it and above it.
    static float EffectiveAlpha(const GameObject* go);
    static bool AllowsInteraction(const GameObject* go);
    static bool BlocksRaycasts(const GameObject* go);

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

// Keeps its rectangle on the screen's safe area (anchors from the safe area, zero offsets), refitting
// when the safe area or the screen changes.
class SafeAreaFitter : public Behaviour {
public:
    void OnEnable() override { Fit(); }
    void Update() override;
    void Fit();

    // The safe area's edges as fractions of the screen height, 0 at the bottom.
    static float topAnchor();
    static float bottomAnchor();

    Event<> fitted;

private:
    Rect m_lastArea{-1, -1, -1, -1};
    Vector2 m_lastScreen;
};

}  // namespace Engine
