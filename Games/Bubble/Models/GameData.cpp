/*
 * Installs the match's level and passes scoring events on to the score object. Awake and
 * LoadLevelData both end in Apply, which stores the level and tells the timer its row interval.
 * SetData supplies the dispatcher, booster and timer models, and may run before or after a level
 * is loaded.
 */
#include "Games/Bubble/Models/GameData.h"

#include <string>
#include <utility>

#include "Code/Core/Dispatcher.h"
#include "Games/Bubble/Models/BoosterData.h"
#include "Games/Bubble/Models/LevelText.h"
#include "Games/Bubble/Models/TimerData.h"

namespace Bubble {

GameData::GameData() : GameData(GameDataConfig{}, LevelInfoConfig::Load()) {}

// The callback holds this object's address, so the score must not outlive the model or be used
// from a copy of it. Names raised before SetData gives a dispatcher are dropped by Notify.
GameData::GameData(GameDataConfig data, LevelInfoConfig levelInfo, bool isTutorial)
    : IsTutorial(isTutorial),
      _levelInfo(std::move(levelInfo)),
      _score(data, [this](std::string_view name) { Notify(name); }) {}

void GameData::Notify(std::string_view name) {
    if (_dispatcher) _dispatcher->Invoke(name);
}

void GameData::Awake() { Apply(MatchLevel::Choose(_levelInfo, IsTutorial)); }

void GameData::LoadLevelData(int currentLevel) {
    Apply(MatchLevel::Load(_levelInfo, currentLevel, IsTutorial, RandomLevelGenerator::MatchDraw()));
}

void GameData::Apply(MatchLevel level) {
    _level = level.number;
    _levelData = std::move(level.text);
    _possiblesBubblesColors = std::move(level.colors);
    _timeForNewLine = level.timeForNewLine;
    if (_timerData) _timerData->SetTimeForNewLine(_timeForNewLine);
}

void GameData::SetData(VEDErire::Dispatcher* dispatcher, DataModels* dataModels) {
    _dispatcher = dispatcher;
    _boosterData = dataModels ? dataModels->GetModelAs<BoosterData>(ModelsId::BoosterData) : nullptr;
    _timerData = dataModels ? dataModels->GetModelAs<TimerData>(ModelsId::TimerData) : nullptr;
    // The level may have been loaded before the models were joined.
    if (_timerData && !_levelData.empty()) _timerData->SetTimeForNewLine(_timeForNewLine);
}

std::string GameData::GetTutorialComboData() { return LevelText::TutorialComboLevel(); }

std::vector<BubbleColor> GameData::GetLevelAvailableColors() const { return LevelText::AvailableColors(_levelData); }

// Double score is read at the moment of the explosion; without a booster model it counts as off.
int GameData::ExplodedBubble(ExplodedBubbleType type) {
    return _score.ExplodedBubble(type, _boosterData && _boosterData->IsX2booster());
}

void GameData::AllAchievedAnimals() {
    int secondsLeft = 0;
    if (_timerData) {
        // The clock is paused before it is read, and without a timer the bonus is worked out from
        // 0 seconds.
        _timerData->PausePlayTime();
        secondsLeft = _timerData->GameTimeRemaining();
    }
    _score.AllAchievedAnimals(secondsLeft);
}

}  // namespace Bubble
