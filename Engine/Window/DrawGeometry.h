#pragma once

// What the software and the accelerated renderer work out alike from a draw item: which pixels a
// shape covers, where an image's pieces go, how a text's glyphs are placed. Each renderer keeps
// only its own output (blending into a frame, or quads for SDL). Internal to Engine/Window.

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace Engine {

class Image;
class Texture2D;
class UILineRenderer;
struct TextRun;
struct UIDrawItem;

namespace Draw {

inline std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
}

inline Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The colour's luminance in all three channels, alpha kept.
inline Color Grey(Color c) {
    const float y = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {y, y, y, c.a};
}

// Frame pixels [x0, x1) x [y0, y1), rows counted from the bottom.
struct Span {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    bool operator==(const Span&) const = default;
};

inline Span Intersect(Span a, Span b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// The pixels whose centres fall inside the rectangle (cut to the clip when one is given), within
// the window.
Span Cover(Rect r, const Rect* clip, Span window);

// A steady colour for a name, so that each placeholder looks its own.
Color PlaceholderColor(std::string_view name);

// A plain shape drawn as rectangles filled in turn.
struct Fill {
    Rect rect;
    Color color;
};
// A picture without pixels: a darker frame around the name's colour under the tint.
std::array<Fill, 2> Placeholder(Rect r, std::string_view name, Color tint, bool greyscale);
// An inline sprite of a text: a small square mark in the sprite's colour, centred in its box.
std::array<Fill, 2> TextSpriteMark(const TextRun& run, Rect box, float alpha);

// An image's rectangle on the screen and the sprite pixels it shows, after preserveAspect and
// bar fills. `shown` is false when a fill leaves nothing.
struct ImagePlace {
    bool hasPixels = false;
    bool shown = true;
    Rect rect;
    Rect uv;
};
ImagePlace PlaceImage(const Image& image, Rect screenRect);
// The slices of a sliced image: screen rectangles and the sprite pixels they show.
struct Slice {
    Rect rect;
    Rect uv;
};
std::vector<Slice> SliceImage(const Image& image, Rect r, Rect uv);

// A line's points on the screen, its half thickness and the rectangle it may touch.
struct ScreenLine {
    std::vector<Vector2> points;
    float half = 0.5f;
    Rect bounds;
};

// A renderer's output for one draw item: the item walk picks what to draw, the painter draws it.
class ItemPainter {
public:
    virtual ~ItemPainter() = default;
    // Set while an image with the greyscale material is drawn.
    virtual void SetGreyscale(bool on) = 0;
    virtual void FillRect(Rect r, Color color) = 0;
    // Texture pixels `uv` onto `r` under the item's tint; a texture that cannot be shown draws a
    // placeholder.
    virtual void DrawTexture(const Texture2D& texture, Rect r, Rect uv) = 0;
    virtual void DrawLine(const ScreenLine& line) = 0;
    virtual void DrawText(Rect screenRect) = 0;
};
// Draws `item` onto `screenRect` (its rectangle in frame pixels): images (whole, sliced, filled,
// placeholders), raw images, lines, texts, a placeholder for a graphic of an unknown kind, and
// the shapes of the 2D world.

void PaintItem(const UIDrawItem& item, Rect screenRect, ItemPainter& painter);

ScreenLine PlaceLine(const UILineRenderer& line, Rect screenRect);
// A world item's line, its points carried from the item's rectangle onto `screenRect`.
ScreenLine PlaceWorldLine(const UIDrawItem& item, Rect screenRect);
// The pixels of `s` the line covers, one byte each (row by row from s.y0), each pixel once
// however many segments cover it, so that joints of a see-through line do not darken.
void MarkLine(const ScreenLine& line, Span s, std::vector<std::uint8_t>& covered);

// FreeType faces by path; a file that would not open is logged once and stays null.
class FontFaces {
public:
    FontFaces() = default;
    ~FontFaces();
    FontFaces(const FontFaces&) = delete;
    FontFaces& operator=(const FontFaces&) = delete;

    FT_FaceRec_* Face(const std::string& path);

private:
    FT_LibraryRec_* m_library = nullptr;
    bool m_libraryFailed = false;
    std::map<std::string, FT_FaceRec_*> m_faces;
};

// A glyph rendered by FreeType, borrowed until the face renders the next one.
struct GlyphMetrics {
    int width = 0, rows = 0, left = 0, top = 0;  // the bitmap's size and its offset from the pen
};
struct GlyphBitmap : GlyphMetrics {
    float advance = 0;
    const unsigned char* buffer = nullptr;
    int pitch = 0;
};
// False when FreeType cannot render the character at that size.
bool RenderGlyph(FT_FaceRec_* face, char32_t c, int pixels, GlyphBitmap& out);

// A renderer's output for texts: the text walk places glyphs, the painter draws them.
class TextPainter {
public:
    enum class Found { NoFace, Nothing, Glyph };
    virtual ~TextPainter() = default;
    // Looks up a character's glyph for the next Blits.
    virtual Found FindGlyph(const std::string& fontPath, char32_t c, int pixels) = 0;
    // The glyph found last, its pen at (penX, baseY) moved by (dx, dy) whole pixels.
    virtual void Blit(float penX, float baseY, int dx, int dy, bool italic, Color ink) = 0;
    virtual void FillRect(Rect r, Color color) = 0;
};
// Draws the item's text onto `screen` (its rectangle in frame pixels): outlines under every fill,
// runs in their own colours under the label's tint, inline sprites as marks, a box per character
// where no face opens.
void PaintText(const UIDrawItem& item, Rect screen, TextPainter& painter);

}  // namespace Draw

}  // namespace Engine
