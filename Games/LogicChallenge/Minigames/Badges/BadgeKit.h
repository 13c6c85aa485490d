#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Routine.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace Engine

// What the two badge mini-games share: their pictures, their board, their badge's parts and the
// eases and frame steps of their effects.
namespace Logic::Badges {

// The round face of a numbered badge.
inline constexpr const char* DISC = "badge_disc";
// The tile behind a shape badge.
inline constexpr const char* TILE = "badge_tile";

// A white picture drawn from its name, tinted by the image's colour: DISC, TILE, or a shape and
// a style, "badge_<circle|square|triangle|diamond>_<plain|half|border>". Unknown names give an
// empty sprite (drawn as a plain rectangle).
Engine::Sprite Picture(const std::string& name);
// The picture name of a shape in a style.
std::string ShapePicture(const std::string& shape, const std::string& style);

// The out-back ease of a grow: 1 + (p + 1)·t³ + p·t² with t = u − 1 (overshoots 1, settles).
float OutBack(float u, float power);
// The ease-out of a shrink, 1 − (1 − u)², held to 0..1.
float EaseOutQuad(float u);

// Colours in hexadecimal (six or eight digits after a hash); false with the text that cannot be
// read.
bool ReadColors(const std::vector<std::string>& texts, std::vector<Engine::Color>* colors, std::string* error);
// Two colours are the same when the squared distance of their four channels is below 1e-10.
bool SameColor(Engine::Color a, Engine::Color b);

// Steps `step(u)` once per frame with u = elapsed / seconds, adding the frame's time after each
// step, until u reaches 1; a duration of 0 or less makes no step.
Engine::Routine Tween(float seconds, std::function<void(float)> step);

// The board of a mini-game: stretched over the mini-game area, clear of the HUD's bands at its
// top and bottom.
Engine::RectTransform* MakeBoard(Engine::GameObject& root);
// `columns` x `rows` places around the board's centre, `spacing` apart, in reading order.
std::vector<Engine::Vector2> GridPlaces(int columns, int rows, Engine::Vector2 spacing);

// One badge slot of a board: a touch button on a face, a cover over it and a centred label.
struct BadgeParts {
    Engine::GameObject* root = nullptr;
    Engine::Image* background = nullptr;
    Engine::Image* face = nullptr;
    Engine::Image* cover = nullptr;
    Engine::Text* label = nullptr;
    Engine::Button* button = nullptr;
};
// The button's target is the background; `cover` and `label` take no touches. The root sits at
// `place` with the given side.
BadgeParts MakeBadge(const std::string& name, Engine::Transform* parent, float side, Engine::Vector2 place);

// The fully transparent colour of hidden faces and covers.
inline constexpr Engine::Color ALPHA_ZERO{0, 0, 0, 0};

}  // namespace Logic::Badges
