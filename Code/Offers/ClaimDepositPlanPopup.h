/*
 * Declares the deposit-plan claim popup: widget references that MakeTemplate fills, sprites for
 * the two plan looks, and the private state that guards one opening against replies meant for
 * another.
 */
#pragma once

#include <any>
#include <string>
#include <vector>

#include "Code/Offers/OfferPopupCommon.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/Wallet/PopupOffers.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace VEDErire {

class ShowPopUpAnimation;

// "Claim Deposit Plan": the bonus of a deposit plan that is waiting to be claimed; the claim posts
// it, reloads the balance and flies the real money into the balance bar.
class ClaimDepositPlanPopup : public PopUp, public ChainsNextOffer {
public:
    static constexpr const char* MONTHLY_PLAN = "MONTHLY-PLAN";
    // The one value SetBackground compares the offer's plan type with.
    static constexpr const char* WEEKLY_PLAN = "WEEKLY-PLAN";

    ~ClaimDepositPlanPopup() override;

    void Init() override;
    void Populate(const std::vector<std::any>& args) override;
    // Empty because Populate writes the texts anew on each opening; it also clears the button
    // listeners before adding its own.
    void Localize() override {}
    void ClearListeners() override {}
    void GoBack() override;

    void SetBackground();
    void ClaimDeposit();
    void ClaimCallback(bool status);
    void OnBalanceUpdatedAnimation();
    void ClosePopUpAnimation();

    const ClaimableOffers& Claimable() const { return _claimable; }
    // Holds the result of the last SetBackground call and is false before the first.
    bool ShowsWeekly() const { return m_weekly; }

    Engine::Ref<Engine::Text> _tittleText;
    Engine::Ref<Engine::Text> _amountText;
    Engine::Ref<Engine::Button> _claimButton;
    Engine::Ref<Engine::Text> _claimText;
    Engine::Ref<Engine::Image> _background;
    Engine::Sprite _weeklyBg;
    Engine::Sprite _monthlyBg;
    Engine::Ref<Engine::Image> _chest;
    Engine::Sprite _weeklyChest;
    Engine::Sprite _monthlyChest;

    static Engine::Template MakeTemplate();

private:
    void StopWaitingForBalance();

    Engine::Ref<ShowPopUpAnimation> _openOfferAnimation;
    // The popup's own copy of the offer, so it does not depend on the argument list after Populate
    // returns.
    ClaimableOffers _claimable;
    bool m_weekly = false;
    // True exactly while OnBalanceUpdatedAnimation is subscribed to the balance event.
    bool m_waitingForBalance = false;
    // Goes up by one per Populate; compared only for equality.
    int m_opening = 0;
};

}  // namespace VEDErire
