#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Code/UI/Widgets/BalanceBarCalls.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Motion/AnimationClip.h"

namespace Engine {
class Button;
}

namespace VEDErire {

class CoinsBar;

// The promo of the bonus-code popup after a code is redeemed: the element's first clip plays, and
// its timeline flies the redeemed amount into the balance bar at 2.4 s and closes the popup at 5.5 s.
class BonusCashAnimationController : public Engine::Behaviour {
public:
    static constexpr float CoinsEventTime = 2.4f;
    static constexpr float BonusCashEventTime = 5.5f;
    static constexpr const char* LAUNCH_COINS_EVENT = "LaunchCoinsEvent";
    static constexpr const char* CLOSE_EVENT = "CloseBonusCashAnimationEvent";

    // Taken from the layout manager when first needed; the calls reach the bar through coinsBar.
    Engine::Ref<CoinsBar> m_coinsBar;
    CoinsBarCalls coinsBar;
    LayoutAnimatorCalls layoutAnimator;

    Engine::Ref<Engine::Button> m_popupCloseButton;
    std::function<void()> m_popupCloseCallback;
    std::function<void(bool)> m_changeViewElementsVisibility;
    // The last timeline event added, and the clip it went on.
    Engine::AnimationEvent animationEvent;
    std::shared_ptr<Engine::AnimationClip> clip;
    float m_targetAmountToAnim = 0;
    float m_currentAmount = 0;

    // The balance bar's code of the redeemed currency ("R" and "B" for real money, "F" practice).
    const std::string& CurrencyAnimationType() const { return _currencyAnimationType; }
    void SetCurrencyAnimationType(std::string code) { _currencyAnimationType = std::move(code); }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void SetCloseButton(Engine::Button* closeBtn, std::function<void()> popupCloseCallback);
    void SubscribeFinishAnimation(std::function<void(bool)> changeViewElementsVisibility);
    void StartAnimation(float targetAmountToAnim, float currentAmount);
    void SubscribeChangeBalance(bool value);
    void ClosePopup();
    void OnChangePopupVisibility(bool status);
    void OnClosingPopupCalled();
    void UnsuscribreAll();

    // Timeline handlers.
    void LaunchCoinsEvent();
    void CloseBonusCashAnimationEvent() { ClosePopup(); }

private:
    void TakeCoinsBar();
    void AddTimelineEvents();
    void FinishAnimation();
    void ClearTimelineEvents();

    std::string _currencyAnimationType = "R";
};

}  // namespace VEDErire
