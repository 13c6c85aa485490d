/*
 * Measures text with FreeType and hands out shared fonts from a cache keyed by path. Load creates
 * a Font, whose constructor opens the face and turns its vertical metrics into per-em fractions;
 * the measuring methods multiply such fractions by the requested size. Glyph indices and advances
 * are looked up on first use and kept in mutable maps, so even const measuring calls write to the
 * object.
 */
#include "Engine/UI/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <filesystem>
#include <map>

#include "Engine/Core/Log.h"

namespace Engine {
namespace {

// Started on the first call and kept for the whole run. A failed start is kept as null and not
// retried, so later fonts fall back to estimates. The library is left open because cached fonts
// still close their faces during static destruction.
FT_Library Library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) {
            Debug::LogError("FreeType could not start; texts are measured with estimated metrics");
            return static_cast<FT_Library>(nullptr);
        }
        return l;
    }();
    return lib;
}

std::map<std::string, std::shared_ptr<Font>>& Cache() {
    static std::map<std::string, std::shared_ptr<Font>> cache;
    return cache;
}

std::string& DefaultPathRef() {
    static std::string path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    return path;
}

}  // namespace

// On failure the constructor returns early and the defaults in the header stay in force: at size
// 20 they give an ascender of 16 and a line height of 23.
Font::Font(std::string path) : m_path(std::move(path)) {
    FT_Library lib = Library();
    FT_Face face = nullptr;
    int error = lib ? FT_New_Face(lib, m_path.c_str(), 0, &face) : -1;
    if (error != 0 || !face) {
        Debug::LogError("Font '" + m_path + "' could not be loaded (FreeType error " + std::to_string(error) +
                        "); its texts are measured with estimated metrics");
        return;
    }
    m_face = face;
    m_unitsPerEm = face->units_per_EM > 0 ? static_cast<float>(face->units_per_EM) : 1000.f;
    m_ascender = static_cast<float>(face->ascender) / m_unitsPerEm;
    m_descender = static_cast<float>(face->descender) / m_unitsPerEm;
    m_height = static_cast<float>(face->height) / m_unitsPerEm;
    m_underline = static_cast<float>(face->underline_position) / m_unitsPerEm;
    m_hasKerning = FT_HAS_KERNING(face);
}

Font::~Font() {
    if (m_face) FT_Done_Face(static_cast<FT_Face>(m_face));
}

// The key is the path exactly as spelled. A font that failed to load is cached too, which is why
// its error is not logged again.
std::shared_ptr<Font> Font::Load(const std::string& path) {
    auto& cache = Cache();
    auto it = cache.find(path);
    if (it != cache.end()) return it->second;
    std::shared_ptr<Font> font(new Font(path));
    cache.emplace(path, font);
    return font;
}

const std::string& Font::defaultPath() {
    return DefaultPathRef();
}

void Font::SetDefaultPath(std::string path) {
    DefaultPathRef() = std::move(path);
}

// For "a/Sans.ttf" this looks for "a/Sans-Bold.ttf". The search runs once, and a sibling that
// exists but does not load leaves this font in use.
const Font& Font::bold() const {
    if (!m_boldLooked) {
        m_boldLooked = true;
        std::filesystem::path p(m_path);
        std::filesystem::path sibling =
            p.parent_path() / (p.stem().string() + "-Bold" + p.extension().string());
        std::error_code ec;
        if (valid() && std::filesystem::exists(sibling, ec)) {
            auto font = Load(sibling.string());
            if (font->valid()) m_bold = font;
        }
    }
    return m_bold ? *m_bold : *this;
}

int Font::GlyphIndex(char32_t c) const {
    if (!m_face) return 0;
    auto it = m_glyphs.find(c);
    if (it != m_glyphs.end()) return it->second;
    int index = static_cast<int>(FT_Get_Char_Index(static_cast<FT_Face>(m_face), c));
    m_glyphs.emplace(c, index);
    return index;
}

bool Font::HasGlyph(char32_t c) const {
    return GlyphIndex(c) != 0;
}

// Advances are cached per em, so one entry serves all sizes: 600 units in a 1000-unit em is stored
// as 0.6 and gives 12 pixels at size 20.
float Font::Advance(char32_t c, float size) const {
    auto it = m_advances.find(c);
    if (it != m_advances.end()) return it->second * size;
    float perEm = 0.55f;  // estimate for a font that did not load
    if (m_face) {
        auto face = static_cast<FT_Face>(m_face);
        int index = GlyphIndex(c);
        if (index == 0 && c != U' ') index = GlyphIndex(U'?');  // shown as the missing-glyph box
        // Unscaled loading returns font units and needs no pixel size set on the face. If the
        // glyph does not load, the estimate above is cached instead.
        if (FT_Load_Glyph(face, static_cast<FT_UInt>(index), FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0)
            perEm = static_cast<float>(face->glyph->advance.x) / m_unitsPerEm;
    }
    m_advances.emplace(c, perEm);
    return perEm * size;
}

// The order of the pair matters. A negative result pulls the glyphs together: -50 units in a
// 1000-unit em is -1 pixel at size 20.
float Font::Kerning(char32_t left, char32_t right, float size) const {
    if (!m_face || !m_hasKerning) return 0;
    FT_Vector k{};
    if (FT_Get_Kerning(static_cast<FT_Face>(m_face), static_cast<FT_UInt>(GlyphIndex(left)),
                       static_cast<FT_UInt>(GlyphIndex(right)), FT_KERNING_UNSCALED, &k) != 0)
        return 0;
    return static_cast<float>(k.x) / m_unitsPerEm * size;
}

float Font::Ascender(float size) const {
    return m_ascender * size;
}
float Font::Descender(float size) const {
    return m_descender * size;
}
float Font::LineHeight(float size) const {
    return m_height * size;
}
float Font::UnderlinePosition(float size) const {
    return m_underline * size;
}

}  // namespace Engine
