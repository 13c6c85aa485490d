#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Games/Bowling/MatchResult.h"

namespace Engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace Bowling {

class BowlingRoundsProgress;

// What one cell of the score bar writes in its three throw labels.
struct FrameMarks {
    std::string left;
    std::string center;
    std::string right;
    bool operator==(const FrameMarks&) const = default;
};

// The marks of cell `cell` (0 to 9; the tenth reads entries 9 to 11); none while the frame is
// missing or its first ball is not thrown.
std::optional<FrameMarks> MarksOfFrame(const BowlingRoundsProgress& rounds, int32_t cell);

// One cell of a score bar: frame number, throw marks and running total, which it reports each
// time it rises.
class PointsRound : public Engine::Behaviour {
public:
    void Awake() override;

    void UpdateRound(int32_t i, const BowlingRoundsProgress& rounds);
    void UpdatePoints(int32_t i, const BowlingRoundsProgress& rounds);
    int32_t LastPointsSend() const { return m_report.LastReported(); }

    Engine::Ref<Engine::Text> roundNumberText;
    Engine::Ref<Engine::Text> leftThrowLabel;
    Engine::Ref<Engine::Text> centerThrowLabel;
    Engine::Ref<Engine::Text> rightThrowLabel;
    Engine::Ref<Engine::Text> pointsLabel;
    Engine::Ref<Engine::Image> m_whiteBackground;

private:
    RunningTotalReport m_report;
};

// The ten-frame score bar, with an optional label for the golden-pin bonus.
class PointsBar : public Engine::Behaviour {
public:
    static constexpr int32_t CELLS = 10;

    // From the scene's game manager: its frame list and golden-pin bonus.
    void UpdateRounds();
    void UpdateRounds(const BowlingRoundsProgress& rounds, int32_t goldenBonus);

    std::array<Engine::Ref<PointsRound>, CELLS> m_pointsRounds;
    Engine::Ref<Engine::Text> bonusText;
};

// A bar of ten numbered cells, `width` wide, the tenth with three throw labels.
PointsBar* BuildPointsBar(const std::string& name, Engine::Transform* parent, float width, bool withBonus);

}  // namespace Bowling
