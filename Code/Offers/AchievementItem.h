#pragma once

#include <string>

#include "Code/Core/MatchRecords.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace VEDErire {

// The match achievement of a play cell: a reward for playing a match a number of times. Shown
// only when the achievement has a reward: claimable, or in progress with the matches played.
class AchievementItem : public Engine::Behaviour {
public:
    static constexpr const char* AFTER_CLAIM = "#ACHIEVEMENT_AFTER_CLAIM";
    static constexpr const char* BEFORE_FINISH = "#ACHIEVEMENT_BEFORE_FINISH";
    static constexpr const char* FREE = "#FREE";

    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Text> _progressText;
    Engine::Ref<Engine::Text> _rewardText;
    Engine::Ref<Engine::Button> _claimButton;

    void ConfigurateAchievement(const Achievement& achievementInfo, const std::string& betId);
    const std::string& BetId() const { return m_betId; }

    // A labelled strip with the title, the progress, the reward and the claim button.
    static Engine::Template PlaceholderTemplate();

private:
    std::string m_betId;
};

}  // namespace VEDErire
