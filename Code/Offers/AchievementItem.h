#pragma once

#include <memory>
#include <string>

#include "Code/Core/MatchRecords.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace VEDErire {

class FadeEffectItem;
class ReflectionAnimation;
class ScaleAndHighlightAnimation;
class UpDownAnimation;

// The per-bet achievement of a play cell: how often the bet was played out of the number needed
// for a free reward, and the claim once it is earned. A claimed reward flies into the balance and
// the row fades out until the cell is configured again.
class AchievementItem : public Engine::Behaviour {
public:
    static constexpr const char* AFTER_CLAIM = "#ACHIEVEMENT_AFTER_CLAIM";
    static constexpr const char* BEFORE_FINISH = "#ACHIEVEMENT_BEFORE_FINISH";
    static constexpr const char* FREE = "#FREE";
    static constexpr const char* REWARDS = "#REWARDS";
    static constexpr float FADE_OUT_SECONDS = 1;

    Engine::Ref<Engine::Button> _reclaimButton;
    Engine::Ref<UpDownAnimation> _hand;
    Engine::Ref<Engine::Text> _infoText1;
    Engine::Ref<Engine::Text> _amountText1;
    Engine::Ref<Engine::Text> _infoText2;
    Engine::Ref<Engine::Text> _amountText2;
    Engine::Ref<ScaleAndHighlightAnimation> _claimAnimation;
    Engine::Ref<ReflectionAnimation> _reflectionAnimation;

    void OnDestroy() override;

    void ConfigurateAchievement(const Achievement& achievementInfo, const std::string& betId);
    // The server sends no reward when the bet has no achievement: the strip is then hidden.
    static bool HasReward(const Achievement& achievementInfo) {
        return achievementInfo.reward.amount > 0 || !achievementInfo.reward.currencyId.empty();
    }
    // The claim button: posts the claim of the bet's achievement.
    void SendClaimAchievement();
    const std::string& BetId() const { return _betId; }

    // A labelled strip with two text pairs, the claim button, a hand and the two highlights.
    static Engine::Template PlaceholderTemplate();

private:
    void OnClaimAnswer(bool success);

    std::string _betId;
    Engine::Ref<FadeEffectItem> m_fade;
    Engine::Ref<Engine::Image> _buttonImage;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace VEDErire
