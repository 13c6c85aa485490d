#pragma once

#include <optional>

#include "Code/Core/RewardRecords.h"
#include "Engine/Core/Component.h"

namespace VEDErire {

// One mission widget of the missions panel. Stands in until the offers screens exist: it keeps
// the mission it was given.
class MissionItem : public Engine::Behaviour {
public:
    void Initialize(const MissionData& missionData, bool isInPopUp) {
        m_missionData = missionData;
        m_isInPopUp = isInPopUp;
    }

    const std::optional<MissionData>& missionData() const { return m_missionData; }
    bool isInPopUp() const { return m_isInPopUp; }

private:
    std::optional<MissionData> m_missionData;
    bool m_isInPopUp = false;
};

}  // namespace VEDErire
