#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Games/Bingo/BingoCard.h"
#include "Games/Bingo/BoosterType.h"
#include "Games/Bingo/GameDataConfig.h"
#include "Games/Bingo/Main.h"
#include "Games/Bingo/Patterns.h"
#include "Games/Bingo/Score.h"
#include "Games/Kits/Presenter/StateMachine.h"

namespace Bingo {

class StateData;
class TimerData;

// The match model: the seeded deal (cards, call order, boosters), the calls and marks, the
// patterns claimed and every score rule. The deal is drawn once, when the model wakes, from the
// match's random source in a fixed order, so every player of a match gets the same one.
class GameData : public Engine::Behaviour, public IModel, public Kits::Presenter::IMatchScore {
public:
    static constexpr int TOTAL_NUMBERS = 75;
    static constexpr int MAX_BINGOS = 13;
    static constexpr int BOOSTER_COUNT = 40;
    // The tutorial's fixed ball: the first called and the bottom cell of column O.
    static constexpr int TUTORIAL_NUMBER = 67;

    // Set by the scene before the model wakes.
    GameDataConfig _data;
    bool _isTutorial = false;

    ModelsId GetId() const override { return ModelsId::GameData; }
    void SetData(VEDErire::Dispatcher* dispatcher, DataModels* dataModels) override;
    int PlatformScore() const override { return _totalScore; }
    bool PlatformTutorial() const override { return _isTutorial; }

    void Awake() override;

    // The deal, in its order of draws.
    void SetNumberOfBoards();
    void CreateCards();
    void CreateNumberList();
    void ChangeOrder();
    void InitializeLists();
    std::vector<BoosterType> GenerateBoosterList();
    // The booster of one draw a (1 to 100); None when the draw deals nothing. The allowances of
    // double score and bonus time go down as they are dealt.
    static BoosterType BoosterForDraw(int a, bool twoCards, int& doubleScoreLeft, int& bonusTimeLeft);
    // A card's number moves ahead in the call order on a draw (0 to 100) of 19 or less; the
    // free centre never moves.
    static bool IsPulledForward(int draw, int number) { return draw <= 19 && number != 0; }

    BingoCard* GetBingoCard();
    void SetCard(const BingoCard& card);
    int GetNextNumber();
    int GetNumberFromTheBack();
    BoosterType GetNextBooster();
    Engine::Color Getbackground();

    // Calls and marks.
    void AddNumber(int number);
    void AddGoldNumber(int number);
    bool IsNumberCalled(int number) const;
    bool ClickedCell(int number, int boardIndex, Engine::Vector3 cellPosition);
    void SetNumberAsMarked(int number, int boardIndex);
    void AddGGNumber(int number);
    void FakeNumbersForTutorial();
    int NumberToCheck() const { return _numberToCheck; }
    Engine::Vector3 PositionToCheck() const { return _positionToCheck; }

    // Scoring.
    void AddScore(float value);
    void AddExperience(float value);
    void IncreaseScore(int value);
    void CheckBingo(bool fromButton);
    void AddLinesToScore(const std::vector<WinCondition>& patterns);
    int GetMultiBingos() const;
    bool IsCheckingGoldBallNumber() const;
    int AreAllGoldBallMarked() const;
    std::vector<int> GetGoldBallNumbers() const;
    bool IsMarked(int number, const std::vector<int>& numbersInCards) const;
    int GetGoldBallScore(int goldBallExtraSeconds) const;
    void AddGoldBallScore(int goldBallExtraSeconds);
    void AddBonusTimeToScore();
    const Score& GetFinalScore();

    // Timing queries.
    float GetGameTime() const;
    float GetBallAnimationTime() const;
    float GetNumberOfBallsToCall() const;
    void AddTime(float time);

    void SetActions(std::function<void(int)> increaseScore) { _increaseScore = std::move(increaseScore); }
    const GameDataConfig& GetData() const { return _data; }
    void SetGoldBallBooster(bool active) { _isGoldBallActive = active; }
    void SetFreeMarkBooster(bool active) { _isFreeMarkActive = active; }
    void SetGGMarkBooster(bool active) { _isGGMarkActive = active; }
    void SetX2Booster(bool active) { _isX2Active = active; }
    bool IsFreeMarkActive() const { return _isFreeMarkActive; }
    bool IsGGGMarkActive() const { return _isGGMarkActive; }
    bool IsX2Active() const { return _isX2Active; }

    int TotalScore() const { return _totalScore; }
    bool FinishedWithBingo() const { return _finishedWithBingo; }
    void SetFinishedWithBingo(bool finished) { _finishedWithBingo = finished; }
    GameplayInfo& GetGameplayInfo() { return _gameplayInfo; }
    const Score& ScoreData() const { return _scoreData; }
    int NumberOfBingoCards() const { return _numberOfBingoCards; }
    bool IsTutorial() const { return _isTutorial; }
    int Seed() const { return _seed; }

    const std::vector<BingoCard>& Cards() const { return _cards; }
    const std::vector<int>& NumbersToSay() const { return _numbersToSay; }
    const std::vector<BoosterType>& BoosterList() const { return _boosterList; }
    const std::vector<int>& NumbersCalled() const { return _numbersCalled; }
    const std::vector<std::vector<int>>& NumbersMarked() const { return _numbersMarked; }
    const std::vector<std::vector<WinCondition>>& SolutionsSetted() const { return _solutionsSetted; }
    const std::vector<int>& GGNumbersMarked() const { return _ggNumbersMarked; }

private:
    // The card's patterns fully marked and not yet claimed.
    std::vector<WinCondition> NewPatterns(std::size_t card) const;
    // A penalty cut so that the total stays at 0 or above.
    int ClampedPenalty(int penalty) const;
    float PerfectThreshold() const;
    // A floating score from the scores pool, at the position or mid-screen; none without a pool.
    void ShowScore(const Engine::Vector3* position, int points) const;
    void Invoke(const char* notice);
    template <class T>
    void Invoke(const char* notice, const T& value);

    int _seed = 0;
    int _numberOfBingoCards = 1;
    std::vector<BingoCard> _cards;
    int boardGenerated = 0;
    int _bingoCardIndex = 0;
    std::vector<int> _numbersToSay;
    int _actualNumber = 0;
    int _actualNumberFromTheLast = 0;
    std::vector<BoosterType> _boosterList;
    int _boosterIndex = 0;
    bool _backgroundDrawn = false;
    Engine::Color _backgroundImage{};

    std::vector<int> _numbersCalled;
    std::vector<int> _goldNumbersCalled;
    std::vector<int> _ggNumbersMarked;
    std::vector<std::vector<int>> _numbersMarked;
    std::vector<std::vector<WinCondition>> _solutionsSetted;

    Engine::Vector3 _positionToCheck{};
    int _numberToCheck = 0;
    int _totalScore = 0;
    std::function<void(int)> _increaseScore;
    bool _isGoldBallActive = false;
    bool _isFreeMarkActive = false;
    bool _isGGMarkActive = false;
    bool _isX2Active = false;
    Score _scoreData;
    bool _finishedWithBingo = false;
    int _totalFinishedBingos = 0;
    bool _addedExtraTime = false;
    int _extraBalls = 0;

    VEDErire::Dispatcher* _dispatcher = nullptr;
    StateData* _stateData = nullptr;
    TimerData* _timerData = nullptr;
    GameplayInfo _gameplayInfo;
};

}  // namespace Bingo
