#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Engine/Media/Texture2D.h"

namespace Engine {

class Image;
class UILineRenderer;
struct TextRun;
struct UIDrawItem;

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

    // Fills a rectangle, cut to the clip rectangle when one is given, blending over what is there.
    static void FillRect(Texture2D& target, Rect rect, const Rect* clip, Color color);
    // A steady colour for a picture that has no pixels, so that each placeholder looks its own.
    static Color PlaceholderColor(std::string_view name);

private:
    struct Fonts;
    void DrawItem(const UIDrawItem& item, Texture2D& target);
    void DrawLine(const UILineRenderer& line, const UIDrawItem& item, Texture2D& target);
    void DrawImage(const Image& image, const UIDrawItem& item, Texture2D& target);
    void DrawSliced(const Image& image, const UIDrawItem& item, Rect uv, Texture2D& target);
    // A picture without pixels: a plain shape in the name's steady colour, never the name.
    void DrawPlaceholder(const UIDrawItem& item, std::string_view name, Texture2D& target);
    void DrawTexture(const UIDrawItem& item, const Texture2D& texture, Rect uv, Texture2D& target);
    void DrawText(const UIDrawItem& item, Texture2D& target);
    // An inline sprite of a text: a small plain mark where the sprite has no art.
    void DrawTextSprite(const TextRun& run, Rect box, const UIDrawItem& item, Texture2D& target);

    std::unique_ptr<Fonts> m_fonts;
    // Set while an image with the greyscale material is drawn.
    bool m_greyscale = false;
};

}  // namespace Engine
