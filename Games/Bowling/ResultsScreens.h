/*
 * Declares two separate views of a finished match's figures, a popup and a full-screen screen,
 * with the functions that build the popup and end the match. Each view keeps its own MatchResult
 * beside references to the labels, images and buttons it works on. Code outside can read that
 * result and poll a flag for the end of the entrance animation, but can set neither. The views
 * share no base except Engine::Behaviour, so a change to a row or a handler in one does not reach
 * the other.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Games/Bowling/MatchResult.h"

namespace Engine {
// Names are enough here because the header only holds references and pointers to these types. A
// source file that calls into one of them must include its full header.
class Button;
class CanvasGroup;
class GameObject;
class Graphic;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace Bowling {

class PointsBar;

// The score goes and the match ends: both results views' send button.
void SendResultsAndEndGame(int32_t finalPoints);

// The results popup: its score bar, frame points, golden-pin bonus, a perfect game's time bonus,
// total and the bests; it hands the final score over when it opens.
class ResultsScreenPopup : public Engine::Behaviour {
public:
    static constexpr int32_t PERFECT_MATCH_SCORE = 299;

    void Start() override;
    void SetupData();
    void OnUploadScoreTapped();
    void OnBackgroundPressed();

    // Refers to the popup's own member, so the reference must not be kept after the popup is
    // destroyed.
    const MatchResult& Result() const { return m_result; }
    // Starts false, so false covers both an entrance still under way and one that has not begun.
    bool AppearFinished() const { return m_appeared; }

    Engine::Ref<Engine::Text> _headerText;
    Engine::Ref<PointsBar> _topBarPoints;
    Engine::Ref<Engine::Text> _userPointsLabel;
    Engine::Ref<Engine::Text> _userPoints;
    Engine::Ref<Engine::Text> _userBonusPointsLabel;
    Engine::Ref<Engine::Text> _userBonusPoints;
    Engine::Ref<Engine::Text> _timePointsLabel;
    Engine::Ref<Engine::Text> _timePoints;
    Engine::Ref<Engine::Text> _bestTodayPointsLabel;
    Engine::Ref<Engine::Text> _bestTodayText;
    Engine::Ref<Engine::Text> _bestAllTimePointsLabel;
    Engine::Ref<Engine::Text> _bestAllTimeText;
    Engine::Ref<Engine::Text> _userTotalPointsLabel;
    Engine::Ref<Engine::Text> _userTotalPoints;
    // Held as a GameObject and not as a Text because SetActive is a call on the object.
    Engine::Ref<Engine::GameObject> _bonusTimePanel;
    Engine::Ref<Engine::Button> _sendScoreButton;
    Engine::Ref<Engine::Text> _sendScoreButtonText;
    Engine::Ref<Engine::CanvasGroup> _sendScoreButtonCanvasGroup;
    int32_t _finalPoints = 0;
    float _animationsDuration = 0.4f;
    bool _isPerfectMatch = false;

private:
    void Localize();
    Engine::Routine Appear();

    MatchResult m_result;
    bool m_appeared = false;
};

// The older full-screen results view: the same figures in rows that come in one after another.
// It hands no final score over.
class ResultsScreen : public Engine::Behaviour {
public:
    void Start() override;
    void SetupData();
    void OnUploadScoreTapped();
    void OnBackgroundPressed();

    const MatchResult& Result() const { return m_result; }
    // Like the popup's flag, it cannot tell a sequence that has not begun from one still running.
    bool AnimationFinished() const { return m_finished; }

    Engine::Ref<PointsBar> topBarPoints;
    Engine::Ref<Engine::CanvasGroup> group;
    Engine::Ref<Engine::Image> userPointsWhiteBackground;
    Engine::Ref<Engine::Text> userPointsYourScoreText;
    Engine::Ref<Engine::Text> userPointsLabel;
    Engine::Ref<Engine::Image> userBonusPointsBG;
    Engine::Ref<Engine::Image> userBonusPointsGoldBG;
    Engine::Ref<Engine::Image> userBonusPointsIcon;
    Engine::Ref<Engine::Text> userBonusPointsLabel;
    Engine::Ref<Engine::Text> userBonusPoints;
    Engine::Ref<Engine::GameObject> timePointsObj;
    Engine::Ref<Engine::Image> timePointsBG;
    Engine::Ref<Engine::Image> timePointsIcon;
    Engine::Ref<Engine::Text> timePointsLabel;
    Engine::Ref<Engine::Text> timePoints;
    Engine::Ref<Engine::Image> userTotalPointsBG;
    Engine::Ref<Engine::Text> userTotalPointsLabel;
    Engine::Ref<Engine::Text> userTotalPoints;
    Engine::Ref<Engine::Text> bestTodayText;
    Engine::Ref<Engine::GameObject> bestTodayNew;
    Engine::Ref<Engine::Text> bestTodayPointsLabel;
    Engine::Ref<Engine::Image> bestTodayLine;
    Engine::Ref<Engine::Text> bestAllTimeText;
    Engine::Ref<Engine::GameObject> bestAllTimeNew;
    Engine::Ref<Engine::Text> bestAllTimePointsLabel;
    Engine::Ref<Engine::Image> bestAllTimeLine;
    Engine::Ref<Engine::Image> bestAllTimeLaurelCorona1;
    Engine::Ref<Engine::Image> bestAllTimeLaurelCorona2;
    Engine::Color highlightedColor{1, 0.8f, 0.2f, 1};
    Engine::Ref<Engine::Button> uploadScoreButton;
    Engine::Ref<Engine::Text> uploadScoreButtonText;
    int32_t m_finalPoints = 0;
    float m_animationsDuration = 0.4f;

private:
    Engine::Routine Stage();
    Engine::Routine ScoreRow();
    Engine::Routine BonusRow(bool tutorial);
    Engine::Routine TimeRow();
    Engine::Routine TotalRow(bool tutorial);
    Engine::Routine BestRows();
    // The parameters match the label, figure, new-record object and line that exist once for today
    // and once for all time, so the same routine fits either row. The two laurel images have no
    // place in the signature. The pointers own nothing, so the objects must live until the routine
    // has last used them.
    Engine::Routine BestRow(Engine::Text* text, Engine::Text* value, Engine::GameObject* newRecord,
                            Engine::Image* line, int32_t best);
    Engine::Routine Value(Engine::Text* value);
    // Taking the text by value gives the routine its own copy, which stays valid across its waits
    // even if the caller passed a temporary.
    Engine::Routine TypeIn(Engine::Text* label, std::string text);

    MatchResult m_result;
    int m_running = 0;
    bool m_finished = false;
};

// The results popup over the lane, hidden, as the UI manager's results object.
ResultsScreenPopup* BuildResultsPopup(Engine::Transform* parent);

}  // namespace Bowling
