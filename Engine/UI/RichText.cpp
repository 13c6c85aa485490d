/*
 * Turns UTF-8 text with markup into runs of one style each, together with the plain characters and
 * the source position of each. ParseRichText finds the tags, SplitTag breaks a tag's body into
 * name, value and attributes, and Parser applies them to its current style. An opening tag saves
 * the value it replaces and its closing tag restores it. A tag that SplitTag or Apply rejects goes
 * back into the text as written. At has to be called before each piece of source, or the positions
 * come out wrong.
 */
#include "Engine/UI/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

#include "Engine/UI/ColorUtility.h"
#include "Engine/UI/Utf8.h"

namespace Engine {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Strips one pair of matching quotes after trimming. The size check keeps a lone quote from
// counting as both ends.
std::string Unquote(std::string_view s) {
    s = Trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        s = s.substr(1, s.size() - 2);
    return std::string(s);
}

// Accepts the text only if all of it is a number: "12" passes, while "12px" and "" fail and leave
// out untouched. The copy gives strtof the terminating zero that a string_view may lack.
bool ParseFloat(std::string_view s, float* out) {
    std::string str(Trim(s));
    if (str.empty()) return false;
    char* end = nullptr;
    float v = std::strtof(str.c_str(), &end);
    if (end != str.c_str() + str.size()) return false;
    *out = v;
    return true;
}

// The parts of a tag: its name, the value after "=" and the named attributes after it.
struct Tag {
    bool closing = false;
    std::string name;
    std::string value;
    bool hasValue = false;
    std::vector<std::pair<std::string, std::string>> attributes;
    // Returns the first match. A missing key and one with an empty value both give an empty
    // string; HasAttribute tells them apart.
    std::string Attribute(const std::string& key) const {
        for (auto& [k, v] : attributes)
            if (k == key) return v;
        return {};
    }
    bool HasAttribute(const std::string& key) const {
        return std::any_of(attributes.begin(), attributes.end(), [&](auto& a) { return a.first == key; });
    }
};

// Splits "name=value key=value ..." honouring quotes.
bool SplitTag(std::string_view body, Tag* tag) {
    if (body.empty()) return false;
    if (body[0] == '/') {
        tag->closing = true;
        body.remove_prefix(1);
    }
    if (!tag->closing && body[0] == '#') {  // <#FF0000> is a colour
        tag->name = "color";
        tag->value = std::string(body);
        tag->hasValue = true;
        return true;
    }
    std::size_t i = 0;
    while (i < body.size() &&
           (std::isalnum(static_cast<unsigned char>(body[i])) || body[i] == '-' || body[i] == '_'))
        ++i;
    if (i == 0) return false;
    // Names are lowered so that tags match in any letter case; values keep theirs.
    tag->name = Lower(body.substr(0, i));
    std::string_view rest = body.substr(i);
    // Takes one value off the front of r, so that the caller goes on with what follows it. A
    // quoted value may hold spaces and loses its quotes; an unquoted one ends at the first space,
    // so red name=x yields red and leaves name=x to be read as an attribute.
    auto readValue = [&](std::string_view& r) {
        r = Trim(r);
        std::string v;
        if (!r.empty() && (r[0] == '"' || r[0] == '\'')) {
            char q = r[0];
            auto endq = r.find(q, 1);
            if (endq == std::string_view::npos) return std::string(r.substr(1));
            v = std::string(r.substr(1, endq - 1));
            r = r.substr(endq + 1);
            return v;
        }
        std::size_t j = 0;
        while (j < r.size() && !std::isspace(static_cast<unsigned char>(r[j]))) ++j;
        v = std::string(r.substr(0, j));
        r = r.substr(j);
        return v;
    };
    rest = Trim(rest);
    if (!rest.empty() && rest[0] == '=') {
        rest.remove_prefix(1);
        tag->value = readValue(rest);
        tag->hasValue = true;
    }
    while (!(rest = Trim(rest)).empty()) {
        std::size_t k = 0;
        while (k < rest.size() && rest[k] != '=' && !std::isspace(static_cast<unsigned char>(rest[k]))) ++k;
        std::string key = Lower(rest.substr(0, k));
        rest = Trim(rest.substr(k));
        std::string value;
        if (!rest.empty() && rest[0] == '=') {
            rest.remove_prefix(1);
            value = readValue(rest);
        }
        if (key.empty()) return false;
        tag->attributes.emplace_back(key, value);
    }
    // A closing tag may carry nothing but its name: "/b" passes and "/b x" is rejected.
    return !tag->closing || (!tag->hasValue && tag->attributes.empty());
}

// Builds the runs from the style now in force. Each property has its own stack of earlier values,
// so tags of different kinds may overlap without nesting: closing b while i is open leaves italic
// on. m_plain and m_sourceIndex must grow together, one entry per character.
class Parser {
public:
    Parser(const TextRunStyle& base) : m_base(base) { m_style = base; }

    void Text(char32_t c) { Text(std::u32string_view(&c, 1)); }
    void Text(std::string_view s) { Text(Utf8::Decode(s)); }

    // Applies a tag; false when it is not a tag this parser knows.
    bool Apply(const Tag& t) {
        // Whatever the tag does to the style, the next text compares it with its run's once.
        m_styleChanged = true;
        const std::string& n = t.name;
        if (t.closing) return Close(n);
        if (n == "b") return Push(m_bold, m_style.bold, true);
        if (n == "i") return Push(m_italic, m_style.italic, true);
        if (n == "u") return Push(m_underline, m_style.underline, true);
        if (n == "s") return Push(m_strike, m_style.strikethrough, true);
        if (n == "br" && !t.hasValue) {
            Text(U'\n');
            return true;
        }
        if (n == "color") {
            Color c;
            if (!t.hasValue || !ColorUtility::TryParseHtmlString(Unquote(t.value), &c)) return false;
            // The whole colour is saved, alpha included, so closing color also undoes an alpha tag
            // opened inside it.
            m_colors.push_back(m_style.color);
            m_style.color = c;
            return true;
        }
        if (n == "alpha") {
            std::string v = Unquote(t.value);
            Color c;
            // Takes three characters, such as #80. The last two are appended to a black colour,
            // giving #00000080, and only the parsed alpha is used.
            if (v.size() != 3 || !ColorUtility::TryParseHtmlString("#000000" + v.substr(1), &c)) return false;
            m_alphas.push_back(m_style.color.a);
            m_style.color.a = c.a;
            return true;
        }
        if (n == "size") {
            float size;
            if (!t.hasValue || !ParseSize(Unquote(t.value), &size)) return false;
            m_sizes.push_back(m_style.size);
            m_style.size = size;
            return true;
        }
        if (n == "gradient" || n == "material" || n == "link") {
            if (!t.hasValue) return false;
            std::string& field = n == "gradient"   ? m_style.gradient
                                 : n == "material" ? m_style.material
                                                   : m_style.link;
            auto& stack = n == "gradient" ? m_gradients : n == "material" ? m_materials : m_links;
            stack.push_back(field);
            field = Unquote(t.value);
            return true;
        }
        if (n == "sprite") return Sprite(t);
        return false;
    }

    ParsedText Finish() { return {std::move(m_runs), std::move(m_plain), {}, std::move(m_sourceIndex)}; }

    // Where in the source the next text or tag starts, in code points.
    void At(int sourceIndex) { m_at = sourceIndex; }

private:
    // Adds characters under the current style. An opening and closing tag with nothing between
    // them do not split a run, because the style compares equal again. The characters take
    // consecutive source positions: with m_at = 5, three of them get 5, 6 and 7.
    void Text(std::u32string_view s) {
        if (s.empty()) return;
        // Styles hold strings: compared after a tag only, not once per character.
        if (m_runs.empty() || m_runs.back().isSprite || (m_styleChanged && !(m_runs.back().style == m_style)))
            m_runs.push_back({{}, m_style});
        m_styleChanged = false;
        m_runs.back().text.append(s);
        m_plain.append(s);
        for (std::size_t k = 0; k < s.size(); ++k) m_sourceIndex.push_back(m_at + static_cast<int>(k));
    }
    bool Push(std::vector<bool>& stack, bool& field, bool value) {
        stack.push_back(field);
        field = value;
        return true;
    }
    template <class T>
    static bool Pop(std::vector<T>& stack, T& field) {
        // On an empty stack the field keeps its value. The result is still true, so the tag is
        // consumed and not shown as text.
        if (!stack.empty()) {
            field = stack.back();
            stack.pop_back();
        }
        return true;  // a closing tag without its opening is dropped, as the engine does
    }
    bool Close(const std::string& n) {
        if (n == "b") return PopBool(m_bold, m_style.bold);
        if (n == "i") return PopBool(m_italic, m_style.italic);
        if (n == "u") return PopBool(m_underline, m_style.underline);
        if (n == "s") return PopBool(m_strike, m_style.strikethrough);
        if (n == "color") return Pop(m_colors, m_style.color);
        if (n == "alpha") return Pop(m_alphas, m_style.color.a);
        if (n == "size") return Pop(m_sizes, m_style.size);
        if (n == "gradient") return Pop(m_gradients, m_style.gradient);
        if (n == "material") return Pop(m_materials, m_style.material);
        if (n == "link") return Pop(m_links, m_style.link);
        return false;
    }
    static bool PopBool(std::vector<bool>& stack, bool& field) {
        if (!stack.empty()) {
            field = stack.back();
            stack.pop_back();
        }
        return true;
    }
    // Percentages scale the current size, while em and signed values work from the base size. With
    // base 20 and current 40, 50% gives 20, 2em gives 40, +5 gives 25 and 30 gives 30. The
    // suffixes are tested before the sign, so -1em multiplies to -20 and does not subtract.
    bool ParseSize(const std::string& v, float* out) const {
        if (v.empty()) return false;
        float n;
        if (v.back() == '%') {
            if (!ParseFloat(std::string_view(v).substr(0, v.size() - 1), &n)) return false;
            *out = m_style.size * n / 100.f;
        } else if (v.size() > 2 && v.substr(v.size() - 2) == "em") {
            if (!ParseFloat(std::string_view(v).substr(0, v.size() - 2), &n)) return false;
            *out = m_base.size * n;
        } else if (v[0] == '+' || v[0] == '-') {
            if (!ParseFloat(std::string_view(v).substr(1), &n)) return false;
            *out = m_base.size + (v[0] == '+' ? n : -n);
        } else {
            if (!ParseFloat(v, &n)) return false;
            *out = n;
        }
        // Sizes do not go below zero: base 20 with -30 gives -10, stored as 0.
        if (*out < 0) *out = 0;
        return true;
    }
    // Adds a sprite as a run of its own, holding one placeholder character. Failures return before
    // anything is appended, so the tag can still be shown as text.
    bool Sprite(const Tag& t) {
        TextRun run{{kSpriteCharacter}, m_style, true};
        if (t.hasValue) {
            std::string v = Unquote(t.value);
            int index = 0;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), index);
            // Only a value that is an integer from end to end is an index. "3x", or a number too
            // large for int, is taken as an asset name.
            if (ec == std::errc() && p == v.data() + v.size())
                run.spriteIndex = index;
            else
                run.spriteAsset = v;  // <sprite="sheet" name="x">
        }
        if (t.HasAttribute("name")) run.spriteName = t.Attribute("name");
        if (t.HasAttribute("index")) {
            std::string v = t.Attribute("index");
            int index = 0;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), index);
            if (ec != std::errc() || p != v.data() + v.size()) return false;
            run.spriteIndex = index;
        }
        if (run.spriteName.empty() && run.spriteIndex < 0) return false;
        m_runs.push_back(std::move(run));
        m_plain.push_back(kSpriteCharacter);
        m_sourceIndex.push_back(m_at);
        return true;
    }

    TextRunStyle m_base, m_style;
    // Until a tag is applied, m_style is the style of the last run (when that is text).
    bool m_styleChanged = false;
    std::vector<TextRun> m_runs;
    std::u32string m_plain;
    std::vector<bool> m_bold, m_italic, m_underline, m_strike;
    std::vector<Color> m_colors;
    std::vector<float> m_alphas, m_sizes;
    std::vector<std::string> m_gradients, m_materials, m_links;
    std::vector<int> m_sourceIndex;
    int m_at = 0;
};

// The next position of one character, for a scan that only moves forward: each stretch of the
// text is searched once, however many "<" wait on the same ">".
class NextOf {
public:
    NextOf(std::string_view text, char c) : m_text(text), m_c(c) {}
    std::size_t From(std::size_t from) {
        // Searches again on the first call, after a step back, or once past the last hit. A
        // remembered npos holds for later positions too. If the character was found at 9 from
        // position 2, asking from 5 returns 9 at once.
        if (from < m_searchedFrom || (m_found != std::string_view::npos && from > m_found)) {
            m_searchedFrom = from;
            m_found = m_text.find(m_c, from);
        }
        return m_found;
    }

private:
    std::string_view m_text;
    char m_c;
    std::size_t m_searchedFrom = std::string_view::npos;
    std::size_t m_found = std::string_view::npos;
};

}  // namespace

ParsedText ParseRichText(std::string_view text, const TextRunStyle& base, bool richText) {
    Parser parser(base);
    std::vector<std::string> unknown;
    if (!richText) {
        parser.Text(text);
        return parser.Finish();
    }
    // Code points before each byte, so that positions read as the text's characters.
    std::vector<int> codePoints(text.size() + 1, 0);
    // UTF-8 continuation bytes have the top bits 10 and are not counted. For a two-byte letter
    // followed by "<", the entries start 0, 1, 1, so the "<" at byte 2 is character 1.
    for (std::size_t b = 0, count = 0; b <= text.size(); ++b) {
        codePoints[b] = static_cast<int>(count);
        if (b < text.size() && (static_cast<unsigned char>(text[b]) & 0xC0) != 0x80) ++count;
    }
    bool noparse = false;
    NextOf nextOpen(text, '<');
    NextOf nextClose(text, '>');
    std::size_t i = 0;
    while (i < text.size()) {
        parser.At(codePoints[i]);
        if (text[i] != '<') {
            std::size_t next = nextOpen.From(i);
            if (next == std::string_view::npos) next = text.size();
            parser.Text(text.substr(i, next - i));
            i = next;
            continue;
        }
        std::size_t close = nextClose.From(i + 1);
        std::size_t reopen = nextOpen.From(i + 1);
        // A "<" with no ">" after it, or with another "<" coming first, is plain text. In "a < b
        // <i>" the first one is kept as a character, and the scan goes on to find the real tag.
        if (close == std::string_view::npos || (reopen != std::string_view::npos && reopen < close)) {
            parser.Text(U'<');
            ++i;
            continue;
        }
        std::string_view body = text.substr(i + 1, close - i - 1);
        std::string lowerBody = Lower(body);
        // Inside noparse only its exact closing tag counts, in any letter case. Other tags pass
        // through as text and are not listed as unknown. It does not nest, so the first closing
        // tag ends it.
        if (noparse) {
            if (lowerBody == "/noparse") {
                noparse = false;
            } else {
                parser.Text(text.substr(i, close - i + 1));
            }
            i = close + 1;
            continue;
        }
        if (lowerBody == "noparse") {
            noparse = true;
            i = close + 1;
            continue;
        }
        Tag tag;
        if (!SplitTag(body, &tag) || !parser.Apply(tag)) {
            // Left as text, as the engine shows a tag it does not know.
            unknown.emplace_back(text.substr(i, close - i + 1));
            parser.Text(text.substr(i, close - i + 1));
        }
        i = close + 1;
    }
    ParsedText out = parser.Finish();
    out.unknownTags = std::move(unknown);
    return out;
}

}  // namespace Engine
