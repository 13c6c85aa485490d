/*
 * Fills the withdrawal success panel with falling money items. OnEnable places a one-off burst,
 * and SetUp starts Rain, a routine that keeps adding items until StopAnim stops it and deletes
 * what hangs under the spawn points. Both ways of spawning go through MakeItem, which also
 * registers the item with the parent popup. Awake has to draw the spawn number before OnEnable,
 * because the burst size is computed from it.
 */
#include "Code/Wallet/AnimPanelWithdraw.h"

#include "Code/Core/EventsManager.h"
#include "Code/UI/Widgets/MoneyRain.h"
#include "Code/UI/Animations/TextNumberAnimationController.h"
#include "Code/UI/Widgets/AnimItem.h"
#include "Code/Wallet/WithdrawSuccessPopup.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Transform.h"

namespace VEDErire {

void AnimPanelWithdraw::Awake() {
    numberSpawnsPerSecond = Engine::Random::Range(minNumberSpawnsPerSecond, maxNumberSpawnsPerSecond);
    withdrawPopUp = GetComponentInParent<SuccessfulWithdrawPopUp>(true);
}

void AnimPanelWithdraw::OnDestroy() {
    UnsubscribeAll();
}

// Returns null when there are fewer than two spawn points or when MoneyRain makes no item, so
// callers must check the result before using it.
AnimItem* AnimPanelWithdraw::MakeItem() {
    if (spawnPoints.size() < 2) return nullptr;
    // The guard above keeps the argument of Pick at 1 or more; with five spawn points it is 4.
    Engine::RectTransform* spawn = spawnPoints[MoneyRain::Pick(spawnPoints.size() - 1)].Get();
    AnimItem* made = MoneyRain::MakeItem(itemTemplate, spawn, targetsList, {minMovementSpeed, maxMovementSpeed},
                                         {minRotateSpeed, maxRotateSpeed});
    if (!made) return nullptr;
    item = made;
    made->SetScale(Engine::Random::Range(minScale, maxScale));
    if (!realMoneySpriteList.empty()) made->SetSprite(realMoneySpriteList[MoneyRain::Pick(realMoneySpriteList.size())]);
    if (colors.size() > 1) {
        Engine::Color colour = colors[MoneyRain::Pick(colors.size() - 1)];
        colour.a = Engine::Random::Range(0.2f, 1.0f);
        made->SetColor(colour);
    }
    // Looks the popup up again if the reference is empty, so an item is still registered when the
    // lookup in Awake found nothing.
    if (!withdrawPopUp) withdrawPopUp = GetComponentInParent<SuccessfulWithdrawPopUp>(true);
    if (SuccessfulWithdrawPopUp* popup = withdrawPopUp.Get()) popup->UpdateAnimList(made->gameObject());
    return made;
}

void AnimPanelWithdraw::OnEnable() {
    // A draw of 5 gives 7 * 5 = 35 items at once; a draw below 1 gives no burst.
    const int count = numberSpawnsPerSecond < 1 ? 0 : BURST_FACTOR * numberSpawnsPerSecond;
    for (int i = 0; i < count; ++i) {
        AnimItem* made = MakeItem();
        // One failure ends the whole burst.
        if (!made) return;
        // Scattered over the screen, fading in on the way.
        made->transform()->SetLocalPosition({static_cast<float>(Engine::Random::Range(-800, 800)),
                                             static_cast<float>(Engine::Random::Range(-2600, 0)), 0});
        made->SetAlphaValues(1, 0, 0, 2);
        made->ForceFadeIn();
    }
}

void AnimPanelWithdraw::SetUp() {
    anim = true;
    // A second SetUp would otherwise leave two Rain loops running and double the number of items.
    if (m_animRoutine.IsRunning()) StopRoutine(m_animRoutine);
    m_animRoutine = StartRoutine(Rain());
    // Removing before adding keeps a single subscription however often SetUp runs.
    EventsManager::OnUnSubscribe.Remove(this, &AnimPanelWithdraw::UnsubscribeAll);
    EventsManager::OnUnSubscribe.Add(this, &AnimPanelWithdraw::UnsubscribeAll);
}

Engine::Routine AnimPanelWithdraw::Rain() {
    while (anim) {
        numberSpawnsPerSecond = Engine::Random::Range(minNumberSpawnsPerSecond, maxNumberSpawnsPerSecond);
        // A cycle lasts half a second, so it makes half the drawn number, rounded down: 5 gives 2
        // items per cycle.
        if (numberSpawnsPerSecond >= 2)
            for (int i = 0; i < numberSpawnsPerSecond / 2; ++i) MakeItem();
        // Real time: the popup may sit over a paused game.
        co_await Engine::WaitRealSeconds(CYCLE_SECONDS);
    }
}

void AnimPanelWithdraw::StopAnim() {
    if (m_animRoutine.IsRunning()) StopRoutine(m_animRoutine);
    m_animRoutine = {};
    // The inner loop ends because DestroyImmediate takes the child out at once; a deferred destroy
    // would leave childCount unchanged and the loop would not finish.
    for (const Engine::Ref<Engine::RectTransform>& spawn : spawnPoints)
        if (Engine::RectTransform* point = spawn.Get())
            while (point->childCount() > 0) Engine::DestroyImmediate(point->GetChild(0)->gameObject());
}

void AnimPanelWithdraw::UnsubscribeAll() {
    EventsManager::OnUnSubscribe.Remove(this, &AnimPanelWithdraw::UnsubscribeAll);
}

}  // namespace VEDErire
