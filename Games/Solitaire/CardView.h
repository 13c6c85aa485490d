#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/UI/EventSystemHandlers.h"
#include "Engine/UI/Sprite.h"
#include "Games/Solitaire/PokerCard.h"

namespace Engine {
class Camera;
class EventSystem;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Solitaire {

class Board;
class CardContainer;

// One card on the table: the face or the back of a card, the touches that become taps, drags and
// drops for the board, and the card's own animations (the move to a pile, the return after a
// refused drop, the flip, the refusal shake, the end-of-game dance). Positions are world positions
// of the table; A below is the screen's height over its width.
class CardView : public Engine::Behaviour,
                 public Engine::IDragHandler,
                 public Engine::IBeginDragHandler,
                 public Engine::IEndDragHandler,
                 public Engine::IPointerClickHandler,
                 public Engine::IPointerEnterHandler,
                 public Engine::IPointerExitHandler,
                 public Engine::IPointerUpHandler {
public:
    // No animation phase starts counting at 0.
    static constexpr float INITIAL_ANIMATION_TIME = 0.01f;
    static constexpr float FLIP_CARD_HALF_ANIMATION_TIME = 0.09f;
    // A distance despite its name: a dragged card sits 1.2 / A above the pointer.
    static constexpr float CARD_DISPLACEMENT_GRABBING_TIME = 1.2f;
    static constexpr float SHAKE_DISPLACEMENT = 0.36f;
    static constexpr float GRAB_SCALE = 1.05f;
    // A finger resting this long on a card picks it up.
    static constexpr float POINTER_ENTER_GRAB_TIME = 0.075f;
    static constexpr float DANCE_RISE_TIME = 0.5f;
    static constexpr float DANCE_FALL_TIME = 3.0f;

    // The art; while it is missing the card draws itself as a labelled placeholder.
    const Engine::Sprite* _cardReverseSprite = nullptr;
    std::vector<Engine::Sprite> _heartSprites, _diamondSprites, _spadeSprites, _cloverSprites;
    // The picture of the card: the image on the card unless the template names another one.
    Engine::Ref<Engine::Image> _image;
    // The placeholder's corner, rank over suit sign ("Q" over "♥"), and the large sign in the
    // middle of the face; each may be empty.
    Engine::Ref<Engine::Text> _label;
    Engine::Ref<Engine::Text> _suitLabel;
    Engine::Ref<Engine::Text> _centreLabel;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    // Keeps the card, names the object after it ("12 SPADES") and updates the image.
    void SetCard(const PokerCard& card);
    const PokerCard& GetCard() const { return _card; }
    void UpdateCard();
    // The face of the card; null for a suit outside 1 to 4 (logged) or while the art is missing.
    const Engine::Sprite* GetCardSprite() const;

    // Shows the back or the face at once.
    void SetShowReverse(bool showReverse);
    bool IsShowingReverse() const { return _showReverse; }
    void SetInteractable(bool interactable) { _isInteractable = interactable; }
    bool IsInteractable() const { return _isInteractable; }
    void SetContainerOrigin(CardContainer* container);
    CardContainer* GetContainerOrigin() const;
    void SetIsShaking(bool shaking) { _isShaking = shaking; }

    bool IsMoving() const { return _isMoving; }
    bool IsShaking() const { return _isShaking; }
    bool IsBeingDragged() const { return _isBeingDragged; }
    bool IsRunningCardAnimation() const { return _isMoving || _isShaking; }
    // An undo's direction: from a column or a foundation to a column or the waste.
    bool IsInRollBackStoppableAnimation(const CardContainer* cardContainer) const;

    // Sends the card to a pile's slot; with notifyPrevious its last pile is told it left.
    void MoveToContainer(CardContainer* cardContainer, Engine::Vector3 position, bool notifyPrevious);
    // After a refused drop: back to where the drag began.
    void ReturnToLastContainer();
    void DoErrorAnimation();
    void FlipCard();
    void DoCardDanceAndMoveBottom();
    void NotifyContainerThatCardHasReturned();
    // Starts the animation routines on the card (they end at once while the card is inactive).
    void MoveCardAnimation(Engine::Vector3 position, float duration, bool isReturning);
    void FlipCardAnimation();
    void ShakeCard();
    void MoveBottomRotating();
    // Not moving, not shaking, not interactable, upright.
    void ResetCard();
    // Hides the card's object (the waste hides the cards below its top three).
    void Deactivate();

    void OnDrag(Engine::PointerEventData& pointer) override;
    void OnBeginDrag(Engine::PointerEventData& pointer) override;
    void OnEndDrag(Engine::PointerEventData& pointer) override;
    // A card is a click target so that its release reaches it; the click itself does nothing.
    void OnPointerClick(Engine::PointerEventData& pointer) override;
    void OnPointerEnter(Engine::PointerEventData& pointer) override;
    void OnPointerExit(Engine::PointerEventData& pointer) override;
    void OnPointerUp(Engine::PointerEventData& pointer) override;

    bool IsOverCardDeck(const Engine::PointerEventData& pointer) const;
    bool IsOverCard(const Engine::PointerEventData& pointer) const;

    // The screen's height over its width.
    static float ScreenAspect();

private:
    void BeginDragAction();
    void DragAction(const Engine::PointerEventData& pointer);
    void EndDragAction();
    Engine::Routine AfterPointerEnter(int pointerId);
    Engine::Routine MoveCardRoutine(Engine::Vector3 position, float duration, bool isReturning);
    Engine::Routine FlipCardRoutine();
    Engine::Routine ShakeCardRoutine();
    Engine::Routine MoveBottomRotatingRoutine();
    void EndMove(Engine::Vector3 position, bool isReturning);
    // The frame wait of every card animation: false while an undo forces animations to their end.
    static bool WaitNullOrFinishWithRollback();
    bool GrabbingCard() const;
    static bool PointerHeld();
    // The primary button or a touch was let go this frame.
    static bool Released();
    Engine::Camera* SceneCamera() const;

    PokerCard _card;
    bool _showReverse = true;
    bool _isBeingDragged = false;
    bool _isInteractable = true;
    bool _isMoving = false;
    bool _isShaking = false;
    Engine::Ref<Board> _board;
    Engine::Vector3 _dragPositionOrigin;
    Engine::Ref<CardContainer> _cardContainerOrigin;
    Engine::Ref<Engine::EventSystem> _eventSystem;
    Engine::Ref<Engine::RectTransform> _rectTransform;
    // Where a running shake began, so that a shake cut short leaves the card there.
    Engine::Vector3 _shakeStart;
};

}  // namespace Solitaire
