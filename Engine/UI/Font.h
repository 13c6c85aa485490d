#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace Engine {

// A font file's metrics, read with FreeType (kept inside Font.cpp). Sizes are in pixels per em.
// A file that cannot be read logs an error once and measures with estimated metrics, so that a
// missing font never stops the program.
class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The font at a path, loaded once per path.
    static std::shared_ptr<Font> Load(const std::string& path);
    // The font texts use when none is set (DejaVu Sans unless changed).
    static const std::string& defaultPath();
    static void SetDefaultPath(std::string path);

    const std::string& path() const { return m_path; }
    bool valid() const { return m_face != nullptr; }
    // The bold face of the family when its file sits beside this one, else this font.
    const Font& bold() const;
    // True when bold has no face of its own and is widened by hand.
    bool synthesizesBold() const { return &bold() == this; }

    float Advance(char32_t c, float size) const;
    float Kerning(char32_t left, char32_t right, float size) const;
    bool HasGlyph(char32_t c) const;
    float Ascender(float size) const;
    float Descender(float size) const;  // negative, below the baseline
    float LineHeight(float size) const;
    float UnderlinePosition(float size) const;

private:
    explicit Font(std::string path);
    int GlyphIndex(char32_t c) const;

    std::string m_path;
    void* m_face = nullptr;  // FT_Face
    float m_unitsPerEm = 1000;
    float m_ascender = 0.8f, m_descender = -0.2f, m_height = 1.15f, m_underline = -0.1f;  // per em
    bool m_hasKerning = false;
    mutable std::unordered_map<char32_t, float> m_advances;  // per em
    mutable std::unordered_map<char32_t, int> m_glyphs;
    mutable std::shared_ptr<Font> m_bold;
    mutable bool m_boldLooked = false;
};

}  // namespace Engine
