/*
 * Draws one card, turns pointer events into grabs, drops and taps for the board, and runs the
 * card's animations as routines. The board decides what a drop or tap means; the answer comes back
 * as a call such as MoveToContainer, ReturnToLastContainer or DoErrorAnimation. Two flags,
 * _isMoving and _isShaking, tie the halves together: while either is set, new drags and taps are
 * refused. Moves and shakes also switch off the other cards of the pile and switch them on again
 * at the end. The frame loops ask WaitNullOrFinishWithRollback whether to go on, so an undo can
 * end them early.
 */
#include "Games/Solitaire/CardView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/ExecuteEvents.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/Text.h"
#include "Games/Solitaire/Board.h"
#include "Games/Solitaire/CardContainer.h"
#include "Games/Solitaire/GameManager.h"

namespace Solitaire {

namespace {
const Engine::Color FACE_COLOR{0.97f, 0.97f, 0.94f, 1};
const Engine::Color BACK_COLOR{0.16f, 0.27f, 0.62f, 1};
const Engine::Color RED_TEXT{0.8f, 0.1f, 0.1f, 1};
const Engine::Color BLACK_TEXT{0.08f, 0.08f, 0.08f, 1};

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

float CardView::ScreenAspect() {
    const int width = Engine::Screen::width();
    // A screen of 1080 by 1920 gives about 1.78. Without a width the result is 1, which avoids a
    // division by zero.
    return width > 0 ? static_cast<float>(Engine::Screen::height()) / static_cast<float>(width) : 1.0f;
}

void CardView::Awake() {
    if (!_image) _image = GetComponent<Engine::Image>();
    _rectTransform = dynamic_cast<Engine::RectTransform*>(transform());
    if (GameManager* manager = GameManager::SharedManager()) {
        // The cast leaves _board empty when the manager's board is of another class, so the uses
        // of _board below test it first.
        _board = dynamic_cast<Board*>(manager->Board());
        _eventSystem = manager->EventSystem();
    }
    _cardContainerOrigin = nullptr;
    _showReverse = true;
    _isBeingDragged = false;
    _isInteractable = true;
}

// ------------------------------------------------------------------ appearance

void CardView::SetCard(const PokerCard& card) {
    _card = card;
    gameObject()->SetName(card.GetCardName());
    UpdateCard();
}

const Engine::Sprite* CardView::GetCardSprite() const {
    const std::vector<Engine::Sprite>* sprites = nullptr;
    switch (_card.suit) {
        case PokerSuit::HEARTS:
            sprites = &_heartSprites;
            break;
        case PokerSuit::DIAMONDS:
            sprites = &_diamondSprites;
            break;
        case PokerSuit::SPADES:
            sprites = &_spadeSprites;
            break;
        case PokerSuit::CLOVER:
            sprites = &_cloverSprites;
            break;
    }
    if (!sprites) {
        Engine::Debug::LogError("ERROR: Card not found");
        return nullptr;
    }
    // The ace, number 1, is at index 0 and the king, number 13, at index 12. A list too short for
    // the number gives null, and UpdateCard then draws the placeholder face. The pointer leads
    // into the card's own vector, so it holds only while that vector is left unchanged.
    const int index = _card.number - 1;
    if (index < 0 || index >= static_cast<int>(sprites->size())) return nullptr;
    return &(*sprites)[static_cast<std::size_t>(index)];
}

void CardView::UpdateCard() {
    const Engine::Sprite* sprite = _showReverse ? _cardReverseSprite : GetCardSprite();
    if (Engine::Image* image = _image.Get()) {
        // A null sprite is passed on as well, so that art from the other side does not stay on the
        // image. FACE_COLOR also tints a back that has art; BACK_COLOR is used only for a back
        // without it.
        image->SetSprite(sprite);
        // Without art the card is a labelled shape: a light face with its name, or a blue back.
        image->SetColor(sprite || !_showReverse ? FACE_COLOR : BACK_COLOR);
    }
    // A back is plain; a face without art shows its rank and suit sign.
    const bool showFace = !_showReverse && !sprite;
    const std::string rank = RankSign(_card.number);
    const std::string suit = SuitSign(_card.suit);
    const std::pair<Engine::Text*, const std::string*> labels[] = {
        {_label.Get(), &rank}, {_suitLabel.Get(), &suit}, {_centreLabel.Get(), &suit}};
    for (auto [label, text] : labels) {
        if (!label) continue;
        // The labels are switched on and off at each update, so a card that turns over or gains
        // its art loses its placeholder signs.
        label->gameObject()->SetActive(showFace);
        if (!showFace) continue;
        label->SetText(*text);
        label->SetColor(IsRed(_card.suit) ? RED_TEXT : BLACK_TEXT);
    }
}

void CardView::SetShowReverse(bool showReverse) {
    _showReverse = showReverse;
    UpdateCard();
}

void CardView::SetContainerOrigin(CardContainer* container) {
    _cardContainerOrigin = container;
}

CardContainer* CardView::GetContainerOrigin() const {
    return _cardContainerOrigin.Get();
}

bool CardView::IsInRollBackStoppableAnimation(const CardContainer* cardContainer) const {
    // MoveToContainer stores the target pile before the animation starts, so for a card in motion
    // this is the pile it is heading for, not the one it came from. A card on its way to a
    // foundation can thus be called back to a column or the waste, while one heading for the waste
    // cannot be interrupted.
    const CardContainer* own = _cardContainerOrigin.Get();
    if (!own || !cardContainer) return false;
    const ContainerType to = cardContainer->GetContainerType();
    const ContainerType from = own->GetContainerType();
    return (to == ContainerType::Game || to == ContainerType::Graveyard) &&
           (from == ContainerType::Game || from == ContainerType::Completed);
}

// ------------------------------------------------------------------ moves and animations

bool CardView::WaitNullOrFinishWithRollback() {
    GameManager* manager = GameManager::SharedManager();
    // Without a manager the answer is true, and animations run their full length.
    return !(manager && manager->ForceFinishAnimations);
}

void CardView::MoveToContainer(CardContainer* cardContainer, Engine::Vector3 position, bool notifyPrevious) {
    if (IsRunningCardAnimation()) {
        if (!IsInRollBackStoppableAnimation(cardContainer)) return;
        // An undo cuts the running animation short. A shake stopped here ends as well, with the
        // card back where it began, or the card would refuse every touch for the rest of the match.
        StopAllRoutines();
        // Stopping the routines means that EndMove will not run for the old move, so its flag has
        // to be cleared by hand.
        _isMoving = false;
        if (_isShaking) {
            transform()->SetPosition(_shakeStart);
            _isShaking = false;
        }
    }
    CardContainer* previous = _cardContainerOrigin.Get();
    // A pile is never told that a card left it for itself.
    if (previous && notifyPrevious && previous != cardContainer)
        previous->OnCardHasChangedToOtherContainer(this, true);
    // Set after the old pile was told and before the move begins, because the move locks and
    // unlocks whatever pile is stored here. The old pile switches its cards on in its notice; the
    // lock on the new pile has to follow that.
    _cardContainerOrigin = cardContainer;
    const bool skip = _board && _board->ForceFinishSolitaireEndAnimation();
    MoveCardAnimation(position,
                      skip ? Board::MovementCardSkipAnimationTime : Board::MovementCardAnimationTime, false);
}

void CardView::ReturnToLastContainer() {
    if (IsRunningCardAnimation()) return;
    // The stored pile is unchanged by a refused drop, so the final true makes EndMove report the
    // return to the pile the card was taken from.
    MoveCardAnimation(_dragPositionOrigin, Board::MovementCardAnimationTime, true);
}

void CardView::DoErrorAnimation() {
    if (IsRunningCardAnimation() || !_isInteractable) return;
    ShakeCard();
}

void CardView::FlipCard() {
    FlipCardAnimation();
}

void CardView::DoCardDanceAndMoveBottom() {
    MoveBottomRotating();
}

void CardView::NotifyContainerThatCardHasReturned() {
    if (CardContainer* container = _cardContainerOrigin.Get()) container->OnCardReturning(this);
}

void CardView::MoveCardAnimation(Engine::Vector3 position, float duration, bool isReturning) {
    if (!gameObject()->activeInHierarchy()) {
        // A hidden card has no frames to animate in: it is placed at once.
        _isMoving = true;
        EndMove(position, isReturning);
        return;
    }
    StartRoutine(MoveCardRoutine(position, duration, isReturning));
}

Engine::Routine CardView::MoveCardRoutine(Engine::Vector3 position, float duration, bool isReturning) {
    // From here until EndMove the card refuses drags, taps and shakes. Other moves are refused
    // too, except in the directions that IsInRollBackStoppableAnimation allows.
    _isMoving = true;
    if (CardContainer* container = _cardContainerOrigin.Get())
        container->SetContainerInteractable(false, this);
    const Engine::Vector3 start = transform()->position();
    // The division is reached only while t is below duration, so a duration of zero skips the loop
    // and the card goes straight to its place. Leaving the loop early for an undo also leads to
    // EndMove, so the pile is unlocked and the board is told in that case as well.
    for (float t = INITIAL_ANIMATION_TIME; t < duration; t += Engine::Time::deltaTime()) {
        transform()->SetPosition(Engine::Vector3::Lerp(start, position, Clamp01(t / duration)));
        if (!WaitNullOrFinishWithRollback()) break;
        co_await Engine::NextFrame{};
    }
    EndMove(position, isReturning);
}

void CardView::EndMove(Engine::Vector3 position, bool isReturning) {
    // Interpolation stops short of the target, since the loop ends before t / duration reaches 1;
    // this puts the card exactly on its slot.
    transform()->SetPosition(position);
    if (Board* board = _board.Get()) board->OnCardHasFinishedAnimation(this);
    if (isReturning) NotifyContainerThatCardHasReturned();
    if (CardContainer* container = _cardContainerOrigin.Get())
        container->SetContainerInteractable(true, this);
    // Cleared last, so the board and the pile still see the card as moving during the calls above.
    // Code they run from there must expect IsRunningCardAnimation to be true.
    _isMoving = false;
}

void CardView::FlipCardAnimation() {
    if (!gameObject()->activeInHierarchy()) {
        // The flip toggles the side instead of setting one, so callers that want a certain side
        // test IsShowingReverse first, as the columns do.
        SetShowReverse(!_showReverse);
        return;
    }
    StartRoutine(FlipCardRoutine());
}

// Turns the card edge-on, swaps its side and turns it back. Halfway through the first part, at
// 0.045 of 0.09 seconds, the angle is 45 degrees; the second part runs from 90 back towards 0. The
// flip sets neither _isMoving nor _isShaking, so it can run beside a move.
Engine::Routine CardView::FlipCardRoutine() {
    constexpr float half = FLIP_CARD_HALF_ANIMATION_TIME;
    bool waiting = true;
    for (float t = INITIAL_ANIMATION_TIME; t < half && waiting; t += Engine::Time::deltaTime()) {
        transform()->SetLocalRotation(Engine::Quaternion::Euler(0, t / half * 90.0f, 0));
        waiting = WaitNullOrFinishWithRollback();
        if (waiting) co_await Engine::NextFrame{};
    }
    // Reached on a forced finish too: the second loop is then skipped, but the side has changed
    // and the card ends upright.
    SetShowReverse(!_showReverse);
    for (float t = INITIAL_ANIMATION_TIME; t < half && waiting; t += Engine::Time::deltaTime()) {
        transform()->SetLocalRotation(Engine::Quaternion::Euler(0, (half - t) / half * 90.0f, 0));
        waiting = WaitNullOrFinishWithRollback();
        if (waiting) co_await Engine::NextFrame{};
    }
    transform()->SetLocalRotation(Engine::Quaternion::Identity());
}

void CardView::ShakeCard() {
    if (!gameObject()->activeInHierarchy()) return;
    StartRoutine(ShakeCardRoutine());
}

Engine::Routine CardView::ShakeCardRoutine() {
    _isShaking = true;
    if (CardContainer* container = _cardContainerOrigin.Get())
        container->SetContainerInteractable(false, this);
    // Kept in a member because MoveToContainer needs it after stopping this routine, when the
    // local copy is gone.
    _shakeStart = transform()->position();
    const Engine::Vector3 s = _shakeStart;
    const float d = SHAKE_DISPLACEMENT / ScreenAspect();
    const float p = Board::ShakeCardAnimationTime / 3.0f;
    bool waiting = true;
    // Three equal phases go from the start to d on the right, across to d on the left, and back.
    // With a screen ratio of 2, d is 0.36 / 2 = 0.18, and halfway through the second phase x is
    // s.x + 0.18 - 0.18, the start again.
    for (int phase = 0; phase < 3 && waiting; ++phase) {
        for (float t = INITIAL_ANIMATION_TIME; t < p && waiting; t += Engine::Time::deltaTime()) {
            const float f = t / p;
            const float x = phase == 0 ? s.x + d * f : phase == 1 ? s.x + d - 2 * d * f : s.x - d * (1 - f);
            transform()->SetPosition({x, s.y, 0});
            waiting = WaitNullOrFinishWithRollback();
            if (waiting) co_await Engine::NextFrame{};
        }
    }
    // The last step falls just short of the start, and a forced finish may stop anywhere, so the
    // exact position is put back.
    transform()->SetPosition(s);
    if (CardContainer* container = _cardContainerOrigin.Get())
        container->SetContainerInteractable(true, this);
    _isShaking = false;
}

void CardView::MoveBottomRotating() {
    if (!gameObject()->activeInHierarchy()) return;
    StartRoutine(MoveBottomRotatingRoutine());
}

Engine::Routine CardView::MoveBottomRotatingRoutine() {
    // The engine's own source: the dance comes after the match and leaves the match's draws alone.
    const float r = Engine::Random::Range(-4.0f, 5.0f);
    const float a = ScreenAspect();
    const Engine::Vector3 start = transform()->position();
    // With r = 1 and a screen ratio of 2 the card rises to 0.5 right and 1 up, then drops 10
    // straight down from there. It makes half a turn on the way up and three turns on the way
    // down.
    const Engine::Vector3 top = start + Engine::Vector3{r / a, 2 / a, 0};
    const Engine::Vector3 bottom = top + Engine::Vector3{0, -20 / a, 0};
    bool waiting = true;
    for (float t = INITIAL_ANIMATION_TIME; t < DANCE_RISE_TIME && waiting; t += Engine::Time::deltaTime()) {
        const float f = Clamp01(t / DANCE_RISE_TIME);
        transform()->SetPosition(Engine::Vector3::Lerp(start, top, f));
        transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 0, 180.0f * t / DANCE_RISE_TIME));
        waiting = WaitNullOrFinishWithRollback();
        if (waiting) co_await Engine::NextFrame{};
    }
    // A forced finish during the rise skips the fall as well, because waiting stays false. The
    // routine does not set the moving flag or lock a pile, so it has nothing to release at the
    // end.
    for (float t = INITIAL_ANIMATION_TIME; t < DANCE_FALL_TIME && waiting; t += Engine::Time::deltaTime()) {
        const float f = Clamp01(t / DANCE_FALL_TIME);
        transform()->SetPosition(Engine::Vector3::Lerp(top, bottom, f));
        transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 0, 1080.0f * t / DANCE_FALL_TIME));
        waiting = WaitNullOrFinishWithRollback();
        if (waiting) co_await Engine::NextFrame{};
    }
}

void CardView::ResetCard() {
    _isShaking = false;
    // A card that was reset stays deaf to drags and taps until SetInteractable(true) is called on
    // it.
    _isInteractable = false;
    _isMoving = false;
    transform()->SetLocalRotation(Engine::Quaternion::Identity());
}

void CardView::Deactivate() {
    gameObject()->SetActive(false);
}

// Runs when the card is hidden, for instance by Deactivate, and leaves it in a known state: no
// animation flags, upright and face up. A card that should come back face down needs
// SetShowReverse(true) again.
void CardView::OnDisable() {
    ResetCard();
    if (_showReverse) SetShowReverse(false);
    if (_isBeingDragged) {
        _isBeingDragged = false;
        // The board's flag blocks every card's drag while it is set, so it must be released along
        // with a card that is hidden in mid-drag. The board gets no drop call in this case.
        if (Board* board = _board.Get()) board->SetGrabbingCard(false);
    }
}

// ------------------------------------------------------------------ touches

bool CardView::GrabbingCard() const {
    const Board* board = _board.Get();
    return board && board->GrabbingCard();
}

bool CardView::PointerHeld() {
    return Engine::Input::GetMouseButton(0) || Engine::Input::touchCount() > 0;
}

Engine::Camera* CardView::SceneCamera() const {
    // The table's own camera: the platform's cameras may still be about while a match runs.
    if (const Engine::Image* image = _image.Get())
        if (const Engine::Canvas* canvas = image->canvas())
            if (Engine::Camera* camera = canvas->projectionCamera()) return camera;
    return Engine::Camera::main();
}

bool CardView::IsOverCardDeck(const Engine::PointerEventData& pointer) const {
    // The deck has priority over cards: OnBeginDrag, OnPointerUp and OnPointerEnter all ignore a
    // pointer inside its rectangle. Without a board or a deck nothing is blocked.
    const Board* board = _board.Get();
    const Engine::RectTransform* deck = board ? board->DeckRectTransform() : nullptr;
    return deck &&
           Engine::RectTransformUtility::RectangleContainsScreenPoint(deck, pointer.position, SceneCamera());
}

bool CardView::IsOverCard(const Engine::PointerEventData& pointer) const {
    const Engine::RectTransform* own = _rectTransform.Get();
    return own &&
           Engine::RectTransformUtility::RectangleContainsScreenPoint(own, pointer.position, SceneCamera());
}

void CardView::OnBeginDrag(Engine::PointerEventData& pointer) {
    // GrabbingCard covers the whole table, so a second finger cannot lift another card while one
    // is held.
    if (_showReverse || !_isInteractable || _isBeingDragged || GrabbingCard() || IsOverCardDeck(pointer) ||
        IsRunningCardAnimation())
        return;
    BeginDragAction();
}

void CardView::BeginDragAction() {
    // Recorded before the board is told and before the card follows the pointer, since
    // ReturnToLastContainer brings it back to this point.
    _dragPositionOrigin = transform()->position();
    if (Board* board = _board.Get()) board->OnCardHasBeenGrabbed(this);
    _isBeingDragged = true;
    // The rest of the pile takes no touches while one of its cards is held.
    if (CardContainer* container = _cardContainerOrigin.Get())
        container->SetContainerInteractable(false, this);
    transform()->SetLocalScale({GRAB_SCALE, GRAB_SCALE, 1});
}

void CardView::OnDrag(Engine::PointerEventData& pointer) {
    if (IsRunningCardAnimation() || !_isBeingDragged) return;
    DragAction(pointer);
}

void CardView::DragAction(const Engine::PointerEventData& pointer) {
    if (!GrabbingCard()) {
        // The board let go of the card (an undo): the drag ends here.
        EndDragAction();
        return;
    }
    const Engine::Camera* camera = SceneCamera();
    const Engine::Vector3 screen{pointer.position.x, pointer.position.y, 0};
    const Engine::Vector3 world = camera ? camera->ScreenToWorldPoint(screen) : screen;
    // With a screen ratio of 2 the card sits 1.2 / 2 = 0.6 above the pointer.
    // CardContainer::DROP_POINT_SHIFT is the same 1.2 for testing where a card is dropped, so the
    // two have to change together.
    transform()->SetPosition({world.x, world.y + CARD_DISPLACEMENT_GRABBING_TIME / ScreenAspect(), 0});
}

void CardView::OnEndDrag(Engine::PointerEventData&) {
    if (_isBeingDragged) EndDragAction();
}

void CardView::EndDragAction() {
    // A release can arrive through OnEndDrag, OnPointerUp or Update. Clearing the flag first means
    // that whichever comes first makes the drop and the others find no drag to end.
    _isBeingDragged = false;
    transform()->SetLocalScale({1, 1, 1});
    // The pile passed here is still the one the card was taken from; it changes only if the board
    // goes on to move the card.
    if (Board* board = _board.Get()) board->OnCardHasBeenDropped(this, _cardContainerOrigin.Get());
}

void CardView::Update() {
    // A lost end-drag event must not leave the card stuck to a finger that was lifted.
    if (_isBeingDragged && Released()) EndDragAction();
}

bool CardView::Released() {
    if (Engine::Input::GetMouseButtonUp(0)) return true;
    for (int i = 0; i < Engine::Input::touchCount(); ++i) {
        const Engine::TouchPhase phase = Engine::Input::GetTouch(i).phase;
        // A touch cancelled by the system counts as a release, since no Ended phase follows it.
        if (phase == Engine::TouchPhase::Ended || phase == Engine::TouchPhase::Canceled) return true;
    }
    return false;
}

void CardView::OnPointerClick(Engine::PointerEventData&) {}

void CardView::OnPointerUp(Engine::PointerEventData& pointer) {
    if (_showReverse || IsRunningCardAnimation() || IsOverCardDeck(pointer) || !IsOverCard(pointer)) return;
    // A release that ends a drag returns here, so the board does not also get it as a tap.
    if (_isBeingDragged) {
        EndDragAction();
        return;
    }
    if (_isInteractable)
        if (Board* board = _board.Get()) board->OnCardHasBeenClicked(this, _cardContainerOrigin.Get());
}

// Lets a pointer that is already pressed pick up a card it slides onto, without a new press on
// that card.
void CardView::OnPointerEnter(Engine::PointerEventData& pointer) {
    if (!PointerHeld() || GrabbingCard() || _isMoving || IsOverCardDeck(pointer)) return;
    StartRoutine(AfterPointerEnter(pointer.pointerId));
}

Engine::Routine CardView::AfterPointerEnter(int pointerId) {
    co_await Engine::WaitSeconds{POINTER_ENTER_GRAB_TIME};
    Engine::EventSystem* events = Engine::EventSystem::current();
    // The pointer's state lives in the event system; it is looked up again after the wait.
    Engine::PointerEventData* data = events ? events->GetPointerData(pointerId) : nullptr;
    // The conditions are tested again because the wait gives time for a release, another grab or a
    // move to begin.
    if (!data || !PointerHeld() || GrabbingCard() || _isMoving || IsOverCardDeck(*data)) co_return;
    // This goes through OnBeginDrag, so a card that is face down, switched off or shaking is still
    // refused there.
    Engine::ExecuteEvents::Execute(gameObject(), *data, &Engine::IBeginDragHandler::OnBeginDrag);
    // Makes this card the pointer's drag target, so the event system sends the following drag
    // events here although the press began elsewhere. If OnBeginDrag refused the card, OnDrag and
    // OnEndDrag ignore those events, because _isBeingDragged is false.
    data->pointerDrag = gameObject();
    data->dragging = true;
}

void CardView::OnPointerExit(Engine::PointerEventData&) {
    transform()->SetLocalScale({1, 1, 1});
}

}  // namespace Solitaire
