#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Code/UI/Animations/MultipleAnimation.h"
#include "Code/UI/Core/LayoutItem.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace VEDErire {

class AnimItemTweening;

// The layer that flies bursts of coins over the layout and blocks touches meanwhile. One burst
// flies at a time: a second one waits, polling each frame, until the first has ended.
class LayoutAnimator : public LayoutItem {
public:
    using AnimationAsset = std::shared_ptr<const MultipleAnimation>;

    LayoutAnimator() { itemType = LayoutManager::Type::ANIMATOR; }

    // A full-screen layer with its touch blocker, a skip button and a labelled coin template.
    static Engine::Template PlaceholderTemplate();
    // One flying coin: a small labelled disc with an amount text.
    static Engine::Template CoinTemplate();

    // Starts a burst; tick runs as each item lands, end when all have landed.
    void MakeAnimation(AnimationAsset anim, std::function<void()> callbackTick,
                       std::function<void()> callbackEnd);
    // One floating amount on top of everything; the burst does not wait for it.
    void MakeTextAnimation(AnimationAsset anim, float amount, const std::string& currency);
    // Aborts the bursts: their items go, the touch blocker goes off and the popups are released.
    void StopAllAnimations();
    void DestroyAnimItemsWhenDisabled();
    void ActiveRaycastBlocker(bool enable);
    Engine::Event<>::Id AddSkipAnimationAction(std::function<void()> action);
    void RemoveSkipAnimationAction(Engine::Event<>::Id id);
    // True when no element is a live object.
    static bool CheckAnimItemsAreFinished(const std::vector<Engine::Ref<AnimItemTweening>>& items);

    void OnDisable() override;

    bool IsRunningAnimation() const { return _runningAnimation; }
    bool IsRaycastBlocking() const;
    const std::vector<Engine::Ref<AnimItemTweening>>& SpawnedItems() const { return _animItemsTweening; }

    Engine::Ref<Engine::Button> _skipAnimationButton;
    Engine::Ref<Engine::Image> _raycastBlocker;
    Engine::Template _coinToSpawn;

private:
    Engine::Routine Burst(AnimationAsset anim, std::function<void()> tick, std::function<void()> end);
    AnimItemTweening* Spawn(const AnimationAsset& anim);

    Engine::RoutineHandle _animationCoroutine;
    // Every burst started and not ended: all are aborted together.
    std::vector<Engine::RoutineHandle> m_bursts;
    // Bursts that announced their start and not yet their end.
    int m_announced = 0;
    std::vector<Engine::Ref<AnimItemTweening>> _animItemsTweening;
    bool _runningAnimation = false;
};

}  // namespace VEDErire
