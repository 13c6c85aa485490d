#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"

namespace Engine {
struct AudioClip;
}

namespace VEDErire {
class AudioController;
}

namespace Bingo {

// The voice that speaks each called number in the player's language: Spanish, English or
// French, English for any other; a clip without a file plays nothing.
class NumbersCaller : public Engine::Behaviour {
public:
    // Index = number - 1.
    std::vector<std::shared_ptr<Engine::AudioClip>> numbers_ES, numbers_EN, numbers_FR;
    std::string language = "en";
    VEDErire::AudioController* _audioController = nullptr;

    void Awake() override;
    void SayNewNumber(int number);
    // The clip the number is spoken with.
    std::shared_ptr<Engine::AudioClip> ClipFor(int number) const;

    // The 75 clips of each language, by name ("BingoNumberEN12").
    static NumbersCaller* AddTo(Engine::GameObject* object);
};

}  // namespace Bingo
