#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Code/Core/MatchRecords.h"
#include "Code/UI/Utilities/ImageLoader.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace VEDErire {

// What a reward row reads of a tournament's play mode, reward by reward.
class RulesRewardSource {
public:
    virtual ~RulesRewardSource() = default;
    // The currency type of the reward: "S" special, "B" bonus money, or another currency code.
    virtual std::string GetRewardType(int index) const = 0;
    // The name of a special reward.
    virtual std::string GetRewardName(int index) const = 0;
    virtual Reward GetReward(int index) const = 0;
    virtual float GetAmount(int index) const = 0;
};

// One reward of a tournament's list: the position as a medal or a number, the prize as an amount
// or a picture, and a caption.
class RulesAndRewardsItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> _positionImage;
    // The medal of position 1 first, then 2, 3 ...
    std::vector<Engine::Sprite> _positionMedals;
    Engine::Ref<Engine::Text> _positionText;
    // The special reward's picture and frame.
    Engine::Ref<Engine::GameObject> _specialRewardItem;
    Engine::Ref<Engine::Image> _specialRewardPicture;
    Engine::Ref<Engine::Text> _amountText;
    Engine::Ref<Engine::Text> _rewardText;

    void OnDestroy() override;

    // Lays the prize of that reward out; called before SetPosition.
    void SetConfig(const RulesRewardSource& mode, int index);
    // Lays the position out and, while the caption is empty, writes the position's caption. The
    // range of equal rewards (from, to) does not change it.
    void SetPosition(int position, const std::string& from, const std::string& to);

private:
    std::optional<ImageLoader> _imageLoader;
};

// The header of a tournament's reward list.
class RulesAndRewardsHeaderItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> m_headerTitle;

    void ConfigHeader();
};

}  // namespace VEDErire
