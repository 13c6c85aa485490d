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

namespace Engine {

namespace {

std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
}

// Source-over blending of a straight-alpha colour onto a straight-alpha pixel (RGBA bytes).
inline void BlendInto(std::uint8_t* d, Color c) {
    if (c.a <= 0) return;
    if (c.a >= 1) {
        d[0] = ToByte(c.r), d[1] = ToByte(c.g), d[2] = ToByte(c.b), d[3] = 255;
        return;
    }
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
    return pixels +
           (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The colour's luminance in all three channels, alpha kept.
Color Grey(Color c) {
    const float y = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {y, y, y, c.a};
}

Color FromPixel(Color32 p) {
    return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f};
}

}  // namespace

// FreeType faces by path and rendered glyphs by face, character and pixel size.
struct SoftwareRenderer::Fonts {
    struct Glyph {
        int width = 0, rows = 0, left = 0, top = 0;
        float advance = 0;
        std::vector<std::uint8_t> coverage;  // rows top to bottom
    };

    FT_Library library = nullptr;
    bool libraryFailed = false;
    std::map<std::string, FT_Face> faces;  // null for a file that would not open
    std::map<std::tuple<FT_Face, char32_t, int>, Glyph> glyphs;

    ~Fonts() {
        for (auto& [path, face] : faces)
            if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }

    FT_Face Face(const std::string& path) {
        if (auto it = faces.find(path); it != faces.end()) return it->second;
        FT_Face face = nullptr;
        if (!library && !libraryFailed && FT_Init_FreeType(&library) != 0) {
            libraryFailed = true;
            library = nullptr;
            Debug::LogError("Window: FreeType did not start; texts draw as boxes");
        }
        if (library && FT_New_Face(library, path.c_str(), 0, &face) != 0) {
            face = nullptr;
            Debug::LogError("Window: cannot open the font '" + path + "'; its texts draw as boxes");
        }
        faces[path] = face;
        return face;
    }

    const Glyph* Get(FT_Face face, char32_t c, int pixels) {
        if (!face || pixels <= 0) return nullptr;
        auto key = std::make_tuple(face, c, pixels);
        if (auto it = glyphs.find(key); it != glyphs.end()) return &it->second;
        Glyph g;
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels)) == 0 &&
            FT_Load_Char(face, c, FT_LOAD_RENDER) == 0) {
            const FT_GlyphSlot slot = face->glyph;
            const FT_Bitmap& bm = slot->bitmap;
            g.width = static_cast<int>(bm.width);
            g.rows = static_cast<int>(bm.rows);
            g.left = slot->bitmap_left;
            g.top = slot->bitmap_top;
            g.advance = static_cast<float>(slot->advance.x) / 64.0f;
            g.coverage.resize(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.rows));
            for (int row = 0; row < g.rows; ++row) {
                const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(row) * bm.pitch;
                std::copy(src, src + g.width,
                          g.coverage.begin() + static_cast<std::ptrdiff_t>(row) * g.width);
            }
        }
        return &glyphs.emplace(key, std::move(g)).first->second;
    }
};

SoftwareRenderer::SoftwareRenderer() : m_fonts(std::make_unique<Fonts>()) {}
SoftwareRenderer::~SoftwareRenderer() = default;

void SoftwareRenderer::FillRect(Texture2D& target, Rect rect, const Rect* clip, Color color) {
    SoftwareRenderer renderer;
    renderer.m_window = {0, 0, target.width(), target.height()};
    renderer.Fill(target, rect, clip, color);
}

SoftwareRenderer::Span SoftwareRenderer::Cover(Rect r, const Rect* clip) const {
    float xMin = r.x, yMin = r.y, xMax = r.xMax(), yMax = r.yMax();
    if (clip) {
        xMin = std::max(xMin, clip->x);
        yMin = std::max(yMin, clip->y);
        xMax = std::min(xMax, clip->xMax());
        yMax = std::min(yMax, clip->yMax());
    }
    // Pixel centres inside, cut to the window; floats far outside stay in range.
    auto edge = [](float v) { return static_cast<int>(std::clamp(std::ceil(v - 0.5f), -1e8f, 1e8f)); };
    Span s;
    s.x0 = std::max(m_window.x0, edge(xMin));
    s.y0 = std::max(m_window.y0, edge(yMin));
    s.x1 = std::min(m_window.x1, edge(xMax));
    s.y1 = std::min(m_window.y1, edge(yMax));
    return s;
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
    // FNV-1a: the same name gives the same colour on every run and machine.
    std::uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
    // Mid-bright colours, apart from the dark and light of texts.
    auto channel = [&](int shift) { return 0.35f + static_cast<float>((h >> shift) & 0xFF) / 255.0f * 0.5f; };
    return {channel(0), channel(8), channel(16), 1};
}

bool SoftwareRenderer::Drawn::SameAs(const Drawn& o) const {
    return graphic == o.graphic && layer == o.layer && sortingOrder == o.sortingOrder &&
           screenRect == o.screenRect && clipped == o.clipped && (!clipped || clipRect == o.clipRect) &&
           color == o.color && outsideOf == o.outsideOf && content == o.content && texture == o.texture;
}

SoftwareRenderer::Drawn SoftwareRenderer::Describe(const UIDrawItem& item) const {
    Drawn d;
    d.graphic = item.graphic;
    d.layer = item.layer;
    d.sortingOrder = item.sortingOrder;
    d.screenRect = item.screenRect;
    d.clipped = item.clipped;
    d.clipRect = item.clipRect;
    d.color = item.color;
    d.outsideOf = item.outsideOf;
    if (!item.graphic) return d;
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

SoftwareRenderer::Span SoftwareRenderer::Bounds(const UIDrawItem& item, const Texture2D& target) {
    const Span whole{0, 0, target.width(), target.height()};
    const Span saved = m_window;
    m_window = whole;
    Rect r = item.screenRect;
    if (auto* text = dynamic_cast<Text*>(item.graphic); text && text->rectTransform()) {
        // Glyphs reach past their boxes (overflow, accents, slant, outline): every visible
        // character's box with a margin of its size.
        const Rect local = text->rectTransform()->rect();
        const float sx = local.width > 0 ? r.width / local.width : 1;
        const float sy = local.height > 0 ? r.height / local.height : 1;
        float x0 = r.x, y0 = r.y, x1 = r.xMax(), y1 = r.yMax();
        for (const TextCharacterInfo& ch : text->textInfo().characters) {
            if (!ch.isVisible) continue;
            const Rect b = ch.bounds();
            const float m = ch.size * sy * (1 + text->outlineWidth()) + 4;
            const float bx = r.x + (b.x - local.x) * sx, by = r.y + (b.y - local.y) * sy;
            x0 = std::min(x0, bx - m), y0 = std::min(y0, by - m);
            x1 = std::max(x1, bx + b.width * sx + m), y1 = std::max(y1, by + b.height * sy + m);
        }
        r = {x0, y0, x1 - x0, y1 - y0};
    } else if (auto* line = dynamic_cast<UILineRenderer*>(item.graphic); line && !line->points().empty()) {
        // Points may lie outside the rectangle.
        float sx = 1, sy = 1, ox = r.x, oy = r.y;
        if (RectTransform* rt = line->rectTransform()) {
            const Rect local = rt->rect();
            if (local.width > 0 && local.height > 0) sx = r.width / local.width, sy = r.height / local.height;
            ox -= local.x * sx;
            oy -= local.y * sy;
        }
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

void SoftwareRenderer::DrawAll(std::span<const UIDrawItem> items, Texture2D& target, Color background) {
    const Color32 bg{ToByte(background.r), ToByte(background.g), ToByte(background.b), ToByte(background.a)};
    std::uint8_t* pixels = target.GetPixelData().data();
    for (int y = m_window.y0; y < m_window.y1; ++y) {
        auto* row = reinterpret_cast<Color32*>(At(pixels, target.width(), m_window.x0, y));
        std::fill(row, row + (m_window.x1 - m_window.x0), bg);
    }
    for (const UIDrawItem& item : items) {
        if (!item.graphic) continue;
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
        for (const Rect& mask : item.outsideOf) {
            Kept k{Cover(mask, nullptr), {}};
            for (int y = k.span.y0; y < k.span.y1; ++y)
                for (int x = k.span.x0; x < k.span.x1; ++x) k.pixels.push_back(target.GetPixel(x, y));
            kept.push_back(std::move(k));
        }
        DrawItem(item, target);
        for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
            std::size_t i = 0;
            for (int y = it->span.y0; y < it->span.y1; ++y)
                for (int x = it->span.x0; x < it->span.x1; ++x) target.SetPixel(x, y, it->pixels[i++]);
        }
    }
}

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
        drawn.back().bounds = Bounds(item, target);
    }
    DrawAll(items, target, background);
    Remember(std::move(drawn), target, background);
}

std::vector<PixelRect> SoftwareRenderer::RenderChanges(std::span<const UIDrawItem> items, Texture2D& target,
                                                       Color background) {
    if (target.empty()) return {};
    const PixelRect whole{0, 0, target.width(), target.height()};
    if (m_target != &target || m_targetVersion != target.version() || !(m_background == background) ||
        m_wholeGeneration != DrawSignal::WholeGeneration()) {
        Render(items, target, background);
        return {whole};
    }
    // Each item against the last frame's item of the same graphic.
    std::unordered_map<const void*, std::size_t> before;
    before.reserve(m_drawn.size());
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
                damage.push_back(old.bounds);
                damage.push_back(d.bounds);
            }
            // Drawn before something it was drawn after: its place in the order changed.
            if (anyBefore && i < latest) damage.push_back(d.bounds);
            if (!anyBefore || i > latest) latest = i;
            anyBefore = true;
        }
        drawn.push_back(std::move(d));
    }
    for (std::size_t i = 0; i < m_drawn.size(); ++i)
        if (!kept[i]) damage.push_back(m_drawn[i].bounds);
    std::erase_if(damage, [](const Span& s) { return s.empty(); });

    // Overlapping rectangles merge, so that no pixel is drawn twice.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < damage.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < damage.size(); ++j) {
                Span& a = damage[i];
                const Span& b = damage[j];
                if (a.x0 > b.x1 || b.x0 > a.x1 || a.y0 > b.y1 || b.y0 > a.y1) continue;
                a = {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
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
            const Span& b = drawn[i].bounds;
            if (b.x0 < s.x1 && s.x0 < b.x1 && b.y0 < s.y1 && s.y0 < b.y1) reached.push_back(items[i]);
        }
        m_window = s;
        DrawAll(reached, target, background);
        out.push_back({s.x0, s.y0, s.x1 - s.x0, s.y1 - s.y0});
    }
    m_window = {0, 0, target.width(), target.height()};
    Remember(std::move(drawn), target, background);
    return out;
}

void SoftwareRenderer::DrawItem(const UIDrawItem& item, Texture2D& target) {
    const Rect* clip = item.clipped ? &item.clipRect : nullptr;
    if (dynamic_cast<Text*>(item.graphic)) {
        DrawText(item, target);
    } else if (auto* image = dynamic_cast<Image*>(item.graphic)) {
        m_greyscale = image->greyscale();
        DrawImage(*image, item, target);
        m_greyscale = false;
    } else if (auto* raw = dynamic_cast<RawImage*>(item.graphic)) {
        Texture2D* texture = raw->textureObject();
        if (texture && !texture->empty()) {
            Rect n = raw->uvRect();
            auto w = static_cast<float>(texture->width());
            auto h = static_cast<float>(texture->height());
            DrawTexture(item, *texture, {n.x * w, n.y * h, n.width * w, n.height * h}, target);
        } else if (!raw->texture().empty()) {
            DrawPlaceholder(item, raw->texture(), target);
        } else {
            Fill(target, item.screenRect, clip, item.color);
        }
    } else if (auto* line = dynamic_cast<UILineRenderer*>(item.graphic)) {
        DrawLine(*line, item, target);
    } else {
        // A graphic of a kind this renderer does not know: a plain shape, so it is still seen.
        DrawPlaceholder(item, item.graphic->gameObject()->name(), target);
    }
}

void SoftwareRenderer::DrawLine(const UILineRenderer& line, const UIDrawItem& item, Texture2D& target) {
    const std::vector<Vector2>& points = line.points();
    if (points.empty() || item.color.a <= 0) return;
    // The points from the rectangle's local space onto the screen, as the item's rectangle is.
    float sx = 1, sy = 1, ox = item.screenRect.x, oy = item.screenRect.y;
    if (RectTransform* rt = line.rectTransform()) {
        const Rect local = rt->rect();
        if (local.width > 0 && local.height > 0) {
            sx = item.screenRect.width / local.width;
            sy = item.screenRect.height / local.height;
        }
        ox -= local.x * sx;
        oy -= local.y * sy;
    }
    std::vector<Vector2> screen;
    screen.reserve(points.size());
    for (Vector2 p : points) screen.push_back({ox + p.x * sx, oy + p.y * sy});
    const float half = std::max(0.5f, line.lineThickness() * (sx + sy) / 4);

    float xMin = screen[0].x, xMax = xMin, yMin = screen[0].y, yMax = yMin;
    for (Vector2 p : screen) {
        xMin = std::min(xMin, p.x), xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y), yMax = std::max(yMax, p.y);
    }
    const Rect bounds{xMin - half, yMin - half, xMax - xMin + 2 * half, yMax - yMin + 2 * half};
    const Rect* clip = item.clipped ? &item.clipRect : nullptr;
    const Span s = Cover(bounds, clip);
    if (s.x1 <= s.x0 || s.y1 <= s.y0) return;

    // Each pixel once, however many segments cover it, so that joints of a see-through line do
    // not darken.
    const int w = s.x1 - s.x0;
    std::vector<std::uint8_t> covered(static_cast<std::size_t>(w) * static_cast<std::size_t>(s.y1 - s.y0), 0);
    auto mark = [&](Vector2 a, Vector2 b) {
        const int x0 = std::max(s.x0, static_cast<int>(std::floor(std::min(a.x, b.x) - half)));
        const int x1 = std::min(s.x1, static_cast<int>(std::ceil(std::max(a.x, b.x) + half)) + 1);
        const int y0 = std::max(s.y0, static_cast<int>(std::floor(std::min(a.y, b.y) - half)));
        const int y1 = std::min(s.y1, static_cast<int>(std::ceil(std::max(a.y, b.y) + half)) + 1);
        const float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                float t = len2 > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / len2 : 0;
                t = Mathf::Clamp01(t);
                const float ex = px - (a.x + t * dx), ey = py - (a.y + t * dy);
                if (ex * ex + ey * ey <= half * half)
                    covered[static_cast<std::size_t>(y - s.y0) * static_cast<std::size_t>(w) +
                            static_cast<std::size_t>(x - s.x0)] = 1;
            }
    };
    if (screen.size() == 1) mark(screen[0], screen[0]);
    for (std::size_t i = 1; i < screen.size(); ++i) mark(screen[i - 1], screen[i]);
    std::uint8_t* pixels = target.GetPixelData().data();
    for (int y = s.y0; y < s.y1; ++y)
        for (int x = s.x0; x < s.x1; ++x)
            if (covered[static_cast<std::size_t>(y - s.y0) * static_cast<std::size_t>(w) +
                        static_cast<std::size_t>(x - s.x0)])
                BlendInto(At(pixels, target.width(), x, y), item.color);
}

void SoftwareRenderer::DrawImage(const Image& image, const UIDrawItem& item, Texture2D& target) {
    const Sprite* sprite = image.activeSprite();
    const bool hasPixels = sprite && sprite->texture && !sprite->texture->empty();
    Rect uv;
    if (hasPixels) {
        uv = sprite->rect;
        if (uv.width <= 0 || uv.height <= 0)
            uv = {0, 0, static_cast<float>(sprite->texture->width()),
                  static_cast<float>(sprite->texture->height())};
    }
    UIDrawItem shown = item;
    // The drawing rectangle (preserveAspect) from local space onto the item's screen rectangle.
    if (RectTransform* rt = image.rectTransform()) {
        const Rect local = rt->rect();
        const Rect drawn = image.GetDrawingRect();
        if (local.width > 0 && local.height > 0) {
            const float sx = item.screenRect.width / local.width, sy = item.screenRect.height / local.height;
            shown.screenRect = {item.screenRect.x + (drawn.x - local.x) * sx,
                                item.screenRect.y + (drawn.y - local.y) * sy, drawn.width * sx,
                                drawn.height * sy};
        }
    }
    // Bars fill along a line; radial fills draw whole for now.
    const float amount = Mathf::Clamp01(image.fillAmount());
    if (image.type() == Image::Type::Filled && amount < 1) {
        Rect& r = shown.screenRect;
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
        if (amount <= 0) return;
    }
    if (!sprite) {
        Fill(target, shown.screenRect, shown.clipped ? &shown.clipRect : nullptr,
             m_greyscale ? Grey(shown.color) : shown.color);
    } else if (hasPixels && image.type() == Image::Type::Sliced && sprite->border != EdgeInsets{}) {
        DrawSliced(image, shown, uv, target);
    } else if (hasPixels) {
        DrawTexture(shown, *sprite->texture, uv, target);
    } else {
        DrawPlaceholder(shown, sprite->name, target);
    }
}

void SoftwareRenderer::DrawSliced(const Image& image, const UIDrawItem& item, Rect uv, Texture2D& target) {
    const Sprite& sprite = *image.activeSprite();
    const EdgeInsets b = sprite.border;
    // Border pixels at the image's pixels per unit, then onto the screen; they shrink together
    // when the rectangle is smaller than both borders.
    float unitsToScreen = 1;
    if (RectTransform* rt = image.rectTransform(); rt && rt->rect().width > 0)
        unitsToScreen = item.screenRect.width / rt->rect().width;
    const float toScreen =
        unitsToScreen / std::max(0.01f, image.pixelsPerUnit() * image.pixelsPerUnitMultiplier());
    const Rect r = item.screenRect;
    float left = b.left * toScreen, right = b.right * toScreen, bottom = b.bottom * toScreen,
          top = b.top * toScreen;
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
    const float us[4] = {uv.x, uv.x + b.left, uv.xMax() - b.right, uv.xMax()};
    const float vs[4] = {uv.y, uv.y + b.bottom, uv.yMax() - b.top, uv.yMax()};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !image.fillCenter()) continue;
            UIDrawItem cell = item;
            cell.screenRect = {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            DrawTexture(cell, *sprite.texture, {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, target);
        }
}

void SoftwareRenderer::DrawPlaceholder(const UIDrawItem& item, std::string_view name, Texture2D& target) {
    const Rect* clip = item.clipped ? &item.clipRect : nullptr;
    Color fill = Multiply(PlaceholderColor(name), item.color);
    if (m_greyscale) fill = Grey(fill);
    Rect r = item.screenRect;
    Fill(target, r, clip, {fill.r * 0.6f, fill.g * 0.6f, fill.b * 0.6f, fill.a});
    const float edge = std::min(2.0f, std::min(r.width, r.height) / 4);
    Fill(target, {r.x + edge, r.y + edge, r.width - 2 * edge, r.height - 2 * edge}, clip, fill);
}

void SoftwareRenderer::DrawTexture(const UIDrawItem& item, const Texture2D& texture, Rect uv,
                                   Texture2D& target) {
    const Rect r = item.screenRect;
    if (r.width <= 0 || r.height <= 0) return;
    const Span s = Cover(r, item.clipped ? &item.clipRect : nullptr);
    if (s.empty()) return;
    // The texture's column for each pixel of a row, worked out once per draw.
    thread_local std::vector<int> columns;
    columns.resize(static_cast<std::size_t>(s.x1 - s.x0));
    for (int x = s.x0; x < s.x1; ++x) {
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
            if (plain && p[3] == 255) {
                // An opaque texel under a white tint lands as it is.
                std::copy_n(p, 4, d);
                continue;
            }
            const Color c = Multiply(FromPixel({p[0], p[1], p[2], p[3]}), item.color);
            BlendInto(d, m_greyscale ? Grey(c) : c);
        }
    }
}

void SoftwareRenderer::DrawTextSprite(const TextRun& run, Rect box, const UIDrawItem& item,
                                      Texture2D& target) {
    // Texts have no sprite sheets here: a small plain mark in the sprite's steady colour keeps its
    // place in the line; the name itself is nothing a reader needs.
    const std::string name = !run.spriteName.empty() ? run.spriteName
                             : run.spriteIndex >= 0  ? "#" + std::to_string(run.spriteIndex)
                                                     : run.spriteAsset;
    const Rect* clip = item.clipped ? &item.clipRect : nullptr;
    const float side = std::min(box.width, box.height) * 0.7f;
    const Rect mark{box.center().x - side / 2, box.center().y - side / 2, side, side};
    Color fill = Multiply(PlaceholderColor(name), {1, 1, 1, item.color.a});
    Fill(target, mark, clip, {fill.r * 0.6f, fill.g * 0.6f, fill.b * 0.6f, fill.a});
    const float edge = std::max(1.0f, side / 8);
    Fill(target, {mark.x + edge, mark.y + edge, mark.width - 2 * edge, mark.height - 2 * edge}, clip, fill);
}

void SoftwareRenderer::DrawText(const UIDrawItem& item, Texture2D& target) {
    auto* text = static_cast<Text*>(item.graphic);
    const TextInfo& info = text->textInfo();
    const auto& runs = text->runs();
    RectTransform* rt = text->rectTransform();
    if (!rt) return;
    const Rect local = rt->rect();
    const Rect& screen = item.screenRect;
    const float sx = local.width > 0 ? screen.width / local.width : 1;
    const float sy = local.height > 0 ? screen.height / local.height : 1;
    auto toScreenX = [&](float x) { return screen.x + (x - local.x) * sx; };
    auto toScreenY = [&](float y) { return screen.y + (y - local.y) * sy; };
    const Rect* clip = item.clipped ? &item.clipRect : nullptr;

    // Runs keep their own colour under the label's tint; alpha follows fades and canvas groups.
    const Color base = text->color();
    const Color tint = text->tintColor();
    const Color change{tint.r, tint.g, tint.b, base.a > 1e-4f ? item.color.a / base.a : item.color.a};

    const std::string& path = text->font().empty() ? Font::defaultPath() : text->font();
    std::string boldPath = path;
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
                if (layer == 1 && ch.runIndex >= 0 && ch.runIndex < static_cast<int>(runs.size())) {
                    const Rect b = ch.bounds();
                    DrawTextSprite(runs[static_cast<std::size_t>(ch.runIndex)],
                                   {toScreenX(b.x), toScreenY(b.y), b.width * sx, b.height * sy}, item,
                                   target);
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
            FT_Face face = m_fonts->Face(style.bold ? boldPath : path);
            const int pixels = static_cast<int>(std::lround(ch.size * sy));
            const Fonts::Glyph* g = m_fonts->Get(face, ch.character, pixels);
            if (!g) {
                // No face: a box per character keeps the text's place and colour visible.
                if (layer == 0) continue;
                Rect bounds = ch.bounds();
                Fill(target,
                     {toScreenX(bounds.x) + 1, toScreenY(bounds.y), std::max(1.0f, bounds.width * sx - 2),
                      bounds.height * sy * 0.7f},
                     clip, c);
                continue;
            }
            std::uint8_t* frame = target.GetPixelData().data();
            auto blit = [&](int dx, int dy, Color ink) {
                for (int row = 0; row < g->rows; ++row) {
                    const int y = static_cast<int>(std::lround(baseY)) + g->top - row - 1 + dy;
                    // A slant for italics: the family's oblique faces are not looked up.
                    const float shear = style.italic ? static_cast<float>(g->top - row) * 0.2f : 0;
                    for (int col = 0; col < g->width; ++col) {
                        const int x = static_cast<int>(std::lround(penX + shear)) + g->left + col + dx;
                        const float cov =
                            g->coverage[static_cast<std::size_t>(row * g->width + col)] / 255.0f;
                        if (cov <= 0) continue;
                        if (x < m_window.x0 || x >= m_window.x1 || y < m_window.y0 || y >= m_window.y1)
                            continue;
                        if (clip &&
                            !clip->Contains({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}))
                            continue;
                        BlendInto(At(frame, target.width(), x, y), {ink.r, ink.g, ink.b, ink.a * cov});
                    }
                }
            };
            const int boldPasses = style.bold && synthBold ? 2 : 1;
            if (layer == 0) {
                const int radius = std::max(
                    1,
                    static_cast<int>(std::lround(text->outlineWidth() * static_cast<float>(pixels) * 0.2f)));
                for (int dy = -radius; dy <= radius; dy += radius)
                    for (int dx = -radius; dx <= radius + boldPasses - 1; dx += radius)
                        if (dx != 0 || dy != 0) blit(dx, dy, outline);
                continue;
            }
            for (int pass = 0; pass < boldPasses; ++pass) blit(pass, 0, c);
            const float thickness = std::max(1.0f, static_cast<float>(pixels) / 14.0f);
            if (style.underline)
                Fill(target, {penX, baseY - thickness * 2, ch.advance * sx, thickness}, clip, c);
            if (style.strikethrough)
                Fill(target, {penX, baseY + ch.ascender * sy * 0.35f, ch.advance * sx, thickness}, clip, c);
        }
    }
}

}  // namespace Engine
