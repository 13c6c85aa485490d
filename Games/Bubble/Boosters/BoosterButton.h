#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Motion/Tween.h"
#include "Engine/UI/Sprite.h"
#include "Games/Bubble/Models/BoosterId.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class ParticleSystem;
class Text;
}  // namespace Engine

namespace Bubble {

// One booster of the panel: hidden (a free slot), charging (its bar fills with good shots) or
// usable (full; a tap applies it).
class BoosterButton : public Engine::Behaviour {
public:
    static constexpr float MULTIPLIER_TIME = 10;

    Engine::Ref<Engine::Image> _boosterBackground;
    Engine::Ref<Engine::Image> _boosterLoadBar;
    Engine::Ref<Engine::Image> _booster;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::ParticleSystem> _timeBoosterParticle;
    // What the booster does, in the player's words.
    Engine::Ref<Engine::Text> _caption;
    float _amountBoosterFill = 0.25f;
    float _resizeTimeAnimation = 0.5f;
    Engine::Color _boosterBackgroundDeactivate{0.2f, 0.22f, 0.3f, 1};
    Engine::Color _boosterBackgroundActive{0.98f, 0.8f, 0.2f, 1};
    Engine::Ref<Engine::GameObject> _boosterBackgroundActiveAnimation;

    // What a booster's button says.
    static std::string Caption(BoosterId booster);

    void Initialize(int boosterIndex, std::function<void(BoosterButton*)> applyBooster,
                    std::function<void()> unlockBooster);
    void SetBoosterClaimable(bool active);
    // False for a usable button and for one that has just become full; true while it charges.
    bool FillBoosterBar();
    void UnFillBoosterBar();
    void ResizeAnimation();
    // The 10-second drain of double score.
    void MultiplierAnimation();
    void PauseBoosterAnimation(bool pause);

    void Show(bool withAnimation);
    void Hide() { SetBoosterButtonVisible(false); }
    void SetBoosterButtonVisible(bool visible);
    void SetBoosterVisible(bool visible) { _boosterVisible = visible; }
    void SetBoosterIndex(int index) { _boosterIndex = index; }
    void SetBoosterType(BoosterId booster, const Engine::Sprite* sprite, Engine::Color tint);

    bool IsBoosterClaimable() const { return _boosterClaimable; }
    bool IsBoosterVisible() const { return _boosterVisible; }
    bool IsMultiplierAnimationPlaying() const { return _multiplierAnimationPlaying; }
    int BoosterIndex() const { return _boosterIndex; }
    BoosterId BoosterType() const { return _boosterType; }
    float LoadBarFill() const;
    float IconFill() const;

    void OnDestroy() override;

private:
    void ActionButton();
    void OnCompleteMultiplierAnimation();
    void SetParticle(bool on);

    int _boosterIndex = 0;
    BoosterId _boosterType = BoosterId::None;
    std::function<void(BoosterButton*)> _applyBooster;
    std::function<void()> _unlockBooster;
    bool _boosterClaimable = false;
    bool _boosterVisible = false;
    bool _multiplierAnimationPlaying = false;
    bool _listening = false;
    Engine::Tween _resize;
    Engine::Tween _drain;
};

}  // namespace Bubble
