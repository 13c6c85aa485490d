/*
 * Decides when a golden pin has been knocked, then pays its bonus and plays its effects. A contact
 * with the ball arms the pin, and Update waits for it to leave its starting place. It then starts
 * Effect, which ends by destroying the pin, and calls Knocked, which books the bonus with the
 * parent spawner.
 */
#include "Games/Bowling/GoldenBowl.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Games/Bowling/BowlingRoundsProgress.h"
#include "Games/Bowling/GoldenBowlSpawner.h"

namespace Bowling {

// The position read here is the reference for the knock test, so the pin must already stand in its
// place.
void GoldenBowl::Start() {
    _initialPosition = transform()->position();
    if (m_fireworks) {
        Engine::GameObject* fireworks = Engine::Instantiate(m_fireworks, transform()->parent());
        fireworks->transform()->SetPosition(_initialPosition);
        m_fireworksObject = fireworks;
    }
}

void GoldenBowl::OnCollisionEnter(const std::string& otherName, float relativeSpeed) {
    // Set for every contact, before the ball is singled out: a speed of 5 gives 1, and 10 gives 2,
    // with no upper limit.
    _audioLevel = relativeSpeed / 5;
    if (otherName != BALL_NAME || isHit) return;
    isHit = true;
    _collision = true;
}

void GoldenBowl::Update() {
    if (!_collision) return;
    if (Engine::Vector3::Distance(transform()->position(), _initialPosition) <= KNOCK_DISTANCE) return;
    // Cleared first so that one knock starts the effects and pays once; isHit stays set, so a
    // later touch can't arm the pin again.
    _collision = false;
    StartRoutine(Effect());
    Knocked();
}

Engine::Routine GoldenBowl::Effect() {
    if (m_pickUpFX) {
        Engine::GameObject* effect = Engine::Instantiate(m_pickUpFX, transform()->parent());
        effect->transform()->SetPosition(transform()->position());
        effect->transform()->SetRotation(transform()->rotation());
    }
    // The visible body goes at once; the pin stays for its effects.
    if (transform()->childCount() > 0) Engine::Destroy(transform()->GetChild(0)->gameObject());
    co_await Engine::WaitSeconds(FIREWORKS_TIME + REMOVE_DELAY);
    // 6.2 seconds have passed, so the fireworks are looked up again through the reference; there
    // may be none.
    if (Engine::GameObject* fireworks = m_fireworksObject.Get()) Engine::Destroy(fireworks);
    Engine::Destroy(gameObject());
}

void GoldenBowl::Knocked() {
    // The pin stands under the spawner that placed it.
    GoldenBowlSpawner* spawner = GetComponentInParent<GoldenBowlSpawner>();
    if (!spawner || !spawner->roundsProgress) return;
    BowlingRoundsProgress& rounds = *spawner->roundsProgress;
    BowlingRound& round = rounds.CurrentRound();
    spawner->addBonusBowlToRound(round.numRound, round.HasFirstThrowBeenLaunched() ? 2 : 1);
    round.showGoldenBonus = true;
}

}  // namespace Bowling
