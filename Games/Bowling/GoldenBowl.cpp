#include "Games/Bowling/GoldenBowl.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Games/Bowling/BowlingRoundsProgress.h"
#include "Games/Bowling/GoldenBowlSpawner.h"

namespace Bowling {

void GoldenBowl::Start() {
    _initialPosition = transform()->position();
}

void GoldenBowl::OnCollisionEnter(const std::string& otherName, float relativeSpeed) {
    _audioLevel = relativeSpeed / 5;
    if (otherName != BALL_NAME || isHit) return;
    isHit = true;
    _collision = true;
}

void GoldenBowl::Update() {
    if (!_collision) return;
    if (Engine::Vector3::Distance(transform()->position(), _initialPosition) <= KNOCK_DISTANCE) return;
    _collision = false;
    Knocked();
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
