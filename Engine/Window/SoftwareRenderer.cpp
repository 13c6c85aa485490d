/*
 * Draws a list of UI and world items into an RGBA frame on the CPU. A full pass describes each
 * item and works out its bounds, clears the frame, draws the items in list order and remembers the
 * descriptions. An incremental pass matches new descriptions against the remembered ones, gathers
 * the rectangles that differ, and redraws whatever reaches them. Both run the same drawing code,
 * which cuts its writes to m_window, so the window has to be set before anything is drawn. The
 * walks in Draw decide what an item consists of, and small local painters pass their calls on to
 * the pixel loops here.
 */
#include "Engine/Window/SoftwareRenderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "Engine/Core/DrawSignal.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UILineRenderer.h"
#include "Engine/UI/UISystem.h"
#include "Engine/Window/DrawGeometry.h"

namespace Engine {

namespace {

using Draw::Grey;
using Draw::Multiply;
using Draw::ToByte;

// Source-over blending of a straight-alpha colour onto a straight-alpha pixel (RGBA bytes).
inline void BlendInto(std::uint8_t* d, Color c) {
    // Alpha outside 0 to 1 is settled here, so the division below runs only for see-through
    // colours, where outA is above zero.
    if (c.a <= 0) return;
    if (c.a >= 1) {
        d[0] = ToByte(c.r), d[1] = ToByte(c.g), d[2] = ToByte(c.b), d[3] = 255;
        return;
    }
    // Example: white at alpha 0.5 over opaque black gives outA = 0.5 + 1 * 0.5 = 1 and channels of
    // 0.5, stored as 128. Over a fully transparent pixel da is 0, so outA is 0.5 and the channels
    // come out as 1: the colour stays undimmed and only alpha carries the transparency.
    float da = d[3] / 255.0f;
    float outA = c.a + da * (1 - c.a);
    if (outA <= 0) return;
    auto mix = [&](float s, std::uint8_t dst) { return (s * c.a + dst / 255.0f * da * (1 - c.a)) / outA; };
    d[0] = ToByte(mix(c.r, d[0]));
    d[1] = ToByte(mix(c.g, d[1]));
    d[2] = ToByte(mix(c.b, d[2]));
    d[3] = ToByte(outA);
}

// The pixel's bytes; the caller keeps (x, y) inside the target.
inline std::uint8_t* At(std::uint8_t* pixels, int width, int x, int y) {
    // Widened to size_t before multiplying, so a large frame does not overflow int. With width
    // 100, pixel (3, 2) starts at byte (200 + 3) * 4 = 812.
    return pixels +
           (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
}

Color FromPixel(Color32 p) {
    return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f};
}

}  // namespace

// FreeType faces by path and rendered glyphs by face, character and pixel size.
struct SoftwareRenderer::Fonts {
    // An owned copy of the bitmap, since FreeType's buffer is overwritten by the next glyph of
    // that face. Rows are packed without padding: coverage holds exactly width * rows bytes.
    struct Glyph : Draw::GlyphMetrics {
        std::vector<std::uint8_t> coverage;  // rows top to bottom
    };

    Draw::FontFaces faces;
    // Entries are not removed while the renderer lives, and a std::map does not move its nodes
    // when it grows, so pointers handed out by Get stay valid.
    std::map<std::tuple<FT_Face, char32_t, int>, Glyph> glyphs;

    // Returns null only for a missing face or a size of zero or less. A character that fails to
    // render is cached as an empty glyph of zero size, so it is not tried again and draws nothing.
    const Glyph* Get(FT_Face face, char32_t c, int pixels) {
        if (!face || pixels <= 0) return nullptr;
        auto key = std::make_tuple(face, c, pixels);
        if (auto it = glyphs.find(key); it != glyphs.end()) return &it->second;
        Glyph g;
        if (Draw::GlyphBitmap bm; Draw::RenderGlyph(face, c, pixels, bm)) {
            static_cast<Draw::GlyphMetrics&>(g) = bm;
            g.coverage.resize(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.rows));
            for (int row = 0; row < g.rows; ++row) {
                // Source rows are pitch bytes apart, cached rows width bytes apart. With width 5
                // and pitch 8, row 2 is read from offset 16 and stored at offset 10.
                const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(row) * bm.pitch;
                std::copy(src, src + g.width,
                          g.coverage.begin() + static_cast<std::ptrdiff_t>(row) * g.width);
            }
        }
        return &glyphs.emplace(key, std::move(g)).first->second;
    }
};

SoftwareRenderer::SoftwareRenderer() : m_fonts(std::make_unique<Fonts>()) {}
// Defined here because the unique_ptr needs the complete Fonts type to destroy it.
SoftwareRenderer::~SoftwareRenderer() = default;

// Goes through a temporary renderer to reuse Fill. Its window starts out empty, which would cut
// away every pixel, so it is set to the whole target first.
void SoftwareRenderer::FillRect(Texture2D& target, Rect rect, const Rect* clip, Color color) {
    SoftwareRenderer renderer;
    renderer.m_window = {0, 0, target.width(), target.height()};
    renderer.Fill(target, rect, clip, color);
}

// The result depends on the current m_window: while a changed rectangle is being redrawn, the same
// arguments give a smaller span than in a full pass.
SoftwareRenderer::Span SoftwareRenderer::Cover(Rect r, const Rect* clip) const {
    return Draw::Cover(r, clip, m_window);
}

void SoftwareRenderer::Fill(Texture2D& target, Rect rect, const Rect* clip, Color color) const {
    const Span s = Cover(rect, clip);
    if (s.empty() || color.a <= 0) return;
    std::uint8_t* pixels = target.GetPixelData().data();
    const int w = target.width();
    if (color.a >= 1) {
        // Opaque: the same bytes along each row.
        const Color32 c{ToByte(color.r), ToByte(color.g), ToByte(color.b), 255};
        for (int y = s.y0; y < s.y1; ++y) {
            // Relies on Color32 being four bytes in the order r, g, b, a, the same layout as the
            // frame.
            auto* row = reinterpret_cast<Color32*>(At(pixels, w, s.x0, y));
            std::fill(row, row + (s.x1 - s.x0), c);
        }
        return;
    }
    for (int y = s.y0; y < s.y1; ++y) {
        std::uint8_t* d = At(pixels, w, s.x0, y);
        for (int x = s.x0; x < s.x1; ++x, d += 4) BlendInto(d, color);
    }
}

Color SoftwareRenderer::PlaceholderColor(std::string_view name) {
    return Draw::PlaceholderColor(name);
}

// Leaves bounds out, because Describe does not fill them, and ignores the clip rectangle when
// neither item is clipped, as it then has no effect on the picture.
bool SoftwareRenderer::Drawn::SameAs(const Drawn& o) const {
    return graphic == o.graphic && layer == o.layer && sortingOrder == o.sortingOrder &&
           screenRect == o.screenRect && clipped == o.clipped && (!clipped || clipRect == o.clipRect) &&
           color == o.color && outsideOf == o.outsideOf && content == o.content && texture == o.texture;
}

// Bounds stay empty here and are filled by the caller, so an unchanged item can take over its old
// ones without measuring again.
SoftwareRenderer::Drawn SoftwareRenderer::Describe(const UIDrawItem& item) const {
    Drawn d;
    // The identity by which an item is found again in the next frame. It is kept as an untyped
    // address and only compared, not followed.
    d.graphic = item.graphic ? static_cast<const void*>(item.graphic) : item.source;
    d.layer = item.layer;
    d.sortingOrder = item.sortingOrder;
    d.screenRect = item.screenRect;
    d.clipped = item.clipped;
    d.clipRect = item.clipRect;
    d.color = item.color;
    d.outsideOf = item.outsideOf;
    // World items have no graphic to ask, so their own stamp stands for the content. A texture
    // version of 0 is left where there is no texture.
    if (!item.graphic) {
        d.content = item.stamp;
        if (item.texture) d.texture = item.texture->version();
        return d;
    }
    d.content = item.graphic->drawStamp();
    // Pixels of a shown texture change without the graphic knowing.
    if (auto* image = dynamic_cast<Image*>(item.graphic)) {
        if (const Sprite* sprite = image->activeSprite(); sprite && sprite->texture)
            d.texture = sprite->texture->version();
    } else if (auto* raw = dynamic_cast<RawImage*>(item.graphic)) {
        if (const Texture2D* texture = raw->textureObject()) d.texture = texture->version();
    }
    return d;
}

// Gives the pixels an item may touch, which can be more than its rectangle. Too small a result
// would leave stale pixels behind after a change; too large a one only costs extra drawing.
SoftwareRenderer::Span SoftwareRenderer::Bounds(const UIDrawItem& item, const Texture2D& target) {
    const Span whole{0, 0, target.width(), target.height()};
    // Cover cuts to m_window, so the window is widened to the whole target for the measurement and
    // put back before returning. An early return added in between would have to restore it too.
    const Span saved = m_window;
    m_window = whole;
    Rect r = item.screenRect;
    if (auto* text = dynamic_cast<Text*>(item.graphic); text && text->rectTransform()) {
        // Glyphs reach past their boxes (overflow, accents, slant, outline): every visible
        // character's box with a margin of its size.
        const Rect local = text->rectTransform()->rect();
        // Scale from the text's local units to frame pixels, with 1 standing in when a side is
        // zero to avoid dividing by it. A local width of 200 shown 400 pixels wide gives sx = 2.
        const float sx = local.width > 0 ? r.width / local.width : 1;
        const float sy = local.height > 0 ? r.height / local.height : 1;
        float x0 = r.x, y0 = r.y, x1 = r.xMax(), y1 = r.yMax();
        for (const TextCharacterInfo& ch : text->textInfo().characters) {
            if (!ch.isVisible) continue;
            const Rect b = ch.bounds();
            // Example: size 20, sy 2 and outline width 0.1 give 20 * 2 * 1.1 + 4 = 48 pixels on
            // every side.
            const float m = ch.size * sy * (1 + text->outlineWidth()) + 4;
            const float bx = r.x + (b.x - local.x) * sx, by = r.y + (b.y - local.y) * sy;
            x0 = std::min(x0, bx - m), y0 = std::min(y0, by - m);
            x1 = std::max(x1, bx + b.width * sx + m), y1 = std::max(y1, by + b.height * sy + m);
        }
        r = {x0, y0, x1 - x0, y1 - y0};
    } else if (auto* line = dynamic_cast<UILineRenderer*>(item.graphic); line && !line->points().empty()) {
        // Points may lie outside the rectangle.
        float sx = 1, sy = 1, ox = r.x, oy = r.y;
        // Moves ox and oy to where the local origin lands. With r.x = 100, local.x = -50 and sx =
        // 2, ox becomes 200, so a point at -50 lands on 100. Without a transform, points count as
        // pixels from the rectangle's lower left corner.
        if (RectTransform* rt = line->rectTransform()) {
            const Rect local = rt->rect();
            if (local.width > 0 && local.height > 0) sx = r.width / local.width, sy = r.height / local.height;
            ox -= local.x * sx;
            oy -= local.y * sy;
        }
        // Half the thickness times the mean of both scales, hence the division by 4, plus 2 pixels
        // to spare. Thickness 4 at scale 2 gives 4 + 2 = 6.
        const float half = std::max(0.5f, line->lineThickness() * (sx + sy) / 4) + 2;
        float x0 = r.x, y0 = r.y, x1 = r.xMax(), y1 = r.yMax();
        for (Vector2 p : line->points()) {
            const float px = ox + p.x * sx, py = oy + p.y * sy;
            x0 = std::min(x0, px - half), y0 = std::min(y0, py - half);
            x1 = std::max(x1, px + half), y1 = std::max(y1, py + half);
        }
        r = {x0, y0, x1 - x0, y1 - y0};
    }
    // A pixel's margin against rounding at the edges.
    Span s = Cover({r.x - 1, r.y - 1, r.width + 2, r.height + 2}, item.clipped ? &item.clipRect : nullptr);
    m_window = saved;
    return s;
}

// Clears and draws inside m_window only, so the caller sets that first. The background overwrites
// the old pixels, alpha included, instead of blending, so nothing of the previous frame shows
// through.
void SoftwareRenderer::DrawAll(std::span<const UIDrawItem> items, Texture2D& target, Color background) {
    const Color32 bg{ToByte(background.r), ToByte(background.g), ToByte(background.b), ToByte(background.a)};
    std::uint8_t* pixels = target.GetPixelData().data();
    for (int y = m_window.y0; y < m_window.y1; ++y) {
        auto* row = reinterpret_cast<Color32*>(At(pixels, target.width(), m_window.x0, y));
        std::fill(row, row + (m_window.x1 - m_window.x0), bg);
    }
    for (const UIDrawItem& item : items) {
        if (!item.graphic && item.shape == WorldShape::None) continue;
        if (item.outsideOf.empty()) {
            DrawItem(item, target);
            continue;
        }
        // Drawn only where no stencil mask lies: what lies under the masks is kept and put back.
        struct Kept {
            Span span;
            std::vector<Color32> pixels;
        };
        std::vector<Kept> kept;
        // All masks are read before the item draws, so overlapping masks hold the same original
        // pixels. Cover limits each one to the window, and a mask outside it keeps nothing.
        for (const Rect& mask : item.outsideOf) {
            Kept k{Cover(mask, nullptr), {}};
            for (int y = k.span.y0; y < k.span.y1; ++y)
                for (int x = k.span.x0; x < k.span.x1; ++x) k.pixels.push_back(target.GetPixel(x, y));
            kept.push_back(std::move(k));
        }
        DrawItem(item, target);
        for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
            // Reads the kept pixels back in the row by row order in which they were pushed.
            std::size_t i = 0;
            for (int y = it->span.y0; y < it->span.y1; ++y)
                for (int x = it->span.x0; x < it->span.x1; ++x) target.SetPixel(x, y, it->pixels[i++]);
        }
    }
}

// To be called after drawing: the version taken here then includes the renderer's own writes, and
// a different version next time means that something else has touched the target.
void SoftwareRenderer::Remember(std::vector<Drawn> drawn, const Texture2D& target, Color background) {
    m_drawn = std::move(drawn);
    m_target = &target;
    m_targetVersion = target.version();
    m_wholeGeneration = DrawSignal::WholeGeneration();
    m_background = background;
}

void SoftwareRenderer::Render(std::span<const UIDrawItem> items, Texture2D& target, Color background) {
    if (target.empty()) return;
    m_window = {0, 0, target.width(), target.height()};
    std::vector<Drawn> drawn;
    drawn.reserve(items.size());
    for (const UIDrawItem& item : items) {
        drawn.push_back(Describe(item));
        // Not needed for this frame, but the next RenderChanges has to know which area to repair
        // if the item moves or disappears.
        drawn.back().bounds = Bounds(item, target);
    }
    DrawAll(items, target, background);
    Remember(std::move(drawn), target, background);
}

std::vector<PixelRect> SoftwareRenderer::RenderChanges(std::span<const UIDrawItem> items, Texture2D& target,
                                                       Color background) {
    if (target.empty()) return {};
    const PixelRect whole{0, 0, target.width(), target.height()};
    // A first call lands here too, as m_target is still null.
    if (m_target != &target || m_targetVersion != target.version() || !(m_background == background) ||
        m_wholeGeneration != DrawSignal::WholeGeneration()) {
        Render(items, target, background);
        return {whole};
    }
    // Each item against the last frame's item of the same graphic.
    std::unordered_map<const void*, std::size_t> before;
    before.reserve(m_drawn.size());
    // emplace keeps the first entry when a graphic occurs twice. The second one is not matched:
    // its old bounds count as removed and its new ones as added, so such an item is redrawn every
    // time.
    for (std::size_t i = 0; i < m_drawn.size(); ++i) before.emplace(m_drawn[i].graphic, i);
    std::vector<bool> kept(m_drawn.size(), false);
    std::vector<Span> damage;
    std::vector<Drawn> drawn;
    drawn.reserve(items.size());
    std::size_t latest = 0;  // the furthest place in the last frame of the items so far
    bool anyBefore = false;
    for (const UIDrawItem& item : items) {
        Drawn d = Describe(item);
        auto it = before.find(d.graphic);
        if (it == before.end() || kept[it->second]) {
            d.bounds = Bounds(item, target);
            damage.push_back(d.bounds);
        } else {
            const std::size_t i = it->second;
            const Drawn& old = m_drawn[i];
            kept[i] = true;
            if (old.SameAs(d)) {
                d.bounds = old.bounds;
            } else {
                d.bounds = Bounds(item, target);
                // The old place has to be repaired and the new one drawn, even where they lie
                // apart.
                damage.push_back(old.bounds);
                damage.push_back(d.bounds);
            }
            // Drawn before something it was drawn after: its place in the order changed.
            if (anyBefore && i < latest) damage.push_back(d.bounds);
            // Example: the last frame had A, B, C at 0, 1, 2 and now the order is C, A, B. C sets
            // latest to 2, then A (0) and B (1) fall below it and are damaged. C needs no entry of
            // its own, since the picture changes only where it overlaps A or B.
            if (!anyBefore || i > latest) latest = i;
            anyBefore = true;
        }
        drawn.push_back(std::move(d));
    }
    // Items of the last frame that found no match are gone, and what they covered has to be
    // redrawn.
    for (std::size_t i = 0; i < m_drawn.size(); ++i)
        if (!kept[i]) damage.push_back(m_drawn[i].bounds);
    // Has to come before merging: an empty span from an item outside the window could otherwise
    // join a real one and stretch it.
    std::erase_if(damage, [](const Span& s) { return s.empty(); });

    // Overlapping rectangles merge, so that no pixel is drawn twice.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < damage.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < damage.size(); ++j) {
                Span& a = damage[i];
                const Span& b = damage[j];
                // Ends are exclusive, so [0, 10) and [10, 20) only touch, yet they pass this test
                // and merge into [0, 20).
                if (a.x0 > b.x1 || b.x0 > a.x1 || a.y0 > b.y1 || b.y0 > a.y1) continue;
                a = {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
                // Erasing shifts the later entries and leaves b invalid, so the search stops and
                // starts over. It has to start from the front because the grown rectangle may now
                // reach ones it had missed. Every merge removes an entry, so the loop ends.
                damage.erase(damage.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
                break;
            }
    }
    std::int64_t area = 0;
    for (const Span& s : damage) area += static_cast<std::int64_t>(s.x1 - s.x0) * (s.y1 - s.y0);
    // Most of the screen, or many pieces: one whole pass is cheaper.
    if (area * 2 > static_cast<std::int64_t>(whole.width) * whole.height || damage.size() > 24) {
        m_window = {0, 0, target.width(), target.height()};
        DrawAll(items, target, background);
        Remember(std::move(drawn), target, background);
        return {whole};
    }
    std::vector<PixelRect> out;
    std::vector<UIDrawItem> reached;
    for (const Span& s : damage) {
        reached.clear();
        for (std::size_t i = 0; i < items.size(); ++i) {
            // drawn has one entry per item in the same order, so the index fits both. Here
            // touching edges do not count, as they share no pixel. Unchanged items are picked up
            // as well, because the clear wipes them inside s, and list order keeps them stacked
            // correctly.
            const Span& b = drawn[i].bounds;
            if (b.x0 < s.x1 && s.x0 < b.x1 && b.y0 < s.y1 && s.y0 < b.y1) reached.push_back(items[i]);
        }
        // Items are drawn in full but cut to this rectangle, so pixels outside it keep last
        // frame's values.
        m_window = s;
        DrawAll(reached, target, background);
        out.push_back({s.x0, s.y0, s.x1 - s.x0, s.y1 - s.y0});
    }
    m_window = {0, 0, target.width(), target.height()};
    // Comes last because the loop above still reads drawn and the target's version must be taken
    // after the final write. With no damage nothing was drawn and the returned list is empty.
    Remember(std::move(drawn), target, background);
    return out;
}

void SoftwareRenderer::DrawItem(const UIDrawItem& item, Texture2D& target) {
    // Turns the item walk's calls into this renderer's own drawing and adds the item's clip and
    // tint. It holds references only and lives no longer than this call.
    struct Painter final : Draw::ItemPainter {
        SoftwareRenderer& self;
        const UIDrawItem& item;
        Texture2D& target;

        Painter(SoftwareRenderer& s, const UIDrawItem& i, Texture2D& t) : self(s), item(i), target(t) {}

        // The flag is read by DrawTexture alone; filled rectangles and lines use their colour as
        // given.
        void SetGreyscale(bool on) override { self.m_greyscale = on; }
        void FillRect(Rect r, Color color) override {
            self.Fill(target, r, item.clipped ? &item.clipRect : nullptr, color);
        }
        void DrawTexture(const Texture2D& texture, Rect r, Rect uv) override {
            self.DrawTexture(item, r, texture, uv, target);
        }
        void DrawLine(const Draw::ScreenLine& line) override { self.DrawLine(line, item, target); }
        void DrawText(Rect) override { self.DrawText(item, target); }
    };
    Painter painter(*this, item, target);
    Draw::PaintItem(item, item.screenRect, painter);
}

void SoftwareRenderer::DrawLine(const Draw::ScreenLine& screen, const UIDrawItem& item, Texture2D& target) {
    if (screen.points.empty() || item.color.a <= 0) return;
    const Span s = Cover(screen.bounds, item.clipped ? &item.clipRect : nullptr);
    if (s.empty()) return;
    // Kept between calls to save an allocation per line. It is laid out relative to s: for a span
    // starting at (10, 5) and 20 wide, pixel (12, 7) is entry 2 * 20 + 2 = 42.
    thread_local std::vector<std::uint8_t> covered;
    Draw::MarkLine(screen, s, covered);
    const int w = s.x1 - s.x0;
    std::uint8_t* pixels = target.GetPixelData().data();
    for (int y = s.y0; y < s.y1; ++y)
        for (int x = s.x0; x < s.x1; ++x)
            if (covered[static_cast<std::size_t>(y - s.y0) * static_cast<std::size_t>(w) +
                        static_cast<std::size_t>(x - s.x0)])
                BlendInto(At(pixels, target.width(), x, y), item.color);
}

// Takes the nearest texel without smoothing. Positions are measured from r, not from the visible
// span, so a clip or a partial redraw shows the same texels as a full pass.
void SoftwareRenderer::DrawTexture(const UIDrawItem& item, Rect r, const Texture2D& texture, Rect uv,
                                   Texture2D& target) {
    if (r.width <= 0 || r.height <= 0) return;
    const Span s = Cover(r, item.clipped ? &item.clipRect : nullptr);
    if (s.empty()) return;
    // The texture's column for each pixel of a row, worked out once per draw.
    thread_local std::vector<int> columns;
    columns.resize(static_cast<std::size_t>(s.x1 - s.x0));
    for (int x = s.x0; x < s.x1; ++x) {
        // Sampled at the pixel's centre. With r.x = 0, 100 texels across 200 pixels, pixel 3 gives
        // 3.5 / 200 * 100 = 1.75, column 1, the same as pixel 2. The clamp catches positions that
        // fall past the texture's edge.
        const float u = (static_cast<float>(x) + 0.5f - r.x) / r.width;
        const int tx = static_cast<int>(std::floor(uv.x + u * uv.width));
        columns[static_cast<std::size_t>(x - s.x0)] = std::clamp(tx, 0, texture.width() - 1);
    }
    const bool plain = !m_greyscale && item.color == Color::White();
    const std::uint8_t* source = texture.GetRawTextureData().data();
    std::uint8_t* pixels = target.GetPixelData().data();
    for (int y = s.y0; y < s.y1; ++y) {
        const float v = (static_cast<float>(y) + 0.5f - r.y) / r.height;
        const int ty =
            std::clamp(static_cast<int>(std::floor(uv.y + v * uv.height)), 0, texture.height() - 1);
        const std::uint8_t* row =
            source + static_cast<std::size_t>(ty) * static_cast<std::size_t>(texture.width()) * 4;
        std::uint8_t* d = At(pixels, target.width(), s.x0, y);
        for (std::size_t i = 0; i < columns.size(); ++i, d += 4) {
            const std::uint8_t* p = row + static_cast<std::size_t>(columns[i]) * 4;
            // Copying gives what blending would for such a texel and skips the float work. Under a
            // tint or greyscale the bytes would differ, hence the check of plain.
            if (plain && p[3] == 255) {
                // An opaque texel under a white tint lands as it is.
                std::copy_n(p, 4, d);
                continue;
            }
            // The tint is applied before greying, so the luminance is that of the tinted colour.
            // Alpha is the texel's times the tint's.
            const Color c = Multiply(FromPixel({p[0], p[1], p[2], p[3]}), item.color);
            BlendInto(d, m_greyscale ? Grey(c) : c);
        }
    }
}

void SoftwareRenderer::DrawText(const UIDrawItem& item, Texture2D& target) {
    // Glyphs blended into the frame, each pixel cut to the window and the clip.
    struct Painter final : Draw::TextPainter {
        SoftwareRenderer& self;
        Texture2D& target;
        const Rect* clip;
        // Set by FindGlyph and read by Blit without a null check, so Blit may only follow a lookup
        // that answered Glyph. It points into the glyph cache.
        const Fonts::Glyph* g = nullptr;

        Painter(SoftwareRenderer& s, Texture2D& t, const Rect* c) : self(s), target(t), clip(c) {}

        Found FindGlyph(const std::string& path, char32_t c, int pixels) override {
            // A path without a face and a size of zero or less both end as NoFace. A character
            // that cannot be rendered still counts as Glyph, with no pixels to blit.
            g = self.m_fonts->Get(self.m_fonts->faces.Face(path), c, pixels);
            return g ? Found::Glyph : Found::NoFace;
        }

        void Blit(float penX, float baseY, int dx, int dy, bool italic, Color ink) override {
            std::uint8_t* frame = target.GetPixelData().data();
            const Span& window = self.m_window;
            for (int row = 0; row < g->rows; ++row) {
                // Bitmap rows run downwards while frame rows run upwards, hence the minus. With
                // baseY 100, top 12 and dy 0, row 0 lands on 111, row 11 on 100, and row 12 on 99,
                // below the baseline.
                const int y = static_cast<int>(std::lround(baseY)) + g->top - row - 1 + dy;
                // A slant for italics: the family's oblique faces are not looked up.
                const float shear = italic ? static_cast<float>(g->top - row) * 0.2f : 0;
                for (int col = 0; col < g->width; ++col) {
                    // The slant is the same for a whole row, so rows shift without gaps: 10 rows
                    // above the baseline move 2 pixels right, rows below it move left.
                    const int x = static_cast<int>(std::lround(penX + shear)) + g->left + col + dx;
                    const float cov = g->coverage[static_cast<std::size_t>(row * g->width + col)] / 255.0f;
                    if (cov <= 0) continue;
                    // Glyph pixels do not pass through Cover, so the window is checked one by one
                    // here; At does no bounds check of its own.
                    if (x < window.x0 || x >= window.x1 || y < window.y0 || y >= window.y1) continue;
                    if (clip && !clip->Contains({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}))
                        continue;
                    // Coverage scales the ink's alpha, which gives smooth edges: a value of 128
                    // lets about half of the ink through.
                    BlendInto(At(frame, target.width(), x, y), {ink.r, ink.g, ink.b, ink.a * cov});
                }
            }
        }

        void FillRect(Rect r, Color color) override { self.Fill(target, r, clip, color); }
    };
    // The clip is borrowed from the item, which outlives the painter; null means that only the
    // window cuts.
    Painter painter(*this, target, item.clipped ? &item.clipRect : nullptr);
    Draw::PaintText(item, item.screenRect, painter);
}

}  // namespace Engine
