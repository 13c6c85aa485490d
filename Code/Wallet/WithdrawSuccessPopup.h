/*
 * Declares the popup that confirms a withdrawal and owns the clean-up of its animated notes.
 */
#pragma once

#include <any>
#include <vector>

#include "Code/UI/Popups/AlertPopup.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class GameObject;
}

namespace VEDErire {

class AnimPanelWithdraw;

// "Successful Withdraw": the withdrawal is registered. Its arguments are not used.
class SuccessfulWithdrawPopUp : public AlertPopup {
public:
    void Init() override;
    void Populate(const std::vector<std::any>& args) override;
    void GoBack() override;
    void UpdateAnimList(Engine::GameObject* item);

    const std::vector<Engine::Ref<Engine::GameObject>>& Items() const { return _itemList; }

    // Set by the template; Init and GoBack skip the animation when it is empty.
    Engine::Ref<AnimPanelWithdraw> _animPanelTV;

    static Engine::Template MakeTemplate();

private:
    // Notes to destroy on GoBack; references, because a note may be gone earlier.
    std::vector<Engine::Ref<Engine::GameObject>> _itemList;
};

}  // namespace VEDErire
