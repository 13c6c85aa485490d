#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/UI/Sprite.h"
#include "Games/Bubble/IModel.h"

namespace VEDErire {
class Dispatcher;
}

namespace Bubble {

class BoosterData;
class GameData;
class StateData;

enum class AnimalsId {
    PandaBear = 0,
    Tiger = 1,
    PolarBear = 2,
    Frog = 3,
    Turtle = 4,
    Monkey = 5,
    Whale = 6,
};

// One configured animal; a match writes its flags into the record.
struct AnimalData {
    AnimalsId Id = AnimalsId::PandaBear;
    // The score for freeing it.
    int Value = 0;
    Engine::Sprite Image;
    bool Collected = false;
    // Freed while double score ran.
    bool HasX2 = false;
};

struct AnimalsDataConfig {
    int TotalPlayAnimals = 4;
    std::vector<AnimalData> Animals;

    // The seven animals, four a match.
    static AnimalsDataConfig Shipped();
};

// The animals model: the four animals hidden in a match's grid, drawn from the match's random
// source, handed one by one to the grid's animal bubbles and credited as they are freed.
class AnimalsData : public Engine::Behaviour, public IModel {
public:
    static constexpr const char* ACHIEVED_ANIMAL = "achievedAnimal";
    static constexpr const char* TUTORIAL_NOTICE = "TUTORIAL";
    static constexpr const char* TUTORIAL_ANIMAL = "ANIMAL";

    explicit AnimalsData(AnimalsDataConfig config = AnimalsDataConfig::Shipped(), bool isTutorial = false);

    bool IsTutorial = false;

    void Start() override;

    ModelsId GetId() const override { return ModelsId::AnimalsData; }
    void SetData(VEDErire::Dispatcher* dispatcher, DataModels* dataModels) override;

    // Draws the match's animals, distinct, in the order drawn; the start screen asks once. An entry
    // stays empty when fewer animals are configured.
    const std::vector<AnimalData*>& GetStartAnimals();
    void ClearCollectedItems();
    // The animal for the next animal bubble the grid makes; in a tutorial always the first. Null
    // past the match's animals.
    AnimalData* GetPanelAnimal();
    // An animal bubble was freed: its value (doubled under double score) reaches the score; the
    // last one ends the match.
    void SetCollectedAnimal(AnimalsId animalId);

    const std::vector<AnimalData*>& GameAnimals() const { return _gameAnimals; }
    const AnimalData* CurrentCollectedAnimal() const { return _currentCollectedAnimal; }
    int TotalCollectedAnimals() const { return _totalCollectedAnimals; }
    int TotalAnimalsScore() const { return _totalAnimalsScore; }
    int TotalPlayAnimals() const { return _dataConfig.TotalPlayAnimals; }

private:
    AnimalsDataConfig _dataConfig;
    std::vector<AnimalData*> _gameAnimals;
    AnimalData* _currentCollectedAnimal = nullptr;
    int _totalCollectedAnimals = 0;
    int _totalAnimalsScore = 0;
    std::size_t _counterAnimalsPanel = 0;
    GameData* _gameData = nullptr;
    BoosterData* _boosterData = nullptr;
    StateData* _stateData = nullptr;
    VEDErire::Dispatcher* _dispatcher = nullptr;
};

}  // namespace Bubble
