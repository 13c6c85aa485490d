#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace Engine

namespace VEDErire {

struct PlayColor;

// The information panel of the matching screens; the screens write its texts through the
// properties.
class InfoPanelMatch : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Text> _playNowText, _amountPrizeText, _garantedPrizeText, _entryFeeText,
        _entryFeeValueText, _playersText, _numPlayersText, _timerText;
    Engine::Ref<Engine::Image> _backgroundPanel, _timerBackground;
    Engine::Ref<Engine::Button> _playNowButton;
    Engine::Ref<Engine::GameObject> _timerPanel;

    Engine::Text* PlayNowText() const { return _playNowText.Get(); }
    Engine::Text* AmountPrizeText() const { return _amountPrizeText.Get(); }
    Engine::Text* GarantedPrizeText() const { return _garantedPrizeText.Get(); }
    Engine::Text* EntryFeeText() const { return _entryFeeText.Get(); }
    Engine::Text* EntryFeeValueText() const { return _entryFeeValueText.Get(); }
    Engine::Text* PlayersText() const { return _playersText.Get(); }
    Engine::Text* NumPlayersText() const { return _numPlayersText.Get(); }
    Engine::Text* TimerText() const { return _timerText.Get(); }
    Engine::Button* PlayNowButton() const { return _playNowButton.Get(); }
    Engine::GameObject* TimerPanel() const { return _timerPanel.Get(); }

    // The panel's background and timer band take the colour's matching sprites.
    void ConfiguratePanelItems(const PlayColor& color);
};

// A player's box on the matching screens: avatar, flag and name.
class PlayerMatchItem : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> _avatarImage, _flagImage;
    Engine::Ref<Engine::Text> _playerName;

    Engine::Image* AvatarImage() const { return _avatarImage.Get(); }
    Engine::Image* FlagImage() const { return _flagImage.Get(); }
    Engine::Text* PlayerName() const { return _playerName.Get(); }

    // The live matching screen's opponent, once known.
    void SetPlayerLiveInfo(const std::string& playerName, const Engine::Sprite& flag);
};

// A player's box on the live matching screen, with the surface of the player's camera.
class PlayerMatchLiveItem : public PlayerMatchItem {
public:
    Engine::Ref<Engine::RawImage> _videoSource;
    Engine::Ref<Engine::GameObject> _waitingPlayerPanel;
    Engine::Ref<Engine::Text> _waitingPlayerText;

    Engine::RawImage* VideoSource() const { return _videoSource.Get(); }
    Engine::GameObject* WaitingPlayerPanel() const { return _waitingPlayerPanel.Get(); }
    Engine::Text* WaitingPlayerText() const { return _waitingPlayerText.Get(); }
};

// The players of the matching screen: the player, the opponent, and the carousel of random avatars
// shown while an opponent is sought.
class PlayerMatchPanel : public Engine::Behaviour {
public:
    Engine::Ref<PlayerMatchItem> _playerItem, _opponentItem;
    Engine::Ref<Engine::Behaviour> _matchingCarousel;
    Engine::Ref<Engine::Image> _multiplayerMatchIcon;

    PlayerMatchItem* Player() const { return _playerItem.Get(); }
    PlayerMatchItem* Opponent() const { return _opponentItem.Get(); }
    Engine::Behaviour* MatchingCarousel() const { return _matchingCarousel.Get(); }
    Engine::Image* MultiplayerMatchIcon() const { return _multiplayerMatchIcon.Get(); }
};

}  // namespace VEDErire
