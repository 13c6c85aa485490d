#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Logic {

class FluidsCharacter;
class FluidsPin;
class FluidsRock;
class FluidSpawner;
class MinigameInterstitialLevel;

// The pin levels, built in code: ledges, walls, pins, water, rocks, the figure and the goal as
// plain shapes in world units around the level's origin. The pins that open the figure's way are
// named "Gate..."; those that let water or a rock down are named "WaterPin" and "RockPin".
namespace PinsLevels {

inline constexpr const char* GATE_PREFIX = "Gate";
// The level templates, easiest first, two a level entry.
inline const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = {"PinsWater",        "PinsRock",          "PinsTwoGatesWater",
                                                   "PinsTwoGatesRock", "PinsWaterAndRock", "PinsWaterAndRockMirrored"};
    return names;
}

// The parts, for levels and for tests that set one up by hand (call them inside a template's
// builder, so that they wake once set).
FluidsCharacter* MakeCharacter(Engine::Transform* level, Engine::Vector2 at, bool movingRight);
// A bar of the size at the place that slides by the shift when pulled; its head sits at the
// bar's end given by headSide (-1 the low end, 1 the high end of its long side).
FluidsPin* MakePin(Engine::Transform* level, const std::string& name, Engine::Vector2 at, Engine::Vector2 size,
                   Engine::Vector2 shift, int headSide);
FluidsRock* MakeRock(Engine::Transform* level, Engine::Vector2 at, float radius = 0.45f);
FluidSpawner* MakeSpawner(Engine::Transform* level, Engine::Vector2 at, Engine::Vector2 box, int particles);
// A fixed block; tagged as a wall the figure turns at when asked.
Engine::GameObject* MakeBlock(Engine::Transform* level, const std::string& name, Engine::Vector2 at,
                              Engine::Vector2 size, bool wall);
Engine::GameObject* MakeGoal(Engine::Transform* level, Engine::Vector2 at);
Engine::GameObject* MakeKillZone(Engine::Transform* level, Engine::Vector2 at, Engine::Vector2 size);
// The level's root parts: its background, its limits and the level component.
MinigameInterstitialLevel* MakeLevelRoot(Engine::GameObject& root);

}  // namespace PinsLevels

// Registers the level templates under their names.
void RegisterPinsLevels();

}  // namespace Logic
