#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

namespace Engine {

class Behaviour;
class Canvas;
class CanvasGroup;
class Component;
class GameObject;
class ICanvasRaycastFilter;
class ILayoutController;
class ILayoutElement;
class ILayoutIgnorer;
class EventSystem;
class Graphic;
class GraphicRaycaster;
class RectTransform;
class Texture2D;

// What a draw item of the world is (its graphic is null then): a shape seen through the
// camera, drawn under the UI.
enum class WorldShape : std::uint8_t { None, Box, Ellipse, Picture, Line, Polygons };

// One filled convex polygon of a Polygons item: the next `corners` of the item's points, in its
// own colour.
struct WorldFace {
    std::uint16_t corners = 0;
    Color color;
};

// One graphic as the window draws it, in screen pixels.
struct UIDrawItem {
    Graphic* graphic = nullptr;
    const Canvas* layer = nullptr;  // the root or sorting-overriding canvas it draws in
    int sortingOrder = 0;
    int depth = 0;  // place in its layer's draw order
    Rect screenRect;
    bool clipped = false;
    Rect clipRect;
    Color color;  // colour, tint and canvas-group alpha combined
    // For a graphic drawn only outside stencil masks: the screen rectangles of the masks drawn
    // before it in its layer, which it leaves as they are.
    std::vector<Rect> outsideOf;

    // A world item: the box or the ellipse in it filled, the picture's pixels `uv` (a negative
    // width or height flips it) stretched over it, or a line through `points` of `lineWidth`
    // (both in the units of screenRect, which bounds the line with its width), or the convex
    // polygons of `faces` with their corners in `points`, filled in turn.
    WorldShape shape = WorldShape::None;
    const void* source = nullptr;  // the component it is drawn for
    std::uint64_t stamp = 0;       // changes with anything drawn that screenRect and color do not tell
    const Texture2D* texture = nullptr;
    Rect uv;
    std::vector<Vector2> points;
    float lineWidth = 0;
    std::vector<WorldFace> faces;
};

// The toolkit's per-application state and its frame pass. Made on first use (by the first canvas)
// and registered in the draw phase, it fits the root canvases to the screen, brings rectangle
// positions up to date, runs the layout and advances colour fades, once per frame before drawing.
class UISystem {
public:
    UISystem();
    ~UISystem();
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    static UISystem& Get();
    static UISystem* Find();
    // The application's UI system when one is running, found without a lookup (the rectangles'
    // change listener asks on every change).
    static UISystem* Running();

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    void Register(GraphicRaycaster* raycaster);
    void Unregister(GraphicRaycaster* raycaster);
    void StartFade(Graphic* graphic);

    // Enabled canvases in the order they were enabled.
    std::vector<Canvas*> canvases() const;
    std::vector<Canvas*> rootCanvases() const;
    std::vector<GraphicRaycaster*> raycasters() const;

    // The whole pass (what the frame runs).
    void Update();
    // Canvas sizes and the positions of rectangles queued for it: cheap, run before every raycast.
    void SyncTransforms();
    // The layout of the queued roots under the root canvases (see LayoutRebuilder).
    void RunLayout();
    // Queues a layout root for the next layout pass, and a rectangle (with what is below it) for
    // the next sync of positions to anchors; each once.
    void QueueLayoutRoot(RectTransform* root);
    void QueueResync(RectTransform* rect);

    // What a component is to the toolkit. The frame's passes look at every component of the tree,
    // and dynamic casts would dominate them: the casts run once per component type.
    struct ComponentInfo {
        Behaviour* behaviour = nullptr;
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        Graphic* graphic = nullptr;
        ICanvasRaycastFilter* filter = nullptr;
        ILayoutElement* element = nullptr;
        ILayoutController* controller = nullptr;
        ILayoutIgnorer* ignorer = nullptr;
        bool selfController = false;
    };
    ComponentInfo Classify(Component* component);
    // The nearest enabled canvas at or above an object.
    Canvas* NearestCanvas(const GameObject* go);

    // Every enabled graphic of the enabled canvases, back to front: layers by sorting order (then
    // by the order of their roots), and within a layer in hierarchy order.
    std::vector<UIDrawItem> DrawList();

    int layoutPasses() const { return m_layoutPasses; }

    // The application's event system (the first enabled one).
    EventSystem* eventSystem() const;
    void SetEventSystem(EventSystem* system);
    // The text field being edited, if any (the on-screen keyboard follows it).
    Component* focusedInput() const;
    void SetFocusedInput(Component* field);
    // Reports a rich-text problem once per application.
    bool FirstReport(const std::string& key);

private:
    void AdvanceFades();
    // Whether the frame's layout reaches this queued root, and not through another queued root.
    bool LaysOut(RectTransform* root);

    std::vector<Ref<Canvas>> m_canvases;
    // The canvases with no canvas above, kept while nothing moves to another parent (a canvas
    // that comes or goes changes them in place where it can).
    mutable std::vector<Ref<Canvas>> m_roots;
    mutable bool m_rootsStale = true;
    mutable std::uint64_t m_rootsReparents = 0;
    std::vector<Ref<GraphicRaycaster>> m_raycasters;
    std::vector<Ref<Graphic>> m_fading;
    int m_systemId = 0;
    int m_layoutPasses = 0;
    Ref<EventSystem> m_eventSystem;
    Ref<Component> m_focusedInput;
    std::set<std::string> m_reported;
    std::vector<Ref<RectTransform>> m_layoutQueue;
    std::vector<Ref<RectTransform>> m_resyncQueue;
};

}  // namespace Engine
