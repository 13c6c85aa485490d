/*
 * Turns a string with optional rich-text tags into positioned characters, lines and links, and
 * answers size and hit-test queries from the result. Setters only mark state stale; the work
 * happens when a reader asks. Parse() then rebuilds the styled runs, Layout() places them, and
 * textInfo() caches the placement for the current rectangle size. Parsing and layout have separate
 * flags: a change that affects the runs must clear m_parsed as well as m_laidOut, or old styles
 * stay in use. Preferred sizes are measured by Layout() without a height limit and cached on their
 * own.
 */
#include "Engine/UI/Text.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/UISystem.h"
#include "Engine/UI/Utf8.h"

namespace Engine {
namespace {

// Wider than IsBreakSpace: it also takes the no-break space and line ends, which are invisible and
// do not count as visible width at a line's end.
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u00A0' || c == U'\u3000' || c == U'\n' || c == U'\r';
}
// A space where a line may break (the no-break space may not).
bool IsBreakSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

}  // namespace

Text::Text() {
    m_color = {50.f / 255.f, 50.f / 255.f, 50.f / 255.f, 1};
}

void Text::OnEnable() {
    LayoutRebuilder::LayoutComponentsChanged(*this);
}

void Text::OnDisable() {
    LayoutRebuilder::LayoutComponentsChanged(*this);
}

// Drops the layout and the cached preferred sizes, where -1 means not measured. It leaves m_parsed
// alone, so a setter that changes the text or the base style clears that flag itself before
// calling.
void Text::Dirty() {
    SetDrawDirty();
    m_laidOut = false;
    m_preferredWidth = -1;
    m_preferredHeightFor = -1;
    // The preferred sizes may have changed with it.
    if (isActiveAndEnabled()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Text::SetText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    m_parsed = false;
    Dirty();
}

void Text::SetFont(std::string path) {
    if (path == m_fontPath) return;
    m_fontPath = std::move(path);
    // Loaded again on next use. The parsed runs stay valid because they hold styles, not fonts.
    m_font.reset();
    Dirty();
}

void Text::SetFontSize(int size) {
    if (size < 0) {
        Debug::LogWarning("Text '" + gameObject()->name() + "': font size " + std::to_string(size) +
                          " is negative; 0 is used");
        size = 0;
    }
    if (size == m_fontSize) return;
    m_fontSize = size;
    // The base size is copied into the runs, so they have to be parsed again.
    m_parsed = false;
    Dirty();
}

void Text::SetFontStyle(FontStyle style) {
    if (style == m_fontStyle) return;
    m_fontStyle = style;
    m_parsed = false;
    Dirty();
}

void Text::SetLineSpacing(float spacing) {
    m_lineSpacing = spacing;
    Dirty();
}

void Text::SetCharacterSpacing(float spacing) {
    m_characterSpacing = spacing;
    Dirty();
}

void Text::SetSupportRichText(bool on) {
    if (on == m_richText) return;
    m_richText = on;
    m_parsed = false;
    Dirty();
}

void Text::SetAlignment(TextAnchor a) {
    m_alignment = a;
    // Alignment moves the lines but does not change the preferred sizes, so Dirty() and its layout
    // rebuild are not needed.
    m_laidOut = false;
    SetDrawDirty();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
    m_hOverflow = m;
    Dirty();
}

void Text::SetVerticalOverflow(VerticalWrapMode m) {
    m_vOverflow = m;
    Dirty();
}

void Text::SetResizeTextForBestFit(bool on) {
    m_bestFit = on;
    Dirty();
}

void Text::SetResizeTextMinSize(int size) {
    m_minSize = std::max(0, size);
    Dirty();
}

void Text::SetResizeTextMaxSize(int size) {
    m_maxSize = std::max(0, size);
    Dirty();
}

void Text::SetColor(Color c) {
    if (c == m_color) return;
    Graphic::SetColor(c);
    m_parsed = false;  // runs carry the base colour
    m_laidOut = false;
}

std::shared_ptr<Font> Text::LoadedFont() const {
    if (!m_font) m_font = Font::Load(m_fontPath.empty() ? Font::defaultPath() : m_fontPath);
    return m_font;
}

// The pointer returned by LoadedFont() is a temporary; m_font keeps the font alive behind the
// reference.
const Font& Text::FontFor(const TextRunStyle& style) const {
    const Font& f = *LoadedFont();
    return style.bold ? f.bold() : f;
}

void Text::Parse() const {
    if (m_parsed) return;
    TextRunStyle base;
    base.color = m_color;
    base.size = static_cast<float>(m_fontSize);
    base.bold = m_fontStyle == FontStyle::Bold || m_fontStyle == FontStyle::BoldAndItalic;
    base.italic = m_fontStyle == FontStyle::Italic || m_fontStyle == FontStyle::BoldAndItalic;
    m_parsedText = ParseRichText(m_text, base, m_richText);
    for (const std::string& tag : m_parsedText.unknownTags)
        if (UISystem::Get().FirstReport("tag " + tag))
            Debug::LogWarning("Text '" + gameObject()->name() + "': unknown rich-text tag " + tag +
                              " is shown as text");
    m_parsed = true;
}

std::string Text::GetParsedText() const {
    Parse();
    return Utf8::Encode(m_parsedText.plain);
}

// Counts the characters left after parsing, not the bytes of the source string.
int Text::characterCount() const {
    Parse();
    return static_cast<int>(m_parsedText.plain.size());
}

const std::vector<TextRun>& Text::runs() const {
    Parse();
    return m_parsedText.runs;
}

// Places the text at the given size in four passes: characters, line ranges, line metrics, then
// alignment and links. A negative width or height means no limit on that side. The result is
// returned without touching the cached layout, so measuring and best-fit trials can call it
// freely.
TextInfo Text::Layout(float width, float height, float size, bool wrap, bool truncate) const {
    Parse();
    TextInfo info;
    info.fontSize = size;
    const Font& baseFont = *LoadedFont();
    // Runs with their own size shrink or grow along with the base: with a font size of 20 laid out
    // at 10, a run of size 30 becomes 15.
    float scale = m_fontSize > 0 ? size / static_cast<float>(m_fontSize) : 0;

    // Characters with their advances.
    auto& chars = info.characters;
    int plainIndex = 0;
    for (std::size_t r = 0; r < m_parsedText.runs.size(); ++r) {
        const TextRun& run = m_parsedText.runs[r];
        const Font& f = FontFor(run.style);
        float s = run.style.size * scale;
        // Starts afresh for each run, so no kerning is applied across a change of style.
        char32_t prev = 0;
        for (char32_t c : run.text) {
            TextCharacterInfo ci;
            ci.character = c;
            ci.index = plainIndex++;
            ci.runIndex = static_cast<int>(r);
            ci.size = s;
            ci.isSprite = run.isSprite;
            // A sprite takes a square as wide as the font size, nine tenths above the baseline and
            // one tenth below.
            ci.ascender = run.isSprite ? s * 0.9f : f.Ascender(s);
            ci.descender = run.isSprite ? -s * 0.1f : f.Descender(s);
            if (c == U'\n' || c == U'\r') {
                ci.advance = 0;
            } else if (run.isSprite) {
                ci.advance = s;
            } else if (c == U'\t') {
                // A tab is a fixed four spaces wide and does not align to tab stops.
                ci.advance = f.Advance(U' ', s) * 4;
            } else {
                ci.advance = f.Advance(c, s);
                if (run.style.bold && f.synthesizesBold()) ci.advance += s * 0.04f;
                // Kerning belongs to the gap before this character, so it is added to the previous
                // one's advance, which is what places this one.
                if (prev && !chars.empty()) chars.back().advance += f.Kerning(prev, c, s);
            }
            // Spacing is in hundredths of the font size: 10 at size 20 adds 2 units. Line ends
            // stay at zero width.
            if (c != U'\n' && c != U'\r') ci.advance += m_characterSpacing * s / 100.f;
            ci.isVisible = !IsSpace(c);
            prev = run.isSprite ? 0 : c;
            chars.push_back(ci);
        }
    }

    // Lines, breaking after the last space that keeps a line within the width.
    struct Range {
        int first, last;  // inclusive; last < first for an empty line
    };
    std::vector<Range> ranges;
    int n = static_cast<int>(chars.size());
    int start = 0, lastSpace = -1;
    float lineWidth = 0;
    for (int i = 0; i < n; ++i) {
        char32_t c = chars[static_cast<std::size_t>(i)].character;
        float adv = chars[static_cast<std::size_t>(i)].advance;
        if (c == U'\n') {
            // The newline stays in the line it ends, so each character has a line.
            ranges.push_back({start, i});
            start = i + 1;
            lineWidth = 0;
            lastSpace = -1;
            continue;
        }
        // Requiring i > start leaves at least one character on a line, however narrow the width.
        // Spaces never cause a wrap and may hang over the edge. The small margin absorbs float
        // rounding.
        if (wrap && width >= 0 && i > start && !IsSpace(c) && lineWidth + adv > width + 0.01f) {
            // Breaks after the last space, or inside the word if the line has none. With "aa bb",
            // advances of 10 and a width of 45, the second b would reach 50, so the line ends at
            // the space.
            if (lastSpace >= start) {
                ranges.push_back({start, lastSpace});
                start = lastSpace + 1;
            } else {
                ranges.push_back({start, i - 1});
                start = i;
            }
            lineWidth = 0;
            // Characters after the break move to the new line and their width must be counted
            // again; in that example the first b brings 10.
            for (int k = start; k < i; ++k) lineWidth += chars[static_cast<std::size_t>(k)].advance;
            lastSpace = -1;
        }
        lineWidth += adv;
        if (IsBreakSpace(c)) lastSpace = i;
    }
    // Adds the last line. Text ending in a newline also gets an empty one: "a\n" gives the ranges
    // 0 to 1 and 2 to 1. Empty text has no lines.
    if (n > 0 && (start < n || chars.back().character == U'\n')) ranges.push_back({start, n - 1});

    // Line metrics and vertical placement from the top (y = 0 going down).
    float y = 0;
    for (std::size_t li = 0; li < ranges.size(); ++li) {
        Range rg = ranges[li];
        TextLineInfo line;
        line.firstCharacter = rg.first;
        line.characterCount = std::max(0, rg.last - rg.first + 1);
        float asc = 0, desc = 0, lh = 0;
        float w = 0, trailing = 0;
        for (int k = rg.first; k <= rg.last; ++k) {
            auto& ci = chars[static_cast<std::size_t>(k)];
            ci.line = static_cast<int>(li);
            asc = std::max(asc, ci.ascender);
            desc = std::min(desc, ci.descender);
            const Font& f = ci.isSprite
                                ? baseFont
                                : FontFor(m_parsedText.runs[static_cast<std::size_t>(ci.runIndex)].style);
            lh = std::max(lh, ci.isSprite ? ci.size * 1.15f : f.LineHeight(ci.size));
            if (ci.character == U'\n') continue;
            w += ci.advance;
            // Adds up the spaces since the last visible character; leaving them out of the line
            // width keeps centred and right-aligned text from shifting.
            trailing = IsSpace(ci.character) ? trailing + ci.advance : 0;
        }
        if (lh == 0) {  // an empty line keeps the height of the label's own size
            asc = baseFont.Ascender(size);
            desc = baseFont.Descender(size);
            lh = baseFont.LineHeight(size);
        }
        line.width = w - trailing;
        line.ascender = asc;
        line.descender = desc;
        line.height = lh;
        // Spare line height is split evenly above and below. With height 24, ascender 16 and
        // descender -4 the gap is 4, so the baseline lies 18 below the top.
        float gap = std::max(0.f, lh - (asc - desc));
        line.top = y;
        line.baseline = y - gap / 2 - asc;
        bool last = li + 1 == ranges.size();
        float lineBottom = y - lh;
        // y runs downwards, so the negated bottom is the height used so far. The first line that
        // overflows is dropped with all after it, even if it is the very first; line -1 marks
        // their characters as not placed.
        if (truncate && height >= 0 && -lineBottom > height + 0.5f) {
            info.truncated = true;
            for (std::size_t rest = li; rest < ranges.size(); ++rest)
                for (int k = ranges[rest].first; k <= ranges[rest].last; ++k) {
                    chars[static_cast<std::size_t>(k)].isVisible = false;
                    chars[static_cast<std::size_t>(k)].line = -1;
                }
            break;
        }
        info.lines.push_back(line);
        info.width = std::max(info.width, line.width);
        info.height = -lineBottom;
        // Line spacing scales the step between line tops, not the last line's height: two lines of
        // 20 at spacing 1.5 start at 0 and -30 and are 50 high.
        y -= last ? lh : lh * m_lineSpacing;
    }

    // Alignment in the rectangle (a measure without one aligns on x = 0, top at y = 0).
    Rect area{0, -std::max(info.height, height), width >= 0 ? width : info.width,
              std::max(info.height, height)};
    // With both limits given, positions are in the rectangle's own local space, which the hit
    // tests rely on.
    if (RectTransform* rt = rectTransform(); rt && width >= 0 && height >= 0) area = rt->rect();
    // Relies on the anchors being numbered row by row, three to a row: 5 is column 2, row 1, so
    // flush right and centred vertically.
    int anchor = static_cast<int>(m_alignment);
    float hAlign = static_cast<float>(anchor % 3) * 0.5f;
    float vAlign = static_cast<float>(anchor / 3) * 0.5f;
    // When the text is taller than the area the difference is negative, so centred text overflows
    // equally at top and bottom.
    float top = area.yMax() - (area.height - info.height) * vAlign;
    for (auto& line : info.lines) {
        line.x = area.x + (area.width - line.width) * hAlign;
        line.baseline += top;
        line.top += top;
        float pen = line.x;
        for (int k = line.firstCharacter; k < line.firstCharacter + line.characterCount; ++k) {
            auto& ci = chars[static_cast<std::size_t>(k)];
            ci.x = pen;
            ci.baseline = line.baseline;
            pen += ci.advance;
        }
    }

    // Links: consecutive characters of runs with the same link id.
    for (std::size_t k = 0; k < chars.size(); ++k) {
        const std::string& id = m_parsedText.runs[static_cast<std::size_t>(chars[k].runIndex)].style.link;
        if (id.empty()) continue;
        // The link grows only if this character directly follows its last one. A link wrapped over
        // two lines stays a single entry, while the same id further on starts a new one.
        bool extend =
            !info.links.empty() && info.links.back().id == id &&
            info.links.back().firstCharacter + info.links.back().characterCount == static_cast<int>(k);
        if (!extend) info.links.push_back({id, static_cast<int>(k), 0, {}});
        info.links.back().characterCount++;
        Utf8::Append(info.links.back().text, chars[k].character);
    }
    return info;
}

float Text::resolvedFontSize() const {
    return textInfo().fontSize;
}

// Reuses the layout until something is marked stale or the rectangle's size changes. The returned
// reference is to the cache, which the next layout overwrites.
const TextInfo& Text::textInfo() const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    Vector2 size{r.width, r.height};
    if (m_laidOut && size == m_layoutSize) return m_info;
    bool wrap = m_hOverflow == HorizontalWrapMode::Wrap;
    bool truncate = m_vOverflow == VerticalWrapMode::Truncate;
    float fontSize = static_cast<float>(m_fontSize);
    if (m_bestFit) {
        // The largest whole size between the bounds at which the text fits the rectangle.
        int lo = std::min(m_minSize, m_maxSize), hi = std::max(m_minSize, m_maxSize), best = lo;
        while (lo <= hi) {
            // Binary search: bounds 10 and 40 try 25 first, then 33 if it fits or 17 if not. If
            // nothing fits, the lower bound is used.
            int mid = (lo + hi) / 2;
            // Truncation is off here, since cutting lines would make every size seem to fit.
            TextInfo trial = Layout(size.x, size.y, static_cast<float>(mid), wrap, false);
            bool fits = trial.height <= size.y + 0.5f && (wrap || trial.width <= size.x + 0.5f);
            if (fits) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        fontSize = static_cast<float>(best);
    }
    m_info = Layout(size.x, size.y, fontSize, wrap, truncate);
    m_layoutSize = size;
    m_laidOut = true;
    return m_info;
}

void Text::ForceMeshUpdate() {
    // Every reader goes through textInfo(), which lays the text out again when it is next asked:
    // styling a thousand labels at creation should not lay each one out.
    m_parsed = false;
    Dirty();
}

// A negative width measures without wrapping. No height is passed, so nothing is truncated.
TextInfo Text::Measure(float width, float size) const {
    return Layout(width, -1, size, width >= 0, false);
}

// Uses the set font size, not the best-fit one, which itself depends on the rectangle.
float Text::preferredWidth() const {
    if (m_preferredWidth < 0)
        m_preferredWidth = Layout(-1, -1, static_cast<float>(m_fontSize), false, false).width;
    return m_preferredWidth;
}

float Text::preferredHeight() const {
    RectTransform* rt = rectTransform();
    float width = rt ? rt->rect().width : -1;
    bool wrap = m_hOverflow == HorizontalWrapMode::Wrap;
    // Wrapped height depends on the width, so the width is the cache key. Unwrapped text uses -2,
    // which no real width equals, and is not measured again on a resize.
    float key = wrap ? width : -2;
    if (m_preferredHeightFor != key || m_preferredHeight < 0) {
        m_preferredHeight = Layout(wrap ? width : -1, -1, static_cast<float>(m_fontSize), wrap, false).height;
        m_preferredHeightFor = key;
    }
    return m_preferredHeight;
}

int Text::FindIntersectingCharacter(Vector2 screenPoint, const Camera* camera) const {
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint, camera,
                                                                  &local))
        return -1;
    const TextInfo& info = textInfo();
    for (std::size_t i = 0; i < info.characters.size(); ++i) {
        const auto& c = info.characters[i];
        // Truncated characters have no position to test.
        if (c.line < 0) continue;
        if (c.bounds().Contains(local)) return static_cast<int>(i);
    }
    return -1;
}

// Links and characters share one index, so the character hit is looked up in the link ranges.
// Returns -1 when the point misses the text or hits a character outside any link.
int Text::FindIntersectingLink(Vector2 screenPoint, const Camera* camera) const {
    int c = FindIntersectingCharacter(screenPoint, camera);
    if (c < 0) return -1;
    const TextInfo& info = textInfo();
    for (std::size_t i = 0; i < info.links.size(); ++i) {
        const auto& l = info.links[i];
        if (c >= l.firstCharacter && c < l.firstCharacter + l.characterCount) return static_cast<int>(i);
    }
    return -1;
}

std::string Text::FindIntersectingLinkId(Vector2 screenPoint, const Camera* camera) const {
    int link = FindIntersectingLink(screenPoint, camera);
    return link < 0 ? std::string() : textInfo().links[static_cast<std::size_t>(link)].id;
}

Vector2 Text::CursorAt(int sourceIndex) const {
    // Comes before the use of m_parsedText, because it is what brings the parse up to date.
    const TextInfo& info = textInfo();
    const std::vector<int>& source = m_parsedText.sourceIndex;
    const TextCharacterInfo* last = nullptr;
    for (const TextCharacterInfo& c : info.characters) {
        if (c.line < 0 || c.line >= static_cast<int>(info.lines.size())) continue;
        const float top = info.lines[static_cast<std::size_t>(c.line)].top;
        const std::size_t at = static_cast<std::size_t>(c.index);
        // Takes the first placed character at or after the source position, so a position inside a
        // removed tag lands on the next one shown. Past the end, the cursor goes after the last
        // placed character; with none, it is at the origin.
        if (at < source.size() && source[at] >= sourceIndex) return {c.x, top};
        last = &c;
    }
    if (!last) return {};
    return {last->x + last->advance, info.lines[static_cast<std::size_t>(last->line)].top};
}

// Follows the size actually laid out, so with best fit it may trigger a layout.
float Text::lineHeight() const {
    return LoadedFont()->LineHeight(resolvedFontSize());
}

}  // namespace Engine
