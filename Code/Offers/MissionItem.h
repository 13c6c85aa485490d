#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Code/Core/MatchRecords.h"
#include "Code/Core/RewardRecords.h"
#include "Code/Core/WalletRecords.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace Engine

namespace VEDErire {

class ImageLoader;
class Tooltip;

// One mission row: blocked, completed, claimable or in progress, with its progress bar, a tooltip
// past half way and the play-now and claim buttons. In the popup both buttons only close it; in
// the missions section the claim asks the server for the reward.
class MissionItem : public Engine::Behaviour {
public:
    enum class Look { None, Blocked, Completed, Claimable, InProgress };

    Engine::Ref<Engine::GameObject> _blockedCell;
    Engine::Ref<Engine::GameObject> _unlockedCell;
    Engine::Ref<Engine::GameObject> _completedCell;
    Engine::Ref<Engine::Image> _blockedRewardImage;
    Engine::Ref<Engine::Image> _completedRewardImage;
    Engine::Ref<Engine::Image> _unlockRewardImage;
    Engine::Ref<Engine::Text> _blockedText;
    Engine::Ref<Engine::Text> _completedText;
    Engine::Ref<Engine::Text> _descriptionText;
    Engine::Ref<Engine::Button> _actionButton;
    Engine::Ref<Engine::Text> _actionButtonText;
    Engine::Ref<Engine::Button> _claimButton;
    Engine::Ref<Engine::Text> _claimButtonText;
    Engine::Ref<Tooltip> _tooltip;
    Engine::Ref<Engine::Slider> _progressBarSlider;
    Engine::Ref<Engine::Text> _progressText;
    Engine::Sprite _completedProgressBarSprite;

    ~MissionItem() override;
    void OnDestroy() override;

    void Initialize(const MissionData& missionData, bool isInPopUp);

    void PlayNow();
    void Claim();
    void ResponseClaimOfferReward(bool success, const std::optional<WalletData::Payments>& offer);
    void ResponseClaimReward(bool success, const std::optional<AmountType>& reward);

    const std::optional<MissionData>& missionData() const { return m_missionData; }
    bool isInPopUp() const { return m_isInPopUp; }
    Look CurrentLook() const { return m_look; }

    // A labelled row with its three cells, bar, tooltip and buttons.
    static Engine::Template PlaceholderTemplate();

private:
    void Bind();
    void Unbind();
    Engine::Routine KeepTooltipShown();

    std::optional<MissionData> m_missionData;
    bool m_isInPopUp = false;
    Look m_look = Look::None;
    bool m_tooltipWanted = false;
    std::unique_ptr<ImageLoader> m_imageLoader;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace VEDErire
