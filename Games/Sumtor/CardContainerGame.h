#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/UI/EventSystemHandlers.h"
#include "Games/Sumtor/CardContainer.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Sumtor {

class Board;

// A column's sum display: one number, or the two sums of an ace column.
class JackPointsContainer : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> _oneNumberLabel;
    Engine::Ref<Engine::Text> _twoNumbersLabel1;
    Engine::Ref<Engine::Text> _twoNumbersLabel2;
    Engine::Ref<Engine::GameObject> _divisorLine;
    Engine::Ref<Engine::GameObject> _multiX2;
    bool _hasMulti = false;

    void Start() override;
    void SetPoints(int points1, int points2, bool afterGetsScore);
    void SetMultiplier(bool isMulti);

    // What the display shows: "21", or "7/17" for two sums.
    const std::string& ShownText() const { return m_shown; }
    bool ShowsMultiplier() const { return _hasMulti; }
    // Times the x2 badge came up again after a score.
    int MultiplierReshows() const { return m_reshows; }

private:
    std::string m_shown = "0";
    int m_reshows = 0;
};

// One of the four columns: a tap puts the current card on it.
class CardContainerGame : public CardContainer, public Engine::IPointerClickHandler {
public:
    static constexpr int JACK_POINTS = 21;
    static constexpr int MAX_CARDS = 5;

    JackPointsContainer* PointsContainer = nullptr;
    Engine::Vector3 _firstCardPosition;
    Engine::Vector3 _lastCardPosition;
    Board* _board = nullptr;

    CardLocation GetLocation() const override { return CardLocation::GAME_STACK; }
    void OnPointerClick(Engine::PointerEventData& pointer) override;
    // The tap itself; a column closed by the tutorial takes none.
    void Tap();
    void SetTapsEnabled(bool enabled) { m_tapsEnabled = enabled; }
    bool TapsEnabled() const { return m_tapsEnabled; }

    // Jack, queen and king count 10; an ace 11 when asked for the larger sum and that stays
    // at 21 or below.
    static int CalculatePoints(bool minimum, const std::vector<CardView*>& cards);
    int CalculateMinimumPoints() const { return CalculatePoints(true, Cards); }
    int CalculateMaximumPoints() const { return CalculatePoints(false, Cards); }
    bool HasBlackJack() const;
    bool WillExceedIfWeAddThisCard(const CardView* card) const;
    void ShowArrowIfNeededWithCard(const CardView* card);
    void HideArrow() { m_arrowShown = false; }
    bool IsArrowShown() const { return m_arrowShown; }

    void AddCard(CardView* card) override;
    void RollbackCard(CardView* card);
    void ClearAllCards(Engine::GameObject* discardedContainer, bool afterGetScore);
    // A clearing under way stops: the board is being set up afresh and its cards go.
    void StopClearing();
    // The bust: its sound and the error vibration.
    void ShowExceededAnimation();
    int BustsShown() const { return m_busts; }
    void SetMultiColumn(bool isMultiplier);
    bool HasMultiplier() const { return _hasMultiplier; }
    void UpdatePointsText(int minPoints, int maxPoints);
    void ClearPoints();

protected:
    Engine::Vector3 CalculateNextPositionForCard() const override;

private:
    Engine::Routine SendCardsToDiscarded(Engine::GameObject* discardedContainer, bool afterGetScore);

    bool _hasMultiplier = false;
    bool m_tapsEnabled = true;
    bool m_arrowShown = false;
    int m_busts = 0;
};

}  // namespace Sumtor
