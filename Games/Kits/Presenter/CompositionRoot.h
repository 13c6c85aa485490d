#pragma once

#include "Code/Core/AudioController.h"
#include "Engine/Core/GameObject.h"
#include "Games/Kits/Presenter/GameAudioController.h"
#include "Games/Kits/Presenter/Main.h"

namespace Kits::Presenter {

// The first objects of a game's scene: the composition root with the game's platform bridge beside
// it, then the game's audio object. Both stay inactive until the scene is built, so that, in a
// scene being loaded too, the root's creation and start steps come before every other of the game
// and the audio's start step, which draws the music track, after it.
template <class G, class Connection>
struct CompositionRoot {
    Main<G>* main = nullptr;
    Connection* bridge = nullptr;
    GameAudioController* audio = nullptr;
    Engine::GameObject* audioObject = nullptr;

    static CompositionRoot Create(const char* soundsAsset) {
        CompositionRoot made;
        Engine::GameObject* root = Engine::GameObject::Create(Main<G>::SINGLETON_NAME);
        root->SetActive(false);
        made.main = root->template AddComponent<Main<G>>();
        made.bridge = root->template AddComponent<Connection>();
        made.audioObject = Engine::GameObject::Create("GameAudio");
        made.audioObject->SetActive(false);
        made.audio = made.audioObject->template AddComponent<GameAudioController>();
        // A game that makes its own sounds (tones where recordings are missing) names no asset.
        if (soundsAsset) made.audio->_soundsDatabase = VEDErire::SoundsData::LoadFromAssets(soundsAsset);
        return made;
    }
};

}  // namespace Kits::Presenter
