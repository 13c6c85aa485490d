#pragma once

#include <functional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class ParticleSystem;
class RectTransform;
}  // namespace Engine

namespace Bubble {

class BoosterButton;
struct BoosterDataValues;

// The panel's buttons in panel order and the slot of each position.
class BoosterPanelView : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<BoosterButton>> BoosterButtons;
    std::vector<Engine::Ref<Engine::RectTransform>> BoosterPositions;
    float _translationAnimationTime = 0.5f;
    Engine::Ref<Engine::ParticleSystem> _chargeBoosterParticles;

    // Every button hidden, then the first one charging the first booster.
    void Initialize(std::function<void(BoosterButton*)> applyBooster, std::function<void()> unlockBooster,
                    const BoosterDataValues* initialBooster);
    void UnlockBoosterCharger(BoosterButton* button, const BoosterDataValues* boosterInfo, bool useShowAnimation);
    void LockBoosterCharger(BoosterButton* button);
    void FillBoosterBar(BoosterButton* button, Engine::Vector3 position);
    void UnFillBoosterBar(BoosterButton* button);
    // The button at that list position slides to the slot of that position.
    void MoveBoosterAnimation(int index);
    void PauseBoostersAnimations(bool pause);

    // Three slots in a column at the lower left, each a square button naming its booster.
    static Engine::Template PlaceholderTemplate();
};

// Queries over the view's own list of buttons, which reordering changes in place.
class BoosterList {
public:
    BoosterList() = default;
    BoosterList(std::vector<Engine::Ref<BoosterButton>>* buttons, const std::vector<Engine::Ref<Engine::RectTransform>>* positions)
        : _boosterButtons(buttons), _buttonPositions(positions) {}

    // Neither usable nor shown: a free slot.
    BoosterButton* GetFirstHiddenRechargeableBooster() const;
    // Shown and not usable: the one charging.
    BoosterButton* GetRechargeableBooster() const;
    int GetRechargeableBoosterIndex() const;
    Engine::Vector3 GetRechargeableBoosterPosition() const;
    // Every button but one is shown and usable.
    bool AreAllBoostersClaimable() const;

private:
    std::vector<Engine::Ref<BoosterButton>>* _boosterButtons = nullptr;
    const std::vector<Engine::Ref<Engine::RectTransform>>* _buttonPositions = nullptr;
};

}  // namespace Bubble
