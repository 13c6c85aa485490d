/*
 * Drives the promo by two events that it adds to the animation clip itself: one launches the
 * coins, the other closes the popup. OnEnable adds them, and a non-null clip marks them as in
 * place until ClearTimelineEvents takes them off. StartAnimation stores the amounts before it
 * activates the object, so they are ready when the events fire. LaunchCoinsEvent zeroes the
 * amounts, which is how FinishAnimation knows whether the coins have left.
 */
#include "Code/UI/Widgets/BonusCashAnimationController.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Animator.h"
#include "Engine/UI/Button.h"

namespace VEDErire {

// The timeline events find these handlers by functionName, so AddTimelineEvents must use the same
// two constants.
void BonusCashAnimationController::Awake() {
    Engine::AnimationEvents::Register(this, LAUNCH_COINS_EVENT,
                                      std::function<void()>([this] { LaunchCoinsEvent(); }));
    Engine::AnimationEvents::Register(this, CLOSE_EVENT,
                                      std::function<void()>([this] { CloseBonusCashAnimationEvent(); }));
}

void BonusCashAnimationController::OnEnable() {
    // A set clip already carries the events; adding them again would fire each handler twice in
    // one play.
    if (clip) return;
    if (layoutAnimator.DestroyAnimItemsWhenDisabled) layoutAnimator.DestroyAnimItemsWhenDisabled();
    AddTimelineEvents();
}

// The clip is shared and may outlive this object, so its events have to come off along with the
// button's listener.
void BonusCashAnimationController::OnDestroy() {
    if (Engine::Button* button = m_popupCloseButton.Get())
        button->onClick.Remove(this, &BonusCashAnimationController::ClosePopup);
    UnsuscribreAll();
}

// Does nothing once the bar is held. If a manager is still missing, nothing is stored and the next
// call tries again, which is why each user of coinsBar calls this first.
void BonusCashAnimationController::TakeCoinsBar() {
    if (m_coinsBar) return;
    ZUVManager* manager = ZUVManager::Instance();
    UIManager* ui = manager ? manager->GetUIManager() : nullptr;
    LayoutManager* layout = ui ? ui->layoutManager() : nullptr;
    if (!layout) return;
    m_coinsBar = layout->GetCoinsBar();
    // Calls a test or an owner set stay; the rest reach the lobby's own bar and animator.
    if (!coinsBar.UpdateBarCoin && m_coinsBar) coinsBar = CoinsBarCallsFor(m_coinsBar.Get());
    if (!layoutAnimator.DestroyAnimItemsWhenDisabled && layout->GetAnimator())
        layoutAnimator = LayoutAnimatorCallsFor(layout->GetAnimator());
}

void BonusCashAnimationController::AddTimelineEvents() {
    auto* animator = GetComponent<Engine::Animator>();
    const auto& controller = animator ? animator->runtimeAnimatorController() : nullptr;
    const auto clips =
        controller ? controller->animationClips() : std::vector<std::shared_ptr<Engine::AnimationClip>>{};
    // Without a clip neither the launch nor the timed close can happen. The clip member stays
    // null, so the next enable tries again.
    if (clips.empty() || !clips.front()) {
        Log::Show("BonusCashAnimationController: the promo element has no clip; its coins never fly",
                  Log::LogType::WARNING);
        return;
    }
    clip = clips.front();
    animationEvent = Engine::AnimationEvent{};
    animationEvent.time = CoinsEventTime;
    animationEvent.functionName = LAUNCH_COINS_EVENT;
    clip->AddEvent(animationEvent);
    animationEvent.time = BonusCashEventTime;
    animationEvent.functionName = CLOSE_EVENT;
    clip->AddEvent(animationEvent);
}

// Rebuilds the event list without the two names added here, so events that belong to the clip
// itself survive. A second call returns at once because clip is null by then.
void BonusCashAnimationController::ClearTimelineEvents() {
    if (!clip) return;
    std::vector<Engine::AnimationEvent> kept;
    for (const Engine::AnimationEvent& e : clip->events())
        if (e.functionName != LAUNCH_COINS_EVENT && e.functionName != CLOSE_EVENT) kept.push_back(e);
    clip->SetEvents(std::move(kept));
    clip = nullptr;
}

void BonusCashAnimationController::SetCloseButton(Engine::Button* closeBtn,
                                                  std::function<void()> popupCloseCallback) {
    // The listener leaves the old button first, so passing the same button again still leaves one
    // registration. A null button just detaches.
    if (Engine::Button* old = m_popupCloseButton.Get())
        old->onClick.Remove(this, &BonusCashAnimationController::ClosePopup);
    m_popupCloseButton = closeBtn;
    m_popupCloseCallback = std::move(popupCloseCallback);
    if (closeBtn) closeBtn->onClick.Add(this, &BonusCashAnimationController::ClosePopup);
}

void BonusCashAnimationController::SubscribeFinishAnimation(
    std::function<void(bool)> changeViewElementsVisibility) {
    m_changeViewElementsVisibility = std::move(changeViewElementsVisibility);
}

void BonusCashAnimationController::StartAnimation(float targetAmountToAnim, float currentAmount) {
    m_targetAmountToAnim = targetAmountToAnim;
    m_currentAmount = currentAmount;
    gameObject()->SetActive(true);
}

void BonusCashAnimationController::SubscribeChangeBalance(bool value) {
    TakeCoinsBar();
    if (coinsBar.SetCanUpdateBalance) coinsBar.SetCanUpdateBalance(value);
}

void BonusCashAnimationController::LaunchCoinsEvent() {
    TakeCoinsBar();
    if (m_changeViewElementsVisibility) m_changeViewElementsVisibility(false);
    if (coinsBar.LaunchCoinsAnimation)
        coinsBar.LaunchCoinsAnimation(_currencyAnimationType,
                                      dynamic_cast<Engine::RectTransform*>(transform()), m_targetAmountToAnim,
                                      m_currentAmount, nullptr, nullptr, false);
    // Zero marks the amount as delivered. If the popup is closed at 1 s, before the launch at 2.4
    // s, a target of 25 is still stored and FinishAnimation hands it to the bar directly.
    m_targetAmountToAnim = 0;
    m_currentAmount = 0;
}

void BonusCashAnimationController::ClosePopup() {
    // The button and the timeline both end up here; once the popup is hidden, a late call must not
    // run the close callback again.
    if (!gameObject()->activeInHierarchy()) return;
    if (Engine::Button* button = m_popupCloseButton.Get())
        button->onClick.Remove(this, &BonusCashAnimationController::ClosePopup);
    if (m_popupCloseCallback) m_popupCloseCallback();
    FinishAnimation();
}

// Settles what the animation leaves behind: flying items are destroyed, an undelivered amount is
// written to the bar, and the clip gets its own events back, which also lets the next enable add
// the two again.
void BonusCashAnimationController::FinishAnimation() {
    TakeCoinsBar();
    if (layoutAnimator.DestroyAnimItemsWhenDisabled) layoutAnimator.DestroyAnimItemsWhenDisabled();
    if (m_targetAmountToAnim > 0) {
        // The coins never left: the panel of the redeemed currency, not always the real one, jumps
        // to its total.
        if (coinsBar.UpdateBarCoin)
            coinsBar.UpdateBarCoin(_currencyAnimationType, m_targetAmountToAnim, m_currentAmount);
    }
    ClearTimelineEvents();
}

void BonusCashAnimationController::OnChangePopupVisibility(bool status) {
    if (m_changeViewElementsVisibility) m_changeViewElementsVisibility(status);
}

// Runs the close callback alone; unlike ClosePopup, it leaves the amounts, the timeline and the
// button's listener as they are.
void BonusCashAnimationController::OnClosingPopupCalled() {
    if (m_popupCloseCallback) m_popupCloseCallback();
}

// The close button's listener is not touched here; OnDestroy removes it separately.
void BonusCashAnimationController::UnsuscribreAll() {
    m_changeViewElementsVisibility = nullptr;
    m_popupCloseCallback = nullptr;
    ClearTimelineEvents();
}

}  // namespace VEDErire
