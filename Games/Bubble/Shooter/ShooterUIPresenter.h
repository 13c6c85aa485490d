#pragma once

#include <functional>

#include "Engine/Core/Component.h"
#include "Games/Bubble/Main.h"
#include "Games/Bubble/Models/BoosterId.h"

namespace Bubble {

class BoosterData;
class BubbleData;
class GameData;

// The shooter's controls: whether the exchange button takes taps, and what a tap calls.
class ShooterUIView : public Engine::Behaviour {
public:
    bool IsButtonInteractable() const { return _interactable; }
    void SetButtonInteractable(bool interactable) { _interactable = interactable; }
    void SetActions(std::function<void()> action) { _buttonAction = std::move(action); }
    // A tap of the exchange button.
    void Tap() {
        if (_interactable && _buttonAction) _buttonAction();
    }

private:
    std::function<void()> _buttonAction;
    bool _interactable = false;
};

// The two balls beside the shooter: their exchange by the button, the arrival of a new next ball
// after each shot and a booster ball loaded in the shooter's slot.
class ShooterUIPresenter : public Presenter {
public:
    static constexpr float EXCHANGE_ANIMATION_TIME = 0.2f;
    static constexpr float GENERATE_ANIMATION_TIME = 0.3f;
    static constexpr const char* EXCHANGE_BUBBLES = "exchangeBubbles";
    static constexpr const char* USE_BALL_BOOSTER = "useBallBooster";
    static constexpr const char* TUTORIAL_EXCHANGE = "EXCHANGE";
    static constexpr const char* SWITCH_SOUND = "Switch Bubble";
    static constexpr const char* SHOOT_SOUND = "Shoot";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ChangedState(State state) override;

    // Refused while the balls are moving and after the one exchange of a tutorial.
    void ExchangeBubbles();
    void ShootAnimation();
    void SetBoosterBall(BoosterId boosterId);

    bool WasSwapped() const { return _wasSwapped; }
    // The booster loaded in the shooter's slot, None when it shows a colour.
    BoosterId SlotBooster() const { return _slotBooster; }

private:
    void InitializeView();
    void GenerateAnimation();
    void ExchangeAnimation();
    void EndExchange();
    void EndGeneration();

    ShooterUIView* _view = nullptr;
    GameData* _gameData = nullptr;
    BubbleData* _bubbleData = nullptr;
    BoosterData* _boosterData = nullptr;
    // Seconds left of the running sequences; negative when none runs.
    float _exchangeAnimation = -1;
    float _generationAnimation = -1;
    bool _wasSwapped = false;
    bool blockedForTutorial = false;
    BoosterId _slotBooster = BoosterId::None;
};

}  // namespace Bubble
