#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Games/LogicChallenge/GameController.h"
#include "Games/LogicChallenge/Minigame.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/Routine.h"
#include "Games/LogicChallenge/Const.h"
#include "Games/LogicChallenge/MinigameData.h"

namespace Logic {

class CharacterAnimation;


// One finished mini-game.
class MinigameResult {
public:
    MinigameResult(bool minigameWon, int minigameIndex, float usedTime, float timeLeft, int pointsBase, int pointsBonus)
        : _minigameWon(minigameWon),
          _minigameIndex(minigameIndex),
          _usedTime(usedTime),
          _timeLeft(timeLeft),
          _pointsBase(pointsBase),
          _pointsBonus(pointsBonus) {}

    bool MinigameWon() const { return _minigameWon; }
    int MinigameIndex() const { return _minigameIndex; }
    float UsedTime() const { return _usedTime; }
    float TimeLeft() const { return _timeLeft; }
    int PointsBase() const { return _pointsBase; }
    int PointsBonus() const { return _pointsBonus; }

private:
    bool _minigameWon;
    int _minigameIndex;
    float _usedTime;
    float _timeLeft;
    int _pointsBase;
    int _pointsBonus;
};

// The sequence of a match: which mini-game comes next (drawn from the seeded source, never the
// last one again, the pull-the-pin puzzle at most once, a level higher every five), its clock,
// the busts, the results, and the end of the sequence for time or for busts.
class MinigameManager : public Engine::Behaviour {
public:
    void SetMinigameDataList(MinigameDataList* list) { _minigameDataList = list; }
    // The play scene's references, handed over when its controller wakes.
    void SetSceneReferences(GameController* gameController, Engine::Transform* minigameParent,
                            float secondsPerMinigame, int maxBusts, float waitSeconds, float totalMinigameSeconds);
    // The mascot beside the mini-games, which changes with each one; none in a scene without it.
    void SetCharacterAnimation(CharacterAnimation* character);

    void PrepareFirstMinigame(int index);
    void LoadMiniGame(int index) { PrepareFirstMinigame(index); }
    void StartCountDown(int total);
    void EndCountdown();
    void StartCurrentMinigame();

    void SelectNextMinigame(int index);
    void InstantiateSelectedMinigame();
    // -1 (logged) when no mini-game is left to draw.
    int GetRandomMinigame();
    int GetUsedDifficulty() const;
    void CloseCurrentMinigame();

    void OnMinigameCompleted();
    void OnMinigameFailed();
    void LoseBust();

    void PauseMinigame();
    void ResumeMinigame();
    void ResetMinigame();

    void SetRemainingTime(float timeLeft);
    float GetRemainingTime() const { return _remainingTime; }
    void SetRemainingMinigameTime(float time) { _currentMinigameTime = time; }
    float GetRemainingMinigameTime() const { return _currentMinigameTime; }

    void EndMinigameSequenceForTime(bool withWait);
    void EndMinigameSequenceForBust();

    void AddMinigameResultWon(float timeLeft, int pointsBase, int pointsBonus);
    void AddMinigameResultLost(float timeLeft);
    const std::vector<MinigameResult>& GetMinigameResults() const { return _minigameResults; }
    int GetCurrentRound() const { return static_cast<int>(_minigameResults.size()) + 1; }

    void SetInGameTip(const std::string& text, const std::string& icon, Engine::Color color);
    void SetPregameTipText(const std::string&) {}
    void SetTipSprite(const std::string&) {}

    void ResetData();
    void ResetMinigameFiveDifficultyData();
    void LogMinigameResults() const;

    Enums::MinigameState MinigameState() const { return _minigameState; }
    GameController* GetGameController() const { return _gameController.Get(); }
    MinigameData* CurrentMinigameData() const { return _currentMinigameData; }
    MinigameDificultyData* CurrentDifficultyData() const { return _currentMinigameDifficultyData; }
    Minigame* CurrentMinigame() const { return _currentMinigame.Get(); }
    int CurrentDifficulty() const { return _currentDifficulty; }
    int RemainingBusts() const { return _remainingBusts; }
    int LastUsedMinigame() const { return _lastUsedMinigame; }
    int LastUsedPinsLevel() const { return _lastUsedPinsLevel; }
    bool SequenceEnded() const { return _sequenceEnded; }
    float SecondsPerMinigame() const { return _secondsPerMinigame; }

private:
    Engine::Routine ChangeToNextMinigame();
    // The steps after the first: the end for busts waits one frame more.
    Engine::Routine EndSequence(bool endByTime);
    // The first step of both ends; false when the sequence had already ended.
    bool BeginEnd(bool withWait, bool endByTime);

    MinigameDataList* _minigameDataList = nullptr;
    Engine::Ref<GameController> _gameController;
    Engine::Ref<CharacterAnimation> _characterAnimation;
    Engine::Ref<Engine::Transform> _minigameParent;
    float _totalMinigameSeconds = 90.0f;
    float _secondsPerMinigame = 10.0f;
    int _maxBusts = 3;
    float _waitSeconds = 1.0f;
    MinigameData* _currentMinigameData = nullptr;
    MinigameDificultyData* _currentMinigameDifficultyData = nullptr;
    Engine::Ref<Minigame> _currentMinigame;
    Enums::MinigameState _minigameState = Enums::MinigameState::Ended;
    int _currentDifficulty = 0;
    float _currentMinigameTime = 0;
    float _remainingTime = 0;
    int _remainingBusts = 0;
    int _lastUsedMinigame = -1;
    int _lastUsedPinsLevel = -1;
    std::vector<MinigameResult> _minigameResults;
    int _minigameCount = 0;
    int _gamesPerDifficultIncrease = 5;
    bool _dinoLevelInstantited = false;
    // The sequence ends once a match; a late request to end it again does nothing.
    bool _sequenceEnded = false;
};

}  // namespace Logic
