/*
 * Runs a match as a chain of mini-games. A selection sets the current data and level,
 * InstantiateSelectedMinigame builds the template and sets it up, and StartCurrentMinigame starts
 * its clock. A right answer, a wrong one or a timeout moves the state to Ended and, while the
 * match goes on, starts a routine that waits and then repeats those steps. The state and
 * _sequenceEnded guard this loop: the first allows one outcome per round, the second one ending
 * per match. ResetData must run before a new match, as PrepareFirstMinigame does.
 */
#include "Games/LogicChallenge/MinigameManager.h"

#include <algorithm>
#include <cstdio>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Games/LogicChallenge/Animations/UiAnimations.h"
#include "Games/LogicChallenge/GameController.h"
#include "Games/LogicChallenge/ManagerController.h"
#include "Games/LogicChallenge/Managers.h"
#include "Games/LogicChallenge/Minigame.h"
#include "Games/LogicChallenge/PointsManager.h"
#include "Games/LogicChallenge/ZuvFunctions.h"

namespace Logic {

namespace {

// Looked up on each call and possibly null, so the two helpers below may return null as well and
// their callers check for it.
ManagerController* Root() {
    return ManagerController::Instance();
}

GameAudioManager* Audio() {
    return Root() ? Root()->AudioManager() : nullptr;
}

PointsManager* Points() {
    return Root() ? Root()->PointsManager() : nullptr;
}

}  // namespace

void MinigameManager::SetSceneReferences(GameController* gameController, Engine::Transform* minigameParent,
                                         float secondsPerMinigame, int maxBusts, float waitSeconds,
                                         float totalMinigameSeconds) {
    _gameController = gameController;
    _minigameParent = minigameParent;
    _secondsPerMinigame = secondsPerMinigame;
    _maxBusts = maxBusts;
    _waitSeconds = waitSeconds;
    _totalMinigameSeconds = totalMinigameSeconds;
}

// The reset has to come first, since it clears the selection and the last used index. An index of
// -1 draws the first mini-game at random. The mini-game is only set up here; its clock waits for
// EndCountdown.
void MinigameManager::PrepareFirstMinigame(int index) {
    ResetData();
    SelectNextMinigame(index);
    InstantiateSelectedMinigame();
    if (_gameController) _gameController->UpdateBustCounter(_remainingBusts);
}

void MinigameManager::StartCountDown(int total) {
    if (_gameController) _gameController->MinigameStartCountdown(total);
}

// The game controller hears that the sequence has begun before the mini-game itself starts.
void MinigameManager::EndCountdown() {
    if (_gameController) _gameController->MinigameSequenceStarted();
    StartCurrentMinigame();
}

void MinigameManager::StartCurrentMinigame() {
    if (!_currentMinigame) return;
    _currentMinigame->OnStartMinigame();
    // From here on SetRemainingTime counts the mini-game's clock down. The state changes after
    // OnStartMinigame returns, so during that call it still has its earlier value.
    _minigameState = Enums::MinigameState::Started;
    _currentMinigameTime = _secondsPerMinigame;
}

void MinigameManager::SetCharacterAnimation(CharacterAnimation* character) {
    _characterAnimation = character;
}

void MinigameManager::SelectNextMinigame(int index) {
    if (index == -1) index = GetRandomMinigame();
    // Stored even when the draw gave -1. The results also take their mini-game index from here, so
    // a result must be added before the next selection.
    _lastUsedMinigame = index;
    _currentMinigameData = _minigameDataList && index >= 0 ? _minigameDataList->GetMinigame(index) : nullptr;
    // Cleared before the checks, so a failed selection leaves it null. ChangeToNextMinigame reads
    // that null as nothing left to play.
    _currentMinigameDifficultyData = nullptr;
    if (!_currentMinigameData || _currentMinigameData->DifficultyDataList.empty()) return;
    const int level = GetUsedDifficulty();
    _currentMinigameDifficultyData = _currentMinigameData->DifficultyDataList[static_cast<std::size_t>(level)].get();
    if (_characterAnimation)
        _characterAnimation->ChangeCharacter(static_cast<CharacterType>(_currentMinigameData->CharacterType));
}

int MinigameManager::GetRandomMinigame() {
    if (!_minigameDataList) return -1;
    const int n = _minigameDataList->GetCount();
    // A draw can be accepted only when some index passes every rule; checking first draws nothing,
    // so valid data keeps its order of draws.
    auto accepted = [&](int a) {
        // The last used index is refused, so two draws in a row differ. With 8 playable entries
        // and 3 used last, 3 is redrawn until another index comes up.
        return a != _lastUsedMinigame && !(a == PINS_ID && _dinoLevelInstantited) && _minigameDataList->IsPlayable(a);
    };
    bool any = false;
    for (int a = 0; a < n && !any; ++a) any = accepted(a);
    if (!any) {
        Engine::Debug::LogError("Logic: no mini-game is left to draw");
        return -1;
    }
    // Redraws until an index is accepted. This ends only because the loop above has found at least
    // one that passes.
    int a = ZuvFunctions::ZuvGameGetRandom(0, n);
    while (!accepted(a)) a = ZuvFunctions::ZuvGameGetRandom(0, n);
    if (a == PINS_ID) _dinoLevelInstantited = true;
    return a;
}

int MinigameManager::GetUsedDifficulty() const {
    if (!_currentMinigameData || _currentMinigameData->DifficultyDataList.empty()) return 0;
    // Difficulty may grow past the levels an entry has, and the last level then repeats. With 3
    // levels, difficulty 1 uses level 1 and difficulty 5 uses level 2.
    return std::min(_currentDifficulty, static_cast<int>(_currentMinigameData->DifficultyDataList.size()) - 1);
}

void MinigameManager::CloseCurrentMinigame() {
    if (!_currentMinigame) return;
    _currentMinigame->OnEndMinigame();
    // Closing may come from the mini-game's own call (a tutorial step): it goes at the end of the
    // frame, hidden until then.
    Engine::GameObject* copy = _currentMinigame->gameObject();
    // Cleared before the object is hidden, so a call back into this manager from that step finds
    // no current mini-game and cannot close it twice.
    _currentMinigame = nullptr;
    copy->SetActive(false);
    Engine::Destroy(copy);
}

void MinigameManager::InstantiateSelectedMinigame() {
    // The old mini-game goes first, even when the new one cannot be built; the returns below then
    // leave no current mini-game.
    CloseCurrentMinigame();
    if (!_currentMinigameDifficultyData) return;
    const Engine::Template templ = MinigameTemplates::Find(_currentMinigameDifficultyData->Template);
    if (!templ) return;
    Engine::GameObject* copy = Engine::Instantiate(templ, _minigameParent.Get());
    _currentMinigame = copy ? copy->GetComponent<Minigame>() : nullptr;
    if (!_currentMinigame) {
        Engine::Debug::LogError("Logic: the template \"" + _currentMinigameDifficultyData->Template +
                                "\" has no mini-game on its root");
        // The copy is of no use without a Minigame component on its root, so it is removed at once
        // and not left under the parent.
        if (copy) Engine::DestroyImmediate(copy);
        return;
    }
    const bool pins = dynamic_cast<MinigameInterstitialData*>(_currentMinigameData) != nullptr;
    if (_gameController) _gameController->GameplaySetUp();
    ManagerController* root = Root();
    // Set on every build, not just for the pin puzzle, so the mini-game after it gets the main
    // light and the usual cameras back.
    if (root && root->CameraManager()) root->CameraManager()->UseFluidCameras(pins);
    if (root && root->LightsManager()) {
        root->LightsManager()->ActivateMainLight(!pins);
        root->LightsManager()->ActivateFluidsLight(pins);
    }
    if (pins)
        if (auto* levelled = dynamic_cast<ILevelledMinigame*>(_currentMinigame.Get()))
            _lastUsedPinsLevel = levelled->GetLevelIndex(_currentMinigameDifficultyData, _lastUsedPinsLevel);
    _currentMinigame->SetUp(_currentMinigameData, _currentMinigameDifficultyData);
    // In this state the match clock can run while the mini-game's own clock stands still, until
    // StartCurrentMinigame.
    _minigameState = Enums::MinigameState::SetUp;
    _currentMinigameTime = _secondsPerMinigame;
}

void MinigameManager::OnMinigameCompleted() {
    // A second report in the same round, such as a timeout just after an answer, stops here and
    // cannot start a second change routine.
    if (_sequenceEnded || _minigameState == Enums::MinigameState::Ended) return;
    if (GameAudioManager* audio = Audio()) audio->PlayStartStreak();
    _minigameState = Enums::MinigameState::Ended;
    StartRoutine(ChangeToNextMinigame());
}

void MinigameManager::OnMinigameFailed() {
    if (_sequenceEnded || _minigameState == Enums::MinigameState::Ended) return;
    // Asked before LoseBust lowers the count, so the flag is true exactly when this failure takes
    // the last bust.
    if (PointsManager* points = Points()) points->IncorrectAnswer(_remainingBusts == 1);
    if (GameAudioManager* audio = Audio()) {
        audio->StopAllSounds();
        audio->PlayEndStreak();
    }
    _minigameState = Enums::MinigameState::Ended;
    LoseBust();
    // With no busts left, LoseBust has already begun the ending, so no further mini-game is
    // scheduled.
    if (_remainingBusts > 0) StartRoutine(ChangeToNextMinigame());
}

void MinigameManager::LoseBust() {
    --_remainingBusts;
    if (_gameController) _gameController->UpdateBustCounter(_remainingBusts);
    // With 3 busts, the first two failures leave 2 and 1 and play goes on; the third leaves 0 and
    // ends the sequence.
    if (_remainingBusts < 1) EndMinigameSequenceForBust();
}

Engine::Routine MinigameManager::ChangeToNextMinigame() {
    co_await Engine::WaitSeconds(_waitSeconds);
    // The match may have run out of time during the wait, and a new mini-game must not appear over
    // its ending.
    if (_sequenceEnded) co_return;
    // Counts changes, not wins. With a step of 5 and a count of 0, the fifth change sets the count
    // back to 0 and raises the difficulty, so the mini-game it brings is the first at the higher
    // level.
    if (++_minigameCount >= _gamesPerDifficultIncrease) {
        _minigameCount = 0;
        ++_currentDifficulty;
    }
    SelectNextMinigame(-1);
    if (!_currentMinigameDifficultyData) {
        // Nothing is left to play: the match ends as if its clock ran out.
        EndMinigameSequenceForTime(false);
        co_return;
    }
    InstantiateSelectedMinigame();
    if (_gameController) _gameController->UpdateBustCounter(_remainingBusts);
    StartCurrentMinigame();
    // The round number is the count of stored results plus one, so it moves on only if the
    // finished round's result has been added by now.
    if (_gameController) _gameController->StartNewRound(GetCurrentRound());
}

void MinigameManager::PauseMinigame() {
    if (_gameController) _gameController->PauseGame();
    if (_currentMinigame) _currentMinigame->OnPauseMinigame();
    ZuvFunctions::VedErirePausetRecordVideo();
}

void MinigameManager::ResumeMinigame() {
    // The time scale is restored before the controller and the mini-game are told, so both resume
    // with time running.
    Engine::Time::SetTimeScale(1.0f);
    if (_gameController) _gameController->ResumeGame();
    if (_currentMinigame) _currentMinigame->OnResumeMinigame();
    ZuvFunctions::VedErireResumeRecordVideo();
}

void MinigameManager::ResetMinigame() {
    if (_currentMinigame) _currentMinigame->OnResetMinigame();
}

void MinigameManager::SetRemainingTime(float timeLeft) {
    _remainingTime = timeLeft;
    // The match clock is checked before the mini-game's. When both run out in the same call, the
    // match ends for time and no bust is lost.
    if (_remainingTime <= 0) {
        EndMinigameSequenceForTime(true);
        return;
    }
    if (_minigameState != Enums::MinigameState::Started) return;
    // Takes off one frame's time per call, so this expects to be called once a frame.
    _currentMinigameTime -= Engine::Time::deltaTime();
    const bool tutorial = _gameController && _gameController->IsTutorial();
    // In the tutorial the clock still falls, even below zero, but running out does not fail the
    // mini-game.
    if (_currentMinigameTime <= 0 && !tutorial) OnMinigameFailed();
}

bool MinigameManager::BeginEnd(bool withWait, bool endByTime) {
    if (_sequenceEnded) return false;
    // Set before anything else is told of the end, so a call back into the manager from the steps
    // below cannot begin a second ending.
    _sequenceEnded = true;
    _minigameState = Enums::MinigameState::Ended;
    if (PointsManager* points = Points()) points->EndMinigame();
    if (GameAudioManager* audio = Audio()) {
        audio->StopMusic();
        audio->PlayEndMinigame();
    }
    if (_gameController) {
        _gameController->DisplayInGameTip(false);
        _gameController->DisplayFadePanel(true);
        _gameController->EndMiniGameSequence(withWait, endByTime);
    }
    return true;
}

void MinigameManager::EndMinigameSequenceForTime(bool withWait) {
    if (BeginEnd(withWait, true)) StartRoutine(EndSequence(true));
}

void MinigameManager::EndMinigameSequenceForBust() {
    if (BeginEnd(true, false)) StartRoutine(EndSequence(false));
}

Engine::Routine MinigameManager::EndSequence(bool endByTime) {
    // The mini-game gets its OnEndMinigame at least a frame after the end began, once the call
    // that caused it has returned.
    co_await Engine::NextFrame{};
    if (!endByTime) co_await Engine::NextFrame{};
    if (_currentMinigame) _currentMinigame->OnEndMinigame();
    const float ending = _gameController ? _gameController->GetTimeToFinish() : 0.f;
    // The mini-game is hidden 0.2 seconds before the ending finishes: an ending of 3 seconds waits
    // 2.8. The clamp keeps the wait from going negative for endings shorter than 0.2.
    co_await Engine::WaitSeconds(std::max(0.f, ending - 0.2f));
    if (_currentMinigame) _currentMinigame->HideAllExceptBackground();
}

void MinigameManager::AddMinigameResultWon(float timeLeft, int pointsBase, int pointsBonus) {
    // The time used is derived from the time left: with 10 seconds per mini-game and 4 left, 6
    // were used.
    _minigameResults.emplace_back(true, _lastUsedMinigame, _secondsPerMinigame - timeLeft, timeLeft, pointsBase,
                                  pointsBonus);
}

void MinigameManager::AddMinigameResultLost(float timeLeft) {
    _minigameResults.emplace_back(false, _lastUsedMinigame, _secondsPerMinigame - timeLeft, timeLeft, 0, 0);
}

void MinigameManager::SetInGameTip(const std::string& text, const std::string& icon, Engine::Color color) {
    if (_gameController) _gameController->SetInGameTip(text, icon, color);
}

void MinigameManager::ResetData() {
    // A change to the next mini-game or an ending still waiting belongs to the match left behind.
    StopAllRoutines();
    // A match left with another time scale would otherwise pass it on to the next one.
    Engine::Time::SetTimeScale(1.0f);
    // Comes before the data pointers are cleared, so the mini-game's OnEndMinigame still runs with
    // the selection in place.
    CloseCurrentMinigame();
    _currentMinigameData = nullptr;
    _currentMinigameDifficultyData = nullptr;
    _minigameState = Enums::MinigameState::Ended;
    _currentDifficulty = 0;
    _remainingBusts = _maxBusts;
    _lastUsedMinigame = -1;
    _currentMinigameTime = _secondsPerMinigame;
    _remainingTime = _totalMinigameSeconds;
    _minigameResults.clear();
    _sequenceEnded = false;
    if (PointsManager* points = Points()) points->ResetPoints();
    ResetMinigameFiveDifficultyData();
}

// The egg count's pools live in the data list, which outlasts a match, so they are refilled here.
// Levels of another class are skipped by the cast, and without a list or an egg entry nothing
// happens.
void MinigameManager::ResetMinigameFiveDifficultyData() {
    MinigameData* eggs = _minigameDataList ? _minigameDataList->GetMinigame(EGG_COUNT_ID) : nullptr;
    if (!eggs) return;
    for (const auto& level : eggs->DifficultyDataList)
        if (auto* pool = dynamic_cast<Minigame5DificultyData*>(level.get())) pool->RestoreLevels();
}

void MinigameManager::LogMinigameResults() const {
    Engine::Debug::Log("Minigame results:");
    for (const MinigameResult& result : _minigameResults) {
        char line[160];
        // Writes at most 159 characters and a terminator, so a longer line would be cut short and
        // not overrun the buffer.
        std::snprintf(line, sizeof line, "Won: %s, Minigame index: %d, Time left: %g, Points base: %d, Points time: %d",
                      result.MinigameWon() ? "True" : "False", result.MinigameIndex(),
                      static_cast<double>(result.TimeLeft()), result.PointsBase(), result.PointsBonus());
        Engine::Debug::Log(line);
    }
}

}  // namespace Logic
