#pragma once

#include <any>
#include <optional>
#include <string>

#include "Code/Server/ServerMiscCalls.h"
#include "Code/UI/Utilities/ImageLoader.h"
#include "Code/UI/Widgets/ScrollableItem.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace VEDErire {

class BaseAnimation;

// One player of a battle cup's ranking: medal or rank, avatar, nickname, cups and the first prize.
class BattleCupsScrollItem : public ScrollableItem {
public:
    using BattleCupPlayer = ServerMiscCalls::BattleCupPlayer;

    Engine::Ref<Engine::Text> _usernameText;
    Engine::Ref<Engine::Text> _rankText;
    Engine::Ref<Engine::Text> _cupsNumberText;
    Engine::Ref<Engine::Text> _prizeText;
    Engine::Ref<Engine::Text> _bonusText;
    Engine::Ref<Engine::Text> _noPrizeText;
    Engine::Ref<Engine::Image> _avatarIcon;
    Engine::Sprite _defaultAvatarSprite;
    Engine::Ref<Engine::Image> _medalIcon;
    Engine::Sprite _defaultMedalSprite;
    Engine::Sprite _firstMedalSprite;
    Engine::Sprite _secondMedalSprite;
    Engine::Sprite _thirdMedalSprite;
    // The shine of a medal.
    Engine::Ref<Engine::GameObject> _reflectionAnimation;

    void OnDestroy() override;
    // A BattleCupPlayer; anything else is ignored.
    void UpdateData(const std::any& data) override;
    void Populate(const BattleCupPlayer& player);
    void UpdateMedalAndRank(int rank);

    // The cups as the row writes them.
    static std::string CupsText(int cups);

    // A row of labelled placeholder shapes with every part wired.
    static Engine::Template PlaceholderTemplate();

private:
    std::optional<ImageLoader> _avatarLoader;
};

}  // namespace VEDErire
