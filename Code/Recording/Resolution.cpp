/*
 * Gets a recording's width and height from the name of a RESOLUTION value and fits them to another
 * size's shape. The constructor goes through ResolutionName and FromName, so a value without a
 * name ends as 0 by 0.
 */
#include "Code/Recording/Resolution.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace VEDErire::RecordScreen {

namespace {

bool ReadSide(std::string_view part, int& out) {
    std::string digits;
    for (char c : part)
        if (c != '_') digits += c;
    if (digits.empty()) return false;
    const char* end = digits.data() + digits.size();
    // The whole text must be a number: "12a" stops before the end and fails, as does a value too
    // large for int.
    auto [at, error] = std::from_chars(digits.data(), end, out);
    return error == std::errc() && at == end;
}

}  // namespace

std::string_view ResolutionName(RESOLUTION value) {
    switch (value) {
        case RESOLUTION::_240x428: return "_240x428";
        case RESOLUTION::_320x568: return "_320x568";
    }
    return {};
}

Resolution::Resolution(RESOLUTION value) : Resolution(FromName(ResolutionName(value))) {}

Resolution Resolution::FromName(std::string_view name) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t x = name.find('x', start);
        parts.push_back(name.substr(start, x == std::string_view::npos ? std::string_view::npos : x - start));
        if (x == std::string_view::npos) break;
        start = x + 1;
    }
    Resolution result;
    if (parts.size() < 2) return result;
    int width = 0, height = 0;
    if (!ReadSide(parts[0], width) || !ReadSide(parts[1], height)) return result;
    result.Width = width;
    result.Height = height;
    return result;
}

Resolution& Resolution::Orientate(int width, int height) {
    const bool givenPortrait = width < height, givenLandscape = width > height;
    const bool portrait = Width < Height, landscape = Width > Height;
    // A square on either side changes nothing. 240x428 given 1920x1080 becomes 428x240.
    if ((givenPortrait && landscape) || (givenLandscape && portrait)) std::swap(Width, Height);
    return *this;
}

Resolution& Resolution::AdjustAspectRatio(int width, int height) {
    // Avoids dividing by zero; the height then stays as it was.
    if (width == 0) return *this;
    // Width is kept: 240 wide, given 1080x1920, makes 426.67, so Height becomes 427.
    const float scaled = static_cast<float>(height) / static_cast<float>(width) * static_cast<float>(Width);
    Height = static_cast<int>(std::nearbyint(scaled));
    return *this;
}

}  // namespace VEDErire::RecordScreen
