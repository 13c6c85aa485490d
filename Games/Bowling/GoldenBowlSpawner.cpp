/*
 * Scatters golden pins over a marked area and keeps the account of those knocked. The account is
 * three parallel lists, where one index gives the frame, the ball and the number of golden pins.
 * Points are not stored: BonusOfEntry works them out from the recorded throws on each query, so a
 * count recorded after the knock is still included.
 */
#include "Games/Bowling/GoldenBowlSpawner.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Games/Bowling/BowlingKit.h"
#include "Games/Bowling/BowlingRoundsProgress.h"

namespace Bowling {

void GoldenBowlSpawner::Start() {
    const auto marker = [this](const char* name, float& value, bool isX) {
        // A missing marker leaves its limit as it was, 0 by default.
        if (Engine::Transform* child = transform()->Find(name)) {
            const Engine::Vector3 at = child->position();
            value = isX ? at.x : at.z;
        }
    };
    marker("minX", minXPos, true);
    marker("maxX", maxXPos, true);
    marker("minZ", minZPos, false);
    marker("maxZ", maxZPos, false);
}

Engine::GameObject* GoldenBowlSpawner::InstanceGoldenBowl() {
    // Both numbers are drawn before the template check, so a missing template doesn't shift the
    // numbers that later draws receive.
    const float x = VedErireAdapter::GetRandomNumber(minXPos, maxXPos);
    const float z = VedErireAdapter::GetRandomNumber(minZPos, maxZPos);
    if (!goldenBowl) {
        Engine::Debug::LogWarning("GoldenBowlSpawner: no golden pin template");
        return nullptr;
    }
    Engine::GameObject* pin = Engine::Instantiate(goldenBowl, transform());
    pin->transform()->SetPosition({x, transform()->position().y, z});
    return pin;
}

// Only the last entry can grow, so knocks must arrive in order of play. Knocks (3,1), (3,1), (3,2)
// give rounds {3,3}, balls {1,2} and counts {2,1}. The three lists must be extended together, or
// their indexes no longer match.
void GoldenBowlSpawner::addBonusBowlToRound(int32_t round, int32_t ball) {
    bool listed = false;
    for (int32_t listedRound : bonusRoundList) listed = listed || listedRound == round;
    if (listed && !bonusThrowList.empty() && bonusThrowList.back() == ball) {
        ++bonusNumBowlsList.back();
        return;
    }
    bonusRoundList.push_back(round);
    bonusThrowList.push_back(ball);
    bonusNumBowlsList.push_back(1);
}

int32_t GoldenBowlSpawner::BonusOfEntry(std::size_t entry) const {
    int32_t pins = 0;
    if (roundsProgress) {
        // Frames are listed from 1 but GetRound counts from 0. Without a round the pin count stays
        // 0.
        if (const BowlingRound* round = roundsProgress->GetRound(bonusRoundList[entry] - 1)) {
            pins = bonusThrowList[entry] == 1 ? round->firstThrow : round->secondThrow;
            // A ball not recorded yet counts 0, as at the end of the match.
            if (pins == BowlingRound::sc_notThrowedYet) pins = 0;
        }
    }
    // Two golden pins knocked by a ball that felled 7 give 2 * (7 + 10) = 34.
    return bonusNumBowlsList[entry] * (pins + BONUS_PER_GOLDEN_BOWL);
}

int32_t GoldenBowlSpawner::GetTotalBonusPoints() const {
    int32_t total = 0;
    for (std::size_t i = 0; i < bonusRoundList.size(); ++i) total += BonusOfEntry(i);
    return total;
}

int32_t GoldenBowlSpawner::GetBonusPointsInRound(int32_t round, int32_t ball) const {
    int32_t total = 0;
    for (std::size_t i = 0; i < bonusRoundList.size(); ++i)
        if (bonusRoundList[i] == round && bonusThrowList[i] == ball) total += BonusOfEntry(i);
    return total;
}

}  // namespace Bowling
