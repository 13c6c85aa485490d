/*
 * Draws UI items through an SDL renderer as batches of textured quads, and makes off-screen
 * targets whose pixels can be read back. Render cuts each item's clip into rectangles and hands
 * the item to the Draw helpers, which call back through small painter structs into State. Nearly
 * everything ends in Quad; Use and SetClip flush the queue before the texture or clip changes,
 * which keeps the drawing order. Picture textures and glyph pages live in State across frames.
 * Rect and Span values count y upwards from the view's bottom, and X and Y turn them into SDL's
 * top-down coordinates.
 */
#include "Engine/Window/AcceleratedRenderer.h"

#include <SDL.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <compare>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UILineRenderer.h"
#include "Engine/UI/UISystem.h"
#include "Engine/Window/DrawGeometry.h"

namespace Engine {

namespace {

// Glyph atlas pages: square, with a white block in the corner that untextured quads sample, so
// that fills and glyphs share one batch.
constexpr int kPageSide = 1024;
constexpr int kWhiteBlock = 4;
// Bounds the atlas memory: four pages of 1024 x 1024 x 4 bytes are 16 MiB. When a glyph needs a
// fifth, Place empties the atlas and goes back to one page.
constexpr int kMostPages = 4;
// A picture not drawn for this many frames gives its texture back.
constexpr std::uint64_t kKeepFrames = 120;
// Upload scratch kept between pictures, in bytes.
constexpr std::size_t kKeptUpload = 1 << 20;

using Draw::Grey;
using Draw::Intersect;
using Draw::Multiply;
using Draw::Span;
using Draw::ToByte;

SDL_Color ToSdl(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

// The pixels whose centres fall inside the rectangle, within the frame: the software path's rule.
Span Cover(Rect r, int width, int height) {
    return Draw::Cover(r, nullptr, {0, 0, width, height});
}

// The parts of `area` outside `hole`, as up to four rectangles appended to `out`.
void Subtract(Span area, Span hole, std::vector<Span>& out) {
    // With area (0,0)-(10,10) and hole (4,4)-(6,6) this gives full-width strips for y 0-4 and
    // 6-10, then x 0-4 and 6-10 for y 4-6. The parts never overlap, so a translucent item is not
    // blended twice. A hole over the whole area adds nothing.
    const Span cut = Intersect(area, hole);
    if (cut.empty()) {
        out.push_back(area);
        return;
    }
    if (area.y0 < cut.y0) out.push_back({area.x0, area.y0, area.x1, cut.y0});
    if (cut.y1 < area.y1) out.push_back({area.x0, cut.y1, area.x1, area.y1});
    if (area.x0 < cut.x0) out.push_back({area.x0, cut.y0, cut.x0, cut.y1});
    if (cut.x1 < area.x1) out.push_back({cut.x1, cut.y0, area.x1, cut.y1});
}

}  // namespace

struct AcceleratedRenderer::State {
    // The address is only compared, never followed, so an entry may outlive its picture. The
    // version check in ImageTexture catches another picture that later has the same address.
    struct ImageKey {
        const Texture2D* texture = nullptr;
        bool grey = false;
        // Stays 0 outside greyscale, where the vertex colour carries the tint and one copy serves
        // all tints.
        std::uint32_t tint = 0;  // the tint baked into a greyscale copy
        auto operator<=>(const ImageKey&) const = default;
    };
    // Owns its SDL texture, which is destroyed on a size change, in Evict or with the State.
    struct CachedImage {
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        int width = 0, height = 0;
        std::uint64_t lastFrame = 0;
    };
    struct Page {
        SDL_Texture* texture = nullptr;
        // The next free corner on the current shelf, and the height of the tallest entry on it,
        // which decides where the next shelf starts.
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
    };
    struct Glyph : Draw::GlyphMetrics {
        // The page stays -1 for a glyph without pixels, such as a space, and for one that found no
        // room.
        int page = -1, x = 0, y = 0;  // the glyph's top-left corner in its page, rows top down
        // False records that rendering failed, so the same glyph is not tried again at every use.
        bool rendered = false;
    };

    // A null renderer is accepted here; Render then returns without drawing. The renderer is
    // borrowed and never destroyed by State.
    explicit State(SDL_Renderer* r) : renderer(r) {
        SDL_RendererInfo info{};
        softwareTarget = r && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    }

    // The renderer must still be alive at this point, because SDL frees a renderer's textures
    // along with it.
    ~State() {
        for (auto& [key, image] : images)
            if (image.texture) SDL_DestroyTexture(image.texture);
        for (Page& page : pages)
            if (page.texture) SDL_DestroyTexture(page.texture);
    }

    SDL_Renderer* renderer = nullptr;
    bool softwareTarget = false;
    // Counts the frames drawn, and serves as the clock for Evict.
    std::uint64_t frame = 0;

    // The frame being drawn: the view on the target and the scale from screen units.
    TargetRect view;
    float kx = 1, ky = 1;
    // Set by the item painter through SetGreyscale and read by ImageTexture, DrawTexture and
    // DrawPlaceholder.
    bool greyscale = false;

    // One geometry batch: a texture and a clip rectangle shared by its quads.
    SDL_Texture* batchTexture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    // The clip that the queued quads belong to. SDL learns of it only in Flush, which compares it
    // with appliedClip to skip needless calls.
    Span clip;
    bool clipApplied = false;
    Span appliedClip;

    std::map<ImageKey, CachedImage> images;
    std::set<std::uint64_t> reportedImages;  // versions that could not become textures, logged once
    std::vector<Page> pages;
    // Once set it is never cleared, so a failed page creation is neither repeated nor logged
    // again.
    bool pagesFailed = false;
    std::map<std::tuple<FT_Face, char32_t, int>, Glyph> glyphs;
    std::vector<std::uint8_t> glyphPixels;  // scratch for one glyph's upload
    std::vector<std::uint8_t> upload;       // scratch for a picture's rows, top first

    Draw::FontFaces faces;
    std::vector<std::uint8_t> covered;  // scratch for a line's pixels

    // Screen units to frame pixels (origin lower left).
    Rect Scaled(Rect r) const { return {r.x * kx, r.y * ky, r.width * kx, r.height * ky}; }
    // Frame pixels to the target's coordinates (origin top-left).
    float X(float x) const { return static_cast<float>(view.x) + x; }
    // Flips the axis: in a view of height 600 at y 0, the bottom edge 0 maps to 600 and the top
    // edge 600 maps to 0.
    float Y(float y) const { return static_cast<float>(view.y + view.height) - y; }

    // Sends the queue as one draw call. It has to run before anything the queued quads depend on
    // changes: the clip, the texture, its pixels or its life.
    void Flush() {
        if (vertices.empty()) return;
        if (!clipApplied || !(appliedClip == clip)) {
            // The upper edge y1 becomes SDL's top row: with height 600, a clip from y 100 to 150
            // starts at row 450 and is 50 high.
            const SDL_Rect r{view.x + clip.x0, view.y + view.height - clip.y1, clip.x1 - clip.x0,
                             clip.y1 - clip.y0};
            SDL_RenderSetClipRect(renderer, &r);
            appliedClip = clip;
            clipApplied = true;
        }
        if (SDL_RenderGeometry(renderer, batchTexture, vertices.data(), static_cast<int>(vertices.size()),
                               indices.data(), static_cast<int>(indices.size())) != 0)
            Debug::LogError(std::string("Window: the renderer refused a batch (") + SDL_GetError() + ")");
        // A refused batch is dropped too, so its quads cannot leak into the next batch.
        vertices.clear();
        indices.clear();
    }

    void SetClip(Span s) {
        if (s == clip) return;
        // The queued quads were meant for the old clip, so they go out before it is replaced.
        Flush();
        clip = s;
    }

    void Use(SDL_Texture* texture) {
        if (texture == batchTexture) return;
        // A batch has a single texture, so the quads queued for the previous one are drawn first.
        Flush();
        batchTexture = texture;
    }

    // A quad in target coordinates: (x0, y0) top-left, (x1, y1) bottom-right, with texture
    // coordinates for those corners.
    void Quad(float x0, float y0, float x1, float y1, SDL_Color color, float u0, float v0, float u1,
              float v1) {
        // Taken before the pushes, so that the six indices refer to this quad's own corners within
        // the batch.
        const int base = static_cast<int>(vertices.size());
        vertices.push_back({{x0, y0}, color, {u0, v0}});
        vertices.push_back({{x1, y0}, color, {u1, v0}});
        vertices.push_back({{x1, y1}, color, {u1, v1}});
        vertices.push_back({{x0, y1}, color, {u0, v1}});
        // Two triangles share the diagonal from the top-left to the bottom-right corner.
        for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
    }

    // Frame pixels of a span, in a colour, through the atlas's white block.
    void FillSpan(Span s, Color color) {
        if (s.empty() || color.a <= 0) return;
        bool onPage = false;
        // Every page has the white block, so a fill between glyphs stays in the batch of whichever
        // page is in use.
        for (const Page& page : pages) onPage = onPage || page.texture == batchTexture;
        if (!onPage) {
            if (pages.empty() && !NewPage()) {
                // Without a texture SDL draws plain vertex colours, so fills still work when no
                // atlas could be made.
                Use(nullptr);
            } else {
                Use(pages.front().texture);
            }
        }
        // The middle of the block, 2 / 1024, is used for all four corners, so the whole quad
        // samples opaque white and shows its vertex colour unchanged.
        constexpr float mid = static_cast<float>(kWhiteBlock) / 2 / static_cast<float>(kPageSide);
        Quad(X(static_cast<float>(s.x0)), Y(static_cast<float>(s.y1)), X(static_cast<float>(s.x1)),
             Y(static_cast<float>(s.y0)), ToSdl(color), mid, mid, mid, mid);
    }

    void FillRect(Rect r, Color color) { FillSpan(Cover(r, view.width, view.height), color); }

    // Appends an empty page. Place packs only into the last one, so the new page becomes the one
    // being filled.
    bool NewPage() {
        if (pagesFailed) return false;
        SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                 kPageSide, kPageSide);
        if (!texture) {
            pagesFailed = true;
            Debug::LogError(std::string("Window: cannot make a glyph atlas (") + SDL_GetError() +
                            "); texts draw as boxes");
            return false;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // Glyphs are drawn one texel to one pixel, so nearest sampling keeps them sharp and does
        // not mix in neighbours.
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        // A new texture's contents are undefined, so transparent pixels are uploaded everywhere
        // except in the white block.
        std::vector<std::uint8_t> clear(static_cast<std::size_t>(kPageSide) * kPageSide * 4, 0);
        for (int y = 0; y < kWhiteBlock; ++y)
            std::fill_n(clear.begin() + static_cast<std::ptrdiff_t>(y) * kPageSide * 4, kWhiteBlock * 4, 255);
        SDL_UpdateTexture(texture, nullptr, clear.data(), kPageSide * 4);
        // The first shelf starts to the right of the white block and counts the block in its
        // height, so later shelves start at row 5 or higher and never overwrite it.
        pages.push_back({texture, kWhiteBlock + 1, 0, kWhiteBlock + 1});
        return true;
    }

    // Finds or makes the texture for a picture and uploads its pixels again when the version has
    // changed. In greyscale the tint has to be baked in before the grey is computed, since the
    // vertex colour could only apply it afterwards. Returns null when SDL cannot make the texture.
    SDL_Texture* ImageTexture(const Texture2D& texture, Color tint) {
        ImageKey key{&texture, greyscale, 0};
        if (greyscale) {
            const SDL_Color t = ToSdl(tint);
            // Red takes the low byte: (255, 128, 0) packs to 0x0080FF. Alpha is left out because
            // the vertex colour applies it, so fading a picture needs no new copy.
            key.tint = static_cast<std::uint32_t>(t.r) | static_cast<std::uint32_t>(t.g) << 8 |
                       static_cast<std::uint32_t>(t.b) << 16;
        }
        // Inserts an empty entry when the key is new; the failure path below erases it again.
        // References into a map stay valid when other entries are added.
        CachedImage& cached = images[key];
        // Stamped on hits as well, since this is what keeps a picture in use from being evicted.
        cached.lastFrame = frame;
        // Versions are values of the draw signal, unique across pictures.
        if (cached.texture && cached.version == texture.version()) return cached.texture;
        // The quads queued so far show the pixels as they were.
        Flush();
        // An SDL texture cannot be resized, so a picture with new dimensions gets a new one. The
        // flush above has already drawn the quads that used the old one.
        if (cached.texture && (cached.width != texture.width() || cached.height != texture.height())) {
            SDL_DestroyTexture(cached.texture);
            cached.texture = nullptr;
        }
        if (!cached.texture) {
            cached.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                               texture.width(), texture.height());
            if (!cached.texture) {
                // The insert succeeds only the first time, so creation is tried again at each draw
                // but logged once for each version.
                if (reportedImages.insert(texture.version()).second)
                    Debug::LogError("Window: a " + std::to_string(texture.width()) + "x" +
                                    std::to_string(texture.height()) + " picture cannot become a texture (" +
                                    SDL_GetError() + "); it shows as a plain shape");
                images.erase(key);
                return nullptr;
            }
            SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(cached.texture, SDL_ScaleModeNearest);
            cached.width = texture.width();
            cached.height = texture.height();
        }
        // The engine keeps the lowest row first; SDL wants the top row first.
        const std::vector<std::uint8_t>& pixels = texture.GetRawTextureData();
        const std::size_t row = static_cast<std::size_t>(texture.width()) * 4;
        const auto rows = static_cast<std::size_t>(texture.height());
        upload.resize(pixels.size());
        for (std::size_t y = 0; y < rows; ++y) {
            // Reverses the row order: of three rows, output row 0 reads row 2 and output row 2
            // reads row 0.
            const std::uint8_t* from = pixels.data() + (rows - 1 - y) * row;
            std::uint8_t* to = upload.data() + y * row;
            if (!greyscale) {
                std::copy_n(from, row, to);
                continue;
            }
            for (std::size_t i = 0; i < row; i += 4) {
                const Color c =
                    Grey(Multiply({from[i] / 255.0f, from[i + 1] / 255.0f, from[i + 2] / 255.0f, 1},
                                  {tint.r, tint.g, tint.b, 1}));
                to[i] = to[i + 1] = to[i + 2] = ToByte(c.r);
                // The picture's own alpha is copied untouched; the item's alpha comes later
                // through the vertex colour.
                to[i + 3] = from[i + 3];
            }
        }
        SDL_UpdateTexture(cached.texture, nullptr, upload.data(), texture.width() * 4);
        // The copy is only needed while uploading.
        if (upload.capacity() > kKeptUpload) std::vector<std::uint8_t>().swap(upload);
        // Recorded after the upload, so that the next call with the same version returns at the
        // early check.
        cached.version = texture.version();
        return cached.texture;
    }

    void Evict() {
        for (auto it = images.begin(); it != images.end();) {
            // A picture last drawn in frame 10 survives frame 130, as 10 + 120 < 130 is false, and
            // goes in frame 131.
            if (it->second.lastFrame + kKeepFrames < frame) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = images.erase(it);
            } else {
                ++it;
            }
        }
    }

    // Forgets every glyph and starts the pages again once they are all full.
    void ResetAtlas() {
        // Queued quads still point at the old glyph positions, so they are drawn before new glyphs
        // overwrite them.
        Flush();
        // Ends the life of all pointers that GetGlyph has returned.
        glyphs.clear();
        // The textures are kept and the shelves start beyond the white block, so it need not be
        // uploaded again.
        for (Page& page : pages) page = {page.texture, kWhiteBlock + 1, 0, kWhiteBlock + 1};
    }

    // Room for a glyph on a page, shelf by shelf; false when no page can hold it.
    bool Place(int width, int rows, Glyph& g) {
        const int w = width + 1, h = rows + 1;  // a gap, so that no neighbour bleeds in
        if (w > kPageSide || h > kPageSide) return false;
        // The first pass tries the current page; if that is full, the second tries a new or
        // emptied one. A glyph that does not fit there either is given up.
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (!pages.empty()) {
                Page& page = pages.back();
                // At shelfX 1000 a glyph of w 30 would end at 1030, past 1024, so a new shelf
                // opens beyond the tallest entry of this one.
                if (page.shelfX + w > kPageSide) {
                    page.shelfY += page.shelfHeight;
                    page.shelfX = 0;
                    page.shelfHeight = 0;
                }
                if (page.shelfY + h <= kPageSide) {
                    g.page = static_cast<int>(pages.size()) - 1;
                    g.x = page.shelfX;
                    g.y = page.shelfY;
                    page.shelfX += w;
                    page.shelfHeight = std::max(page.shelfHeight, h);
                    return true;
                }
            }
            if (static_cast<int>(pages.size()) >= kMostPages) {
                ResetAtlas();
                // Safe only after ResetAtlas, whose flush has drawn the quads using these textures
                // and whose clear has dropped the glyphs that name these pages. The first page
                // stays, to be filled again.
                for (std::size_t i = 1; i < pages.size(); ++i) SDL_DestroyTexture(pages[i].texture);
                pages.resize(1);
            } else if (!NewPage()) {
                return false;
            }
        }
        return false;
    }

    // Looks a glyph up, rendering and uploading it on first use. The result points into the map
    // and lasts until the next ResetAtlas; it is null only for a missing face or a size that is
    // not positive.
    const Glyph* GetGlyph(FT_Face face, char32_t c, int pixels) {
        if (!face || pixels <= 0) return nullptr;
        const auto key = std::make_tuple(face, c, pixels);
        if (auto it = glyphs.find(key); it != glyphs.end()) return &it->second;
        Glyph g;
        if (Draw::GlyphBitmap bm; Draw::RenderGlyph(face, c, pixels, bm)) {
            // Copies only the metrics. The bitmap's buffer is read within this block and not kept.
            static_cast<Draw::GlyphMetrics&>(g) = bm;
            g.rendered = true;
            if (g.width > 0 && g.rows > 0) {
                // The result can be ignored, since Place tries again and reports the failure
                // itself.
                if (pages.empty()) NewPage();
                if (Place(g.width, g.rows, g)) {
                    // The colour channels stay white and only alpha takes the glyph's coverage, so
                    // one cached glyph serves every ink through the vertex colour.
                    glyphPixels.assign(
                        static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.rows) * 4, 255);
                    for (int row = 0; row < g.rows; ++row) {
                        // Rows are stepped by the pitch, which in FreeType may differ from the
                        // width and may be negative, hence the signed offset.
                        const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(row) * bm.pitch;
                        for (int col = 0; col < g.width; ++col)
                            glyphPixels[(static_cast<std::size_t>(row) * static_cast<std::size_t>(g.width) +
                                         static_cast<std::size_t>(col)) *
                                            4 +
                                        3] = src[col];
                    }
                    const SDL_Rect at{g.x, g.y, g.width, g.rows};
                    SDL_UpdateTexture(pages[static_cast<std::size_t>(g.page)].texture, &at,
                                      glyphPixels.data(), g.width * 4);
                } else {
                    g.page = -1;
                }
            }
        }
        // Stored only after Place has run, because Place may clear the map; an entry added earlier
        // would be lost.
        return &glyphs.emplace(key, g).first->second;
    }

    void DrawItem(const UIDrawItem& item, Rect screenRect);
    void DrawPlaceholder(const UIDrawItem& item, Rect r, std::string_view name);
    void DrawTexture(const UIDrawItem& item, Rect r, const Texture2D& texture, Rect uv);
    void DrawLine(const Draw::ScreenLine& line, const UIDrawItem& item);
    void DrawText(const UIDrawItem& item, Rect screenRect);
};

void AcceleratedRenderer::State::DrawItem(const UIDrawItem& item, Rect screenRect) {
    // Passes the drawing calls of Draw::PaintItem on to State and adds the item, which the texture
    // and line calls need for its colour.
    struct Painter final : Draw::ItemPainter {
        State& s;
        const UIDrawItem& item;

        Painter(State& state, const UIDrawItem& i) : s(state), item(i) {}

        void SetGreyscale(bool on) override { s.greyscale = on; }
        void FillRect(Rect r, Color color) override { s.FillRect(r, color); }
        void DrawTexture(const Texture2D& texture, Rect r, Rect uv) override {
            s.DrawTexture(item, r, texture, uv);
        }
        void DrawLine(const Draw::ScreenLine& line) override { s.DrawLine(line, item); }
        void DrawText(Rect rect) override { s.DrawText(item, rect); }
    };
    Painter painter(*this, item);
    Draw::PaintItem(item, screenRect, painter);
}

// Stands in for a picture whose texture could not be made, built from plain fills so that it needs
// no texture of its own.
void AcceleratedRenderer::State::DrawPlaceholder(const UIDrawItem& item, Rect r, std::string_view name) {
    for (const Draw::Fill& f : Draw::Placeholder(r, name, item.color, greyscale)) FillRect(f.rect, f.color);
}

void AcceleratedRenderer::State::DrawTexture(const UIDrawItem& item, Rect r, const Texture2D& texture,
                                             Rect uv) {
    if (r.width <= 0 || r.height <= 0) return;
    SDL_Texture* t = ImageTexture(texture, item.color);
    if (!t) {
        DrawPlaceholder(item, r, "texture");
        return;
    }
    Use(t);
    // The greyscale copy already contains the tint, so only the item's alpha is left to apply;
    // using the full colour would tint twice.
    const Color shade = greyscale ? Color{1, 1, 1, item.color.a} : item.color;
    // uv is in texels counted from the picture's lower left. With h 64, a uv from y 16 to 32 has
    // its top at v 1 - 32/64 = 0.5 and its bottom at 1 - 16/64 = 0.75.
    const auto w = static_cast<float>(texture.width()), h = static_cast<float>(texture.height());
    const SDL_Color colour = ToSdl(shade);
    if (softwareTarget) {
        // SDL's software renderer blits a textured quad as a rectangle copy from whole texels: the
        // quad keeps the rectangle's corners and the sprite's own texel edges.
        Quad(X(r.x), Y(r.yMax()), X(r.xMax()), Y(r.y), colour, Mathf::Clamp01(uv.x / w),
             Mathf::Clamp01(1 - uv.yMax() / h), Mathf::Clamp01(uv.xMax() / w), Mathf::Clamp01(1 - uv.y / h));
        return;
    }
    // The quad on the pixels the software path covers, its texture coordinates moved with its
    // edges, so that edges land alike on every renderer and each pixel centre samples the same
    // texel. The texture's first row is the picture's top. SDL refuses a batch with coordinates
    // outside the texture; an edge pixel past the rectangle samples the edge texel, as the
    // software path's clamp does.
    const Span px = Cover(r, view.width, view.height);
    // A rectangle too thin to contain a pixel centre, or outside the view, draws nothing.
    if (px.empty()) return;
    // For r.x 10.4, width 4 and uv.x 8, uv.width 4, the quad starts at pixel 10, which maps to
    // texel 7.6. The pixel's centre 10.5 then samples 8.1, just as it would in the unrounded
    // rectangle.
    auto u = [&](int x) {
        return Mathf::Clamp01((uv.x + (static_cast<float>(x) - r.x) / r.width * uv.width) / w);
    };
    auto v = [&](int y) {
        return Mathf::Clamp01(1 - (uv.y + (static_cast<float>(y) - r.y) / r.height * uv.height) / h);
    };
    Quad(X(static_cast<float>(px.x0)), Y(static_cast<float>(px.y1)), X(static_cast<float>(px.x1)),
         Y(static_cast<float>(px.y0)), colour, u(px.x0), v(px.y1), u(px.x1), v(px.y0));
}

void AcceleratedRenderer::State::DrawLine(const Draw::ScreenLine& screen, const UIDrawItem& item) {
    if (screen.points.empty() || item.color.a <= 0) return;
    // Cutting to the current clip saves marking pixels that would not show. Render sets the clip
    // before it draws the item, so it is up to date here.
    const Span s = Intersect(Cover(screen.bounds, view.width, view.height), clip);
    if (s.empty()) return;
    // The software path's coverage, drawn as runs along the rows.
    Draw::MarkLine(screen, s, covered);
    const int w = s.x1 - s.x0;
    for (int y = s.y0; y < s.y1; ++y) {
        const std::uint8_t* row =
            covered.data() + static_cast<std::size_t>(y - s.y0) * static_cast<std::size_t>(w);
        // A row of 0 1 1 1 0 1 becomes two fills, x 1 to 4 and x 5 to 6. Each pixel is filled once
        // however many segments cross it, so a translucent line keeps an even colour.
        for (int x = 0; x < w;) {
            if (!row[x]) {
                ++x;
                continue;
            }
            int end = x;
            while (end < w && row[end]) ++end;
            FillSpan({s.x0 + x, y, s.x0 + end, y + 1}, item.color);
            x = end;
        }
    }
}

void AcceleratedRenderer::State::DrawText(const UIDrawItem& item, Rect screen) {
    // Glyphs as quads on their atlas pages.
    struct Painter final : Draw::TextPainter {
        State& s;
        // Set by FindGlyph and read by Blit, so Blit needs a preceding FindGlyph that returned
        // Found::Glyph.
        const Glyph* g = nullptr;

        explicit Painter(State& state) : s(state) {}

        Found FindGlyph(const std::string& path, char32_t c, int pixels) override {
            g = s.GetGlyph(s.faces.Face(path), c, pixels);
            if (!g) return Found::NoFace;
            // A face that cannot supply the character is told apart from a missing face, so that
            // PaintText can treat the two differently.
            return g->rendered ? Found::Glyph : Found::Nothing;
        }

        void Blit(float penX, float baseY, int dx, int dy, bool italic, Color ink) override {
            // Covers glyphs without pixels and those the atlas had no room for; their metrics
            // remain known, but nothing is drawn.
            if (g->page < 0 || ink.a <= 0) return;
            constexpr float page = static_cast<float>(kPageSide);
            s.Use(s.pages[static_cast<std::size_t>(g->page)].texture);
            const SDL_Color color = ToSdl(ink);
            // With the baseline at 100 and top 12 the glyph's upper edge is 112; 15 rows then
            // reach down to 97, three below the baseline.
            const int baseRow = static_cast<int>(std::lround(baseY)) + g->top + dy;  // above the top row
            const auto u0 = static_cast<float>(g->x) / page, u1 = static_cast<float>(g->x + g->width) / page;
            if (!italic) {
                // The pen is rounded to whole pixels, so each texel lands on exactly one pixel.
                const float x = static_cast<float>(static_cast<int>(std::lround(penX)) + g->left + dx);
                s.Quad(s.X(x), s.Y(static_cast<float>(baseRow)), s.X(x + static_cast<float>(g->width)),
                       s.Y(static_cast<float>(baseRow - g->rows)), color, u0, static_cast<float>(g->y) / page,
                       u1, static_cast<float>(g->y + g->rows) / page);
                return;
            }
            // A slant for italics, row by row as the software path shifts them.
            for (int row = 0; row < g->rows; ++row) {
                // The shift grows with the height above the baseline: with top 10, row 0 moves 2
                // pixels right and row 10 none, while rows below the baseline move left. Each row
                // is rounded by itself and becomes its own quad.
                const float shear = static_cast<float>(g->top - row) * 0.2f;
                const float x =
                    static_cast<float>(static_cast<int>(std::lround(penX + shear)) + g->left + dx);
                s.Quad(s.X(x), s.Y(static_cast<float>(baseRow - row)), s.X(x + static_cast<float>(g->width)),
                       s.Y(static_cast<float>(baseRow - row - 1)), color, u0,
                       static_cast<float>(g->y + row) / page, u1, static_cast<float>(g->y + row + 1) / page);
            }
        }

        void FillRect(Rect r, Color color) override { s.FillRect(r, color); }
    };
    Painter painter(*this);
    Draw::PaintText(item, screen, painter);
}

AcceleratedRenderer::AcceleratedRenderer(SDL_Renderer* renderer)
    : m_state(std::make_unique<State>(renderer)) {}

AcceleratedRenderer::~AcceleratedRenderer() = default;

// Falls back to "none" when there is no renderer or SDL cannot describe it.
std::string AcceleratedRenderer::name() const {
    SDL_RendererInfo info{};
    if (!m_state->renderer || SDL_GetRendererInfo(m_state->renderer, &info) != 0 || !info.name) return "none";
    return info.name;
}

// Counts copies rather than pictures: one picture drawn in colour and in two greyscale tints
// counts three times.
std::size_t AcceleratedRenderer::cachedTextures() const {
    return m_state->images.size();
}

std::size_t AcceleratedRenderer::atlasPages() const {
    return m_state->pages.size();
}

// Draws the items in the given order, later ones on top, and leaves the result on the current
// target without presenting it. A missing renderer or an empty view draws nothing and does not
// advance the frame count.
void AcceleratedRenderer::Render(std::span<const UIDrawItem> items, Vector2 screenSize, TargetRect view,
                                 Color background) {
    State& s = *m_state;
    if (!s.renderer || view.width <= 0 || view.height <= 0) return;
    // Advanced before drawing, because ImageTexture stamps pictures with this number and Evict
    // compares against it.
    ++s.frame;
    s.view = view;
    // A view 960 wide on a screen of 1920 gives 0.5. The lower bound of 1 prevents a division by
    // zero.
    s.kx = static_cast<float>(view.width) / std::max(1.0f, screenSize.x);
    s.ky = static_cast<float>(view.height) / std::max(1.0f, screenSize.y);
    // The clip is lifted outside Flush at both ends of a frame, so what was applied earlier no
    // longer counts.
    s.clipApplied = false;
    s.batchTexture = nullptr;
    const Span whole{0, 0, view.width, view.height};
    s.clip = whole;

    // A clip left on the renderer would cut off part of the background fill below.
    SDL_RenderSetClipRect(s.renderer, nullptr);
    // Without blending, the background replaces what is there, alpha included.
    SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_NONE);
    // Black covers the whole target first, so anything outside the view shows as bars around it.
    SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
    SDL_RenderClear(s.renderer);
    const SDL_Color bg = ToSdl(background);
    SDL_SetRenderDrawColor(s.renderer, bg.r, bg.g, bg.b, bg.a);
    const SDL_Rect shown{view.x, view.y, view.width, view.height};
    SDL_RenderFillRect(s.renderer, &shown);

    std::vector<Span> pieces, next;
    for (const UIDrawItem& item : items) {
        if (!item.graphic && item.shape == WorldShape::None) continue;
        Span area = whole;
        if (item.clipped) area = Intersect(area, Cover(s.Scaled(item.clipRect), view.width, view.height));
        if (area.empty()) continue;
        // Starts from the whole clip; each mask then replaces every piece by what is left of it.
        // If the masks cover everything, no piece remains and the item is not drawn.
        pieces.assign(1, area);
        // Drawn only where no stencil mask lies: the clip cut into the rectangles around the masks.
        for (const Rect& mask : item.outsideOf) {
            const Span hole = Cover(s.Scaled(mask), view.width, view.height);
            next.clear();
            for (const Span& piece : pieces) Subtract(piece, hole, next);
            pieces.swap(next);
        }
        const Rect screenRect = s.Scaled(item.screenRect);
        for (const Span& piece : pieces) {
            if (piece.empty()) continue;
            // The item is painted in full once for each piece, and only the clip differs. Its
            // rectangle must not be cut instead, as that would change its layout and texture
            // coordinates.
            s.SetClip(piece);
            s.DrawItem(item, screenRect);
        }
    }
    // The last batch goes out while its clip and textures still exist; lifting the clip or
    // evicting first would break it.
    s.Flush();
    SDL_RenderSetClipRect(s.renderer, nullptr);
    s.Evict();
}

// Owns the SDL objects behind an off-screen target. Any of them may be null, so a half-built set
// cleans up correctly when Create fails.
struct AcceleratedTarget::Parts {
    SDL_Surface* surface = nullptr;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // True only if this target started the video subsystem successfully, so each start is matched
    // by one quit.
    bool video = false;
    int width = 0, height = 0;

    ~Parts() {
        // The renderer goes first, since it draws into the window or surface released after it.
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (surface) SDL_FreeSurface(surface);
        if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // The last subsystem out lets SDL release what it shares (its D-Bus connection).
        if (video && SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
};

AcceleratedTarget::AcceleratedTarget(std::unique_ptr<Parts> parts) : m_parts(std::move(parts)) {}
AcceleratedTarget::~AcceleratedTarget() = default;

// Memory draws in software onto a surface and needs no video subsystem; the other path asks for an
// accelerated renderer on a hidden window. Each step runs only if the one before succeeded, so the
// single renderer check catches every failure.
std::unique_ptr<AcceleratedTarget> AcceleratedTarget::Create(Kind kind, int width, int height) {
    if (width <= 0 || height <= 0) {
        Debug::LogError("Window: an off-screen target needs a size");
        return nullptr;
    }
    auto parts = std::make_unique<Parts>();
    parts->width = width;
    parts->height = height;
    if (kind == Kind::Memory) {
        parts->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (parts->surface) parts->renderer = SDL_CreateSoftwareRenderer(parts->surface);
    } else {
        parts->video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (parts->video)
            parts->window = SDL_CreateWindow("off screen", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                             width, height, SDL_WINDOW_HIDDEN);
        if (parts->window) parts->renderer = SDL_CreateRenderer(parts->window, -1, SDL_RENDERER_ACCELERATED);
    }
    if (!parts->renderer) {
        // The error text is read while parts is still alive, before its clean-up makes further SDL
        // calls.
        Debug::LogError(std::string("Window: cannot make an off-screen renderer (") + SDL_GetError() + ")");
        return nullptr;
    }
    return std::unique_ptr<AcceleratedTarget>(new AcceleratedTarget(std::move(parts)));
}

SDL_Renderer* AcceleratedTarget::renderer() const {
    return m_parts->renderer;
}

int AcceleratedTarget::width() const {
    return m_parts->width;
}

int AcceleratedTarget::height() const {
    return m_parts->height;
}

// Copies the target into a picture, resizing it if needed. If SDL cannot read the pixels, the
// picture is left as it was.
bool AcceleratedTarget::ReadPixels(Texture2D& into) {
    const int w = m_parts->width, h = m_parts->height;
    // A separate buffer is needed because SDL delivers the top row first and the picture stores
    // the lowest row first.
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    if (SDL_RenderReadPixels(m_parts->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rows.data(), w * 4) != 0) {
        Debug::LogError(std::string("Window: cannot read the off-screen pixels (") + SDL_GetError() + ")");
        return false;
    }
    if ((into.width() != w || into.height() != h) && !into.Reinitialize(w, h)) return false;
    std::span<std::uint8_t> pixels = into.GetPixelData();
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    // Of three rows, row 0 goes to row 2, row 1 stays and row 2 goes to row 0.
    for (int y = 0; y < h; ++y)
        std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row), row,
                    pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(h - 1 - y) * row));
    return true;
}

// Reading a pixel makes SDL submit its queued commands and wait for their result, so drawing is
// complete on return. The pixel itself is discarded.
void AcceleratedTarget::Finish() {
    std::uint8_t pixel[4] = {};
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(m_parts->renderer, &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);
}

}  // namespace Engine
