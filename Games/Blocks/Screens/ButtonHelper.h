#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class GameObject;
}

namespace QNU {

// One click handler for every button of the match shell's older toolkit: it acts on the name of
// the pressed object.
class ButtonHelper final : public Engine::Behaviour {
public:
    bool submitButtonPressed = false;

    // The game's sound layer, where it gives one.
    struct Sounds {
        std::function<void(const std::string&)> PlaySE;
        std::function<void()> StopMusic;
        std::function<void(Engine::GameObject*)> SetSound;
        std::function<void(Engine::GameObject*)> SetMusic;
    };
    static inline Sounds sounds;
    // The stage loader, where the game gives one.
    static inline std::function<void(const std::string&)> loadStage;
    // The shell's sound and music switches.
    static inline Engine::Ref<Engine::GameObject> BTN_SOUND;
    static inline Engine::Ref<Engine::GameObject> BTN_MUSIC;

    void OnClick();
    void OnPress(bool isPressed);
};

}  // namespace QNU
