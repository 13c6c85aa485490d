/*
 * Wraps a coins bar and a layout animator in sets of callbacks, so that callers need not hold the
 * components. Each callback captures a reference and looks it up when called, not when wired.
 * Calls that report an end still report it when the component is gone, so a sequence waiting on
 * them can go on.
 */
#include "Code/UI/Widgets/BalanceBarCalls.h"

#include <map>
#include <memory>

#include "Code/UI/Animations/MultipleAnimation.h"
#include "Code/UI/Shell/LayoutAnimator.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Engine/Core/Object.h"

namespace VEDErire {

CoinsBarCalls CoinsBarCallsFor(CoinsBar* bar) {
    Engine::Ref<CoinsBar> ref(bar);
    CoinsBarCalls calls;
    calls.SetCustomBalance = [ref](float real, float practice, float stars) {
        if (CoinsBar* target = ref.Get()) target->SetCustomBalance(real, practice, stars);
    };
    calls.LaunchCoinsAnimation = [ref](const std::string& currency, Engine::RectTransform* spawn,
                                       float target, float current, std::function<void()> onComplete,
                                       const MultipleAnimation* custom, bool showText) {
        CoinsBar* bar = ref.Get();
        // The end is reported at once, inside this call, so the caller must be ready for it before
        // the launch returns.
        if (!bar) {
            // Nothing flies; the caller still hears the end.
            if (onComplete) onComplete();
            return;
        }
        // Copies the caller's animation into shared ownership, so the flight does not depend on
        // the caller's pointer staying valid; null means no custom animation.
        CoinsBar::Flight flight = custom ? std::make_shared<const MultipleAnimation>(*custom) : nullptr;
        bar->LaunchCoinsAnimation(currency, spawn, target, current, std::move(onComplete), std::move(flight),
                                  showText);
    };
    calls.SetCurrentBalance = [ref](bool counting) {
        if (CoinsBar* target = ref.Get()) target->SetCurrentBalance(counting);
    };
    calls.UpdateBarCoin = [ref](const std::string& currency, float target, float current) {
        // The argument order differs here: the bar takes the amounts first and the currency last.
        if (CoinsBar* bar = ref.Get()) bar->UpdateBarRealCoin(target, current, currency);
    };
    calls.SetCanUpdateBalance = [ref](bool canUpdate) {
        if (CoinsBar* target = ref.Get()) target->SetCanUpdateBalance(canUpdate);
    };
    return calls;
}

LayoutAnimatorCalls LayoutAnimatorCallsFor(LayoutAnimator* animator) {
    Engine::Ref<LayoutAnimator> ref(animator);
    // The animator keys skip actions by id; the celebrations key them by owner.
    auto ids = std::make_shared<std::map<const void*, Engine::Event<>::Id>>();
    LayoutAnimatorCalls calls;
    calls.AddSkipAnimationAction = [ref, ids](const void* owner, std::function<void()> action) {
        LayoutAnimator* target = ref.Get();
        if (!target) return;
        // The owner's earlier action is removed first; once its id is overwritten, nothing here
        // could remove it.
        if (auto found = ids->find(owner); found != ids->end())
            target->RemoveSkipAnimationAction(found->second);
        (*ids)[owner] = target->AddSkipAnimationAction(std::move(action));
    };
    calls.RemoveSkipAnimationAction = [ref, ids](const void* owner) {
        auto found = ids->find(owner);
        // An owner without an action is ignored, so removing twice is harmless.
        if (found == ids->end()) return;
        if (LayoutAnimator* target = ref.Get()) target->RemoveSkipAnimationAction(found->second);
        // The entry goes even when the animator no longer exists, so no stale id is kept for that
        // owner.
        ids->erase(found);
    };
    calls.ActiveRaycastBlocker = [ref](bool enable) {
        if (LayoutAnimator* target = ref.Get()) target->ActiveRaycastBlocker(enable);
    };
    calls.MakeAnimation = [ref](const MultipleAnimation& asset, std::function<void()> tick,
                                std::function<void()> end) {
        LayoutAnimator* target = ref.Get();
        // With no animator, `end` runs at once and `tick` not at all, so callers cannot count on a
        // tick before the end.
        if (!target) {
            if (end) end();
            return;
        }
        target->MakeAnimation(std::make_shared<const MultipleAnimation>(asset), std::move(tick),
                              std::move(end));
    };
    calls.DestroyAnimItemsWhenDisabled = [ref] {
        if (LayoutAnimator* target = ref.Get()) target->DestroyAnimItemsWhenDisabled();
    };
    return calls;
}

}  // namespace VEDErire
