#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class GameObject;
}

namespace Bowling {

class BowlingRoundsProgress;

// Places the golden pins in front of the rack and keeps which balls knocked them, to value their
// bonus from the recorded pin counts.
class GoldenBowlSpawner : public Engine::Behaviour {
public:
    // The pins the ball knocked with it count, plus this, per golden pin.
    static constexpr int32_t BONUS_PER_GOLDEN_BOWL = 10;

    // Reads the area from the marker children "minX", "maxX", "minZ" and "maxZ".
    void Start() override;

    // Draws x then z from the match's source and builds the golden pin there, at the spawner's
    // height, as its child. Null without a template (the draws are made all the same).
    Engine::GameObject* InstanceGoldenBowl();

    // Golden pins knocked by ball (1 or 2) of frame round (1-based): one more for the same ball,
    // else a new entry.
    void addBonusBowlToRound(int32_t round, int32_t ball);
    int32_t GetTotalBonusPoints() const;
    // The bonus of one ball: what the replay overlay announces.
    int32_t GetBonusPointsInRound(int32_t round, int32_t ball) const;

    Engine::Template goldenBowl;
    // Where the knocked balls' pin counts are read; set by the scene.
    Engine::Ref<BowlingRoundsProgress> roundsProgress;

    float minXPos = 0, maxXPos = 0, minZPos = 0, maxZPos = 0;
    std::vector<int32_t> bonusRoundList;
    std::vector<int32_t> bonusThrowList;
    std::vector<int32_t> bonusNumBowlsList;

private:
    int32_t BonusOfEntry(std::size_t entry) const;
};

}  // namespace Bowling
