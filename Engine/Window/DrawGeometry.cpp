/*
 * Turns one UI draw item into the few operations an ItemPainter offers: flat rectangles, textured
 * rectangles, lines and text. PaintItem picks the path by the kind of graphic, and the placing
 * functions work out float rectangles and points with y growing upwards, so that renderers share
 * one geometry. Cover and MarkLine then say which whole pixels such a shape takes, by testing
 * pixel centres. Text runs apart: PaintText walks the laid-out characters and asks a TextPainter
 * to find each glyph before blitting it. Apart from FontFaces, which owns the FreeType library and
 * its opened faces, nothing here keeps state between calls.
 */
#include "Engine/Window/DrawGeometry.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <limits>
#include <span>
#include <utility>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/UI/CutoutMask.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UILineRenderer.h"
#include "Engine/UI/UISystem.h"

namespace Engine::Draw {

// A pixel belongs to the rectangle when its centre is at or past the low edge and before the high
// edge. From 1.5 to 3.5 that gives pixels 1 and 2, and a neighbour starting at 3.5 begins at pixel
// 3, so touching rectangles neither overlap nor leave a gap. When nothing is covered, the end may
// be equal to or below the start, so test for that before using the size.
Span Cover(Rect r, const Rect* clip, Span window) {
    float xMin = r.x, yMin = r.y, xMax = r.xMax(), yMax = r.yMax();
    if (clip) {
        xMin = std::max(xMin, clip->x);
        yMin = std::max(yMin, clip->y);
        xMax = std::min(xMax, clip->xMax());
        yMax = std::min(yMax, clip->yMax());
    }
    // Pixel centres inside, cut to the window; floats far outside stay in range.
    auto edge = [](float v) { return static_cast<int>(std::clamp(std::ceil(v - 0.5f), -1e8f, 1e8f)); };
    return {std::max(window.x0, edge(xMin)), std::max(window.y0, edge(yMin)), std::min(window.x1, edge(xMax)),
            std::min(window.y1, edge(yMax))};
}

Color PlaceholderColor(std::string_view name) {
    // FNV-1a: the same name gives the same colour on every run and machine.
    std::uint32_t h = 2166136261u;
    // The cast to an unsigned byte keeps names with non-ASCII bytes on the same hash whether char
    // is signed or not.
    for (char c : name) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
    // Mid-bright colours, apart from the dark and light of texts.
    auto channel = [&](int shift) { return 0.35f + static_cast<float>((h >> shift) & 0xFF) / 255.0f * 0.5f; };
    // Each channel takes its own byte of the hash: 0 gives 0.35 and 255 gives 0.85. Alpha is 1, so
    // fading comes from the tint multiplied in by the callers.
    return {channel(0), channel(8), channel(16), 1};
}

// The first fill is the darker frame over the whole rectangle, the second the inner area on top of
// it, so they must be painted in this order. Grey is taken after the tint, since the result is a
// finished colour.
std::array<Fill, 2> Placeholder(Rect r, std::string_view name, Color tint, bool greyscale) {
    Color fill = Multiply(PlaceholderColor(name), tint);
    if (greyscale) fill = Grey(fill);
    // The frame is 2 wide at most and a quarter of the shorter side on small shapes, so the inside
    // never vanishes: a 4 by 40 rectangle gets a frame of 1 and an inside of 2 by 38.
    const float edge = std::min(2.0f, std::min(r.width, r.height) / 4);
    return {{{r, {fill.r * 0.6f, fill.g * 0.6f, fill.b * 0.6f, fill.a}},
             {{r.x + edge, r.y + edge, r.width - 2 * edge, r.height - 2 * edge}, fill}}};
}

std::array<Fill, 2> TextSpriteMark(const TextRun& run, Rect box, float alpha) {
    // Texts have no sprite sheets here: the mark keeps the sprite's place in the line; the name
    // itself is nothing a reader needs.
    const std::string name = !run.spriteName.empty() ? run.spriteName
                             : run.spriteIndex >= 0  ? "#" + std::to_string(run.spriteIndex)
                                                     : run.spriteAsset;
    // The mark is a centred square. A box of 20 by 30 gives a side of 14 and a frame of 1.75,
    // which leaves 10.5 inside.
    const float side = std::min(box.width, box.height) * 0.7f;
    const Rect mark{box.center().x - side / 2, box.center().y - side / 2, side, side};
    const Color fill = Multiply(PlaceholderColor(name), {1, 1, 1, alpha});
    const float edge = std::max(1.0f, side / 8);
    return {{{mark, {fill.r * 0.6f, fill.g * 0.6f, fill.b * 0.6f, fill.a}},
             {{mark.x + edge, mark.y + edge, mark.width - 2 * edge, mark.height - 2 * edge}, fill}}};
}

// Works out where the picture goes and which texture pixels it shows, with `uv` counted in pixels,
// not fractions. `uv` is filled in only when hasPixels is true; `rect` and `shown` count for
// images without pixels too, because plain fills and placeholders use them.
ImagePlace PlaceImage(const Image& image, Rect screenRect) {
    ImagePlace place;
    const Sprite* sprite = image.activeSprite();
    place.hasPixels = sprite && sprite->texture && !sprite->texture->empty();
    Rect& uv = place.uv;
    if (place.hasPixels) {
        uv = sprite->rect;
        // A sprite without a rectangle of its own stands for the whole texture.
        if (uv.width <= 0 || uv.height <= 0)
            uv = {0, 0, static_cast<float>(sprite->texture->width()),
                  static_cast<float>(sprite->texture->height())};
    }
    // The drawing rectangle (preserveAspect) from local space onto the item's screen rectangle.
    Rect& r = place.rect;
    r = screenRect;
    if (RectTransform* rt = image.rectTransform()) {
        const Rect local = rt->rect();
        const Rect drawn = image.GetDrawingRect();
        // A local rectangle without size would divide by zero, so the item's full rectangle is
        // kept then. Otherwise a local width of 100 shown over 200 doubles offsets and sizes: a
        // drawing area 25 in and 50 wide lands 50 in and 100 wide.
        if (local.width > 0 && local.height > 0) {
            const float sx = screenRect.width / local.width, sy = screenRect.height / local.height;
            r = {screenRect.x + (drawn.x - local.x) * sx, screenRect.y + (drawn.y - local.y) * sy,
                 drawn.width * sx, drawn.height * sy};
        }
    }
    // Bars fill along a line; radial fills draw whole for now.
    const float amount = Mathf::Clamp01(image.fillAmount());
    // Rectangle and source shrink together, so the picture is cropped and not squeezed. With a
    // width of 200 and an amount of 0.25 from the right, x moves by 150 and the width becomes 50.
    // The shift has to come before the width is reduced, as it needs the full width.
    if (image.type() == Image::Type::Filled && amount < 1) {
        const bool fromFar = image.fillOrigin() == 1;  // Right, or Top
        if (image.fillMethod() == Image::FillMethod::Horizontal) {
            if (fromFar) {
                r.x += r.width * (1 - amount);
                uv.x += uv.width * (1 - amount);
            }
            r.width *= amount;
            uv.width *= amount;
        } else if (image.fillMethod() == Image::FillMethod::Vertical) {
            if (fromFar) {
                r.y += r.height * (1 - amount);
                uv.y += uv.height * (1 - amount);
            }
            r.height *= amount;
            uv.height *= amount;
        }
        // This holds for every fill method, so a radial fill at zero is hidden too, although it
        // draws whole at any amount above zero.
        if (amount <= 0) place.shown = false;
    }
    return place;
}

// Cuts the image into up to nine pieces, bottom row first and left to right. The image must have
// an active sprite, as its border is read without a check; PaintImage calls this only after making
// sure of that.
std::vector<Slice> SliceImage(const Image& image, Rect r, Rect uv) {
    const EdgeInsets b = image.activeSprite()->border;
    // Border pixels at the image's pixels per unit, then onto the screen; they shrink together
    // when the rectangle is smaller than both borders.
    float unitsToScreen = 1;
    // The scale is taken from the width alone and used for all four borders, so corners keep their
    // proportions even when the two axes are scaled differently.
    if (RectTransform* rt = image.rectTransform(); rt && rt->rect().width > 0)
        unitsToScreen = r.width / rt->rect().width;
    // The lower limit keeps a zero pixels-per-unit value from dividing by zero. With a screen
    // scale of 2 and a product of 1, a border of 20 pixels becomes 40 on the screen.
    const float toScreen =
        unitsToScreen / std::max(0.01f, image.pixelsPerUnit() * image.pixelsPerUnitMultiplier());
    float left = b.left * toScreen, right = b.right * toScreen, bottom = b.bottom * toScreen,
          top = b.top * toScreen;
    // Borders of 30 and 10 in a width of 20 are scaled by 0.5 to 15 and 5, so they meet exactly
    // and the middle column has no width. The inner cuts therefore never cross.
    if (left + right > r.width && left + right > 0) {
        const float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        const float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {r.x, r.x + left, r.xMax() - right, r.xMax()};
    const float ys[4] = {r.y, r.y + bottom, r.yMax() - top, r.yMax()};
    // The source cuts use the unscaled border, since `uv` is in texture pixels: a corner that
    // shrinks on the screen still shows all of its pixels.
    const float us[4] = {uv.x, uv.x + b.left, uv.xMax() - b.right, uv.xMax()};
    const float vs[4] = {uv.y, uv.y + b.bottom, uv.yMax() - b.top, uv.yMax()};
    std::vector<Slice> slices;
    slices.reserve(9);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !image.fillCenter()) continue;
            // Pieces without width or height, as a missing border gives, stay in the list, so the
            // painter receives empty rectangles as well.
            slices.push_back({{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                              {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}});
        }
    return slices;
}

namespace {

// The sprite's pixels as a picture turned by a half turn, or mirrored, shows them: its rectangle
// stays upright on the screen, its pixels run the other way along each reversed axis.
Rect Turned(const Image& image, Rect uv) {
    const RectTransform* rt = image.rectTransform();
    if (!rt) return uv;
    const Matrix4x4 m = rt->localToWorldMatrix();
    // A local axis that points the other way in the world is expressed by starting at the far edge
    // with a negative size: {10, 0, 32, 16} becomes {42, 0, -32, 16}. DrawTexture must therefore
    // accept negative source sizes. A half turn reverses both axes.
    if (m.MultiplyVector({1, 0, 0}).x < 0) uv = {uv.x + uv.width, uv.y, -uv.width, uv.height};
    if (m.MultiplyVector({0, 1, 0}).y < 0) uv = {uv.x, uv.y + uv.height, uv.width, -uv.height};
    return uv;
}

// Paints an image in one of four ways: a flat colour without a sprite, nine slices, one textured
// rectangle, or a placeholder when the sprite has no pixels. A sliced image whose borders are all
// zero takes the single-rectangle path.
void PaintImage(const Image& image, const UIDrawItem& item, Rect screenRect, ItemPainter& painter) {
    const ImagePlace place = PlaceImage(image, screenRect);
    if (!place.shown) return;
    const Sprite* sprite = image.activeSprite();
    if (!sprite) {
        painter.FillRect(place.rect, image.greyscale() ? Grey(item.color) : item.color);
    } else if (place.hasPixels && image.type() == Image::Type::Sliced && sprite->border != EdgeInsets{}) {
        for (const Slice& slice : SliceImage(image, place.rect, place.uv))
            painter.DrawTexture(*sprite->texture, slice.rect, slice.uv);
    } else if (place.hasPixels) {
        painter.DrawTexture(*sprite->texture, place.rect, Turned(image, place.uv));
    } else {
        for (const Fill& f : Placeholder(place.rect, sprite->name, item.color, image.greyscale()))
            painter.FillRect(f.rect, f.color);
    }
}

// The rows of a convex polygon whose pixel centres lie in it, within `rows` (frame rows). Both
// ends of a crossing are worked out from the edge's lower corner, so that two polygons sharing an
// edge meet on the same x: no pixel is left out between them or drawn by both.
void FillConvex(std::span<const Vector2> corners, int row0, int row1, Color color, ItemPainter& painter) {
    // At least one corner is needed here; PaintPolygons passes on only faces with three or more.
    float yMin = corners[0].y, yMax = yMin;
    for (Vector2 p : corners) yMin = std::min(yMin, p.y), yMax = std::max(yMax, p.y);
    const int y0 = std::max(row0, static_cast<int>(std::ceil(yMin - 0.5f)));
    const int y1 = std::min(row1, static_cast<int>(std::ceil(yMax - 0.5f)));
    for (int y = y0; y < y1; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        // The ends start inverted, so a row that no edge crosses fails the test below and draws
        // nothing.
        float left = std::numeric_limits<float>::infinity(), right = -left;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            Vector2 a = corners[i], b = corners[(i + 1) % corners.size()];
            if (b.y < a.y) std::swap(a, b);
            // The lower end counts and the upper one does not, so a corner lying exactly on a
            // row's centre is not taken twice along a side. Level edges always fail this test,
            // which also keeps the division below away from zero.
            if (yc < a.y || yc >= b.y) continue;
            // For the triangle (0,0), (4,0), (0,4), row 1 has its centre at 1.5: the slanted edge
            // gives 4 - 1.5 = 2.5 and the upright one 0, so the row is filled from 0 to 2.5.
            const float x = a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y);
            left = std::min(left, x), right = std::max(right, x);
        }
        if (left < right) painter.FillRect({left, static_cast<float>(y), right - left, 1}, color);
    }
}

// A Polygons item's faces in turn, their corners carried from the item's rectangle onto `r`.
void PaintPolygons(const UIDrawItem& item, Rect r, ItemPainter& painter) {
    // The faces share one flat list of points and each takes the next `corners` of them: faces of
    // 4 and 3 corners use points 0 to 3 and 4 to 6. The points are in the same space as the item's
    // own rectangle.
    const Rect from = item.screenRect;
    const float sx = from.width > 0 ? r.width / from.width : 1;
    const float sy = from.height > 0 ? r.height / from.height : 1;
    const int row0 = static_cast<int>(std::floor(r.y)), row1 = static_cast<int>(std::ceil(r.yMax()));
    std::vector<Vector2> corners;
    std::size_t next = 0;
    for (const WorldFace& face : item.faces) {
        // A face that asks for more points than are left ends the drawing instead of reading past
        // the list.
        if (next + face.corners > item.points.size()) break;
        corners.clear();
        for (std::size_t i = next; i < next + face.corners; ++i)
            corners.push_back(
                {r.x + (item.points[i].x - from.x) * sx, r.y + (item.points[i].y - from.y) * sy});
        // The position moves on before the visibility test, so a transparent or degenerate face
        // still uses up its points and the later faces stay aligned.
        next += face.corners;
        if (corners.size() >= 3 && face.color.a > 0) FillConvex(corners, row0, row1, face.color, painter);
    }
}

// A world shape in frame pixels. An ellipse and a polygon are filled row by row, each row over
// the pixel centres inside it, so that every renderer covers the same pixels.
void PaintWorld(const UIDrawItem& item, Rect r, ItemPainter& painter) {
    switch (item.shape) {
        case WorldShape::Box:
            painter.FillRect(r, item.color);
            break;
        case WorldShape::Ellipse: {
            if (r.width <= 0 || r.height <= 0) break;
            const float rx = r.width / 2, ry = r.height / 2, cx = r.x + rx, cy = r.y + ry;
            const int y0 = static_cast<int>(std::floor(r.y)), y1 = static_cast<int>(std::ceil(r.yMax()));
            for (int y = y0; y < y1; ++y) {
                // The row's centre is measured in vertical radii from the middle. In an ellipse 10
                // wide and 4 high at the origin, row 0 gives (0.5 - 2) / 2 = -0.75 and a half
                // width of about 3.31.
                const float dy = (static_cast<float>(y) + 0.5f - cy) / ry;
                // The first and last rows may have their centre outside the ellipse; skipping them
                // keeps the square root from a negative value.
                if (dy * dy > 1) continue;
                const float half = rx * std::sqrt(1 - dy * dy);
                painter.FillRect({cx - half, static_cast<float>(y), 2 * half, 1}, item.color);
            }
            break;
        }
        case WorldShape::Picture:
            if (item.texture && !item.texture->empty())
                painter.DrawTexture(*item.texture, r, item.uv);
            else
                painter.FillRect(r, item.color);
            break;
        case WorldShape::Line:
            if (item.points.size() > 0) painter.DrawLine(PlaceWorldLine(item, r));
            break;
        case WorldShape::Polygons:
            PaintPolygons(item, r, painter);
            break;
        case WorldShape::None:
            break;
    }
}

// The dim colour on the four bands around the window, the window carried from the item's
// rectangle onto `screenRect`.
void PaintCutout(const CutoutMask& cutout, const UIDrawItem& item, Rect screenRect, ItemPainter& painter) {
    // Without a hole, or with an item rectangle that cannot be scaled from, the dim colour covers
    // everything.
    if (!cutout.hasHole() || item.screenRect.width <= 0 || item.screenRect.height <= 0) {
        painter.FillRect(screenRect, item.color);
        return;
    }
    const Rect from = item.screenRect, hole = cutout.screenHole();
    const float sx = screenRect.width / from.width, sy = screenRect.height / from.height;
    const float x0 = screenRect.x + (hole.x - from.x) * sx, x1 = screenRect.x + (hole.xMax() - from.x) * sx;
    const float y0 = screenRect.y + (hole.y - from.y) * sy, y1 = screenRect.y + (hole.yMax() - from.y) * sy;
    const float left = screenRect.x, right = screenRect.xMax(), bottom = screenRect.y,
                top = screenRect.yMax();
    // The bottom and top bands run the full width and the side bands fill only the height between
    // them, so a translucent colour is not laid twice. A hole from 40 to 60 on both axes of a 100
    // by 100 area gives two bands of 100 by 40 and two of 40 by 20.
    painter.FillRect({left, bottom, right - left, y0 - bottom}, item.color);
    painter.FillRect({left, y1, right - left, top - y1}, item.color);
    painter.FillRect({left, y0, x0 - left, y1 - y0}, item.color);
    painter.FillRect({x1, y0, right - x1, y1 - y0}, item.color);
}

}  // namespace

// The entry point for one item. An item without a graphic is a world shape; otherwise the first
// matching type decides, and an unmatched one gets a placeholder coloured from its object's name.
void PaintItem(const UIDrawItem& item, Rect screenRect, ItemPainter& painter) {
    if (!item.graphic) {
        PaintWorld(item, screenRect, painter);
        return;
    }
    auto placeholder = [&](std::string_view name) {
        for (const Fill& f : Placeholder(screenRect, name, item.color, false))
            painter.FillRect(f.rect, f.color);
    };
    if (dynamic_cast<Text*>(item.graphic)) {
        painter.DrawText(screenRect);
    } else if (auto* image = dynamic_cast<Image*>(item.graphic)) {
        // The painter is shared by the items that follow, so the setting is taken back after the
        // image. PaintImage's early return for a hidden image still passes through that reset.
        painter.SetGreyscale(image->greyscale());
        PaintImage(*image, item, screenRect, painter);
        painter.SetGreyscale(false);
    } else if (auto* raw = dynamic_cast<RawImage*>(item.graphic)) {
        Texture2D* texture = raw->textureObject();
        if (texture && !texture->empty()) {
            const Rect n = raw->uvRect();
            const auto w = static_cast<float>(texture->width());
            const auto h = static_cast<float>(texture->height());
            // A raw image's rectangle is in fractions while DrawTexture takes pixels: {0.5, 0,
            // 0.5, 1} on a 64 by 32 texture becomes {32, 0, 32, 32}.
            painter.DrawTexture(*texture, screenRect, {n.x * w, n.y * h, n.width * w, n.height * h});
        } else if (!raw->texture().empty()) {
            // A texture that is named but has no pixels shows as a placeholder; with no name at
            // all the raw image is a plain coloured rectangle.
            placeholder(raw->texture());
        } else {
            painter.FillRect(screenRect, item.color);
        }
    } else if (auto* line = dynamic_cast<UILineRenderer*>(item.graphic)) {
        if (!line->points().empty()) painter.DrawLine(PlaceLine(*line, screenRect));
    } else if (auto* cutout = dynamic_cast<CutoutMask*>(item.graphic)) {
        PaintCutout(*cutout, item, screenRect, painter);
    } else {
        // A graphic of a kind no renderer knows: a plain shape, so it is still seen.
        placeholder(item.graphic->gameObject()->name());
    }
}

ScreenLine PlaceLine(const UILineRenderer& line, Rect screenRect) {
    ScreenLine out;
    // The points from the rectangle's local space onto the screen, as the item's rectangle is.
    float sx = 1, sy = 1, ox = screenRect.x, oy = screenRect.y;
    if (RectTransform* rt = line.rectTransform()) {
        const Rect local = rt->rect();
        if (local.width > 0 && local.height > 0) {
            sx = screenRect.width / local.width;
            sy = screenRect.height / local.height;
        }
        // Moves the origin so that the local corner falls on the screen corner. With local x from
        // -50 to 50 shown over 0 to 200, the scale is 2 and the origin 100, so a point at 0 lands
        // in the middle.
        ox -= local.x * sx;
        oy -= local.y * sy;
    }
    const std::vector<Vector2>& points = line.points();
    // The bounds below start from the first point, so an empty line leaves early with default
    // values.
    if (points.empty()) return out;
    out.points.reserve(points.size());
    for (Vector2 p : points) out.points.push_back({ox + p.x * sx, oy + p.y * sy});
    // Half the thickness times the mean of both scales, hence the division by 4: a thickness of 3
    // at scale 2 gives 3. The minimum of 0.5 keeps thin lines one pixel wide.
    out.half = std::max(0.5f, line.lineThickness() * (sx + sy) / 4);
    const float half = out.half;
    float xMin = out.points[0].x, xMax = xMin, yMin = out.points[0].y, yMax = yMin;
    for (Vector2 p : out.points) {
        xMin = std::min(xMin, p.x), xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y), yMax = std::max(yMax, p.y);
    }
    // Points may lie outside the item's rectangle, so the bounds come from the points themselves,
    // grown by the half width.
    out.bounds = {xMin - half, yMin - half, xMax - xMin + 2 * half, yMax - yMin + 2 * half};
    return out;
}

// Unlike PlaceLine, the points here share the space of the item's rectangle rather than a local
// one, and the bounds are simply the given screen rectangle.
ScreenLine PlaceWorldLine(const UIDrawItem& item, Rect screenRect) {
    ScreenLine out;
    const Rect from = item.screenRect;
    const float sx = from.width > 0 ? screenRect.width / from.width : 1;
    const float sy = from.height > 0 ? screenRect.height / from.height : 1;
    out.points.reserve(item.points.size());
    for (Vector2 p : item.points)
        out.points.push_back({screenRect.x + (p.x - from.x) * sx, screenRect.y + (p.y - from.y) * sy});
    out.half = std::max(0.5f, item.lineWidth * (sx + sy) / 4);
    out.bounds = screenRect;
    return out;
}

// Fills `covered` with one byte per pixel of `s`, row by row from its lowest y, and sets 1 where
// the pixel's centre is within the half width of a segment. Since it is a mark and not a blend,
// pixels at joints count once even in a translucent line. The span must not be inverted, because
// its width and height size the buffer.
void MarkLine(const ScreenLine& line, Span s, std::vector<std::uint8_t>& covered) {
    const int w = s.x1 - s.x0;
    covered.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(s.y1 - s.y0), 0);
    const float half = line.half;
    auto mark = [&](Vector2 a, Vector2 b) {
        const int x0 = std::max(s.x0, static_cast<int>(std::floor(std::min(a.x, b.x) - half)));
        const int x1 = std::min(s.x1, static_cast<int>(std::ceil(std::max(a.x, b.x) + half)) + 1);
        const int y0 = std::max(s.y0, static_cast<int>(std::floor(std::min(a.y, b.y) - half)));
        const int y1 = std::min(s.y1, static_cast<int>(std::ceil(std::max(a.y, b.y) + half)) + 1);
        const float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                // `t` is the nearest place along the segment, and clamping it rounds the ends. For
                // (0,0) to (10,0) with half width 1, pixel (10,0) is 0.5 past the end on x and 0.5
                // off on y and is marked; pixel (12,0) is not. A segment without length keeps `t`
                // at 0 and marks a disc.
                float t = len2 > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / len2 : 0;
                t = Mathf::Clamp01(t);
                const float ex = px - (a.x + t * dx), ey = py - (a.y + t * dy);
                if (ex * ex + ey * ey <= half * half)
                    covered[static_cast<std::size_t>(y - s.y0) * static_cast<std::size_t>(w) +
                            static_cast<std::size_t>(x - s.x0)] = 1;
            }
    };
    const std::vector<Vector2>& screen = line.points;
    // A single point has no segment, so it is drawn as a dot.
    if (screen.size() == 1) mark(screen[0], screen[0]);
    for (std::size_t i = 1; i < screen.size(); ++i) mark(screen[i - 1], screen[i]);
}

FontFaces::~FontFaces() {
    // Faces go before the library, because FT_Done_FreeType also destroys the faces that still
    // belong to it.
    for (auto& [path, face] : m_faces)
        if (face) FT_Done_Face(face);
    if (m_library) FT_Done_FreeType(m_library);
}

// Opens a font file once and hands out the cached face afterwards. The face stays owned by this
// object, so callers must not free it or keep it longer than this object lives.
FT_FaceRec_* FontFaces::Face(const std::string& path) {
    if (auto it = m_faces.find(path); it != m_faces.end()) return it->second;
    FT_Face face = nullptr;
    if (!m_library && !m_libraryFailed && FT_Init_FreeType(&m_library) != 0) {
        m_libraryFailed = true;
        m_library = nullptr;
        Debug::LogError("Window: FreeType did not start; texts draw as boxes");
    }
    if (m_library && FT_New_Face(m_library, path.c_str(), 0, &face) != 0) {
        face = nullptr;
        Debug::LogError("Window: cannot open the font '" + path + "'; its texts draw as boxes");
    }
    // Failures are stored as null too, so a missing font is tried and logged once and not for
    // every glyph.
    m_faces[path] = face;
    return face;
}

// Renders one character into the face's own glyph slot. `out.buffer` points into that slot and
// holds only until the next glyph is loaded on the same face, so copy the pixels before then. On
// failure `out` is left as it was.
bool RenderGlyph(FT_FaceRec_* face, char32_t c, int pixels, GlyphBitmap& out) {
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels)) != 0 ||
        FT_Load_Char(face, c, FT_LOAD_RENDER) != 0)
        return false;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    out.width = static_cast<int>(bm.width);
    out.rows = static_cast<int>(bm.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    // FreeType gives the advance in 1/64 pixel, so 640 means 10 pixels.
    out.advance = static_cast<float>(slot->advance.x) / 64.0f;
    out.buffer = bm.buffer;
    // Step through rows by the pitch and not by the width: rows may be padded, and a negative
    // pitch means the rows run upwards in memory.
    out.pitch = bm.pitch;
    return true;
}

// The item's graphic must be a Text, as the cast is unchecked. PaintItem does not call this
// itself; it only hands the text's rectangle to the painter's DrawText.
void PaintText(const UIDrawItem& item, Rect screen, TextPainter& painter) {
    auto* text = static_cast<Text*>(item.graphic);
    const TextInfo& info = text->textInfo();
    const auto& runs = text->runs();
    RectTransform* rt = text->rectTransform();
    if (!rt) return;
    const Rect local = rt->rect();
    const float sx = local.width > 0 ? screen.width / local.width : 1;
    const float sy = local.height > 0 ? screen.height / local.height : 1;
    auto toScreenX = [&](float x) { return screen.x + (x - local.x) * sx; };
    auto toScreenY = [&](float y) { return screen.y + (y - local.y) * sy; };

    // Runs keep their own colour under the label's tint; alpha follows fades and canvas groups.
    const Color base = text->color();
    const Color tint = text->tintColor();
    // Dividing out the label's own alpha leaves just the fade: an item alpha of 0.4 over a base of
    // 0.8 gives 0.5, which then scales each run's alpha. A base near zero cannot be divided by, so
    // the item's alpha is used as it is.
    const Color change{tint.r, tint.g, tint.b, base.a > 1e-4f ? item.color.a / base.a : item.color.a};

    const std::string& path = text->font().empty() ? Font::defaultPath() : text->font();
    std::string boldPath = path;
    // Bold is imitated unless the loaded font says it has no need of it; a font that does not load
    // keeps the regular path.
    bool synthBold = true;
    if (auto font = Font::Load(path); font && font->valid()) {
        synthBold = font->synthesizesBold();
        boldPath = font->bold().path();
    }

    // The outline goes under every fill, so that it never covers a neighbouring glyph.
    const bool outlined = text->outlineWidth() > 0;
    Color outline = text->outlineColor();
    outline.a = Mathf::Clamp01(outline.a * change.a);
    for (int layer = outlined ? 0 : 1; layer < 2; ++layer) {
        for (const TextCharacterInfo& ch : info.characters) {
            if (!ch.isVisible) continue;
            if (ch.isSprite) {
                // Sprite marks belong to the fill layer alone, or outlined text would paint them
                // twice.
                if (layer == 1 && ch.runIndex >= 0 && ch.runIndex < static_cast<int>(runs.size())) {
                    const Rect b = ch.bounds();
                    for (const Fill& f : TextSpriteMark(
                             runs[static_cast<std::size_t>(ch.runIndex)],
                             {toScreenX(b.x), toScreenY(b.y), b.width * sx, b.height * sy}, item.color.a))
                        painter.FillRect(f.rect, f.color);
                }
                continue;
            }
            const TextRunStyle style = ch.runIndex >= 0 && ch.runIndex < static_cast<int>(runs.size())
                                           ? runs[static_cast<std::size_t>(ch.runIndex)].style
                                           : TextRunStyle{base, static_cast<float>(text->fontSize())};
            Color c = Multiply(style.color, change);
            c = {Mathf::Clamp01(c.r), Mathf::Clamp01(c.g), Mathf::Clamp01(c.b), Mathf::Clamp01(c.a)};
            const float penX = toScreenX(ch.x);
            const float baseY = toScreenY(ch.baseline);
            const int pixels = static_cast<int>(std::lround(ch.size * sy));
            // Blit is given no glyph, so this lookup has to come right before the blits of the
            // same character.
            const TextPainter::Found found =
                painter.FindGlyph(style.bold ? boldPath : path, ch.character, pixels);
            if (found == TextPainter::Found::Nothing) continue;
            if (found == TextPainter::Found::NoFace) {
                // No face: a box per character keeps the text's place and colour visible.
                if (layer == 0) continue;
                const Rect bounds = ch.bounds();
                painter.FillRect({toScreenX(bounds.x) + 1, toScreenY(bounds.y),
                                  std::max(1.0f, bounds.width * sx - 2), bounds.height * sy * 0.7f},
                                 c);
                continue;
            }
            // Imitated bold is the same glyph drawn a second time, one pixel to the right.
            const int boldPasses = style.bold && synthBold ? 2 : 1;
            if (layer == 0) {
                // A width of 0.2 at 40 pixels gives 1.6, rounded to 2. The minimum of 1 is also
                // what makes the loops below advance, since they step by the radius.
                const int radius = std::max(
                    1,
                    static_cast<int>(std::lround(text->outlineWidth() * static_cast<float>(pixels) * 0.2f)));
                for (int dy = -radius; dy <= radius; dy += radius)
                    for (int dx = -radius; dx <= radius + boldPasses - 1; dx += radius)
                        if (dx != 0 || dy != 0) painter.Blit(penX, baseY, dx, dy, style.italic, outline);
                continue;
            }
            for (int pass = 0; pass < boldPasses; ++pass) painter.Blit(penX, baseY, pass, 0, style.italic, c);
            // One fourteenth of the glyph size, so 2 at 28 pixels. The underline then spans from 4
            // to 2 below the baseline.
            const float thickness = std::max(1.0f, static_cast<float>(pixels) / 14.0f);
            if (style.underline)
                painter.FillRect({penX, baseY - thickness * 2, ch.advance * sx, thickness}, c);
            if (style.strikethrough)
                painter.FillRect({penX, baseY + ch.ascender * sy * 0.35f, ch.advance * sx, thickness}, c);
        }
    }
}

}  // namespace Engine::Draw
