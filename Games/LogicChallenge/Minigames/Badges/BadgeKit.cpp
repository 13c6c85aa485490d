/*
 * Draws the badges' white pictures in code and supplies the layout and easing helpers around them.
 * A picture name is parsed into a test that says whether a point is covered, the test is run over
 * a square of pixels, and the texture is kept by name for later calls. Board, grid and badge
 * builders create the objects that show such pictures, while Tween and the eases drive their
 * motion by a fraction u.
 */
#include "Games/LogicChallenge/Minigames/Badges/BadgeKit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Media/Texture2D.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ColorUtility.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Logic::Badges {

namespace {

constexpr int PICTURE_SIDE = 128;
// The HUD's bands over and under the mini-game area, in reference pixels.
constexpr float TOP_BAND = 300;
constexpr float BOTTOM_BAND = 200;

// Whether the point (−1..1 on both axes, y up) lies in the shape at the given size.
bool InShape(const std::string& shape, float x, float y, float size) {
    // Dividing the point by the size scales the shape instead: at 0.72 the circle's radius of 0.85
    // shrinks to 0.612. The size must not be 0.
    x /= size;
    y /= size;
    if (shape == "circle") return x * x + y * y <= 0.85f * 0.85f;
    if (shape == "square") return std::max(std::abs(x), std::abs(y)) <= 0.72f;
    if (shape == "diamond") return std::abs(x) + std::abs(y) <= 0.9f;
    // The tip is at y 0.85 and the sides widen downward to a half-width of 0.93 at the base, y
    // -0.7.
    if (shape == "triangle") return y >= -0.7f && y <= 0.85f && std::abs(x) <= (0.85f - y) * 0.6f;
    return false;
}

// Which pixels of a picture are white: the rest is transparent.
std::function<bool(float, float)> Coverage(const std::string& name) {
    if (name == DISC) return [](float x, float y) { return x * x + y * y <= 0.96f; };
    if (name == TILE) {
        // A square with rounded corners.
        return [](float x, float y) {
            // Measures how far the point lies beyond an inner square of half-side 0.7 and allows
            // 0.25, so the sides reach 0.95. The point (0.9, 0.9) gives 0.08 against 0.0625 and is
            // cut off by the round corner.
            const float ax = std::max(std::abs(x) - 0.7f, 0.0f);
            const float ay = std::max(std::abs(y) - 0.7f, 0.0f);
            return ax * ax + ay * ay <= 0.25f * 0.25f;
        };
    }
    const std::string prefix = "badge_";
    if (name.rfind(prefix, 0) != 0) return {};
    // The last underscore parts shape from style: "badge_circle_half" gives "circle" and "half". A
    // style therefore cannot hold an underscore. In "badge_circle" the last one belongs to the
    // prefix, and the name is refused.
    const std::size_t cut = name.rfind('_');
    if (cut <= prefix.size()) return {};
    const std::string shape = name.substr(prefix.size(), cut - prefix.size());
    const std::string style = name.substr(cut + 1);
    // Tests the name, not a point: the centre lies in each known shape, so false means an unknown
    // one. A new shape has to cover its centre to pass.
    if (!InShape(shape, 0, 0, 1)) return {};
    if (style == "plain") return [shape](float x, float y) { return InShape(shape, x, y, 1); };
    // The outline alone, or the outline with its left half filled.
    auto ring = [shape](float x, float y) { return InShape(shape, x, y, 1) && !InShape(shape, x, y, 0.72f); };
    if (style == "border") return ring;
    if (style == "half") return [shape, ring](float x, float y) { return ring(x, y) || (x < 0 && InShape(shape, x, y, 1)); };
    return {};
}

}  // namespace

// The map has no lock, so calls must stay on one thread.
Engine::Sprite Picture(const std::string& name) {
    // Never destroyed: images may hold a picture until the very end of the run.
    static auto& textures = *new std::map<std::string, Engine::Texture2D*>;
    auto it = textures.find(name);
    if (it == textures.end()) {
        Engine::Texture2D* texture = nullptr;
        if (const auto covered = Coverage(name)) {
            texture = new Engine::Texture2D(PICTURE_SIDE, PICTURE_SIDE);
            for (int py = 0; py < PICTURE_SIDE; ++py)
                for (int px = 0; px < PICTURE_SIDE; ++px) {
                    // Samples the pixel's centre: pixel 0 maps to about -0.996 and pixel 127 to
                    // 0.996, which keeps the picture symmetric.
                    const float x = (static_cast<float>(px) + 0.5f) / PICTURE_SIDE * 2 - 1;
                    const float y = (static_cast<float>(py) + 0.5f) / PICTURE_SIDE * 2 - 1;
                    const std::uint8_t a = covered(x, y) ? 255 : 0;
                    texture->SetPixel(px, py, {255, 255, 255, a});
                }
        }
        // Unknown names are stored too, with a null texture, so their name is parsed only once.
        it = textures.emplace(name, texture).first;
    }
    if (!it->second) return {};
    // Each call makes a new sprite, but all sprites of one name share the stored texture.
    Engine::Sprite sprite = Engine::Sprite::Create(name, {PICTURE_SIDE, PICTURE_SIDE});
    sprite.texture = it->second;
    return sprite;
}

// Has to keep the form that Coverage takes apart.
std::string ShapePicture(const std::string& shape, const std::string& style) {
    return "badge_" + shape + "_" + style;
}

// Runs from 0 at u = 0 to 1 at u = 1. With a power of 1.5 it peaks at 1.08 when u is 0.6.
float OutBack(float u, float power) {
    const float t = u - 1;
    return 1 + (power + 1) * t * t * t + power * t * t;
}

// The clamp matters for u below 0, where the formula turns negative: u = -0.5 gives -1.25, held to
// 0.
float EaseOutQuad(float u) {
    return std::clamp(1 - (1 - u) * (1 - u), 0.0f, 1.0f);
}

// On failure the list keeps the colours read before the bad text, so callers should use it only
// after true. An empty list succeeds.
bool ReadColors(const std::vector<std::string>& texts, std::vector<Engine::Color>* colors, std::string* error) {
    colors->clear();
    for (const std::string& text : texts) {
        Engine::Color color;
        if (!Engine::ColorUtility::TryParseHtmlString(text, &color)) {
            if (error) *error = "the colour \"" + text + "\" cannot be read";
            return false;
        }
        colors->push_back(color);
    }
    return true;
}

bool SameColor(Engine::Color a, Engine::Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    // The limit is a distance of 0.00001, far below one step of an 8-bit channel (about 0.004), so
    // it absorbs rounding only.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// The last step stays below u = 1: one second in frames of 0.25 gives 0, 0.25, 0.5 and 0.75.
// Callers that need the end state must set it afterwards. The function is taken by value so that
// it lives on in the routine between frames.
Engine::Routine Tween(float seconds, std::function<void(float)> step) {
    for (float elapsed = 0; elapsed < seconds; elapsed += Engine::Time::deltaTime()) {
        step(elapsed / seconds);
        co_await Engine::NextFrame{};
    }
}

Engine::RectTransform* MakeBoard(Engine::GameObject& root) {
    Engine::GameObject* board = Engine::GameObject::CreateUI("Board", root.transform());
    Engine::RectTransform* rect = VEDErire::WidgetBuild::RectOf(board);
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, BOTTOM_BAND});
    rect->SetOffsetMax({0, -TOP_BAND});
    return rect;
}

// Halving as floats centres even counts as well: 2 columns 100 apart stand at -50 and 50, 3 at
// -100, 0 and 100. Rows start at the top, and a count of 0 gives an empty list.
std::vector<Engine::Vector2> GridPlaces(int columns, int rows, Engine::Vector2 spacing) {
    std::vector<Engine::Vector2> places;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            places.push_back({(static_cast<float>(c) - static_cast<float>(columns - 1) / 2) * spacing.x,
                              (static_cast<float>(rows - 1) / 2 - static_cast<float>(r)) * spacing.y});
    return places;
}

BadgeParts MakeBadge(const std::string& name, Engine::Transform* parent, float side, Engine::Vector2 place) {
    using namespace VEDErire::WidgetBuild;
    BadgeParts parts;
    parts.root = Element(name, parent, {side, side}, place);
    parts.background = parts.root->AddComponent<Engine::Image>();
    parts.button = parts.root->AddComponent<Engine::Button>();
    parts.button->SetTargetGraphic(parts.background);
    // The full name is needed because plain Picture would find this namespace's own function
    // first.
    parts.face = VEDErire::WidgetBuild::Picture("Face", parts.root->transform(), {side * 0.86f, side * 0.86f});
    parts.cover = VEDErire::WidgetBuild::Picture("Cover", parts.root->transform(), {side, side});
    parts.cover->SetRaycastTarget(false);
    parts.cover->SetColor(ALPHA_ZERO);
    parts.label = Label("Number", parts.root->transform(), {side * 0.8f, side * 0.5f});
    // All inner sizes follow the side: at 100 the face is 86 wide and the font size 36, with any
    // fraction cut off.
    parts.label->SetFontSize(static_cast<int>(side * 0.36f));
    parts.label->SetColor(Engine::Color::White());
    parts.label->SetText("");
    return parts;
}

}  // namespace Logic::Badges
