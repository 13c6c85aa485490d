#pragma once

#include <array>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/EventSystemHandlers.h"
#include "Engine/UI/Sprite.h"
#include "Games/Sumtor/PokerCard.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Sumtor {

class Board;
class CardContainer;

// A card in play: its card, face or back, whether a tap reaches it, its pile, and its four
// animations (the flight to a pile, the turn-over, the refusal shake and the fall into the
// discard), each of which holds input while it runs. Without art it draws its rank and suit.
class CardView : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    static constexpr float TAKE_CARD_ANIMATION_DURATION = 0.15f;
    static constexpr float FLIP_CARD_HALF_ANIMATION_DURATION = 0.09f;
    static constexpr float MOVE_BOTTOM_ROTATION_UP_ANIMATION_DURATION = 0.08f;
    static constexpr float MOVE_BOTTOM_ROTATION_DOWN_ANIMATION_DURATION = 0.3f;
    static constexpr float SHAKE_STEP_DURATION = 0.1f;
    // No animation phase starts counting at 0.
    static constexpr float INITIAL_ANIMATION_TIME = 0.01f;
    // The placeholder's size in table units.
    static constexpr float CARD_WIDTH = 1.7f;
    static constexpr float CARD_HEIGHT = 2.38f;

    // The art; while a face is missing the card draws itself as a labelled shape.
    const Engine::Sprite* _cardReverseSprite = nullptr;
    std::vector<Engine::Sprite> _heartSprites, _diamondSprites, _spadeSprites, _cloverSprites;
    // The card's picture (its own image unless the template names another) and the placeholder's
    // corner rank, corner suit sign and large sign.
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::Text> _rankLabel;
    Engine::Ref<Engine::Text> _suitLabel;
    Engine::Ref<Engine::Text> _centreLabel;

    void Awake() override;

    // Keeps the card, names the object after it and refreshes the picture.
    void SetCard(const PokerCard& card);
    const PokerCard& GetCard() const { return _card; }
    void UpdateCard();
    // The face from the suit's list at number - 1; null for an unknown suit (logged) or missing art.
    const Engine::Sprite* GetCardSprite() const;
    const Engine::Sprite* CardReverseSprite() const { return _cardReverseSprite; }
    void SetCardReverseSprite(const Engine::Sprite* sprite);

    // Changes and refreshes only when different.
    void SetShowReverse(bool showReverse);
    bool IsShowingReverse() const { return _showReverse; }
    void SetInteractable(bool interactable);
    bool IsInteractable() const { return _isInteractable; }
    CardContainer* GetContainerOrigin() const { return _cardContainerOrigin; }
    CardContainer* GetContainer() const { return _cardContainerOrigin; }
    bool IsDiscarded() const { return _isDiscarded; }
    void DisableCardObject();

    // Starts the turn-over: the shown side changes halfway.
    void FlipCard();
    // Starts the refusal shake.
    void DoErrorAnimation();
    // Starts the fall into the discard.
    void DoCardDanceAndMoveBottom();
    // The fall; the name the columns know it by.
    void MoveBottomRotating();

    // The card now belongs to the pile; with notifyPrevious its last pile drops it. It jumps while
    // the tutorial lays out its board, else flies for 0.15 s.
    void MoveToContainer(CardContainer* container, Engine::Vector3 position, bool notifyPrevious,
                         bool isRollingBack);
    void MoveCardWithoutAnimation(Engine::Vector3 position, bool isReturning);

    void OnPointerClick(Engine::PointerEventData& eventData) override;

    // Screen height over width; the shake and the fall are measured in it.
    static float ScreenAspect();
    // "A", "2" ... "10", "J", "Q", "K" and the suit's sign.
    static const char* RankSign(int number);
    static const char* SuitSign(PokerSuit suit);

    // A card of the table as a plain shape: a light face with its rank and suit, or a blue back.
    static Engine::Template PlaceholderTemplate();

private:
    Engine::Routine MoveCardAnimation(Engine::Vector3 position, float duration, bool isReturning);
    Engine::Routine FlipCardAnimation();
    Engine::Routine ShakeCard();
    Engine::Routine MoveBottomRotatingAnimation();
    void Landed(Engine::Vector3 position, bool isReturning);
    void SetImageOn(bool on);
    Board* TheBoard() const;

    PokerCard _card;
    bool _showReverse = true;
    bool _isInteractable = true;
    bool _isDiscarded = false;
    CardContainer* _cardContainerOrigin = nullptr;
};

}  // namespace Sumtor
