/*
 * Builds a match's stock and runs it from the deal to the last recycle. ShuffleCards fills _cards
 * by one of two shuffles, lets the placement conditions move cards, and for a tutorial stock puts
 * a fixed deal in their place. After that a tap draws up to three cards from the front or, once
 * the stock is empty, asks the board to bring the waste back. Recycles and undos change _cards at
 * once and leave only the flights of the views to routines. The random calls run in a fixed order,
 * so adding, dropping or reordering one changes the cards that follow.
 */
#include "Games/Solitaire/DeckController.h"

#include <algorithm>
#include <array>
#include <map>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Text.h"
#include "Games/Kits/GameLocalizationManager.h"
#include "Games/Kits/VedErireAdapter.h"
#include "Games/Solitaire/CardView.h"
#include "Games/Solitaire/GameManager.h"

namespace Solitaire {

using Kits::VedErireAdapter;

namespace {

// A colour's search for a suit with cards left normally ends within a few draws; this bound only
// stops a generator that never reaches the other colour from hanging the deal.
constexpr int MAX_SUIT_SEARCH = 100000;

// Looks through the numbers of all conditions, not just the one in hand, so that a search avoids a
// card another condition may have placed.
bool NamedByAnyCondition(int number, const std::vector<CardPositionConditions>& all) {
    return std::any_of(all.begin(), all.end(),
                       [number](const CardPositionConditions& c) { return c.CardNumber == number; });
}

}  // namespace

void DeckController::Awake() {
    ApplySettings(DeckSettings::Load());
}

void DeckController::ApplySettings(const DeckSettings& settings) {
    _specialShuffle = settings.specialShuffle;
    _numberOfShuffles = settings.numberOfShuffles;
    _changeSuitPercentage = settings.changeSuitPercentage;
    _forceConditions = settings.forceConditions;
    _allConditions = settings.allConditions;
}

void DeckController::Start() {
    _deckRectTransform = dynamic_cast<Engine::RectTransform*>(transform());
    if (!_board)
        if (GameManager* manager = GameManager::SharedManager()) _board = manager->Board();
    UpdateEmptyDeckText();
}

Engine::RectTransform* DeckController::DeckRectTransform() const {
    return _deckRectTransform.Get();
}

// ------------------------------------------------------------------ shuffles

std::vector<PokerCard> DeckController::NormalShuffle(int numberOfShuffles) {
    std::vector<PokerCard> deck = PokerCard::CreateFullDeck();
    const int size = static_cast<int>(deck.size());
    for (int pass = 0; pass < numberOfShuffles; ++pass)
        for (int i = 0; i < size; ++i) {
            // The upper bound is exclusive: at i = 50 of 52 cards, j is 50 or 51. Starting at i
            // leaves the places already settled alone and lets a card stay where it is; this is a
            // Fisher-Yates pass from the front.
            const int j = VedErireAdapter::GetRandomNumber(i, size);
            std::swap(deck[static_cast<std::size_t>(i)], deck[static_cast<std::size_t>(j)]);
        }
    return deck;
}

std::vector<PokerCard> DeckController::SpecialShuffle(int changeSuitPercentage) {
    // The cards of each suit not yet placed.
    std::map<PokerSuit, std::vector<PokerCard>> _tempAllSuits;
    for (PokerSuit suit : {PokerSuit::HEARTS, PokerSuit::DIAMONDS, PokerSuit::SPADES, PokerSuit::CLOVER})
        _tempAllSuits[suit] = PokerCard::CreateFullSuit(suit);

    // The suit must still have cards, since the index is drawn below left.size(). Erasing keeps
    // the order of the rest, so equal draws give equal cards on another client.
    auto take = [&_tempAllSuits](PokerSuit suit) {
        std::vector<PokerCard>& left = _tempAllSuits[suit];
        const int i = VedErireAdapter::GetRandomNumber(0, static_cast<int>(left.size()));
        PokerCard card = left[static_cast<std::size_t>(i)];
        left.erase(left.begin() + i);
        return card;
    };

    std::vector<PokerCard> deck;
    deck.reserve(PokerCard::NUM_OF_DECK_CARDS);
    deck.push_back(take(static_cast<PokerSuit>(VedErireAdapter::GetRandomNumber(1, 5))));
    for (int placed = 1; placed < PokerCard::NUM_OF_DECK_CARDS; ++placed) {
        const bool lastRed = IsRed(deck.back().suit);
        bool done = false;
        for (int attempt = 0; attempt < MAX_SUIT_SEARCH && !done; ++attempt) {
            const int r = VedErireAdapter::GetRandomNumber(0, 100);
            // With a percentage of 50 after a red card, a roll of 50 gives black and 51 gives red.
            const bool red = r <= changeSuitPercentage ? !lastRed : lastRed;
            const auto suit = static_cast<PokerSuit>(red ? VedErireAdapter::GetRandomNumber(1, 3)
                                                         : VedErireAdapter::GetRandomNumber(3, 5));
            // An empty suit costs an attempt and rolls colour and suit anew. Once both suits of a
            // colour are used up, the loop goes on until a roll gives the other colour.
            if (_tempAllSuits[suit].empty()) continue;
            deck.push_back(take(suit));
            done = true;
        }
        if (!done) {
            Engine::Debug::LogError(
                "Solitaire: the special shuffle found no suit with cards; the deal is cut short");
            break;
        }
    }
    return deck;
}

// Takes the conditions in list order. For each card of the number that lies out of range, it draws
// positions until one is in range and holds a card that no condition names, or until the tries run
// out.
void DeckController::ApplyPlacementConditions(std::vector<PokerCard>& deck,
                                              const std::vector<CardPositionConditions>& allConditions) {
    const int size = static_cast<int>(deck.size());
    for (const CardPositionConditions& condition : allConditions) {
        for (int q = 0; q < size; ++q) {
            PokerCard& card = deck[static_cast<std::size_t>(q)];
            if (card.number != condition.CardNumber) continue;
            if (condition.IsInRange(q)) {
                Engine::Debug::Log("Card " + card.GetCardName() + " is already in range (" +
                                   std::to_string(q) + ")");
                continue;
            }
            int tries = 0;
            int j = q;
            // The body runs before the test, so even Tries of 0 makes one draw.
            do {
                // Draws from q onwards, so positions already passed are not disturbed. For a card
                // at q = 40 a range of 0 to 10 is out of reach, and the card stays.
                j = VedErireAdapter::GetRandomNumber(q, size);
                ++tries;
            } while (!(!NamedByAnyCondition(deck[static_cast<std::size_t>(j)].number, allConditions) &&
                       condition.IsInRange(j)) &&
                     tries < condition.Tries);
            // Only the range counts here: when the tries run out on a position in range that holds
            // a named card, the swap still happens.
            if (condition.IsInRange(j)) {
                // card refers to slot q, which holds the other card after the swap; the moved card
                // is therefore read at j.
                std::swap(card, deck[static_cast<std::size_t>(j)]);
                Engine::Debug::Log("Passed in " + std::to_string(tries) +
                                   " tries: " + deck[static_cast<std::size_t>(j)].GetCardName());
            } else {
                Engine::Debug::Log("NOT Relocated: " + card.GetCardName());
            }
        }
    }
}

// Takes or refuses the deal as a whole: one card number out of bounds among the first 52 entries
// refuses it, while entries after those are not read.
std::optional<std::vector<PokerCard>> DeckController::TutorialDeck(const CustomListCards& deck) {
    if (deck.NewTutorialCardsList.size() < static_cast<std::size_t>(PokerCard::NUM_OF_DECK_CARDS))
        return std::nullopt;
    std::vector<PokerCard> cards;
    cards.reserve(PokerCard::NUM_OF_DECK_CARDS);
    for (int i = 0; i < PokerCard::NUM_OF_DECK_CARDS; ++i) {
        const TutorialCards& entry = deck.NewTutorialCardsList[static_cast<std::size_t>(i)];
        if (entry.CardNumber < 1 || entry.CardNumber > PokerCard::NUM_OF_CARDS_BY_SUIT) return std::nullopt;
        const bool known = entry.PokerSuit == 2 || entry.PokerSuit == 3 || entry.PokerSuit == 4;
        cards.push_back(PokerCard::CreateCard(
            known ? static_cast<PokerSuit>(entry.PokerSuit) : PokerSuit::HEARTS, entry.CardNumber));
    }
    return cards;
}

std::vector<PokerCard> DeckController::Shuffled() const {
    return _specialShuffle ? SpecialShuffle(_changeSuitPercentage) : NormalShuffle(_numberOfShuffles);
}

void DeckController::ShuffleCards() {
    _cards = Shuffled();
    // Comes before the fixed deal, so the conditions still use their random draws in a tutorial
    // but do not alter a fixed deal that loads.
    if (_forceConditions) ApplyPlacementConditions(_cards, _allConditions);
    if (IsTutorial) {
        // A failed load is kept as an empty deal, so the file is not read again and later calls
        // leave the shuffled stock too.
        if (!_tutorialCards) _tutorialCards = CustomListCards::Load(CustomListCards::FIRST_DEAL_PATH);
        CreateCardFofTutorial(*_tutorialCards);
    }
}

void DeckController::ShuffleLastKingCards() {
    // The placement conditions are not applied to this stock.
    _cards = Shuffled();
    if (IsTutorial) {
        if (!_tutorialFinishCards)
            _tutorialFinishCards = CustomListCards::Load(CustomListCards::LAST_KING_DEAL_PATH);
        CreateCardFofTutorial(*_tutorialFinishCards);
    }
}

void DeckController::CreateCardFofTutorial(const CustomListCards& deck) {
    if (std::optional<std::vector<PokerCard>> cards = TutorialDeck(deck)) {
        _cards = std::move(*cards);
        return;
    }
    Engine::Debug::LogError(
        "Solitaire: the fixed deal does not hold 52 usable cards; the shuffled stock stays");
}

// ------------------------------------------------------------------ taps, draws and recycles

std::optional<PokerCard> DeckController::DrawTopCard() {
    if (_cards.empty()) return std::nullopt;
    PokerCard card = _cards.front();
    _cards.erase(_cards.begin());
    return card;
}

void DeckController::OnPointerClick(Engine::PointerEventData&) {
    // A tap does nothing while a flight runs, as the flying view still shows a card that is
    // already back in _cards.
    if (_activeRoutines > 0) return;
    if (!_cards.empty())
        DrawCards();
    else
        PutAllGraveyardCardsOnDeck();
    UpdateReverseCard();
}

void DeckController::DrawCards() {
    // With two cards left this draws two; the recycle waits for the next tap.
    const int n = std::min(DRAW_AMOUNT, GetAmountOfCards());
    std::vector<PokerCard> drawn;
    for (int i = 0; i < n; ++i)
        if (std::optional<PokerCard> card = DrawTopCard()) drawn.push_back(*card);
    if (_board) _board->CardsHaveBeenDrawedFromDeck(drawn);
    if (_brightForFirstMovement) _brightForFirstMovement->SetActive(false);
    if (GameManager* manager = GameManager::SharedManager()) manager->LaunchTutorialEvents(DRAW_NOTICE);
}

void DeckController::PutAllGraveyardCardsOnDeck() {
    if (_board) _board->MoveAllCardsFromGraveyardToDeck();
    // The manager lowers its count of free recycles before UpdateEmptyDeckText reads it; the other
    // way round the label would lag one recycle behind.
    if (GameManager* manager = GameManager::SharedManager())
        manager->OnUserPutGraveyardInDeck(transform()->position());
    UpdateEmptyDeckText();
}

void DeckController::ReceiveGraveyardCards(const std::vector<CardView*>& cardViews) {
    for (const CardView* view : cardViews) _cards.push_back(view->GetCard());
    float delay = 0;
    // The last view takes off first: three views get delays of 0.02, 0.01 and 0 seconds in list
    // order.
    for (auto it = cardViews.rbegin(); it != cardViews.rend(); ++it, delay += GRAVEYARD_DELAY)
        StartRoutine(FlyBack(*it, delay));
    UpdateReverseCard();
}

void DeckController::RollBackDrawingCards(const std::vector<CardView*>& cardViews) {
    // Each insert goes to the front, which reverses the list: a draw of A, B, C comes in as C, B,
    // A and leaves A on top again.
    for (CardView* view : cardViews) {
        view->SetInteractable(false);
        _cards.insert(_cards.begin(), view->GetCard());
    }
    float delay = 0;
    for (auto it = cardViews.rbegin(); it != cardViews.rend(); ++it, delay += ROLLBACK_DELAY)
        StartRoutine(FlyBack(*it, delay));
    UpdateReverseCard();
}

std::vector<PokerCard> DeckController::RollBackReceivingGraveyardCards() {
    std::vector<PokerCard> cards;
    cards.swap(_cards);
    if (_cardReverse) _cardReverse->SetActive(false);
    UpdateEmptyDeckText();
    return cards;
}

Engine::Routine DeckController::FlyBack(Engine::Ref<CardView> cardView, float delay) {
    // Counted from before the delay and lowered at the single exit below, so taps stay blocked
    // until the last flight has ended.
    ++_activeRoutines;
    auto forced = [] {
        GameManager* manager = GameManager::SharedManager();
        return manager && manager->ForceFinishAnimations;
    };
    if (!forced() && delay > 0) co_await Engine::WaitSeconds{delay};
    if (CardView* view = cardView.Get()) {
        view->gameObject()->SetActive(true);
        const Engine::Vector3 start = view->transform()->position();
        const Engine::Vector3 end = transform()->position();
        for (float t = 0.01f; t < GRAVEYARD_ANIMATION_TIME; t += Engine::Time::deltaTime()) {
            // view is a raw pointer taken before the frame waits, so the reference is tested again
            // before each use of it.
            if (!cardView) break;
            const float f = t / GRAVEYARD_ANIMATION_TIME;
            const float angle = -180.0f * f;
            view->transform()->SetPosition(Engine::Vector3::Lerp(start, end, f));
            view->transform()->SetLocalRotation(Engine::Quaternion::Euler(0, angle, 0));
            // Past the quarter turn the card's back faces the viewer: at t = 0.06 of 0.1 seconds
            // the angle is -108.
            if (angle < -90.0f) view->SetShowReverse(true);
            // Forced to its end: the flight's end state is the view gone.
            if (forced()) break;
            co_await Engine::NextFrame{};
        }
        if (CardView* still = cardView.Get()) Engine::Destroy(still->gameObject());
    }
    --_activeRoutines;
}

void DeckController::UpdateReverseCard() {
    if (_cardReverse) _cardReverse->SetActive(!_cards.empty());
}

void DeckController::UpdateEmptyDeckText() {
    GameManager* manager = GameManager::SharedManager();
    const int free = manager ? manager->GetFreeDrawsRemaining() : GameManager::FREE_DRAWS;
    const int cost = manager ? manager->GetDrawCostPoints() : GameManager::DRAW_COST_IN_POINTS;
    std::string number;
    const char* key = POINTS_KEY;
    if (free >= 2) {
        number = std::to_string(free);
        key = FREE_DRAWS_KEY;
    } else if (free == 1) {
        number = "1";
        key = FREE_DRAW_KEY;
    } else {
        // Reached at zero free recycles and below: the label shows the price of the next one as a
        // negative number.
        number = "-" + std::to_string(cost);
    }
    if (_emptyDeckNumber) _emptyDeckNumber->SetText(number);
    if (_emptyDeckText)
        _emptyDeckText->SetText(Kits::GameLocalizationManager::Instance()->GetLocalizedValue(key));
}

}  // namespace Solitaire
