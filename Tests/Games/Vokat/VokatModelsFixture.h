#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Code/Core/Dispatcher.h"
#include "Code/Core/ZuvRandom.h"
#include "Engine/Core/GameObject.h"
#include "Games/Vokat/EventConstants.h"
#include "Games/Vokat/Models/BoosterData.h"
#include "Games/Vokat/Models/DictionaryData.h"
#include "Games/Vokat/Models/GameData.h"
#include "Games/Vokat/Models/TimerData.h"
#include "Games/Vokat/StateData.h"
#include "Tests/Support/FrameRunner.h"

namespace Tests {

// The word game's models on the scene's bus, joined as the composition root joins them (the texts
// model first, then the objects' models in id order), with the built-in lists read at once.
class VokatModels {
public:
    explicit VokatModels(int seed = 11) {
        VEDErire::ZuvRandom::InitState(seed);
        Engine::GameObject* root = Engine::GameObject::Create("Vokat models");
        bus = root->AddComponent<VEDErire::Dispatcher>();
        game = Model<VOKAT::GameData>("GameData");
        states = Model<VOKAT::StateData>("StateData");
        timer = Model<VOKAT::TimerData>("TimerData");
        boosters = Model<VOKAT::BoosterData>("BoosterData");
        dictionary = Model<VOKAT::DictionaryData>("DictionaryData");
        models.emplace(bus, root, nullptr, true, objects);
        bus->AddListener<std::string>(VOKAT::EventConstants::SHOW_MESSAGE,
                                      [this](const std::string& text) { messages.push_back(text); });
        bus->AddListener<int>(VOKAT::EventConstants::UPDATE_SCORE,
                              [this](int points) { scores.push_back(points); });
        bus->AddListener(VOKAT::EventConstants::SHAKE_ROW, [this] { ++shakes; });
    }
    ~VokatModels() { VEDErire::ZuvRandom::ResetForTests(); }

    // The panel's answer replaced, with a new empty attempt.
    void Answer(const std::string& word) { game->StartNewPanel(word); }
    void Type(const std::string& letters) {
        for (char letter : letters) game->AddNewCharacter(static_cast<char16_t>(letter));
    }
    // From the start screen to waiting for a word, as the grid would move it on.
    void Play() {
        states->ChangeState(VOKAT::State::InitScreen);
        states->ClickedStartGame();
        states->PanelInitialized();
    }
    // Types and checks an attempt; a row that was evaluated ends its animation as the grid ends it.
    void Check(const std::string& letters) {
        Type(letters);
        states->ClickedCheckWord();
        if (states->CurrentState() == VOKAT::State::AnimateWord) {
            game->ResetCurrentWord();
            states->AnimatedWord(game->ResetPanel());
            if (states->CurrentState() == VOKAT::State::InitPanel) states->PanelInitialized();
        }
    }

    FrameRunner runner;
    VEDErire::Dispatcher* bus = nullptr;
    VOKAT::GameData* game = nullptr;
    VOKAT::StateData* states = nullptr;
    VOKAT::TimerData* timer = nullptr;
    VOKAT::BoosterData* boosters = nullptr;
    VOKAT::DictionaryData* dictionary = nullptr;
    std::optional<VOKAT::DataModels> models;
    std::vector<std::string> messages;
    std::vector<int> scores;
    int shakes = 0;

private:
    template <class M>
    M* Model(const char* name) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        objects.push_back(object);
        return object->AddComponent<M>();
    }
    std::vector<Engine::GameObject*> objects;
};

// n draws of [min, max) from a source seeded now with the seed.
inline std::vector<int> Draws(int seed, const std::vector<std::pair<int, int>>& ranges) {
    VEDErire::ZuvRandom::InitState(seed);
    std::vector<int> out;
    for (auto [min, max] : ranges) out.push_back(VEDErire::ZuvRandom::Range(min, max));
    return out;
}

}  // namespace Tests
