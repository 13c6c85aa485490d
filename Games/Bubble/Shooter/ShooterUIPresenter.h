#pragma once

#include <functional>
#include <initializer_list>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/Motion/Tween.h"
#include "Games/Bubble/Main.h"
#include "Games/Bubble/Models/BoosterId.h"

namespace Engine {
class Button;
class Image;
class RectTransform;
class Transform;
}  // namespace Engine

namespace Bubble {

class BoosterData;
class BubbleData;
class GameData;
struct BoosterDataValues;
struct BubbleDataValues;

// The shooter's controls: the character, the two slots whose holders turn to move the balls along
// arcs, the image of a new next ball on its way, and the exchange button.
class ShooterUIView : public Engine::Behaviour {
public:
    static constexpr float SHOOT_ANIMATION_TIME = 0.5f;
    static constexpr float PUNCH_ANIMATION_STRENGTH = 0.05f;

    Engine::Ref<Engine::Button> _exchangeButton;
    Engine::Ref<Engine::Image> _characterShootPart;
    Engine::Ref<Engine::Image> _characterBody;
    Engine::Ref<Engine::Transform> _firstAnimationPivot;
    Engine::Ref<Engine::Transform> _secondAnimationPivot;
    Engine::Ref<Engine::Image> _firstBubble;
    Engine::Ref<Engine::Image> _secondBubble;
    Engine::Ref<Engine::Image> _firstBubbleBicolor;
    Engine::Ref<Engine::Image> _firstBubbleBicolorOriginal;
    Engine::Ref<Engine::Image> _secondBubbleBicolor;
    Engine::Ref<Engine::Image> _secondBubbleBicolorOriginal;
    Engine::Ref<Engine::Image> _generatedBubble;
    Engine::Ref<Engine::Transform> _generationPivot;
    Engine::Ref<Engine::Transform> _shootGenerationPivot;
    Engine::Ref<Engine::RectTransform> _shooterUIPanel;

    void OnEnable() override;
    void OnDisable() override;

    // Shows the controls with no new ball on its way.
    void InitializeView();
    bool IsButtonInteractable() const { return _interactable; }
    void SetButtonInteractable(bool interactable);
    void SetActions(std::function<void()> action) { _buttonAction = std::move(action); }
    // A tap of the exchange button.
    void Tap() {
        if (_interactable && _buttonAction) _buttonAction();
    }
    // The screen rectangle of the shooter's controls, in pixels.
    Engine::Rect GetShooterUiPanelRect() const;
    // Where the shooter's ball is made, in the world the camera shows.
    Engine::Vector3 ShootGenerationPoint() const;
    void DoCharacterShootAnimation();

    // A slot picture: the colour's picture and tint, and its name on it for the placeholder.
    static void SetBubblePicture(Engine::Image* image, const BubbleDataValues* values, bool half = false);
    static void SetBoosterPicture(Engine::Image* image, const BoosterDataValues* values);
    static void SetVisible(Engine::Component* part, bool visible);

    // The character, two round slots and a SWAP button across the bottom of the screen.
    static Engine::Template PlaceholderTemplate();

private:
    void PressedExchange() { Tap(); }

    std::function<void()> _buttonAction;
    bool _interactable = false;
    Engine::Tween _punch;
    bool _hasPunch = false;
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
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void ChangedState(State state) override;

    void Show();
    // The shooter's slot shows the colour in the shooter, the other slot the next colour.
    void UpdateBubbles();
    // Sets each part's world rotation upright.
    static void ResetRotation(std::initializer_list<Engine::Component*> parts);
    // Refused while the balls are moving and after the one exchange of a tutorial.
    void ExchangeBubbles();
    void ShootAnimation();
    void SetBoosterBall(BoosterId boosterId);

    bool WasSwapped() const { return _wasSwapped; }
    ShooterUIView* View() const { return _view; }
    // The slot image of the ball in the shooter, and of the next ball.
    Engine::Image* GetFirstImage() const;
    Engine::Image* GetSecondImage() const;

    // The presenter over its view, as the composition root creates it.
    static Engine::Template PlaceholderTemplate();
    // The booster loaded in the shooter's slot, None when it shows a colour.
    BoosterId SlotBooster() const { return _slotBooster; }

private:
    void InitializeView();
    // The shooter's world point and the controls' screen area, once the camera and the canvas are
    // laid out.
    void PlaceShooter();
    void GenerateAnimation();
    void ExchangeAnimation();
    void EndExchange();
    void EndGeneration();
    void StepAnimations();

    ShooterUIView* _view = nullptr;
    GameData* _gameData = nullptr;
    BubbleData* _bubbleData = nullptr;
    BoosterData* _boosterData = nullptr;
    // Seconds left of the running sequences; negative when none runs.
    float _exchangeAnimation = -1;
    float _generationAnimation = -1;
    // The holders' turns of the running exchange (degrees), and the flight of a new next ball.
    float _firstAngle = 0, _secondAngle = 0;
    float _firstFrom = 0, _firstTo = 0, _secondFrom = 0, _secondTo = 0;
    Engine::Vector3 _generatedFrom{}, _generatedTo{};
    Engine::Ref<Engine::Image> _hiddenSlot;
    bool _wasSwapped = false;
    bool blockedForTutorial = false;
    BoosterId _slotBooster = BoosterId::None;
};

}  // namespace Bubble
