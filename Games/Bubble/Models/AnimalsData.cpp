/*
 * Holds the animals of a match: draws a random set from the configured ones, hands them out one by
 * one, and records score and progress as they are freed. SetData should come before scoring, as it
 * supplies the dispatcher and the models that receive points and the end of the match. The drawn
 * list points into the configuration's own entries, so those must stay in place while it is used.
 */
#include "Games/Bubble/Models/AnimalsData.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Code/Core/Dispatcher.h"
#include "Code/Core/ZuvRandom.h"
#include "Games/Bubble/Models/BoosterData.h"
#include "Games/Bubble/Models/GameData.h"
#include "Games/Bubble/StateData.h"

namespace Bubble {

namespace {

AnimalData Animal(AnimalsId id, const char* name, int value) {
    AnimalData animal;
    animal.Id = id;
    animal.Value = value;
    animal.Image = Engine::Sprite::Create(std::string("Bubble/Animals/") + name, {160, 160});
    return animal;
}

}  // namespace

AnimalsDataConfig AnimalsDataConfig::Shipped() {
    AnimalsDataConfig config;
    config.Animals = {
        Animal(AnimalsId::PandaBear, "PandaBear", 500), Animal(AnimalsId::Tiger, "Tiger", 500),
        Animal(AnimalsId::PolarBear, "PolarBear", 500), Animal(AnimalsId::Frog, "Frog", 500),
        Animal(AnimalsId::Turtle, "Turtle", 500),       Animal(AnimalsId::Monkey, "Monkey", 500),
        Animal(AnimalsId::Whale, "Whale", 500),
    };
    return config;
}

AnimalsData::AnimalsData(AnimalsDataConfig config, bool isTutorial)
    : IsTutorial(isTutorial), _dataConfig(std::move(config)) {}

// Resets the counters but not the drawn list, which GetStartAnimals replaces.
void AnimalsData::Start() {
    _counterAnimalsPanel = 0;
    _totalCollectedAnimals = 0;
    _totalAnimalsScore = 0;
}

// Without data models the earlier model pointers stay as they were; the new dispatcher is taken
// either way.
void AnimalsData::SetData(VEDErire::Dispatcher* dispatcher, DataModels* dataModels) {
    _dispatcher = dispatcher;
    if (!dataModels) return;
    _gameData = dataModels->GetModelAs<GameData>(ModelsId::GameData);
    _boosterData = dataModels->GetModelAs<BoosterData>(ModelsId::BoosterData);
    _stateData = dataModels->GetModelAs<StateData>(ModelsId::StateData);
}

const std::vector<AnimalData*>& AnimalsData::GetStartAnimals() {
    std::vector<AnimalData*> left;
    for (AnimalData& animal : _dataConfig.Animals) left.push_back(&animal);
    ClearCollectedItems();
    const int total = std::max(0, _dataConfig.TotalPlayAnimals);
    _gameAnimals.assign(static_cast<std::size_t>(total), nullptr);
    // Draws without replacement, so no entry appears twice. If more animals are asked for than are
    // configured, the remaining slots stay null.
    for (std::size_t i = 0; i < _gameAnimals.size() && !left.empty(); ++i) {
        const auto j = static_cast<std::size_t>(VEDErire::ZuvRandom::Range(0, static_cast<int>(left.size())));
        _gameAnimals[i] = left[j];
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(j));
    }
    return _gameAnimals;
}

void AnimalsData::ClearCollectedItems() {
    for (AnimalData& animal : _dataConfig.Animals) {
        animal.Collected = false;
        animal.HasX2 = false;
    }
}

AnimalData* AnimalsData::GetPanelAnimal() {
    if (_counterAnimalsPanel >= _gameAnimals.size()) return nullptr;
    AnimalData* animal = _gameAnimals[_counterAnimalsPanel];
    // In the tutorial the position does not advance, so repeated calls return the same animal.
    if (!IsTutorial) ++_counterAnimalsPanel;
    return animal;
}

void AnimalsData::SetCollectedAnimal(AnimalsId animalId) {
    for (AnimalData* animal : _gameAnimals) {
        if (!animal || animal->Id != animalId) continue;
        animal->Collected = true;
        // The doubling is done on a local copy: a 500 animal awards 1000 under the booster, Value
        // stays 500 and HasX2 records the difference.
        int value = animal->Value;
        if (_boosterData && _boosterData->IsX2booster()) {
            value *= 2;
            animal->HasX2 = true;
        }
        // Animal, score and count are updated before the event goes out, because its listeners
        // read them from this model.
        _currentCollectedAnimal = animal;
        if (_gameData) _gameData->RescuedAnimal(value);
        ++_totalCollectedAnimals;
        _totalAnimalsScore += value;
        if (_dispatcher) {
            _dispatcher->Invoke(ACHIEVED_ANIMAL);
            _dispatcher->Invoke<std::string>(TUTORIAL_NOTICE, TUTORIAL_ANIMAL);
        }
    }
    if (_totalCollectedAnimals != _dataConfig.TotalPlayAnimals) return;
    if (_gameData) _gameData->AllAchievedAnimals();
    if (_stateData) _stateData->GameOver();
}

}  // namespace Bubble
