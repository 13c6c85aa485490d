#pragma once

#include <any>
#include <vector>

#include "Code/UI/Popups/AlertPopup.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class GameObject;
}

namespace VEDErire {

class SuccessfulWithdrawPopUp;

// Flying money behind the success message: labelled notes spawned one after another, each rising
// on its own routine, every one reported to the popup that owns it.
class AnimPanelWithdraw : public Engine::Behaviour {
public:
    static constexpr int NOTES = 12;
    static constexpr float SPAWN_INTERVAL = 0.15f;

    void SetUp(SuccessfulWithdrawPopUp* owner);
    void StopAnim();
    bool Running() const { return m_running; }
    // Stops one note's own motion.
    static void StopItem(Engine::GameObject* item);

private:
    Engine::Routine Spawn();
    bool m_running = false;
    Engine::Ref<SuccessfulWithdrawPopUp> m_owner;
};

// "Successful Withdraw": the withdrawal is registered. Its arguments are not used.
class SuccessfulWithdrawPopUp : public AlertPopup {
public:
    void Init() override;
    void Populate(const std::vector<std::any>& args) override;
    void GoBack() override;
    void UpdateAnimList(Engine::GameObject* item);

    const std::vector<Engine::Ref<Engine::GameObject>>& Items() const { return _itemList; }

    Engine::Ref<AnimPanelWithdraw> _animPanelTV;

    static Engine::Template MakeTemplate();

private:
    std::vector<Engine::Ref<Engine::GameObject>> _itemList;
};

}  // namespace VEDErire
