/*
 * Converts between colours and HTML-style text. Parsing accepts a known name in any letter case,
 * or # followed by 3, 4, 6 or 8 hex digits, and builds one packed number that FromRgba splits into
 * channels. Formatting goes the other way through Byte and writes upper-case digits without the #,
 * so a caller must add it before parsing the text again.
 */
#include "Engine/UI/ColorUtility.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace Engine {
namespace {

// The colour is packed with red in the highest byte and alpha in the lowest, the layout FromRgba
// unpacks.
struct Named {
    const char* name;
    unsigned rgba;
};
constexpr std::array<Named, 22> kNames{{
    {"red", 0xFF0000FF},       {"cyan", 0x00FFFFFF},    {"blue", 0x0000FFFF},   {"darkblue", 0x0000A0FF},
    {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF},  {"yellow", 0xFFFF00FF}, {"lime", 0x00FF00FF},
    {"fuchsia", 0xFF00FFFF},   {"white", 0xFFFFFFFF},   {"silver", 0xC0C0C0FF}, {"grey", 0x808080FF},
    {"gray", 0x808080FF},      {"black", 0x000000FF},   {"orange", 0xFFA500FF}, {"brown", 0xA52A2AFF},
    {"maroon", 0x800000FF},    {"green", 0x008000FF},   {"olive", 0x808000FF},  {"navy", 0x000080FF},
    {"teal", 0x008080FF},      {"magenta", 0xFF00FFFF},
}};

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Color FromRgba(unsigned v) {
    return {static_cast<float>((v >> 24) & 0xFF) / 255.f, static_cast<float>((v >> 16) & 0xFF) / 255.f,
            static_cast<float>((v >> 8) & 0xFF) / 255.f, static_cast<float>(v & 0xFF) / 255.f};
}

int Byte(float f) {
    // Clamping keeps each channel within two hex digits. Rounding turns 0.5, which is 127.5 of
    // 255, into 128, written as 80.
    return static_cast<int>(std::lround(std::clamp(f, 0.f, 1.f) * 255.f));
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color* color) {
    if (text.empty()) return false;
    // Text without # is looked up as a name only, so bare digits such as ff0000 are refused.
    if (text[0] != '#') {
        std::string lower(text);
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        for (const auto& n : kNames) {
            if (lower == n.name) {
                // A null color is allowed and makes the call a plain validity check. On failure
                // the caller's colour is left untouched.
                if (color) *color = FromRgba(n.rgba);
                return true;
            }
        }
        return false;
    }
    std::string_view hex = text.substr(1);
    // All digits are checked before any are combined, so the -1 that Hex returns for a bad
    // character never reaches the arithmetic below.
    for (char c : hex)
        if (Hex(c) < 0) return false;
    unsigned v = 0;
    switch (hex.size()) {
        case 3:
        case 4: {
            // Short forms double each digit.
            for (char c : hex) v = (v << 8) | static_cast<unsigned>(Hex(c) * 17);
            // Without an alpha digit the colour is opaque: #F80 becomes FF8800 and then FF8800FF.
            if (hex.size() == 3) v = (v << 8) | 0xFF;
            break;
        }
        case 6:
        case 8: {
            for (char c : hex) v = (v << 4) | static_cast<unsigned>(Hex(c));
            if (hex.size() == 6) v = (v << 8) | 0xFF;
            break;
        }
        default:
            return false;
    }
    if (color) *color = FromRgba(v);
    return true;
}

std::string ColorUtility::ToHtmlStringRGB(Color c) {
    // Six digits and the terminator need 7 bytes, which holds because Byte never exceeds 255.
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", Byte(c.r), Byte(c.g), Byte(c.b));
    return buf;
}

std::string ColorUtility::ToHtmlStringRGBA(Color c) {
    char buf[10];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
    return buf;
}

}  // namespace Engine
