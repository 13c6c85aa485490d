/*
 * Hands out boosters from a prepared sequence and carries out the one that reveals a letter of the
 * answer. SetData has to run first: it finds the other models, fills the list of available ids and
 * listens for the event that leads to ExecuteBooster. A reveal takes an unresolved position,
 * writes it into both words held by GameData and announces it. The active flag then blocks further
 * boosters until ResetBoosterType is called.
 */
#include "Games/Vokat/Models/BoosterData.h"

#include "Code/Core/Dispatcher.h"
#include "Engine/Core/Log.h"
#include "Games/Kits/Presenter/Utilities.h"
#include "Games/Vokat/EventConstants.h"
#include "Games/Vokat/Models/GameData.h"

namespace VOKAT {

const BoosterDataValues* BoosterDataConfig::GetBoosterValues(BoosterId type) const {
    for (const BoosterDataValues& values : Boosters)
        if (values.Type == type) return &values;
    return nullptr;
}

void BoosterData::SetData(VEDErire::Dispatcher* dispatcher, DataModels* dataModels) {
    _dispatcher = dispatcher;
    _gameData = dataModels->GetModelAs<GameData>(ModelsId::GameData);
    _localizationData = dataModels->GetModelAs<LocalizationData>(ModelsId::LocalizationData);
    _boostersAvailable = {BoosterId::GoldBall};
    _currentBoosterUsed = BoosterId::None;
    _currentBoostersGenerated.clear();
    if (_dispatcher)
        _dispatcher->AddListener(EventConstants::BOOSTER_USED, this, &BoosterData::ExecuteBooster);
    GenerateAllGameplayBoosters();
}

// The count is clamped at zero because a negative one cast to size_t would ask for a huge vector.
// front() needs at least one available id, which SetData puts in beforehand.
void BoosterData::GenerateAllGameplayBoosters() {
    _generationBoosterIndex = 0;
    // One id: no draw.
    Kits::Presenter::Shuffle(_boostersAvailable);
    _totalBoostersGenerated.assign(static_cast<std::size_t>(std::max(0, _data.TotalGameplayBoosters)),
                                   _boostersAvailable.front());
}

// The index wraps at the count the sequence was built with: with 25 entries, entry 24 is followed
// by entry 0, so the sequence does not run out.
BoosterId BoosterData::GetNewBooster() {
    if (_totalBoostersGenerated.empty()) return BoosterId::None;
    const BoosterId id = _totalBoostersGenerated[static_cast<std::size_t>(_generationBoosterIndex)];
    ++_generationBoosterIndex;
    if (_generationBoosterIndex >= _data.TotalGameplayBoosters) _generationBoosterIndex = 0;
    return id;
}

const BoosterDataValues* BoosterData::GenerateRandomBooster() {
    const BoosterId id = GetNewBooster();
    _currentBoostersGenerated.push_back(id);
    return _data.GetBoosterValues(id);
}

// Takes a position in the list, not an id. Later entries move down by one, and a position outside
// the list is ignored.
void BoosterData::RemoveBoosterGenerated(int boosterIndex) {
    if (boosterIndex < 0 || boosterIndex >= static_cast<int>(_currentBoostersGenerated.size())) return;
    _currentBoostersGenerated.erase(_currentBoostersGenerated.begin() + boosterIndex);
}

bool BoosterData::IsBoosterGoldBallUsable() {
    if (!_gameData) return false;
    if (_gameData->CurrentWordToGuess().GetNotResolvedLetterPosition() != -1) return true;
    const std::string text = _localizationData ? _localizationData->GetText("#BOOSTER_ERROR_MESSAGE", true)
                                               : "#BOOSTER_ERROR_MESSAGE";
    if (_dispatcher) _dispatcher->Invoke<std::string>(EventConstants::SHOW_MESSAGE, text);
    return false;
}

void BoosterData::ExecuteBooster(BoosterId boosterId) {
    if (_isBoosterActive) return;
    _currentBoosterUsed = boosterId;
    _isBoosterActive = true;
    if (boosterId == BoosterId::GoldBall) ApplyGoldBallBooster();
}

void BoosterData::ResetBoosterType() {
    _isBoosterActive = false;
    _currentBoosterUsed = BoosterId::None;
}

void BoosterData::ApplyGoldBallBooster() {
    if (!_gameData) return;
    Word& answer = _gameData->CurrentWordToGuess();
    const int position = answer.GetNotResolvedLetterPosition();
    if (position == -1) {
        Engine::Debug::LogError("You can apply a gold booster in a complete word.");
        // No letter was revealed, so the active flag set by ExecuteBooster is cleared here and the
        // next booster is not blocked.
        ResetBoosterType();
        return;
    }
    Word& attempt = _gameData->CurrentWordAttempt();
    attempt.SetLetter(position, answer.Letters[static_cast<std::size_t>(position)]);
    attempt.SetState(position, LetterState::Correct, true);
    // The answer is marked too because ResetCurrentWord replaces only the attempt; this mark lasts
    // until the next panel brings a new answer.
    answer.States[static_cast<std::size_t>(position)] = LetterState::Correct;
    if (_dispatcher) _dispatcher->Invoke<int>(EventConstants::UPDATE_ONE_LETTER, position);
}

}  // namespace VOKAT
