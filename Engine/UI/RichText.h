#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

// The look of a stretch of text.
struct TextRunStyle {
    Color color = Color::White();
    float size = 14;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    std::string gradient;  // a colour-gradient preset by name
    std::string material;  // a material preset by name
    std::string link;      // the id of the link the run belongs to
    bool operator==(const TextRunStyle&) const = default;
};

// A stretch of text in one style, or one inline sprite.
struct TextRun {
    std::u32string text;
    TextRunStyle style;
    bool isSprite = false;
    std::string spriteAsset;  // the sprite sheet, when the tag names one
    std::string spriteName;   // by name, or
    int spriteIndex = -1;     // by index in the sheet
};

// Text split into runs by its rich-text tags.
struct ParsedText {
    std::vector<TextRun> runs;
    // The characters as shown; a sprite counts as one character, U+FFFC.
    std::u32string plain;
    // Tags left as text because they are not known or not well formed.
    std::vector<std::string> unknownTags;
    // For each character of plain, where it came from in the source text, counted in code points
    // (a sprite or a line break written as a tag points at its tag's "<").
    std::vector<int> sourceIndex;
};

// Tags: <color=#hex|name> (and <#hex>), <size=n|n%|+n|-n|nem>, <b>, <i>, <u>, <s>,
// <alpha=#aa>, <gradient=name>, <material=name>, <link=id>, <sprite name=x> / <sprite=n> /
// <sprite index=n>, <br>, <noparse>; each closed by </tag>. Anything else stays as text.
ParsedText ParseRichText(std::string_view text, const TextRunStyle& base, bool richText = true);

constexpr char32_t kSpriteCharacter = 0xFFFC;

}  // namespace Engine
