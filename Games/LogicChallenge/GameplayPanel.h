#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Logic {

// The HUD's clocks and counters: the start countdown, the sequence clock that runs once per frame
// while a mini-game is played (and hands every value to the sequence manager), the mini-game
// clock, score, round, multiplier and busts, as the texts the labels show.
class GameplayPanel : public Engine::Behaviour {
public:
    // "mm:ss" of the whole seconds left, counted up from the fraction (59.2 shows 01:00).
    static std::string FormatSequenceClock(float seconds);
    // "ss.hh" of the mini-game clock (7.25 shows 07.25).
    static std::string FormatMinigameClock(float seconds);
    // "mm:ss.hh" of a result row's used time.
    static std::string FormatUsedTime(float seconds);

    void Update() override;

    void ResetData();
    void StartCountDown(int total);
    void EndCountdown();
    void MinigameSequenceStarted();
    void EnablePanel(bool enable);
    void AddPoints(int points);
    void UpdateBustCounter(int currentBusts);
    void DisplayFadePanel(bool show) { fadePanelShown = show; }
    void DisplayIngameTip(bool show) { inGameTipShown = show; }
    void SetTimeBonusText(int bonus);
    void StartNewRound(int round);
    void SetInGameTip(const std::string& text, const std::string& icon, Engine::Color color);
    void DisplayCorrectResultSprite(int multiplier, int basePoints);
    void DisplayIncorrectResultSprite(bool isFinalBust, int multiplier, int basePoints);
    void Btn_PauseGameplay();
    void Btn_ResetMinigame();
    // The platform's remaining time when the app regains focus.
    void OnGetFocus(float time, float points);

    bool CountdownRunning() const { return _countDownStarted; }
    float GameplayEndTime() const { return _gameplayEndTime; }

    // What the labels show.
    bool panelShown = false;
    bool countdownShown = false;
    std::string countdownText;
    std::string sequenceClockText;
    std::string minigameClockText;
    std::string pointsText;
    std::string roundText;
    std::string timeBonusText;
    std::string multiplierText;
    std::string inGameTipText;
    bool inGameTipShown = false;
    bool fadePanelShown = false;
    int bustsShown = 0;

private:
    void CountdownStep();
    void ClockStep();

    float _countDownTotal = 3;
    float _countDownEndTime = 0;
    bool _countDownStarted = false;
    int _lastCountdownNumber = -1;
    float _gameplayEndTime = 0;
    int _pointsShown = 0;
};

}  // namespace Logic
