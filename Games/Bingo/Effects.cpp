/*
 * Moves decorative objects down the screen in two independent ways. HomeAnimateObjects lowers
 * children that already exist, one fixed step each frame. FX_BallSpawner creates lettered balls in
 * its Start and gives each a velocity, leaving the fall to its physics body.
 */
#include "Games/Bingo/Effects.h"

#include <string>

#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/UI/Image.h"

namespace Bingo {

namespace WB = VEDErire::WidgetBuild;

void HomeAnimateObjects::Start() {
    vels.clear();
    Engine::Transform* t = transform();
    // With a speed of 1 the children get steps between 0.75 and 1.25, so they drift apart.
    for (int i = 0; i < t->childCount(); ++i) vels.push_back(speed + Engine::Random::Range(-0.25f, 0.25f));
}

void HomeAnimateObjects::Update() {
    Engine::Transform* t = transform();
    // A step per frame, not per second.
    for (int i = 0; i < t->childCount() && i < static_cast<int>(vels.size()); ++i) {
        // Speeds belong to positions in the child list. A child added after Start has no speed and
        // stays where it is.
        Engine::Transform* child = t->GetChild(i);
        Engine::Vector3 position = child->position();
        position.y -= vels[static_cast<std::size_t>(i)];
        child->SetPosition(position);
    }
}

void FX_BallSpawner::Start() {
    maxTime = Engine::Random::Range(minTimeSpawn, MaxTimeSpawn);
    // Starting from bolaVal 0, ten balls give each of the five letters twice.
    for (int i = 0; i < 10; ++i) doBola();
}

void FX_BallSpawner::Update() {
    c_time += Engine::Time::deltaTime();
    if (c_time < maxTime) return;
    c_time = 0;
    maxTime = Engine::Random::Range(minTimeSpawn, MaxTimeSpawn);
}

Engine::GameObject* FX_BallSpawner::doBola() {
    const float x = Engine::Random::Range(minX, maxX);
    const float y = Engine::Random::Range(minY, maxY);
    const Engine::Template* templates[] = {&Bola_b, &Bola_i, &Bola_n, &Bola_g, &Bola_o};
    const Engine::Template& templ = *templates[bolaVal % 5];
    Engine::GameObject* ball = templ ? Engine::Instantiate(templ, transform()) : nullptr;
    // The letter moves on even when nothing was created, so one empty template does not hold up
    // the others.
    bolaVal = (bolaVal + 1) % 5;
    if (!ball) return nullptr;
    Engine::Transform* t = ball->transform();
    const Engine::Vector3 origin = transform()->position();
    t->SetPosition({origin.x + x, origin.y + y, origin.z});
    t->SetRotation(Engine::Quaternion::Euler(0, 0, static_cast<float>(Engine::Random::Range(-100, 300))));
    if (auto* body = ball->GetComponent<Engine::Rigidbody2D>())
        body->SetVelocity({0, -static_cast<float>(Engine::Random::Range(10, 20))});
    const Engine::Vector3 scale = t->localScale();
    // Multiplies the template's own scale, whereas ballAnimation ends on targetScale itself.
    t->SetLocalScale({scale.x * targetScale, scale.y * targetScale, scale.z * targetScale});
    return ball;
}

// The ball may be destroyed between frames, so the reference is tested again after each wait. From
// 0.5 to a target of 1 the scale runs 0.625, 0.78, 0.98, 1.22 and is then set to exactly 1. The
// start must be above zero, as multiplying never moves a zero.
Engine::Routine FX_BallSpawner::ballAnimation(Engine::GameObject* ball) {
    Engine::Ref<Engine::GameObject> kept = ball;
    while (kept && kept->transform()->localScale().x < targetScale) {
        co_await Engine::NextFrame{};
        if (!kept) co_return;
        const Engine::Vector3 scale = kept->transform()->localScale();
        kept->transform()->SetLocalScale({scale.x * 1.25f, scale.y * 1.25f, scale.z * 1.25f});
    }
    if (kept) kept->transform()->SetLocalScale({targetScale, targetScale, targetScale});
}

Engine::Template FX_BallSpawner::BallTemplate(char letter) {
    return Engine::Template(
        std::string("Bola_") + letter,
        [letter](Engine::GameObject& root) {
            Engine::Image* ball = WB::Picture("Ball", root.transform(), {80, 80});
            const Engine::Color colours[] = {{0.2f, 0.5f, 1, 1}, {0.95f, 0.3f, 0.3f, 1}, {0.95f, 0.95f, 0.95f, 1},
                                             {0.3f, 0.8f, 0.35f, 1}, {1, 0.75f, 0.15f, 1}};
            const std::string letters = "bingo";
            const std::size_t at = letters.find(letter);
            // The colours stand in the order of the letters in "bingo": 'n' is at 2 and gets the
            // near white. An unknown letter, capitals included, gets the first colour.
            ball->SetColor(colours[at == std::string::npos ? 0 : at]);
            root.AddComponent<Engine::Rigidbody2D>();
        },
        true);
}

}  // namespace Bingo
