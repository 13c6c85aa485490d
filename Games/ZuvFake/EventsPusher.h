#pragma once

#include <vector>

#include "Code/Analytics/AnalyticsValue.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace VEDErire {
class AnalyticsConnector;
}

namespace ZuvFake {

// Sample analytics property sets for trying the analytics entry point by hand. They are put
// together and kept back: no event name is settled for them yet.
class EventsPusher : public Engine::Behaviour {
public:
    static constexpr const char* VERSION = "1.2";

    Engine::Ref<VEDErire::AnalyticsConnector> m_analyticsConnector;

    void Start() override;
    // With the entry point there, assembles the four sample sets; none is sent.
    void LaunchEvents();
    void LaunchPlatformsEvents() {}

    // The matches counts, onboarding, charge intent and match making samples, in that order, for
    // the player's id and nickname.
    static std::vector<VEDErire::AnalyticsProperties> SampleSets(const std::string& playerId,
                                                                 const std::string& nickname);
};

}  // namespace ZuvFake
