/*
 * Speaks a called number by picking a clip from the list of the player's language. AddTo fills the
 * three lists, Awake settles the language, and SayNewNumber gets the clip from ClipFor and plays
 * it on the sound effects source. Nothing sounds until _audioController is set, which AddTo leaves
 * to its caller.
 */
#include "Games/Bingo/NumbersCaller.h"

#include <algorithm>
#include <cctype>

#include "Code/Core/AudioController.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/GameObject.h"

namespace Bingo {

void NumbersCaller::Awake() {
    language = "en";
    VEDErire::ZUVManager* manager = VEDErire::ZUVManager::Instance();
    VEDErire::DataManager* data = manager ? manager->GetDataManager() : nullptr;
    if (!data) return;
    language = data->GetPlayerData().language;
    // ClipFor compares with lower-case codes, so a stored "ES" has to become "es" or it would fall
    // back to English. The unsigned char parameter matters because std::tolower is undefined for
    // negative values.
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
}

std::shared_ptr<Engine::AudioClip> NumbersCaller::ClipFor(int number) const {
    const std::vector<std::shared_ptr<Engine::AudioClip>>& clips =
        language == "es" ? numbers_ES : language == "fr" ? numbers_FR : numbers_EN;
    // Numbers start at 1, so 0 or 76 yields null, as does any number while the lists are empty.
    if (number < 1 || number > static_cast<int>(clips.size())) return nullptr;
    return clips[static_cast<std::size_t>(number - 1)];
}

void NumbersCaller::SayNewNumber(int number) {
    Engine::AudioSource* source = _audioController ? _audioController->GetSoundEffectsSource() : nullptr;
    const std::shared_ptr<Engine::AudioClip> clip = ClipFor(number);
    // A source exists only if the controller does, so this check also covers the controller's use
    // below.
    if (!source || !clip) return;
    source->PlayOneShot(clip, _audioController->GetSoundsVolume());
}

NumbersCaller* NumbersCaller::AddTo(Engine::GameObject* object) {
    auto* caller = object->AddComponent<NumbersCaller>();
    auto clips = [](const char* code) {
        std::vector<std::shared_ptr<Engine::AudioClip>> list;
        for (int number = 1; number <= 75; ++number)
            list.push_back(std::make_shared<Engine::AudioClip>(
                Engine::AudioClip{std::string("BingoNumber") + code + std::to_string(number), 0}));
        return list;
    };
    caller->numbers_ES = clips("ES");
    caller->numbers_EN = clips("EN");
    caller->numbers_FR = clips("FR");
    return caller;
}

}  // namespace Bingo
