#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/UI/Graphic.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/RichText.h"

namespace Engine {

class Font;

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

// One laid-out character, in the text's local space (the rectangle's, relative to its pivot).
struct TextCharacterInfo {
    char32_t character = 0;
    int index = 0;     // in the parsed text
    int runIndex = 0;  // in the runs
    int line = 0;
    float x = 0;         // pen position (left edge of the advance)
    float baseline = 0;  // y of the baseline
    float advance = 0;
    float size = 0;
    float ascender = 0, descender = 0;
    bool isVisible = true;  // false for white space and truncated characters
    bool isSprite = false;
    Rect bounds() const { return {x, baseline + descender, advance, ascender - descender}; }
};

struct TextLineInfo {
    int firstCharacter = 0;
    int characterCount = 0;
    float width = 0;
    float height = 0;
    float ascender = 0, descender = 0;
    float baseline = 0;
    float top = 0;  // upper edge of the line's height
    float x = 0;    // left edge after alignment
};

struct TextLinkInfo {
    std::string id;
    int firstCharacter = 0;
    int characterCount = 0;
    std::string text;
};

struct TextInfo {
    std::vector<TextCharacterInfo> characters;
    std::vector<TextLineInfo> lines;
    std::vector<TextLinkInfo> links;
    float width = 0;   // the widest line
    float height = 0;  // all lines
    float fontSize = 0;
    bool truncated = false;
};

// A text label: rich text parsed into runs, laid out with real glyph metrics in its rectangle,
// with wrapping, overflow, best fit and an outline. The window draws the runs and characters.
class Text : public Graphic, public ILayoutElement {
public:
    Text();

    void OnEnable() override;
    void OnDisable() override;

    const std::string& text() const { return m_text; }
    virtual void SetText(std::string text);

    // The font file; empty means the default font.
    const std::string& font() const { return m_fontPath; }
    void SetFont(std::string path);
    int fontSize() const { return m_fontSize; }
    void SetFontSize(int size);
    FontStyle fontStyle() const { return m_fontStyle; }
    void SetFontStyle(FontStyle style);
    float lineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float spacing);
    // Extra space between characters in hundredths of an em.
    float characterSpacing() const { return m_characterSpacing; }
    void SetCharacterSpacing(float spacing);
    bool supportRichText() const { return m_richText; }
    void SetSupportRichText(bool on);
    TextAnchor alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor a);
    HorizontalWrapMode horizontalOverflow() const { return m_hOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow() const { return m_vOverflow; }
    void SetVerticalOverflow(VerticalWrapMode m);
    bool resizeTextForBestFit() const { return m_bestFit; }
    void SetResizeTextForBestFit(bool on);
    int resizeTextMinSize() const { return m_minSize; }
    void SetResizeTextMinSize(int size);
    int resizeTextMaxSize() const { return m_maxSize; }
    void SetResizeTextMaxSize(int size);

    float outlineWidth() const { return m_outlineWidth; }
    void SetOutlineWidth(float width) {
        m_outlineWidth = Mathf::Clamp01(width);
        SetDrawDirty();
    }
    Color outlineColor() const { return m_outlineColor; }
    void SetOutlineColor(Color c) {
        m_outlineColor = c;
        SetDrawDirty();
    }
    // A colour-gradient preset over the whole label.
    bool enableVertexGradient() const { return m_gradientOn; }
    void SetEnableVertexGradient(bool on) {
        m_gradientOn = on;
        SetDrawDirty();
    }
    const std::string& colorGradientPreset() const { return m_gradientPreset; }
    void SetColorGradientPreset(std::string name) {
        m_gradientPreset = std::move(name);
        SetDrawDirty();
    }

    void SetColor(Color c) override;

    // The text without its tags (sprites as U+FFFC), and its length in characters.
    std::string GetParsedText() const;
    int characterCount() const;
    const std::vector<TextRun>& runs() const;
    // The layout in the current rectangle (recomputed when anything changed).
    const TextInfo& textInfo() const;
    // Drops the layout and the parsed runs: the next textInfo() works them out again.
    void ForceMeshUpdate();
    // The size used after best fit.
    float resolvedFontSize() const;

    // The link or character under a screen point, or -1.
    int FindIntersectingLink(Vector2 screenPoint, const Camera* camera = nullptr) const;
    int FindIntersectingCharacter(Vector2 screenPoint, const Camera* camera = nullptr) const;
    // The id of the <link> under a screen point, or the empty text.
    std::string FindIntersectingLinkId(Vector2 screenPoint, const Camera* camera = nullptr) const;

    // Where the character written at a position of text() (in code points, tags counted) sits:
    // its pen x and the top of its line, in local space. A position inside a tag reads as the next
    // shown character; one past the last as the end of the last; an empty text as the origin.
    Vector2 CursorAt(int sourceIndex) const;
    // The height of a line of the label's font at the size used.
    float lineHeight() const;

    // Unwrapped width at the font size, and height when wrapped to the current width.
    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }
    float flexibleWidth() const override { return -1; }
    float flexibleHeight() const override { return -1; }

    // Lays a text out for a given width (negative: unbounded) without changing the label.
    TextInfo Measure(float width, float size) const;

private:
    void Dirty();
    void Parse() const;
    TextInfo Layout(float width, float height, float size, bool wrap, bool truncate) const;
    const Font& FontFor(const TextRunStyle& style) const;
    std::shared_ptr<Font> LoadedFont() const;

    std::string m_text;
    std::string m_fontPath;
    int m_fontSize = 14;
    FontStyle m_fontStyle = FontStyle::Normal;
    float m_lineSpacing = 1;
    float m_characterSpacing = 0;
    bool m_richText = true;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode m_hOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_vOverflow = VerticalWrapMode::Truncate;
    bool m_bestFit = false;
    int m_minSize = 10;
    int m_maxSize = 40;
    float m_outlineWidth = 0;
    Color m_outlineColor = Color::Black();
    bool m_gradientOn = false;
    std::string m_gradientPreset;

    mutable std::shared_ptr<Font> m_font;
    mutable bool m_parsed = false;
    mutable ParsedText m_parsedText;
    mutable bool m_laidOut = false;
    mutable Vector2 m_layoutSize;
    mutable TextInfo m_info;
    mutable float m_preferredWidth = -1;
    mutable float m_preferredHeight = -1;
    mutable float m_preferredHeightFor = -1;
};

}  // namespace Engine
