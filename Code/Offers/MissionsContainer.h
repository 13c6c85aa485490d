#pragma once

#include <array>

#include "Code/Core/RewardRecords.h"
#include "Code/Offers/MissionItem.h"
#include "Code/UI/Utilities/Chrono.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

// The missions panel: title, time left and the four missions of a Missions record; once all four
// are claimed, the completed panel and the share panel's flag.
class MissionsContainer : public Engine::Behaviour {
public:
    static constexpr int MISSION_COUNT = 4;

    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Text> _subtitleText;  // not every panel has one
    Engine::Ref<Engine::Text> _timerTitleText;
    Engine::Ref<Chrono> _chrono;
    std::array<Engine::Ref<MissionItem>, MISSION_COUNT> _missionItems;
    Engine::Ref<Engine::GameObject> _completedPanel;
    Engine::Ref<Engine::Text> _completedTitleText;
    Engine::Ref<Engine::Text> _completedDescriptionText;

    // Items without a mission in the record are hidden; an unreadable expiration date leaves the
    // countdown as it was (logged).
    void SetUpMissionsPanel(const Missions& missionConfig, bool isInPopUp);
};

// The panel with its labels, countdown, four items and completed panel, built inactive.
Engine::Template MakeMissionsContainerTemplate(bool withSubtitle);

}  // namespace VEDErire
