#pragma once

// The one way both money rains make a flying bill or coin.

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class RectTransform;
}

namespace VEDErire {

class AnimItem;

namespace MoneyRain {

// A random index below count (the engine's ordinary random source).
std::size_t Pick(std::size_t count);

// The template made under the spawn point, with a random speed and spin and, as its target, the
// world position of a random target among all but the last; null when the template makes no item.
AnimItem* MakeItem(const Engine::Template& itemTemplate, Engine::RectTransform* spawnPoint,
                   const std::vector<Engine::Ref<Engine::RectTransform>>& targets, Engine::Vector2 movementSpeed,
                   Engine::Vector2 rotateSpeed);

}  // namespace MoneyRain
}  // namespace VEDErire
