#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class GameObject;
}

namespace Bingo {

// Decorations that fall: each child moves down by its own speed every frame. Their draws are the
// engine's own, never the match's.
class HomeAnimateObjects : public Engine::Behaviour {
public:
    float speed = 1;
    std::vector<Engine::Ref<Engine::GameObject>> objs;
    // One speed per child, counted when it starts.
    std::vector<float> vels;

    void Start() override;
    void Update() override;
};

// Spawns bingo balls, one letter after the other, that fall from around it.
class FX_BallSpawner : public Engine::Behaviour {
public:
    Engine::Template Bola_b, Bola_i, Bola_n, Bola_g, Bola_o;
    float minTimeSpawn = 0;
    float MaxTimeSpawn = 1;
    float minX = -100;
    float maxX = 100;
    float minY = -100;
    float maxY = 100;
    float c_time = 0;
    float maxTime = 1;
    float targetScale = 1;
    int bolaVal = 0;

    void Start() override;
    void Update() override;
    // One ball: the next letter, near the spawner, turned and falling.
    Engine::GameObject* doBola();
    // Grows a ball to the target scale, a quarter more each frame.
    Engine::Routine ballAnimation(Engine::GameObject* ball);

    // A ball of one letter, with its body.
    static Engine::Template BallTemplate(char letter);
};

}  // namespace Bingo
