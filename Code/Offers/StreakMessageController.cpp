/*
 * Picks the picture for a streak and moves it across the screen with paired position and scale
 * tweens. ShowStreakMessage chooses the entry, ShowAnimation flies it in, and the WaitAndHide
 * routine flies it out. The two tween handles and the routine handle are shared, so that a new
 * message can end the running one.
 */
#include "Code/Offers/StreakMessageController.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Image.h"

namespace VEDErire {

void StreakMessageController::ShowStreakMessage(int streak) {
    m_shownIndex = -1;
    const int count = static_cast<int>(_streakMessages.size());
    for (int i = 0; i < count; ++i) {
        const StreakMessage& entry = _streakMessages[i];
        const bool last = i == count - 1;
        // With minimums 3, 5 and 10, a streak of 5 shows index 1, 12 shows index 2, and 4 shows
        // nothing and leaves the index at -1.
        if (entry.MinStreakMessage == streak || (last && streak >= entry.MinStreakMessage)) {
            if (Engine::Image* sprite = _2DSprite.Get()) sprite->SetSprite(entry.StreakSprite);
            m_shownIndex = i;
            ShowAnimation();
        }
    }
}

void StreakMessageController::ShowAnimation() {
    if (_waitAndHideStreakAnimation.IsRunning()) {
        _positionAnimation.Complete();
        _scaleAnimation.Complete();
        StopRoutine(_waitAndHideStreakAnimation);
        _waitAndHideStreakAnimation = {};
    }
    Engine::Image* sprite = _2DSprite.Get();
    if (!sprite) return;
    Engine::Transform* t = sprite->transform();
    // Also needed when no routine is running: the fly-out tweens may still be moving the picture.
    _positionAnimation.Kill();
    _scaleAnimation.Kill();
    t->SetLocalPosition(START);
    t->SetLocalScale({0, 0, 0});
    _positionAnimation = Engine::Tween::LocalMove(t, SHOWN, SHOW_SECONDS);
    _positionAnimation.SetTarget(sprite);
    _scaleAnimation = Engine::Tween::Scale(t, 1.f, SHOW_SECONDS);
    _scaleAnimation.SetTarget(sprite);
    if (isActiveAndEnabled()) _waitAndHideStreakAnimation = StartRoutine(WaitAndHide());
}

Engine::Routine StreakMessageController::WaitAndHide() {
    // Counts from the start of the fly-in: 1 + 1.5 = 2.5 seconds.
    co_await Engine::WaitSeconds(_positionAnimation.Duration() + STAY_SECONDS);
    Engine::Image* sprite = _2DSprite.Get();
    if (!sprite) co_return;
    Engine::Transform* t = sprite->transform();
    t->SetLocalPosition(SHOWN);
    t->SetLocalScale({1, 1, 1});
    _positionAnimation = Engine::Tween::LocalMove(t, END, HIDE_SECONDS);
    _positionAnimation.SetTarget(sprite);
    _scaleAnimation = Engine::Tween::Scale(t, 0.f, HIDE_SECONDS);
    _scaleAnimation.SetTarget(sprite);
    // From here HidePending is false, although the fly-out has only just begun.
    _waitAndHideStreakAnimation = {};
}

}  // namespace VEDErire
