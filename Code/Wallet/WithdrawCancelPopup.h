#pragma once

#include <any>
#include <vector>

#include "Code/UI/Popups/ConfirmPopup.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Text;
}

namespace VEDErire {

// "Cancel Withdraw": asks whether to cancel the pending withdrawal. Populated with [title,
// description, confirm caption, bottom text, optional hide-close flag], texts ready to show.
class CancelWithdrawPopup : public ConfirmPopup {
public:
    static constexpr const char* CANCEL_ROUTE = "postDeposit";

    void Init() override;
    void Populate(const std::vector<std::any>& args) override;
    void GoBack() override;
    // The confirm button: one step back, then one DELETE of the pending withdrawal.
    void Cancel();
    void UnsubscribeAll();
    void OnDestroy() override;

    Engine::Ref<Engine::Text> _bottomText;

    static Engine::Template MakeTemplate();

private:
    bool m_listening = false;
};

}  // namespace VEDErire
