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
class Template;
class Text;
}  // namespace Engine

namespace VEDErire {

class TournamentBaseMode;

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

// A tournament's play mode read as a reward source; an index without a reward reads as an empty
// reward.
class TournamentRewardSource final : public RulesRewardSource {
public:
    explicit TournamentRewardSource(const TournamentBaseMode& mode) : m_mode(mode) {}
    std::string GetRewardType(int index) const override;
    std::string GetRewardName(int index) const override;
    Reward GetReward(int index) const override;
    float GetAmount(int index) const override;

private:
    const TournamentBaseMode& m_mode;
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

    // The range of positions the row stands for, as SetPosition was given it.
    const std::string& From() const { return m_from; }
    const std::string& To() const { return m_to; }

    // A row of labelled placeholder shapes: the medal or number, the prize and its caption.
    static Engine::Template PlaceholderTemplate();

private:
    std::string m_from;
    std::string m_to;
    std::optional<ImageLoader> _imageLoader;
};

// The header of a tournament's reward list.
class RulesAndRewardsHeaderItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> m_headerTitle;

    void ConfigHeader();
};

}  // namespace VEDErire
