/*
 * Runs a Klondike table by moving card views between piles and reporting to the game manager. A
 * tap, a drop or the automatic finish puts a card in a pile with AddCard and then calls
 * CardHasChangedLocation, which records the move, has it scored and checks whether the rest can
 * finish by itself. Draws and recycles write to the same _lastUserAction, which RollBackAction
 * reads to reverse the latest one. The undo wait, the automatic finish and the closing dance run
 * as routines.
 */
#include "Games/Solitaire/Board.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Transform.h"
#include "Games/Solitaire/CardContainerCompleted.h"
#include "Games/Solitaire/CardContainerGame.h"
#include "Games/Solitaire/CardView.h"
#include "Games/Solitaire/DeckController.h"
#include "Games/Solitaire/GraveyardController.h"
#include "Games/Solitaire/SoundManager.h"

namespace Solitaire {

namespace {
GameManager* Manager() {
    return GameManager::SharedManager();
}
}  // namespace

// ------------------------------------------------------------------ state

int Board::GetNumberOfAcesPlaced() const {
    int aces = 0;
    for (const auto& foundation : _completedCards)
        if (foundation && foundation->IsAcePlaced()) ++aces;
    return aces;
}

// An unset foundation makes the result false, whereas GetNumberOfAcesPlaced just skips one.
bool Board::IsGameFinished() const {
    return std::all_of(_completedCards.begin(), _completedCards.end(),
                       [](const auto& foundation) { return foundation && foundation->IsCompleted(); });
}

Engine::RectTransform* Board::DeckRectTransform() const {
    return _deck ? _deck->DeckRectTransform() : nullptr;
}

CardLocation Board::GetCardLocation(const CardContainer* container) {
    if (!container) return CardLocation::GAME_STACK;
    switch (container->GetContainerType()) {
        case ContainerType::Graveyard:
            return CardLocation::GRAVEYARD;
        case ContainerType::Completed:
            return CardLocation::COMPLETED;
        case ContainerType::Game:
            break;
    }
    return CardLocation::GAME_STACK;
}

// Silent without a manager or sound manager. Only TakeCard uses both cards and delay;
// CompletedCard uses the delay alone and the rest ignore both.
void Board::PlayBoardSound(Sound sound, int cards, float delay) {
    GameManager* manager = Manager();
    Solitaire::SoundManager* sounds = manager ? manager->SoundManager() : nullptr;
    if (!sounds) return;
    switch (sound) {
        case Sound::InitialCards:
            sounds->PlayInitialCardsSound();
            break;
        case Sound::TakeCard:
            sounds->PlayTakeCardSound(cards, delay);
            break;
        case Sound::CardError:
            sounds->PlayCardErrorSound();
            break;
        case Sound::Grab:
            sounds->PlayGrabbedCardSound();
            break;
        case Sound::CompletedCard:
            sounds->PlayCardCompletedSound(delay);
            break;
        case Sound::Recycle:
            sounds->PlayPutGraveyardOnDeckSound();
            break;
    }
}

// ------------------------------------------------------------------ deals

void Board::PrepareBoard() {
    if (_deck) _deck->ShuffleCards();
    // A cleared record reads as a draw of 0 cards, so an undo before the first move asks the waste
    // for none.
    _lastUserAction = {};
    // One finger at a time.
    Engine::Input::SetMultiTouchEnabled(false);
    DealInitialCards();
}

// The table is cleared first because the tutorial deal adds to the piles, and the stock is
// arranged before any card is drawn from it.
void Board::PrepareBoardForLastKing() {
    RemoveAllCards();
    if (_deck) _deck->ShuffleLastKingCards();
    _lastUserAction = {};
    Engine::Input::SetMultiTouchEnabled(false);
    DealTutorialLastKingCards();
}

void Board::RemoveAllCards() {
    for (auto& column : _cardContainers)
        if (column) column->Empty();
    for (auto& foundation : _completedCards)
        if (foundation) foundation->Empty();
    if (_cardGraveyard) _cardGraveyard->Empty();
}

// Falls back to a plain UI object without a template, and adds a CardView only if the object has
// none. Starting at the stock's position makes the card's first move begin there.
CardView* Board::NewCardView(const PokerCard& card) {
    Engine::Transform* zone = PlayingCardsZone();
    Engine::GameObject* object = _cardViewTemplate ? Engine::Instantiate(_cardViewTemplate, zone)
                                                   : Engine::GameObject::CreateUI("Card", zone);
    CardView* view = object->GetComponent<CardView>();
    if (!view) view = object->AddComponent<CardView>();
    if (_deck) object->transform()->SetPosition(_deck->transform()->position());
    view->SetCard(card);
    return view;
}

// Each row starts one column further right, so column 0 gets 1 card and column 6 gets 7, 28 in
// all. The last one has a delay of 27 * 0.06 = 1.62 seconds and is marked so that
// OnCardHasFinishedAnimation can tell when the deal is over.
void Board::DealInitialCards() {
    float delay = 0;
    for (int row = 0; row < COLUMNS; ++row) {
        for (int column = row; column < COLUMNS; ++column) {
            CreateInitialCardForContainer(row, column, delay, row == COLUMNS - 1 && column == COLUMNS - 1,
                                          false);
            delay += DELAY_BETWEEN_INITIAL_CARDS_ANIMATIONS;
        }
    }
    PlayBoardSound(Sound::InitialCards);
}

void Board::CreateInitialCardForContainer(int row, int column, float delay, bool isLastCard,
                                          bool forceReverse) {
    std::optional<PokerCard> card = _deck ? _deck->DrawTopCard() : std::nullopt;
    CardContainerGame* pile = _cardContainers[static_cast<std::size_t>(column)].Get();
    if (!card || !pile) return;
    CardView* view = NewCardView(*card);
    // In the normal deal the flag is false only where row equals column, such as row 2 in column
    // 2: the card that ends up on top.
    pile->TakeInitialCard(view, delay, !forceReverse && row != column);
    if (isLastCard) _lastInitialCard = view;
}

void Board::DealCardsForTutorial(int column) {
    std::optional<PokerCard> card = _deck ? _deck->DrawTopCard() : std::nullopt;
    if (!card || column < 0 || column >= FOUNDATIONS || !_completedCards[static_cast<std::size_t>(column)])
        return;
    CardView* view = NewCardView(*card);
    view->SetShowReverse(false);
    _completedCards[static_cast<std::size_t>(column)]->AddCard(view);
}

// Deals all 52 cards in the order the stock holds them: 13, 13, 11 and 12 to the foundations, and
// cards 37, 38 and 51, counted from 0, to columns 1, 2 and 0. Reordering these calls would put
// different cards in the piles.
void Board::DealTutorialLastKingCards() {
    auto toColumn = [this](int column, bool last) {
        std::optional<PokerCard> card = _deck ? _deck->DrawTopCard() : std::nullopt;
        CardContainerGame* pile = _cardContainers[static_cast<std::size_t>(column)].Get();
        if (!card || !pile) return;
        CardView* view = NewCardView(*card);
        pile->TakeInitialCard(view, 0, false);
        if (last) _lastInitialCard = view;
    };
    for (int i = 0; i <= 12; ++i) DealCardsForTutorial(0);
    for (int i = 13; i <= 25; ++i) DealCardsForTutorial(1);
    for (int i = 26; i <= 36; ++i) DealCardsForTutorial(2);
    toColumn(1, false);
    toColumn(2, false);
    for (int i = 39; i <= 50; ++i) DealCardsForTutorial(3);
    toColumn(0, true);
    PlayBoardSound(Sound::InitialCards);
}

// Any card's report clears the grab flag, but only the last dealt card gets past the check.
// Clearing the reference makes the steps after it run once per deal.
void Board::OnCardHasFinishedAnimation(CardView* cardView) {
    _grabbingCard = false;
    if (!_lastInitialCard || _lastInitialCard.Get() != cardView) return;
    _lastInitialCard = nullptr;
    for (auto& column : _cardContainers)
        if (column) column->AdaptCardsHierarchyAfterInitialAnimation();
    if (GameManager* manager = Manager()) manager->OnInitialAnimationHasFinished();
}

// ------------------------------------------------------------------ taps, drags and drops

bool Board::WillRevealCardIfWeTakeThisCard(const CardContainer* previousContainer, const CardView* cardView) {
    const auto* column = dynamic_cast<const CardContainerGame*>(previousContainer);
    return column && column->IsLastVisibleCardAndHasUnrevealedCardAbove(cardView);
}

// Sibling order belongs to the parent, so the card must enter the playing area before it is made
// the last sibling there.
void Board::BringToFront(CardView* cardView) {
    if (Engine::Transform* zone = PlayingCardsZone()) cardView->transform()->SetParent(zone);
    cardView->transform()->SetAsLastSibling();
}

// Tries the foundations in order, then an empty column if the card is a king. If nothing takes the
// card it plays its error animation and sound, unless it is face down, when neither happens.
void Board::OnCardHasBeenClicked(CardView* cardView, CardContainer* previousContainer) {
    if (!cardView) return;
    _grabbingCard = false;
    if (GameManager* manager = Manager()) manager->OnUserStartedMovingCard();
    // Must be asked before AddCard, while the card still lies in its old column and the column can
    // tell what is above it.
    const bool revealed = WillRevealCardIfWeTakeThisCard(previousContainer, cardView);
    bool moved = false;
    for (auto& foundation : _completedCards) {
        if (!foundation) continue;
        if (foundation->ContainsCard(cardView)) break;
        if (foundation->CanAcceptThisCard(cardView)) {
            BringToFront(cardView);
            foundation->AddCard(cardView);
            CardHasChangedLocation(previousContainer, foundation.Get(), cardView, revealed);
            moved = true;
            break;
        }
    }
    if (!moved) moved = MoveKsToCardContainerGameplay(cardView, previousContainer, revealed);
    if (moved) {
        PlayBoardSound(Sound::TakeCard);
    } else if (!cardView->IsShowingReverse()) {
        cardView->DoErrorAnimation();
        PlayBoardSound(Sound::CardError);
    }
}

bool Board::MoveKsToCardContainerGameplay(CardView* cardView, CardContainer* previousContainer,
                                          bool revealed) {
    if (cardView->GetCard().number != PokerCard::NUM_OF_CARDS_BY_SUIT || !previousContainer) return false;
    const ContainerType from = previousContainer->GetContainerType();
    // A king in a column may move only when it is the one face-up card and lies last, so a king
    // with a queen on it stays. The count of 1 also means the column isn't empty, which back()
    // relies on.
    const bool alone = from == ContainerType::Game && previousContainer->IsOnlyOneCardFlipped() &&
                       previousContainer->GetAllCards().back() == cardView;
    if (from != ContainerType::Graveyard && !alone) return false;
    for (auto& column : _cardContainers) {
        if (!column || !column->IsEmpty() || !column->CanAcceptThisCard(cardView)) continue;
        BringToFront(cardView);
        column->AddCard(cardView);
        CardHasChangedLocation(previousContainer, column.Get(), cardView, revealed);
        return true;
    }
    return false;
}

void Board::OnCardHasBeenGrabbed(CardView* cardView) {
    _grabbingCard = true;
    if (GameManager* manager = Manager()) manager->OnUserStartedMovingCard();
    // The card carries the cards stacked on it, drawn over the rest of the table.
    if (cardView) BringToFront(cardView);
    PlayBoardSound(Sound::Grab);
}

// Only an accepted drop is recorded and scored; otherwise the card goes back to its last
// container. The card sound plays in both cases.
void Board::OnCardHasBeenDropped(CardView* cardView, CardContainer* previousContainer) {
    if (!cardView) return;
    _grabbingCard = false;
    const bool revealed = WillRevealCardIfWeTakeThisCard(previousContainer, cardView);
    if (CardContainer* pile = SendCardToValidContainer(cardView))
        CardHasChangedLocation(previousContainer, pile, cardView, revealed);
    else
        cardView->ReturnToLastContainer();
    PlayBoardSound(Sound::TakeCard, 1, CARD_SOUND_DELAY);
}

// Tests the card's own position and needs both a hit and the pile's consent. Foundations come
// before columns, so they win where areas overlap. A returned pile already holds the card, so
// callers must not add it again; null means it was not moved.
CardContainer* Board::SendCardToValidContainer(CardView* cardView) {
    const Engine::Vector3 at = cardView->transform()->position();
    const Engine::Vector2 point{at.x, at.y};
    auto tryPile = [&](CardContainer* pile) {
        if (!pile || !pile->IsPositionInsideRect(point) || !pile->CanAcceptThisCard(cardView)) return false;
        pile->AddCard(cardView);
        return true;
    };
    for (auto& foundation : _completedCards)
        if (tryPile(foundation.Get())) return foundation.Get();
    for (auto& column : _cardContainers)
        if (tryPile(column.Get())) return column.Get();
    return nullptr;
}

// The shared last step of taps, drops and automatic placements, called once the card is in its new
// pile. It overwrites the previous undo record and has the move scored before it checks for the
// automatic finish.
void Board::CardHasChangedLocation(CardContainer* origin, CardContainer* destiny, CardView* cardView,
                                   bool revealed) {
    GameManager* manager = Manager();
    if (manager) manager->OnUserStartedMovingCard();
    _lastUserAction.type = UserActionType::MoveCardBetweenContainers;
    _lastUserAction.origin = origin;
    _lastUserAction.destiny = destiny;
    _lastUserAction.cardView = cardView;
    _lastUserAction.hasRevealedCard = revealed;
    if (manager) {
        manager->ModifyUserPointsOnCardMovement(GetCardLocation(origin), GetCardLocation(destiny),
                                                cardView->GetCard().number, cardView->transform()->position(),
                                                revealed, false);
        manager->UserMadeValidMovement();
    }
    // AutoFinishGame comes back through here for each card it places; the _isAutoFinishing test
    // inside the check keeps that from starting a second routine.
    if (ShouldStartAutoFinishingGame()) {
        if (manager && manager->GameplayUI()) manager->GameplayUI()->SetStopTime(true);
        StartRoutine(AutoFinishGame());
    }
    if (destiny && destiny->GetContainerType() == ContainerType::Completed)
        PlayBoardSound(Sound::CompletedCard, 1, CARD_SOUND_DELAY);
}

// ------------------------------------------------------------------ draws and recycles

void Board::CardsHaveBeenDrawedFromDeck(const std::vector<PokerCard>& cards) {
    if (GameManager* manager = Manager()) manager->OnUserStartedMovingCard();
    std::vector<CardView*> views;
    views.reserve(cards.size());
    for (const PokerCard& card : cards) views.push_back(NewCardView(card));
    if (_cardGraveyard) _cardGraveyard->SendDrawedCardsToGraveyard(views);
    UserDrawedCards(static_cast<int>(cards.size()));
}

void Board::UserDrawedCards(int amount) {
    _lastUserAction.type = UserActionType::DrawCards;
    _lastUserAction.amountCardsDrawed = amount;
    if (GameManager* manager = Manager()) manager->UserMadeValidMovement();
    PlayBoardSound(Sound::TakeCard, amount);
}

void Board::MoveAllCardsFromGraveyardToDeck() {
    std::vector<CardView*> views = _cardGraveyard ? _cardGraveyard->TakeAllCards() : std::vector<CardView*>{};
    GameManager* manager = Manager();
    // Read before the stock charges the recycle.
    const int points = manager ? manager->GetPoints() : 0;
    if (_deck) _deck->ReceiveGraveyardCards(views);
    PlayBoardSound(Sound::Recycle);
    // The earlier total goes into the undo record, because the score after the recycle no longer
    // shows it.
    UserMovedGraveyardToDeck(points);
}

void Board::UserMovedGraveyardToDeck(int pointsBeforeAction) {
    _lastUserAction.type = UserActionType::PutGraveyardOnDeck;
    _lastUserAction.pointsBeforeAction = pointsBeforeAction;
    if (GameManager* manager = Manager()) manager->UserMadeValidMovement();
}

// ------------------------------------------------------------------ undo

void Board::RollBackLastAction() {
    _grabbingCard = false;
    if (_cardGraveyard) _cardGraveyard->SetInteractableCards(false);
    GameManager* manager = Manager();
    // A second undo during the wait is dropped, as is one made while the manager is already
    // forcing animations to end.
    if (_rollingBack || (manager && manager->ForceFinishAnimations)) return;
    StartRoutine(RollBack());
}

// Raises the manager's flag for 0.075 seconds so that running animations can end, and only then
// moves cards back. The manager is looked up again after the wait because it may be gone by then.
Engine::Routine Board::RollBack() {
    _rollingBack = true;
    if (GameManager* manager = Manager()) manager->ForceFinishAnimations = true;
    co_await Engine::WaitSeconds{ROLLBACK_FORCE_TIME};
    if (GameManager* manager = Manager()) manager->ForceFinishAnimations = false;
    _rollingBack = false;
    // RollBackLastAction turned off the whole waste, so its top card is made playable again here.
    if (_cardGraveyard && !_cardGraveyard->IsEmpty())
        _cardGraveyard->GetAllCards().back()->SetInteractable(true);
    RollBackAction();
}

// Reverses the recorded action by its type, reading only the fields that type fills in. A missing
// pile or card ends it early, with nothing moved or scored.
void Board::RollBackAction() {
    GameManager* manager = Manager();
    const Engine::Vector3 deckPosition = _deck ? _deck->transform()->position() : Engine::Vector3{};
    switch (_lastUserAction.type) {
        case UserActionType::DrawCards: {
            if (!_cardGraveyard || !_deck) return;
            std::vector<CardView*> taken =
                _cardGraveyard->TakeLastCardsForRollback(_lastUserAction.amountCardsDrawed);
            _deck->RollBackDrawingCards(taken);
            _cardGraveyard->SetTheLastGraveyard();
            PlayBoardSound(Sound::TakeCard, static_cast<int>(taken.size()));
            break;
        }
        case UserActionType::PutGraveyardOnDeck: {
            if (!_cardGraveyard || !_deck) return;
            if (manager)
                manager->OnUserRolledBackPuttingGraveyardOnDeck(deckPosition,
                                                                _lastUserAction.pointsBeforeAction);
            std::vector<PokerCard> cards = _deck->RollBackReceivingGraveyardCards();
            std::vector<CardView*> views;
            views.reserve(cards.size());
            for (const PokerCard& card : cards) views.push_back(NewCardView(card));
            _cardGraveyard->SendAllCardsToGraveyardForRollback(views);
            PlayBoardSound(Sound::Recycle);
            break;
        }
        case UserActionType::MoveCardBetweenContainers: {
            CardView* card = _lastUserAction.cardView.Get();
            CardContainer* origin = _lastUserAction.origin.Get();
            if (!card || !origin) return;
            switch (origin->GetContainerType()) {
                case ContainerType::Game: {
                    auto* column = static_cast<CardContainerGame*>(origin);
                    // If the move had uncovered a card, that card has to be hidden again as the
                    // moved one returns.
                    if (_lastUserAction.hasRevealedCard)
                        column->HideLastCardAndAddForRollback(card);
                    else
                        column->AddCard(card);
                    break;
                }
                case ContainerType::Graveyard:
                    if (Engine::Transform* zone = PlayingCardsZone()) card->transform()->SetParent(zone);
                    static_cast<GraveyardController*>(origin)->AddCardForRollback(card);
                    break;
                case ContainerType::Completed:
                    origin->AddCard(card);
                    break;
            }
            // The locations are swapped and the reveal moves to the last argument. A
            // column-to-foundation move that uncovered a card passed GAME_STACK, COMPLETED, true
            // and false; its undo passes COMPLETED, GAME_STACK, false and true.
            if (manager)
                manager->ModifyUserPointsOnCardMovement(GetCardLocation(_lastUserAction.destiny.Get()),
                                                        GetCardLocation(origin), card->GetCard().number,
                                                        card->transform()->position(), false,
                                                        _lastUserAction.hasRevealedCard);
            PlayBoardSound(Sound::TakeCard);
            break;
        }
    }
}

// ------------------------------------------------------------------ the end

bool Board::ShouldStartAutoFinishingGame() const {
    // Needs an empty stock, at most one waste card and no hidden card in the columns. One waste
    // card is allowed because nothing covers it; with two, the lower one would be blocked.
    if (_isAutoFinishing || !_deck || _deck->GetAmountOfCards() > 0) return false;
    if (_cardGraveyard && _cardGraveyard->GetAmountOfCards() > 1) return false;
    return std::none_of(_cardContainers.begin(), _cardContainers.end(),
                        [](const auto& column) { return column && column->HasAnyHiddenCard(); });
}

// Returns a list of its own, waste first and then the columns in order, so callers can move cards
// while going through it.
std::vector<CardView*> Board::GetAllUncompletedCards() const {
    std::vector<CardView*> cards;
    if (_cardGraveyard) cards = _cardGraveyard->GetAllCards();
    for (const auto& column : _cardContainers)
        if (column)
            for (CardView* card : column->GetAllCards()) cards.push_back(card);
    return cards;
}

bool Board::TrySendCardToCompleted(CardView* cardView) {
    for (auto& foundation : _completedCards) {
        if (!foundation || !foundation->CanAcceptThisCard(cardView)) continue;
        // Read before AddCard, which gives the card a new container. The move is reported as
        // uncovering nothing, since the automatic finish starts only when no card is hidden.
        CardContainer* previous = cardView->GetContainerOrigin();
        BringToFront(cardView);
        foundation->AddCard(cardView);
        CardHasChangedLocation(previous, foundation.Get(), cardView, false);
        PlayBoardSound(Sound::TakeCard);
        return true;
    }
    return false;
}

// Places one card per pass and starts again from the front, as each placement can free a card
// passed over before. With the 3 and 2 of a suit waiting in that order on an ace, the first pass
// places the 2 and the second the 3.
Engine::Routine Board::AutoFinishGame() {
    _isAutoFinishing = true;
    // References rather than plain pointers, because cards may be destroyed during a wait; one
    // that reads as null is skipped.
    std::vector<Engine::Ref<CardView>> cards;
    for (CardView* card : GetAllUncompletedCards()) cards.emplace_back(card);
    while (!cards.empty()) {
        bool placed = false;
        for (auto it = cards.begin(); it != cards.end(); ++it) {
            CardView* card = it->Get();
            if (card && TrySendCardToCompleted(card)) {
                // Erasing invalidates the iterator, so the inner loop must be left at once.
                cards.erase(it);
                placed = true;
                break;
            }
        }
        // A pass that places nothing ends the automatic finish.
        if (!placed) break;
        if (!_forceFinishSolitaireEndAnimation) co_await Engine::WaitSeconds{AUTO_FINISH_CARD_TIME};
        if (GameManager* manager = Manager()) manager->UpdateEndGameScore(false);
    }
    // The score board comes even if some cards could not be placed, but the dance needs every
    // foundation complete. Both routines then run side by side.
    StartRoutine(WaitAndShowScoreBoard());
    if (IsGameFinished()) StartRoutine(CardsDanceAfterFinish());
}

Engine::Routine Board::WaitAndShowScoreBoard() {
    co_await Engine::WaitSeconds{SCORE_BOARD_DELAY};
    if (GameManager* manager = Manager()) manager->FinishGame(false);
}

// Goes from the top level down, one card per foundation, so kings leave first and aces last. Full
// foundations make 52 waits of 0.2 seconds, about 10.4 in all, so WaitAndShowScoreBoard calls
// FinishGame after 2 seconds while the dance is still running.
Engine::Routine Board::CardsDanceAfterFinish() {
    co_await Engine::WaitSeconds{DANCE_START_DELAY};
    if (GameManager* manager = Manager()) manager->LaunchTutorialEvents(FINISH_NOTICE);
    for (int level = PokerCard::NUM_OF_CARDS_BY_SUIT - 1; level >= 0; --level) {
        for (auto& foundation : _completedCards) {
            if (!foundation) continue;
            const std::vector<CardView*>& cards = foundation->GetAllCards();
            if (level >= static_cast<int>(cards.size())) continue;
            cards[static_cast<std::size_t>(level)]->MoveBottomRotating();
            co_await Engine::WaitSeconds{DANCE_CARD_INTERVAL};
        }
    }
}

}  // namespace Solitaire
