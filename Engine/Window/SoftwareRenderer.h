#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/Window/DrawGeometry.h"

namespace Engine {

class UILineRenderer;
struct UIDrawItem;

// A rectangle of whole pixels, origin at the lower left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

// Draws the UI draw list into an RGBA frame buffer on the CPU. Screen and texture share their
// origin at the lower left, so a screen pixel (x, y) is texture pixel (x, y).
class SoftwareRenderer {
public:
    SoftwareRenderer();
    ~SoftwareRenderer();
    SoftwareRenderer(const SoftwareRenderer&) = delete;
    SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

    // Clears the target to the background and draws the items back to front.
    void Render(std::span<const UIDrawItem> items, Texture2D& target, Color background);
    // The same picture, redrawing only where the items differ from those of the last frame drawn
    // into this target (added, removed, moved, recoloured, reordered or changed in content):
    // what was redrawn, empty when nothing changed. A target written by anyone else, another
    // background or a change whose reach the list cannot tell draws whole.
    std::vector<PixelRect> RenderChanges(std::span<const UIDrawItem> items, Texture2D& target,
                                         Color background);

    // Fills a rectangle, cut to the clip rectangle when one is given, blending over what is there.
    static void FillRect(Texture2D& target, Rect rect, const Rect* clip, Color color);
    // A steady colour for a picture that has no pixels, so that each placeholder looks its own.
    static Color PlaceholderColor(std::string_view name);

private:
    struct Fonts;
    // Pixels whose centres fall in a rectangle: [x0, x1) x [y0, y1).
    using Span = Draw::Span;
    // What an item was drawn from, to tell the next frame's item whether it changed, and the
    // pixels it may touch.
    struct Drawn {
        const void* graphic = nullptr;
        const void* layer = nullptr;
        int sortingOrder = 0;
        Rect screenRect;
        bool clipped = false;
        Rect clipRect;
        Color color;
        std::vector<Rect> outsideOf;
        std::uint64_t content = 0, texture = 0;
        Span bounds;
        bool SameAs(const Drawn& o) const;
    };
    Drawn Describe(const UIDrawItem& item) const;
    Span Bounds(const UIDrawItem& item, const Texture2D& target);
    void DrawAll(std::span<const UIDrawItem> items, Texture2D& target, Color background);
    void Remember(std::vector<Drawn> drawn, const Texture2D& target, Color background);
    Span Cover(Rect r, const Rect* clip) const;
    void Fill(Texture2D& target, Rect rect, const Rect* clip, Color color) const;

    void DrawItem(const UIDrawItem& item, Texture2D& target);
    void DrawLine(const Draw::ScreenLine& line, const UIDrawItem& item, Texture2D& target);
    void DrawTexture(const UIDrawItem& item, Rect r, const Texture2D& texture, Rect uv, Texture2D& target);
    void DrawText(const UIDrawItem& item, Texture2D& target);

    std::unique_ptr<Fonts> m_fonts;
    // Where drawing may write: the whole target, or the changed rectangle being redrawn.
    Span m_window;
    // The last frame drawn: its items, the target it went to and how that was left.
    std::vector<Drawn> m_drawn;
    const Texture2D* m_target = nullptr;
    std::uint64_t m_targetVersion = 0, m_wholeGeneration = 0;
    Color m_background;
    // Set while an image with the greyscale material is drawn.
    bool m_greyscale = false;
};

}  // namespace Engine
