#pragma once

#include <functional>
#include <string>

namespace Engine {
class RectTransform;
}

namespace VEDErire {

struct MultipleAnimation;
class CoinsBar;
class LayoutAnimator;
class NavigationBarItem;

// What the celebrations ask of the balance bar. The bar's owner fills these in; an empty member is
// skipped, so a screen without a bar still runs its animation to the end.
struct CoinsBarCalls {
    // Shows these balances until the next SetCurrentBalance.
    std::function<void(float real, float practice, float stars)> SetCustomBalance;
    // Flies items from `spawn` into the panel of `currency` ("R", "B", "F", "ST"), counting from
    // `current` to `target`; `onComplete` runs when the last item lands.
    std::function<void(const std::string& currency, Engine::RectTransform* spawn, float target, float current,
                       std::function<void()> onComplete, const MultipleAnimation* custom, bool showText)>
        LaunchCoinsAnimation;
    // Back to the data manager's balances, counting up to them or at once.
    std::function<void(bool counting)> SetCurrentBalance;
    // Moves the panel of `currency` to current + target at once, without flying items.
    std::function<void(const std::string& currency, float target, float current)> UpdateBarCoin;
    // False holds the bar's numbers while a promo plays.
    std::function<void(bool canUpdate)> SetCanUpdateBalance;
};

// What the celebrations ask of the layout animator and the bottom bar.
struct LayoutAnimatorCalls {
    // One skip action per owner; adding again replaces it.
    std::function<void(const void* owner, std::function<void()> action)> AddSkipAnimationAction;
    std::function<void(const void* owner)> RemoveSkipAnimationAction;
    // A touch target over the whole lobby, so that a tap anywhere reaches the skip button.
    std::function<void(bool enable)> ActiveRaycastBlocker;
    // Flies a burst; `tick` runs as each item lands, `end` after the last.
    std::function<void(const MultipleAnimation& asset, std::function<void()> tick, std::function<void()> end)>
        MakeAnimation;
    std::function<void()> DestroyAnimItemsWhenDisabled;
    // Pulses a page button of the bottom bar.
    std::function<void(NavigationBarItem* item)> NotifyNavigationItem;
};

// The calls wired to a real balance bar and layout animator; each call does nothing once its
// component is gone. The bottom bar's pulse stays empty until its items can pulse.
CoinsBarCalls CoinsBarCallsFor(CoinsBar* bar);
LayoutAnimatorCalls LayoutAnimatorCallsFor(LayoutAnimator* animator);

}  // namespace VEDErire
