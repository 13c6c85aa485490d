#pragma once

#include <cstdint>
#include <string>

#include "Engine/Core/Component.h"

namespace ZuvFake {

// Loads the configured scene, alone, when the platform starts a game.
class GameLauncher : public Engine::Behaviour {
public:
    std::string gameScene;

    void Start() override;
    void OnDestroy() override;

private:
    void OnStartGame();

    std::uint64_t m_listener = 0;
};

}  // namespace ZuvFake
