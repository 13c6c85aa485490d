/*
 * Flies bursts of coin items over the screen and blocks touches while a burst runs. MakeAnimation
 * starts one Burst routine per call, and the routines take turns through _runningAnimation,
 * because they share the item list and the blocker. Each burst announces itself through
 * EventsManager when it starts and when it ends, and m_announced counts those still open.
 * StopAllAnimations, also run on disable, uses that count to close what the aborted bursts left
 * open. MakeTextAnimation flies a single item outside this queue.
 */
#include "Code/UI/Shell/LayoutAnimator.h"

#include <algorithm>

#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvAudioController.h"
#include "Code/UI/Animations/AnimItemTweening.h"
#include "Code/UI/Core/PlaceholderScreen.h"
#include "Code/UI/Core/ScreenRoots.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

Engine::Template LayoutAnimator::CoinTemplate() {
    return Engine::Template(
        "FlyingCoin",
        [](Engine::GameObject& root) {
            if (auto* rect = ScreenRoots::Rect(&root)) {
                rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                rect->SetSizeDelta({64, 64});
            }
            auto* image = root.AddComponent<Engine::Image>();
            image->SetColor({1, 0.8f, 0.1f, 1});
            // Neither the coin nor its label takes touches, so flying items do not cover the skip
            // button.
            image->SetRaycastTarget(false);
            Engine::GameObject* label = ScreenRoots::CreateStretched("Amount", root.transform());
            auto* text = label->AddComponent<Engine::Text>();
            text->SetText("$");
            text->SetFontSize(28);
            text->SetRaycastTarget(false);
            // The component must sit on the root, since Spawn looks for it there and rejects an
            // item without it.
            auto* item = root.AddComponent<AnimItemTweening>();
            item->_image = image;
            item->_text = text;
        },
        true);
}

Engine::Template LayoutAnimator::PlaceholderTemplate() {
    return Engine::Template(
        "LayoutAnimator",
        [](Engine::GameObject& root) {
            if (auto* rect = ScreenRoots::Rect(&root)) {
                rect->SetAnchors({0, 0}, {1, 1});
                rect->SetSizeDelta({0, 0});
            }
            auto* animator = root.AddComponent<LayoutAnimator>();
            Engine::GameObject* blocker = ScreenRoots::CreateStretched("RaycastBlocker", root.transform());
            auto* blockerImage = blocker->AddComponent<Engine::Image>();
            // Fully transparent and not a raycast target at first, so the layer lets touches
            // through until a burst turns it on.
            blockerImage->SetColor({0, 0, 0, 0});
            blockerImage->SetRaycastTarget(false);
            animator->_raycastBlocker = blockerImage;
            // The skip button covers the screen too; it only answers while the blocker is on.
            animator->_skipAnimationButton = blocker->AddComponent<Engine::Button>();
            animator->_skipAnimationButton->SetTargetGraphic(blockerImage);
            animator->_coinToSpawn = CoinTemplate();
        },
        true);
}

// The image's raycast flag is itself the blocking state; no separate flag has to be kept in step
// with it.
bool LayoutAnimator::IsRaycastBlocking() const {
    return _raycastBlocker && _raycastBlocker->raycastTarget();
}

void LayoutAnimator::ActiveRaycastBlocker(bool enable) {
    if (Engine::Image* blocker = _raycastBlocker.Get()) blocker->SetRaycastTarget(enable);
}

// Returns 0 when there is no button or the action is empty, meaning that nothing was added.
Engine::Event<>::Id LayoutAnimator::AddSkipAnimationAction(std::function<void()> action) {
    Engine::Button* button = _skipAnimationButton.Get();
    return button && action ? button->onClick.Add(std::move(action)) : 0;
}

void LayoutAnimator::RemoveSkipAnimationAction(Engine::Event<>::Id id) {
    if (Engine::Button* button = _skipAnimationButton.Get()) button->onClick.Remove(id);
}

// Finished means gone: a Ref tests false once its item is destroyed. An empty list therefore
// counts as finished too.
bool LayoutAnimator::CheckAnimItemsAreFinished(const std::vector<Engine::Ref<AnimItemTweening>>& items) {
    return std::none_of(items.begin(), items.end(),
                        [](const Engine::Ref<AnimItemTweening>& item) { return static_cast<bool>(item); });
}

void LayoutAnimator::MakeAnimation(AnimationAsset anim, std::function<void()> callbackTick,
                                   std::function<void()> callbackEnd) {
    // The end callback still runs without settings, so a caller waiting for it is not left
    // hanging; the tick callback does not run.
    if (!anim) {
        Log::Show("LayoutAnimator: a burst without its settings; nothing flies", Log::LogType::WARNING);
        if (callbackEnd) callbackEnd();
        return;
    }
    if (!gameObject()->activeInHierarchy()) {
        // A hidden animator cannot host the flight: the balances still arrive.
        if (callbackEnd) callbackEnd();
        return;
    }
    // Handles of finished bursts test false and are dropped here, which keeps the list from
    // growing with each call.
    std::erase_if(m_bursts, [](const Engine::RoutineHandle& burst) { return !burst; });
    _animationCoroutine =
        StartRoutine(Burst(std::move(anim), std::move(callbackTick), std::move(callbackEnd)));
    // _animationCoroutine holds only the latest handle. The list also keeps the running and queued
    // bursts before it, so that StopAllAnimations can reach them all.
    if (_animationCoroutine) m_bursts.push_back(_animationCoroutine);
}

AnimItemTweening* LayoutAnimator::Spawn(const AnimationAsset& anim) {
    Engine::GameObject* made = Engine::Instantiate(_coinToSpawn, transform());
    AnimItemTweening* item = made ? made->GetComponent<AnimItemTweening>() : nullptr;
    if (!item) {
        // An object without the component is destroyed at once, or it would stay under the
        // animator with nothing to move it.
        if (made) Engine::Destroy(made);
        Log::Show("LayoutAnimator: the flying-item template has no AnimItemTweening", Log::LogType::WARNING);
        return nullptr;
    }
    item->SetAnimation(anim);
    return item;
}

Engine::Routine LayoutAnimator::Burst(AnimationAsset anim, std::function<void()> tick,
                                      std::function<void()> end) {
    // Announced before the wait for a turn, so a queued burst counts as playing from the moment it
    // is requested.
    EventsManager::Trigger_LayoutAnimationPlay(true);
    ++m_announced;
    while (_runningAnimation) co_await Engine::NextFrame{};
    // Nothing suspends between leaving the loop and setting this flag, so only one waiting burst
    // can get through.
    _runningAnimation = true;
    ActiveRaycastBlocker(true);
    _animItemsTweening.clear();
    if (anim->SoundOnStart)
        if (ZUVManager* app = ZUVManager::Instance())
            if (ZuvAudioController* audio = app->audioManager.Get())
                audio->PlaySoundEffect(anim->SoundOnStart, 0, 0.5f);
    for (int i = 0; i < anim->NumberItems; ++i) {
        if (AnimItemTweening* item = Spawn(anim)) {
            // Behind the items spawned before it.
            item->transform()->SetAsFirstSibling();
            // The callback is passed without a move because the next item needs it again.
            item->SetOnDestroyAction(tick);
            _animItemsTweening.emplace_back(item);
        }
        // The delay follows the last item too, and also a failed spawn: 5 items at 0.1 s take at
        // least 0.5 s before the final wait begins.
        co_await Engine::WaitSeconds(anim->DelayBetweenItems);
    }
    co_await Engine::WaitUntil([this] { return CheckAnimItemsAreFinished(_animItemsTweening); });
    // Runs while touches are still blocked and the flag is still set, so a burst started from this
    // callback queues behind this one.
    if (end) end();
    ActiveRaycastBlocker(false);
    _animationCoroutine = {};
    _runningAnimation = false;
    // Lowered before the event, so a listener that calls StopAllAnimations does not have this
    // burst announced as ended twice.
    --m_announced;
    EventsManager::Trigger_LayoutAnimationPlay(false);
}

// The item joins neither the queue nor _animItemsTweening: it can fly during a burst, blocks no
// touches and raises no play event.
void LayoutAnimator::MakeTextAnimation(AnimationAsset anim, float amount, const std::string& currency) {
    if (!anim) return;
    AnimItemTweening* item = Spawn(anim);
    if (!item) return;
    // On top of everything.
    item->transform()->SetAsLastSibling();
    item->SetText(amount, currency);
}

void LayoutAnimator::StopAllAnimations() {
    _runningAnimation = false;
    DestroyAnimItemsWhenDisabled();
    for (const Engine::RoutineHandle& burst : m_bursts)
        if (burst) StopRoutine(burst);
    m_bursts.clear();
    _animationCoroutine = {};
    // An aborted burst never reaches its end: release the touches and the held popups here.
    if (m_announced > 0) {
        m_announced = 0;
        ActiveRaycastBlocker(false);
        EventsManager::Trigger_LayoutAnimationPlay(false);
    }
}

void LayoutAnimator::DestroyAnimItemsWhenDisabled() {
    // The member list is emptied before anything is destroyed, so code triggered by a destruction
    // finds no stale entries. Items that have already gone test false and are skipped.
    std::vector<Engine::Ref<AnimItemTweening>> items = std::move(_animItemsTweening);
    _animItemsTweening.clear();
    for (const Engine::Ref<AnimItemTweening>& item : items)
        if (item) Engine::Destroy(item->gameObject());
}

// Matches the check in MakeAnimation: a hidden animator neither starts bursts nor keeps them.
void LayoutAnimator::OnDisable() {
    StopAllAnimations();
}

}  // namespace VEDErire
