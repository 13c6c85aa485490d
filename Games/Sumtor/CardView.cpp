/*
 * Draws a playing card and moves it about the table, telling the board when it has arrived. The
 * methods here that change the card, its side or its back art end in UpdateCard, which picks the
 * picture or the drawn labels from the current state. A move enters through MoveToContainer, which
 * changes the owner at once and then jumps or flies; both ways meet in Landed. The flight,
 * turn-over, shake and fall are routines that advance once a frame and then set their exact end
 * pose, since their loops stop short of it.
 */
#include "Games/Sumtor/CardView.h"

#include <cmath>
#include <string>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/CardSigns.h"
#include "Games/Kits/CardTable.h"
#include "Games/Sumtor/Board.h"
#include "Games/Sumtor/CardContainer.h"
#include "Games/Sumtor/GameManager.h"

namespace Sumtor {

namespace {
const Engine::Color FACE_COLOR{0.97f, 0.97f, 0.94f, 1};
const Engine::Color BACK_COLOR{0.16f, 0.27f, 0.62f, 1};
const Engine::Color EDGE_COLOR{0.25f, 0.25f, 0.25f, 1};
const Engine::Color RED_TEXT{0.8f, 0.1f, 0.1f, 1};
const Engine::Color BLACK_TEXT{0.08f, 0.08f, 0.08f, 1};

GameManager* Manager() {
    return GameManager::SharedManager();
}

// The placeholder's texts run past their boxes rather than wrap or vanish.
Engine::Text* TableLabel(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                         Engine::Vector2 position, float fontSize) {
    Engine::Text* text = Kits::TableLabel(name, parent, size, position, fontSize);
    text->SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
    text->SetVerticalOverflow(Engine::VerticalWrapMode::Overflow);
    return text;
}
}  // namespace

// The cast comes before the division, which would otherwise drop the fraction: 1920 by 1080 gives
// 0.5625, not 0. A width of 0 yields 1 so that nothing is divided by it.
float CardView::ScreenAspect() {
    const int width = Engine::Screen::width();
    return width > 0 ? static_cast<float>(Engine::Screen::height()) / static_cast<float>(width) : 1.0f;
}

const char* CardView::RankSign(int number) {
    return Kits::CardRankSign(number);
}

const char* CardView::SuitSign(PokerSuit suit) {
    return Kits::CardSuitSign(static_cast<int>(suit));
}

// Starts the card face down and deaf to taps, although the field's initial value is interactable.
// SetInteractable is used rather than the bare flag so that the raycast target agrees with it.
void CardView::Awake() {
    if (!_image) _image = GetComponent<Engine::Image>();
    _showReverse = true;
    SetInteractable(false);
    UpdateCard();
}

void CardView::SetInteractable(bool interactable) {
    _isInteractable = interactable;
    // A card takes a tap only while it answers it; a placed card lets it through to its column.
    if (Engine::Graphic* picture = GetComponent<Engine::Graphic>()) picture->SetRaycastTarget(interactable);
}

// Null without a manager or when it has no board, so callers test the result each time.
Board* CardView::TheBoard() const {
    GameManager* manager = Manager();
    return manager ? manager->GetBoard() : nullptr;
}

// A newly given card lies face down whatever side was showing before; its face appears only after
// FlipCard or SetShowReverse(false).
void CardView::SetCard(const PokerCard& card) {
    _card = card;
    _showReverse = true;
    gameObject()->SetName(card.GetCardName());
    UpdateCard();
}

const Engine::Sprite* CardView::GetCardSprite() const {
    const std::vector<Engine::Sprite>* sprites = nullptr;
    // There is no default case: a suit value outside the four leaves the list null and reaches the
    // log below.
    switch (_card.Suit()) {
        case PokerSuit::HEARTS: sprites = &_heartSprites; break;
        case PokerSuit::DIAMONDS: sprites = &_diamondSprites; break;
        case PokerSuit::SPADES: sprites = &_spadeSprites; break;
        case PokerSuit::CLOVER: sprites = &_cloverSprites; break;
    }
    if (!sprites) {
        Engine::Debug::LogError("ERROR: Card not found");
        return nullptr;
    }
    // Number 1 takes entry 0 and 13 takes entry 12. An empty or short list gives null without a
    // log, and UpdateCard then draws the labels. The pointer leads into this card's own vector, so
    // it holds only while that vector is left unchanged.
    const int index = _card.Number() - 1;
    if (index < 0 || index >= static_cast<int>(sprites->size())) return nullptr;
    return &(*sprites)[static_cast<std::size_t>(index)];
}

void CardView::UpdateCard() {
    const Engine::Sprite* sprite = _showReverse ? _cardReverseSprite : GetCardSprite();
    if (Engine::Image* image = _image.Get()) {
        image->SetSprite(sprite);
        // Blue is only for a back without art; any picture gets the light tint, since blue would
        // discolour it.
        image->SetColor(sprite || !_showReverse ? FACE_COLOR : BACK_COLOR);
    }
    // A back is plain; a face without its picture shows its rank and suit.
    const bool showFace = !_showReverse && !sprite;
    // Both strings must outlive the loop because the label table keeps pointers to them. They are
    // built for a hidden card too, so the sign lookups have to give a non-null string for whatever
    // card is held.
    const std::string rank = RankSign(_card.Number());
    const std::string suit = SuitSign(_card.Suit());
    const std::pair<Engine::Text*, const std::string*> labels[] = {
        {_rankLabel.Get(), &rank}, {_suitLabel.Get(), &suit}, {_centreLabel.Get(), &suit}};
    for (auto [label, text] : labels) {
        if (!label) continue;
        label->gameObject()->SetActive(showFace);
        if (!showFace) continue;
        label->SetText(*text);
        label->SetColor(_card.IsBlack() ? BLACK_TEXT : RED_TEXT);
    }
}

void CardView::SetCardReverseSprite(const Engine::Sprite* sprite) {
    _cardReverseSprite = sprite;
    UpdateCard();
}

void CardView::SetShowReverse(bool showReverse) {
    if (_showReverse == showReverse) return;
    _showReverse = showReverse;
    UpdateCard();
}

// Switches the picture only and leaves the object active, unlike DisableCardObject. The fall ends
// by switching it off and both kinds of move switch it on again, so a card brought back from the
// discard is seen.
void CardView::SetImageOn(bool on) {
    if (Engine::Image* image = _image.Get()) image->SetEnabled(on);
}

void CardView::DisableCardObject() {
    gameObject()->SetActive(false);
}

void CardView::OnPointerClick(Engine::PointerEventData&) {
    // The flag is tested here as well as steering the raycast target, because MoveBottomRotating
    // clears the flag alone.
    if (!_isInteractable) return;
    if (Board* board = TheBoard()) board->OnCardHasBeenClicked(this);
}

// The old pile is told while GetContainer still names it, and a move within the same pile tells
// nobody. While the board is being prepared, its landing handler runs inside this call; otherwise
// it runs at the end of the flight, so callers can't count on the card being in place on return.
void CardView::MoveToContainer(CardContainer* container, Engine::Vector3 position, bool notifyPrevious,
                               bool isRollingBack) {
    if (_cardContainerOrigin && notifyPrevious && _cardContainerOrigin != container)
        _cardContainerOrigin->OnCardHasChangedToOtherContainer(this);
    _cardContainerOrigin = container;
    // A card that had fallen counts as in play again once a pile takes it.
    _isDiscarded = false;
    GameManager* manager = Manager();
    if (manager && manager->IsPreparingBoard()) {
        MoveCardWithoutAnimation(position, isRollingBack);
        return;
    }
    StartRoutine(MoveCardAnimation(position, TAKE_CARD_ANIMATION_DURATION, isRollingBack));
}

void CardView::MoveCardWithoutAnimation(Engine::Vector3 position, bool isReturning) {
    SetImageOn(true);
    Landed(position, isReturning);
}

Engine::Routine CardView::MoveCardAnimation(Engine::Vector3 position, float duration, bool isReturning) {
    HeldInput held;
    if (Board* board = TheBoard()) board->AnyCardInMovement = true;
    SetImageOn(true);
    const Engine::Vector3 start = transform()->position();
    // Progress is linear in time: at t = 0.06 of 0.15 s the card is 40% along.
    for (float t = INITIAL_ANIMATION_TIME; t < duration; t += Engine::Time::deltaTime()) {
        transform()->SetPosition(Engine::Vector3::Lerp(start, position, t / duration));
        co_await Engine::NextFrame{};
    }
    // The board's landing handler runs while AnyCardInMovement is still set; the flag drops only
    // after it has returned.
    Landed(position, isReturning);
    if (Board* board = TheBoard()) board->AnyCardInMovement = false;
}

void CardView::Landed(Engine::Vector3 position, bool isReturning) {
    // Position first, so the board's handler finds the card already in place.
    transform()->SetPosition(position);
    if (Board* board = TheBoard()) board->OnCardHasFinishedAnimation(this, isReturning);
}

void CardView::FlipCard() {
    StartRoutine(FlipCardAnimation());
}

Engine::Routine CardView::FlipCardAnimation() {
    HeldInput held;
    constexpr float half = FLIP_CARD_HALF_ANIMATION_DURATION;
    for (float t = INITIAL_ANIMATION_TIME; t < half; t += Engine::Time::deltaTime()) {
        transform()->SetLocalRotation(Engine::Quaternion::Euler(0, t / half * 90.0f, 0));
        co_await Engine::NextFrame{};
    }
    // The card is nearly edge-on at 90 degrees, which hides the change of picture. The side is
    // read now, not at the start, so a change made during the first half is turned over too. The
    // second half runs back from 90 to 0 rather than on to 180, which would show the new side
    // mirrored.
    _showReverse = !_showReverse;
    UpdateCard();
    for (float t = INITIAL_ANIMATION_TIME; t < half; t += Engine::Time::deltaTime()) {
        transform()->SetLocalRotation(Engine::Quaternion::Euler(0, (half - t) / half * 90.0f, 0));
        co_await Engine::NextFrame{};
    }
    transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 0, 0));
}

void CardView::DoErrorAnimation() {
    StartRoutine(ShakeCard());
}

Engine::Routine CardView::ShakeCard() {
    HeldInput held;
    const Engine::Vector3 start = transform()->position();
    // The wider the screen, the longer the shake: 0.4 / 0.5625 is about 0.71 at 1920 by 1080. The
    // card goes right by d, left across 2d and back by d, each in the same time, so the middle
    // step is twice as fast.
    const float d = 0.4f / ScreenAspect();
    const float steps[][2] = {{start.x, start.x + d}, {start.x + d, start.x - d}, {start.x - d, start.x}};
    for (const auto& step : steps) {
        for (float t = INITIAL_ANIMATION_TIME; t < SHAKE_STEP_DURATION; t += Engine::Time::deltaTime()) {
            const float x = step[0] + (step[1] - step[0]) * (t / SHAKE_STEP_DURATION);
            transform()->SetPosition({x, start.y, 0.0f});
            co_await Engine::NextFrame{};
        }
    }
    // Also restores the z that the steps hold at 0.
    transform()->SetPosition(start);
}

void CardView::DoCardDanceAndMoveBottom() {
    MoveBottomRotating();
}

void CardView::MoveBottomRotating() {
    // Both flags change before the routine starts, so the card counts as discarded and refuses
    // taps for the whole fall.
    _isDiscarded = true;
    _isInteractable = false;
    StartRoutine(MoveBottomRotatingAnimation());
}

Engine::Routine CardView::MoveBottomRotatingAnimation() {
    HeldInput held;
    const float a = ScreenAspect();
    // Cosmetic: the drift is the device's own, never a draw of the match.
    const float r = Engine::Random::Range(-2.0f, 2.0f);
    const Engine::Vector3 start = transform()->position();
    // With r = 1 and an aspect of 0.5625 the card rises 0.89 while drifting 1.78 to the right,
    // then ends 3.56 to the right of its start and 28.4 below it. Both points are measured from
    // the start, and the doubled drift keeps the card going the same way.
    const Engine::Vector3 up{start.x + r / a, start.y + 0.5f / a, start.z};
    const Engine::Vector3 down{start.x + 2 * r / a, start.y - 16.0f / a, start.z};
    constexpr float upTime = MOVE_BOTTOM_ROTATION_UP_ANIMATION_DURATION;
    constexpr float downTime = MOVE_BOTTOM_ROTATION_DOWN_ANIMATION_DURATION;
    for (float t = INITIAL_ANIMATION_TIME; t < upTime; t += Engine::Time::deltaTime()) {
        transform()->SetPosition(Engine::Vector3::Lerp(start, up, t / upTime));
        transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 0, t / upTime * 180.0f));
        co_await Engine::NextFrame{};
    }
    for (float t = INITIAL_ANIMATION_TIME; t < downTime; t += Engine::Time::deltaTime()) {
        transform()->SetPosition(Engine::Vector3::Lerp(up, down, t / downTime));
        // 180 + 900 makes 1080 degrees, three whole turns, so the reset to 0 at the end is not
        // seen as a jump.
        transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 0, 180.0f + t / downTime * 900.0f));
        co_await Engine::NextFrame{};
    }
    transform()->SetPosition(down);
    SetImageOn(false);
    transform()->SetLocalRotation(Engine::Quaternion::Euler(0, 0, 0));
}

Engine::Template CardView::PlaceholderTemplate() {
    return Engine::Template(
        "Card",
        [](Engine::GameObject& root) {
            using namespace VEDErire::WidgetBuild;
            if (auto* rt = dynamic_cast<Engine::RectTransform*>(root.transform()))
                rt->SetSizeDelta({CARD_WIDTH, CARD_HEIGHT});
            root.AddComponent<Engine::Image>()->SetColor(EDGE_COLOR);
            constexpr float edge = 0.04f;
            Engine::Image* face = Picture("Face", root.transform(), {CARD_WIDTH - 2 * edge, CARD_HEIGHT - 2 * edge});
            // SetInteractable switches only the root's own graphic. If the face took taps as well,
            // a placed card would still catch those meant for its column.
            face->SetRaycastTarget(false);
            const float corner = 0.42f;
            // The rank's centre falls at x = -0.85 + 0.1 + 0.21 = -0.54 and the suit's one box
            // further right at -0.12; both sit at y = 1.11 - 0.21 = 0.9.
            const float x = -CARD_WIDTH / 2 + 0.1f + corner / 2;
            const float top = CARD_HEIGHT / 2 - 0.08f;
            Engine::Text* rank = TableLabel("Rank", root.transform(), {corner, corner}, {x, top - corner / 2}, 0.36f);
            // Rank and suit side by side, in the strip a card laid over this one leaves in sight.
            Engine::Text* suit = TableLabel("Suit", root.transform(), {corner, corner}, {x + corner, top - corner / 2}, 0.34f);
            Engine::Text* sign = TableLabel("Sign", root.transform(), {CARD_WIDTH * 0.8f, 1.1f}, {0, -0.3f}, 0.9f);
            auto* view = root.AddComponent<CardView>();
            view->_image = face;
            view->_rankLabel = rank;
            view->_suitLabel = suit;
            view->_centreLabel = sign;
            // Comes last because UpdateCard passes over a picture or label that is not yet
            // assigned.
            view->UpdateCard();
        },
        true);
}

}  // namespace Sumtor
