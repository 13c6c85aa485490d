#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Code/Server/ServerMiscCallsJson.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace VEDErire {

// One video slot of the video-rewards panel.
class RewardItem : public Engine::Behaviour {
public:
    Engine::Button* RewardButton() const { return _rewardButton.Get(); }
    Engine::Text* RewardText() const { return _rewardText.Get(); }
    Engine::Text* ClaimedText() const { return _claimedText.Get(); }
    Engine::Text* ClaimText() const { return _claimText.Get(); }
    Engine::Image* BackgroundImage() const { return _backgroundImage.Get(); }
    Engine::Image* RewardButtonTakeImage() const { return _rewardButtonTakeImage.Get(); }
    Engine::Image* RewardButtonTakeIconImage() const { return _rewardButtonTakeIconImage.Get(); }

    Engine::Ref<Engine::Button> _rewardButton;
    Engine::Ref<Engine::Text> _rewardText;
    Engine::Ref<Engine::Text> _claimedText;
    Engine::Ref<Engine::Text> _claimText;
    Engine::Ref<Engine::Image> _backgroundImage;
    Engine::Ref<Engine::Image> _rewardButtonTakeImage;
    Engine::Ref<Engine::Image> _rewardButtonTakeIconImage;
};

// The video slots of the video-rewards panel and their looks. Until the art exists the looks are
// colours, and the fonts and the money gradient are named.
class RewardsContainer : public Engine::Behaviour {
public:
    using VideoAds = ServerMiscCallsJson::VideoAds;
    // Watching the slot's video; showing the locked-video tip at the pressed slot.
    using AvailableRewardAction = std::function<void()>;
    using BlockedRewardAction = std::function<void(RewardItem*)>;

    static constexpr const char* AVAILABLE = "AVAILABLE";
    static constexpr const char* BLOCKED = "BLOCKED";

    RewardItem* GetVideoRewardItems(int index) const;
    // Configures slot i from video i (videos beyond the slots have no place) and answers the id of
    // the video to watch now: the last available one's, "" when none (or with an empty list,
    // which leaves the slots as they are).
    std::string ConfigurateRewards(const std::vector<VideoAds>& videoAds, AvailableRewardAction available,
                                   BlockedRewardAction blocked);
    // Presses the button of that slot.
    void ActiveRewardVideo(int position);

    // Builds the container with its slots side by side under that parent, as labelled shapes.
    static RewardsContainer* Build(Engine::Transform* parent, int slots);

    std::vector<Engine::Ref<RewardItem>> _videoRewardItems;
    Engine::Color _videoAvailableGG{0.16f, 0.45f, 0.30f, 1};
    Engine::Color _videoAvailableStars{0.45f, 0.36f, 0.12f, 1};
    Engine::Color _videoAvailableReal{0.14f, 0.32f, 0.55f, 1};
    Engine::Color _videoNotAvailable{0.30f, 0.30f, 0.32f, 1};
    Engine::Color _buttonTakeRewardOn{0.95f, 0.75f, 0.15f, 1};
    Engine::Color _buttonTakeRewardOff{0.45f, 0.45f, 0.45f, 1};
    Engine::Color _iconButtonTakeRewardOn{1, 1, 1, 1};
    Engine::Color _iconButtonTakeRewardOff{0.6f, 0.6f, 0.6f, 1};
    std::string _fontMoneyReward = "Fonts/Money";
    std::string _fontMaterialMoneyReward = "Money Outline";
    std::string _gradientMoneyFont = "Money Gold";
    std::string _fontOtherReward = "Fonts/Reward";
    std::string _fontMaterialOtherReward = "Reward Outline";
    Engine::Color _fontMaterialRewardOn{1, 1, 1, 1};
    Engine::Color _fontMaterialRewardOff{0.7f, 0.7f, 0.7f, 1};
};

}  // namespace VEDErire
