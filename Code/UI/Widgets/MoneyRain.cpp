/*
 * Makes a single flying item from a template and gives it a random speed, spin and, where
 * possible, a target.
 */
#include "Code/UI/Widgets/MoneyRain.h"

#include "Code/UI/Animations/TextNumberAnimationController.h"
#include "Code/UI/Widgets/AnimItem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Transform.h"

namespace VEDErire::MoneyRain {

std::size_t Pick(std::size_t count) {
    // For an empty list the result 0 is not a valid index, so callers must rule that out first, as
    // MakeItem does.
    if (count == 0) return 0;
    return static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int32_t>(count)));
}

AnimItem* MakeItem(const Engine::Template& itemTemplate, Engine::RectTransform* spawnPoint,
                   const std::vector<Engine::Ref<Engine::RectTransform>>& targets, Engine::Vector2 movementSpeed,
                   Engine::Vector2 rotateSpeed) {
    if (!spawnPoint || !itemTemplate) return nullptr;
    Engine::GameObject* made = Engine::Instantiate(itemTemplate, spawnPoint);
    AnimItem* item = made ? made->GetComponent<AnimItem>() : nullptr;
    if (!item) {
        // An instance without an AnimItem is of no use to the caller and is destroyed, not left in
        // the scene.
        if (made) Engine::Destroy(made);
        return nullptr;
    }
    item->SetMovementSpeed(Engine::Random::Range(movementSpeed.x, movementSpeed.y));
    item->SetRotateSpeed(Engine::Random::Range(rotateSpeed.x, rotateSpeed.y));
    // With 4 targets, Pick(3) chooses among indices 0 to 2. With fewer than two, or when the
    // chosen one is gone, the item is returned without a target.
    if (targets.size() > 1)
        if (Engine::RectTransform* to = targets[Pick(targets.size() - 1)].Get()) {
            const Engine::Vector3 at = to->position();
            item->SetTarget(at.x, at.y, at.z);
        }
    return item;
}

}  // namespace VEDErire::MoneyRain
