#include "Tests/Support/ScreenChecks.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Settings/BuildSettings.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Utf8.h"

namespace Tests {

namespace {

using Engine::Rect;

constexpr float INVISIBLE_ALPHA = 0.02f;
constexpr float OPAQUE_ALPHA = 0.98f;

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool Empty(const Rect& r) {
    return r.width <= 0 || r.height <= 0;
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

bool Covers(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x + 0.5f && outer.y <= inner.y + 0.5f && outer.xMax() >= inner.xMax() - 0.5f &&
           outer.yMax() >= inner.yMax() - 0.5f;
}

Rect Union(const Rect& a, const Rect& b) {
    if (Empty(a)) return b;
    if (Empty(b)) return a;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
}

std::string Format(const Rect& r) {
    std::ostringstream out;
    out << "(" << std::lround(r.x) << "," << std::lround(r.y) << " " << std::lround(r.width) << "x"
        << std::lround(r.height) << ")";
    return out.str();
}

// Characters that reach below the baseline.
bool Descends(char32_t c) {
    return c == U'g' || c == U'j' || c == U'p' || c == U'q' || c == U'y' || c == U',' || c == U';' ||
           c == U'(' || c == U')' || c == U'[' || c == U']' || c == U'{' || c == U'}' || c == U'|';
}

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == 0xA0 || c == 0x200B;
}

// The area the ink of a glyph takes, in the text's local space: its advance across, from the
// baseline (or the descender) to about the height of a capital. The line box would make
// neighbouring lines of separate labels overlap where nothing is drawn.
Rect InkBox(const Engine::TextCharacterInfo& ch) {
    if (ch.isSprite) return ch.bounds();
    const float bottom = Descends(ch.character) ? ch.baseline + ch.descender * 0.8f : ch.baseline;
    const float top = ch.baseline + ch.size * 0.73f;
    return {ch.x, bottom, ch.advance, top - bottom};
}

// A graphic that hides what lies under it, where it is drawn.
bool IsOpaqueCover(const Engine::UIDrawItem& item, Rect* area) {
    if (!item.graphic || item.color.a < OPAQUE_ALPHA || !item.outsideOf.empty()) return false;
    if (dynamic_cast<Engine::Text*>(item.graphic)) return false;
    if (auto* mask = item.graphic->GetComponent<Engine::Mask>(); mask && !mask->showMaskGraphic())
        return false;
    if (auto* image = dynamic_cast<Engine::Image*>(item.graphic)) {
        if (image->type() == Engine::Image::Type::Filled && image->fillAmount() < 1) return false;
    } else if (!dynamic_cast<Engine::RawImage*>(item.graphic)) {
        return false;
    }
    Rect drawn = item.screenRect;
    if (auto* image = dynamic_cast<Engine::Image*>(item.graphic); image && image->rectTransform()) {
        // A picture that keeps its shape covers only its drawing rectangle.
        const Rect local = image->rectTransform()->rect();
        const Rect inner = image->GetDrawingRect();
        if (local.width > 0 && local.height > 0) {
            const float sx = item.screenRect.width / local.width, sy = item.screenRect.height / local.height;
            drawn = {item.screenRect.x + (inner.x - local.x) * sx,
                     item.screenRect.y + (inner.y - local.y) * sy, inner.width * sx, inner.height * sy};
        }
    }
    *area = item.clipped ? Intersect(drawn, item.clipRect) : drawn;
    return !Empty(*area);
}

struct Cover {
    int order;
    Rect area;
};

bool Hidden(const Rect& box, int order, const std::vector<Cover>& covers) {
    for (const Cover& c : covers)
        if (c.order > order && Covers(c.area, box)) return true;
    return false;
}

struct Glyph {
    Rect box;  // screen space, clipped
    char32_t character;
};

struct ShownText {
    int order = 0;
    const Engine::UIDrawItem* item = nullptr;
    Engine::Text* text = nullptr;
    std::string shown;  // tags stripped
    std::string path;
    std::vector<Glyph> glyphs;  // the visible ones
    Rect ink;                   // their union, before clipping
    Rect inkClipped;
};

const Engine::Font& FontOf(const Engine::Text& text, const Engine::TextRunStyle& style) {
    static std::map<std::string, std::shared_ptr<Engine::Font>> loaded;
    const std::string& path = text.font().empty() ? Engine::Font::defaultPath() : text.font();
    auto& font = loaded[path];
    if (!font) font = Engine::Font::Load(path);
    return style.bold ? font->bold() : *font;
}

std::string Utf8(char32_t c) {
    return Engine::Utf8::Encode(c);
}

std::string Trimmed(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

// Amounts, counts and signs ("0", "$10", "<") are no names, whatever an object is called.
bool HasLetter(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return std::isalpha(u) || u >= 0x80;
    });
}

// A picture on a button's face that does not fill it is a sign; one that fills it is a background.
bool IsSignOn(const Rect& picture, const Rect& face) {
    return picture.width * picture.height < 0.85f * face.width * face.height;
}

// Drawn by a button of its own between the object and the row that holds both.
bool PartOfAnotherButton(const Engine::GameObject* go, const Engine::Transform* row) {
    for (const Engine::Transform* t = go->transform(); t && t != row; t = t->parent())
        if (auto* button = t->gameObject()->GetComponent<Engine::Button>();
            button && button->isActiveAndEnabled())
            return true;
    return false;
}

}  // namespace

std::string ScreenFinding::Describe() const {
    std::string out = kind + " at " + path;
    if (!text.empty()) out += " \"" + text + "\"";
    if (!detail.empty()) out += ": " + detail;
    return out;
}

void ScreenCheckNames::AddScreen(const std::string& name) {
    if (!name.empty()) screens.insert(Lower(name));
}

void ScreenCheckNames::AddPlayerWord(const std::string& word) {
    const std::string w = NormalizedText(word);
    if (!w.empty()) playerWords.insert(w);
}

bool ScreenCheckNames::AddTableWords(const std::string& table) {
    const std::optional<std::string> tsv = Engine::BuildSettings::ReadAssetText(table);
    if (!tsv) return false;
    std::istringstream lines(*tsv);
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        std::istringstream cells(line);
        std::string cell;
        std::getline(cells, cell, '\t');
        while (std::getline(cells, cell, '\t')) AddPlayerWord(cell);
    }
    return true;
}

void ScreenCheckNames::AddSceneNames() {
    for (Engine::GameObject* root : Engine::AllRootObjects()) {
        objects.insert(Lower(root->name()));
        for (Engine::Transform* t : root->GetComponentsInChildren<Engine::Transform>(true))
            objects.insert(Lower(t->gameObject()->name()));
        for (Engine::Image* image : root->GetComponentsInChildren<Engine::Image>(true)) {
            if (const Engine::Sprite* s = image->sprite(); s && !s->name.empty())
                sprites.insert(Lower(s->name));
            if (const Engine::Sprite* s = image->overrideSprite(); s && !s->name.empty())
                sprites.insert(Lower(s->name));
        }
        for (Engine::RawImage* raw : root->GetComponentsInChildren<Engine::RawImage>(true))
            if (!raw->texture().empty()) sprites.insert(Lower(raw->texture()));
    }
    objects.erase("");
}

std::string ObjectPath(const Engine::GameObject* object) {
    std::vector<const Engine::GameObject*> chain;
    for (const Engine::GameObject* go = object; go; go = go->ParentObject()) chain.push_back(go);
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) out += "/";
        out += (*it)->name();
    }
    return out;
}

std::string NormalizedText(const std::string& text) {
    // Tags are stripped by the toolkit's own parser, so that what is compared is what is shown.
    const Engine::ParsedText parsed = Engine::ParseRichText(text, Engine::TextRunStyle{});
    std::string plain;
    for (const Engine::TextRun& run : parsed.runs)
        if (!run.isSprite) plain += Engine::Utf8::Encode(run.text);
    return Lower(Trimmed(plain));
}

bool LooksLikeTextKey(const std::string& shown) {
    const std::string s = Trimmed(shown);
    if (s.size() < 3 || s[0] != '#') return false;
    std::size_t i = 1;
    bool underscore = false;
    while (i < s.size() && (std::isupper(static_cast<unsigned char>(s[i])) ||
                            std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '_')) {
        underscore = underscore || s[i] == '_';
        ++i;
    }
    const std::size_t keyLength = i - 1;
    if (keyLength < 2 || !std::isupper(static_cast<unsigned char>(s[1]))) return false;
    const std::string rest = s.substr(i);
    // The whole text a key, or a key cut short; "#1 PLAYER" or "#GG" alone are no keys.
    if (rest.empty()) return underscore || keyLength >= 4;
    return rest == "\u2026" || rest == "...";
}

std::vector<ScreenFinding> CheckScreen(const std::vector<Engine::UIDrawItem>& items,
                                       const ScreenCheckNames& names, const ScreenCheckOptions& options) {
    std::vector<ScreenFinding> findings;
    const Rect screen{0, 0, options.screenSize.x, options.screenSize.y};
    const float tol = options.tolerance;

    std::vector<Cover> covers;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        Rect area;
        if (IsOpaqueCover(items[static_cast<std::size_t>(i)], &area)) covers.push_back({i, area});
    }

    // The texts as shown, each with its visible glyphs on the screen.
    std::vector<ShownText> texts;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const Engine::UIDrawItem& item = items[static_cast<std::size_t>(i)];
        auto* text = dynamic_cast<Engine::Text*>(item.graphic);
        if (!text || item.color.a < INVISIBLE_ALPHA) continue;
        Engine::RectTransform* rt = text->rectTransform();
        if (!rt) continue;
        const Rect local = rt->rect();
        const float sx = local.width > 0 ? item.screenRect.width / local.width : 1;
        const float sy = local.height > 0 ? item.screenRect.height / local.height : 1;
        auto toScreen = [&](const Rect& r) {
            return Rect{item.screenRect.x + (r.x - local.x) * sx, item.screenRect.y + (r.y - local.y) * sy,
                        r.width * sx, r.height * sy};
        };
        const Engine::TextInfo& info = text->textInfo();
        const auto& runs = text->runs();
        const float baseAlpha = text->color().a > 1e-4f ? item.color.a / text->color().a : item.color.a;
        ShownText shown;
        shown.order = i;
        shown.item = &item;
        shown.text = text;
        shown.path = ObjectPath(text->gameObject());
        shown.shown = Trimmed(text->GetParsedText());
        int cut = 0, all = 0, beyondScreen = 0;
        std::string lost;
        for (const Engine::TextCharacterInfo& ch : info.characters) {
            if (IsSpace(ch.character)) continue;
            ++all;
            if (!ch.isVisible) {
                ++cut;
                continue;
            }
            const Engine::TextRun* run = ch.runIndex >= 0 && ch.runIndex < static_cast<int>(runs.size())
                                             ? &runs[static_cast<std::size_t>(ch.runIndex)]
                                             : nullptr;
            const float alpha = (run ? run->style.color.a : text->color().a) * baseAlpha;
            if (alpha < INVISIBLE_ALPHA) continue;
            const Rect box = toScreen(InkBox(ch));
            if (Empty(box)) continue;
            Rect visible = item.clipped ? Intersect(box, item.clipRect) : box;
            for (const Rect& mask : item.outsideOf)
                if (Covers(mask, visible)) visible = {};
            if (Empty(visible) || Hidden(visible, i, covers)) continue;
            // Past the screen's edge nothing is seen (a pager's next page); a text cut by the edge is.
            if (Empty(Intersect(visible, screen))) {
                ++beyondScreen;
                continue;
            }
            if (!ch.isSprite && run && !FontOf(*text, run->style).HasGlyph(ch.character) &&
                lost.find(Utf8(ch.character)) == std::string::npos)
                lost += Utf8(ch.character);
            shown.ink = Union(shown.ink, box);
            shown.inkClipped = Union(shown.inkClipped, visible);
            shown.glyphs.push_back({visible, ch.character});
        }
        if (shown.glyphs.empty()) continue;
        if (!lost.empty())
            findings.push_back(
                {"lost glyph", shown.path, shown.shown, "no glyph in the font for \"" + lost + "\""});
        if (cut > 0)
            findings.push_back({"cut", shown.path, shown.shown,
                                std::to_string(cut) + " of " + std::to_string(all) +
                                    " characters do not fit the box " + Format(item.screenRect)});
        // Out of its own box; glyphs a mask cuts off are not drawn, so they are not counted.
        const Rect& box = item.screenRect;
        const Rect& ink = shown.inkClipped;
        if (ink.x < box.x - tol || ink.xMax() > box.xMax() + tol || ink.y < box.y - tol ||
            ink.yMax() > box.yMax() + tol)
            findings.push_back({"spill", shown.path, shown.shown,
                                "glyphs " + Format(ink) + " outside the box " + Format(box)});
        if (beyondScreen > 0 || ink.x < screen.x - tol || ink.xMax() > screen.xMax() + tol ||
            ink.y < screen.y - tol || ink.yMax() > screen.yMax() + tol)
            findings.push_back({"off screen", shown.path, shown.shown, "glyphs " + Format(ink)});
        // Internal names and keys.
        const std::string normal = NormalizedText(text->text());
        if (LooksLikeTextKey(shown.shown)) {
            findings.push_back({"internal name", shown.path, shown.shown, "a text-table key"});
        } else if (HasLetter(normal) && !names.playerWords.contains(normal)) {
            const char* what = names.sprites.contains(normal)   ? "a sprite name"
                               : names.screens.contains(normal) ? "a screen name"
                               : names.objects.contains(normal) ? "an object name"
                                                                : nullptr;
            if (what) findings.push_back({"internal name", shown.path, shown.shown, what});
        }
        texts.push_back(std::move(shown));
    }

    // Text over text: any two visible glyphs of different labels that share a fair part of a glyph.
    for (std::size_t a = 0; a < texts.size(); ++a)
        for (std::size_t b = a + 1; b < texts.size(); ++b) {
            const ShownText& lower = texts[a];
            const ShownText& upper = texts[b];
            if (Empty(Intersect(lower.inkClipped, upper.inkClipped))) continue;
            bool overlaps = false;
            for (const Glyph& g : lower.glyphs) {
                for (const Glyph& h : upper.glyphs) {
                    const Rect both = Intersect(g.box, h.box);
                    if (Empty(both)) continue;
                    const float w = std::min(g.box.width, h.box.width);
                    const float hgt = std::min(g.box.height, h.box.height);
                    if (both.width > std::max(1.f, 0.25f * w) && both.height > std::max(1.f, 0.25f * hgt)) {
                        overlaps = true;
                        break;
                    }
                }
                if (overlaps) break;
            }
            if (overlaps)
                findings.push_back({"overlap", upper.path, upper.shown,
                                    "drawn over " + lower.path + " \"" + lower.shown + "\""});
        }

    // Buttons a person sees have a caption or a sign.
    std::map<const Engine::GameObject*, std::vector<int>> graphicsOf;
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        if (items[static_cast<std::size_t>(i)].graphic)
            graphicsOf[items[static_cast<std::size_t>(i)].graphic->gameObject()].push_back(i);
    // Layers over the whole screen, the dimming of a popup over the page among them.
    std::vector<int> veils;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        const Engine::UIDrawItem& item = items[static_cast<std::size_t>(i)];
        if (item.graphic && item.color.a >= INVISIBLE_ALPHA && !dynamic_cast<Engine::Text*>(item.graphic) &&
            Covers(item.clipped ? Intersect(item.screenRect, item.clipRect) : item.screenRect, screen))
            veils.push_back(i);
    }
    for (Engine::GameObject* root : Engine::AllRootObjects())
        for (Engine::Button* button : root->GetComponentsInChildren<Engine::Button>(false)) {
            if (!button->isActiveAndEnabled() || !button->IsInteractable()) continue;
            const Engine::GameObject* self = button->gameObject();
            const Engine::Graphic* face = button->targetGraphic();
            // Its graphics as seen, in draw order.
            std::vector<int> shown;
            for (const auto& [go, orders] : graphicsOf) {
                if (go != self && !go->transform()->IsChildOf(self->transform())) continue;
                for (int order : orders) {
                    const Engine::UIDrawItem& item = items[static_cast<std::size_t>(order)];
                    if (item.color.a < INVISIBLE_ALPHA) continue;
                    Rect area = item.clipped ? Intersect(item.screenRect, item.clipRect) : item.screenRect;
                    area = Intersect(area, screen);
                    if (!Empty(area) && !Hidden(area, order, covers)) shown.push_back(order);
                }
            }
            // An invisible hit area (the layer that closes a menu when tapped beside it) is no button
            // a person sees. One on the page under a popup's dimming is judged on its own page's
            // screen, where nothing lies over its caption.
            if (shown.empty()) continue;
            const int last = *std::max_element(shown.begin(), shown.end());
            if (std::any_of(veils.begin(), veils.end(), [&](int v) { return v > last; })) continue;
            std::sort(shown.begin(), shown.end());
            // An item of a scrolled list cut by the list's edge, or by a bar drawn over the list,
            // is read once scrolled into view: it is judged when at least half of it shows.
            if (self->GetComponentInParent<Engine::ScrollRect>()) {
                Rect whole, seen;
                for (int order : shown) {
                    const Engine::UIDrawItem& item = items[static_cast<std::size_t>(order)];
                    whole = Union(whole, item.screenRect);
                    seen = Union(seen, item.clipped ? Intersect(item.screenRect, item.clipRect) : item.screenRect);
                }
                seen = Intersect(seen, screen);
                float hidden = whole.width * whole.height - (Empty(seen) ? 0 : seen.width * seen.height);
                for (const Cover& c : covers) {
                    const Rect under = Intersect(c.area, seen);
                    if (c.order > last && !Empty(under)) hidden += under.width * under.height;
                }
                if (hidden > 0.5f * whole.width * whole.height) continue;
            }
            Rect faceRect;
            for (int order : shown) {
                const Engine::UIDrawItem& item = items[static_cast<std::size_t>(order)];
                if (item.graphic->gameObject() == self || item.graphic == face)
                    faceRect = Union(faceRect, item.screenRect);
            }
            bool marked = false;
            for (int order : shown) {
                const Engine::UIDrawItem& item = items[static_cast<std::size_t>(order)];
                if (item.graphic->gameObject() == self || item.graphic == face) continue;
                if (auto* text = dynamic_cast<Engine::Text*>(item.graphic)) {
                    marked = marked || std::any_of(texts.begin(), texts.end(),
                                                   [&](const ShownText& t) { return t.text == text; });
                    continue;
                }
                // Without a face of its own, the first picture drawn is the face.
                if (Empty(faceRect)) {
                    faceRect = item.screenRect;
                    continue;
                }
                // A child that fills the face is a background, not a sign on it.
                const Rect inside = Intersect(item.screenRect, faceRect);
                if (inside.width * inside.height < 0.85f * faceRect.width * faceRect.height) marked = true;
            }
            // A row whose background is the button (a ranking row) shows on it what its other parts
            // draw there: its texts are the caption. Parts of another button are that one's, and a
            // layer over much of the screen (the dim behind a menu) is no row: what lies over it is
            // not on it.
            const Engine::Transform* row = self->transform()->parent();
            const bool rowSized = faceRect.width * faceRect.height <= 0.5f * screen.width * screen.height;
            if (!marked && row && !Empty(faceRect) && rowSized) {
                const int faceOrder = shown.front();
                for (const auto& [go, orders] : graphicsOf) {
                    if (marked) break;
                    if (go == row->gameObject() || go->transform()->IsChildOf(self->transform()) ||
                        !go->transform()->IsChildOf(row) || PartOfAnotherButton(go, row))
                        continue;
                    for (int order : orders) {
                        const Engine::UIDrawItem& item = items[static_cast<std::size_t>(order)];
                        if (order < faceOrder || item.color.a < INVISIBLE_ALPHA) continue;
                        if (auto* text = dynamic_cast<Engine::Text*>(item.graphic)) {
                            const auto shownText =
                                std::find_if(texts.begin(), texts.end(),
                                             [&](const ShownText& t) { return t.text == text; });
                            if (shownText != texts.end() && Covers(faceRect, shownText->inkClipped))
                                marked = true;
                        } else {
                            Rect area =
                                item.clipped ? Intersect(item.screenRect, item.clipRect) : item.screenRect;
                            if (Covers(faceRect, area) && !Hidden(area, order, covers) &&
                                IsSignOn(area, faceRect))
                                marked = true;
                        }
                        if (marked) break;
                    }
                }
            }
            if (!marked)
                findings.push_back(
                    {"no caption", ObjectPath(self), "", "a button with neither a caption nor a sign"});
        }
    return findings;
}

}  // namespace Tests
