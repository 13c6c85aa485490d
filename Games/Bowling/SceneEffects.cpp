/*
 * Runs the lane's small visual behaviours, which mostly work alone from their start and per-frame
 * callbacks. The linked pair is the celebration: trigger callbacks keep a count, and when it falls
 * to zero during a roll a routine turns on the fireworks and two particle systems, waits, and
 * turns them off again. The fireworks run in a routine of their own that launches, waits and
 * repeats until stopped. References to other objects are looked up at the time of use, and the
 * work that needs a missing one is skipped.
 */
#include "Games/Bowling/SceneEffects.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/ParticleSystem.h"
#include "Engine/Render2D/SpriteRenderer.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Text.h"
#include "Games/Bowling/GameManager.h"
#include "Games/Bowling/GameStateMachine.h"

namespace Bowling {

void LocalizedText::Start() {
    LocalizationGameManager* texts = LocalizationGameManager::Instance();
    if (!texts) return;
    // The engine's one label kind renders rich text too.
    if (auto* label = GetComponent<Engine::Text>()) label->SetText(texts->GetLocalizedValue(key));
}

// The flag goes up first because Spawn tests it before doing anything. Stopping the old routine
// keeps a second call from leaving two loops launching side by side.
void RandomFireworks::StartFireworks() {
    doFireworks = true;
    StopRoutine(fireworksRoutine);
    fireworksRoutine = StartRoutine(Spawn());
}

// Stopping the routine ends it in the middle of its wait. Fireworks already launched still go at
// their own times.
void RandomFireworks::StopFireworks() {
    doFireworks = false;
    StopRoutine(fireworksRoutine);
}

Engine::Routine RandomFireworks::Spawn() {
    while (doFireworks) {
        if (Engine::SceneManager::sceneCount() == 0) {
            doFireworks = false;
            co_return;
        }
        // Empty lists skip the launch but not the wait, so entries added later are picked up by
        // the running loop.
        if (!spawnpoints.empty() && !fireworkTemplates.empty()) {
            // The index relies on the integer Range leaving out its upper bound: 3 spawn points
            // give 0, 1 or 2.
            Engine::Transform* at = spawnpoints[static_cast<std::size_t>(Engine::Random::Range(
                                                    0, static_cast<int32_t>(spawnpoints.size())))]
                                        .Get();
            // With no colours listed the firework keeps the colour of its template.
            const std::optional<Engine::Color> color =
                colors.empty() ? std::nullopt
                               : std::optional(colors[static_cast<std::size_t>(
                                     Engine::Random::Range(0, static_cast<int32_t>(colors.size())))]);
            const Engine::Template& templ = fireworkTemplates[static_cast<std::size_t>(
                Engine::Random::Range(0, static_cast<int32_t>(fireworkTemplates.size())))];
            if (at) {
                Engine::GameObject* firework = Engine::Instantiate(templ, at);
                Engine::Transform* t = firework->transform();
                const auto offset = [this] { return Engine::Random::Range(-positionoffset, positionoffset); };
                const float dx = offset(), dy = offset(), dz = offset();
                t->SetPosition(t->position() + Engine::Vector3{dx, dy, dz});
                if (color)
                    if (auto* sprite = firework->GetComponent<Engine::SpriteRenderer>())
                        sprite->color = *color;
                // The turn is multiplied on the right, so it is about the firework's own z axis
                // and a flat sprite keeps facing the same way.
                t->SetRotation(t->rotation() *
                               Engine::Quaternion::Euler(0, 0, Engine::Random::Range(-1000.0f, 1000.0f)));
                // The lifetime is drawn apart from the wait below, so with 0.5 here and 0.3 there
                // this firework overlaps the next one.
                Engine::Destroy(firework,
                                Engine::Random::Range(timeBetweenFireworksMin, timeBetweenFireworksMax));
                ++m_launched;
            }
        }
        // The wait is outside the launch checks: without it a pass that launches nothing would
        // loop without ever yielding.
        co_await Engine::WaitSeconds{Engine::Random::Range(timeBetweenFireworksMin, timeBetweenFireworksMax)};
    }
}

void CelebrateManager::Start() {
    for (const auto* system : {&m_celeb1, &m_celeb2})
        if (Engine::ParticleSystem* s = system->Get()) s->Stop();
    // A manager already wired in is kept; the shared one is only a fallback.
    if (!_gm) _gm = GameManager::sharedManager();
}

void CelebrateManager::OnTriggerEnter(Engine::Collider&) {
    ++m_boloCount;
}

// Things passing through cancel out: from 10, one entering makes 11, and zero then takes eleven
// exits. In other states the count still moves but nothing is celebrated.
void CelebrateManager::OnTriggerExit(Engine::Collider&) {
    --m_boloCount;
    if (m_boloCount != 0) return;
    const GameManager* manager = _gm.Get();
    if (!manager || !manager->gameStateMachine) return;
    if (manager->gameStateMachine->GetCurrentStateTag() != GameStateTag::BALL_ROLLING) return;
    StartRoutine(Celebrate());
}

Engine::Routine CelebrateManager::Celebrate() {
    ++m_celebrations;
    if (RandomFireworks* fireworks = m_fireworks.Get()) fireworks->StartFireworks();
    for (const auto* system : {&m_celeb1, &m_celeb2})
        if (Engine::ParticleSystem* s = system->Get()) s->Play();
    co_await Engine::WaitSeconds{CELEBRATION_SECONDS};
    // The references are read again because their objects may have gone during the wait.
    if (RandomFireworks* fireworks = m_fireworks.Get()) fireworks->StopFireworks();
    for (const auto* system : {&m_celeb1, &m_celeb2})
        if (Engine::ParticleSystem* s = system->Get()) s->Stop();
}

void FPSTarget::Awake() {
    Engine::Application::Current().targetFrameRate = target;
}

// Puts the target back if anything else has changed the rate since Awake.
void FPSTarget::Update() {
    if (Engine::Application::Current().targetFrameRate != target)
        Engine::Application::Current().targetFrameRate = target;
}

void Billboard::LateUpdate() {
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return;
    // Copying the camera's rotation, not aiming at its position, keeps the children parallel to
    // each other.
    const Engine::Quaternion facing = camera->transform()->rotation();
    Engine::Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->SetRotation(facing);
}

void FollowPosition::Start() {
    newPosition = transform()->position();
}

void FollowPosition::Update() {
    const Engine::Transform* target = m_target.Get();
    if (!target) return;
    const Engine::Vector3 at = target->position();
    // An axis that is not followed reads back its own last value. Starting at (1, 2, 3) with the
    // default flags, a target at (5, 6, 7) gives (5, 2, 7).
    newPosition = {follow_x ? at.x : newPosition.x, follow_y ? at.y : newPosition.y,
                   follow_z ? at.z : newPosition.z};
    transform()->SetPosition(newPosition);
}

void ForwardAnim::Update() {
    // An empty list would otherwise mean a division and a modulo by zero below.
    if (mySprites.empty()) return;
    // Four sprites and a LoopTime of 1 give each 0.25.
    const float stepTime = LoopTime / static_cast<float>(mySprites.size());
    Engine::SpriteRenderer* current = mySprites[static_cast<std::size_t>(m_current)].Get();
    if (m_time < stepTime) {
        if (current) current->SetSprite(SpriteON);
        m_time += Engine::Time::deltaTime();
        return;
    }
    // Switching off takes a frame of its own; the next sprite lights on the following update, and
    // after the last the index wraps to 0.
    if (current) current->SetSprite(SpriteOff);
    m_time = 0;
    m_current = (m_current + 1) % static_cast<int>(mySprites.size());
}

void SHadowProjector::LateUpdate() {
    Engine::GameObject* shadow = projector.Get();
    if (!shadow) return;
    const Engine::Transform* target = myTarget.Get();
    // The shadow hides while there is no target and returns on the first frame that has one.
    if (!target) {
        shadow->SetActive(false);
        return;
    }
    shadow->SetActive(true);
    shadow->transform()->SetPosition(target->position() + Engine::Vector3{0, YOffset, 0});
}

}  // namespace Bowling
