/*
 * Runs the bound actions in order, skipping empty ones, then sends the kitchen a notice made of
 * this object's name, a hyphen and its grandparent's name, such as "Tap-Table"; without a
 * grandparent it ends at the hyphen.
 */
#include "Games/Cooking/Stations/GenericMouseDown.h"

#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Games/Cooking/Scene/KitchenController.h"

namespace Cooking {

void GenericMouseDown::OnMouseDown() {
    for (const auto& action : actions)
        if (action) action();
    const Engine::Transform* parent = transform()->parent();
    const Engine::Transform* grandparent = parent ? parent->parent() : nullptr;
    const std::string notice =
        gameObject()->name() + "-" + (grandparent ? grandparent->gameObject()->name() : std::string());
    if (KitchenController* kitchen = KitchenController::Instance()) kitchen->SendTutorialEvent(notice);
}

}  // namespace Cooking
