#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "Engine/Core/Math.h"

struct SDL_Renderer;

namespace Engine {

class Texture2D;
struct UIDrawItem;

// Where the screen shows on a renderer's target, in whole pixels (origin top-left, y down, as
// SDL counts them).
struct TargetRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// Draws the UI draw list through an SDL renderer (a GPU where the machine has one): pictures and
// glyph atlases live as textures, every shape is a quad in one geometry batch, clipping and
// stencil masks are left to the renderer's clip rectangle. It draws what SoftwareRenderer draws
// into a frame of the view's size, pixel for pixel up to rounding.
class AcceleratedRenderer {
public:
    // The renderer is borrowed and must outlive this one.
    explicit AcceleratedRenderer(SDL_Renderer* renderer);
    ~AcceleratedRenderer();
    AcceleratedRenderer(const AcceleratedRenderer&) = delete;
    AcceleratedRenderer& operator=(const AcceleratedRenderer&) = delete;

    // Clears the target black, fills the view with the background and draws the items, given in
    // screen units of a screen of `screenSize`, scaled onto the view. Presenting is the caller's.
    void Render(std::span<const UIDrawItem> items, Vector2 screenSize, TargetRect view, Color background);

    // SDL's name for the renderer ("opengl", "software", ...).
    std::string name() const;
    // Picture textures kept for the next frames (glyph atlas pages not counted).
    std::size_t cachedTextures() const;
    std::size_t atlasPages() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// An SDL renderer with a target that is not on screen: a surface in memory drawn by SDL's
// software renderer (no display needed), or a hidden window's accelerated renderer where a
// display offers one. The off-screen comparison and the benchmarks drive the accelerated path
// through it.
class AcceleratedTarget {
public:
    enum class Kind { Memory, HiddenWindow };
    // Null with a log line when SDL cannot make it.
    static std::unique_ptr<AcceleratedTarget> Create(Kind kind, int width, int height);
    ~AcceleratedTarget();
    AcceleratedTarget(const AcceleratedTarget&) = delete;
    AcceleratedTarget& operator=(const AcceleratedTarget&) = delete;

    SDL_Renderer* renderer() const;
    int width() const;
    int height() const;
    // The target's pixels as drawn so far, bottom row first like the engine's textures.
    bool ReadPixels(Texture2D& into);
    // Waits for the drawing queued so far by reading one pixel back.
    void Finish();

private:
    struct Parts;
    explicit AcceleratedTarget(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> m_parts;
};

}  // namespace Engine
