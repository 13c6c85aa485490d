#pragma once

#include <string>

#include "Code/Core/MatchRecords.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/Sprite.h"

namespace VEDErire {

class DataManager;
class InfoPanelMatch;
class LocalizationManager;
class MatchView;
class MatchingCarousel;
class PlayerMatchPanel;
class UIManager;
class ZUVManager;
struct PackedUserData;

// The normal matchmaking panel of the matching view: the player against the carousel, the prize,
// the entry fee, the countdown and the Play Now button.
class PlayerMatch : public Engine::Behaviour {
public:
    Engine::Ref<PlayerMatchPanel> _playerMatchPanel;
    Engine::Ref<InfoPanelMatch> _infoPanelMatch;

    void Initialize(MatchView* matchView, const PlayBaseModeData& matchModeData, const AmountType& potPrize,
                    const std::string& currency);
    // The countdown's tick: the seconds in two digits.
    void SetCountdown(int time);
    // The match answer arrived: the opponent's name, flag and avatar from its players.
    void MatchReady(bool isMultiplayerMatch);
    void SetAvatarImage(const std::string& avatarUrl);
    void SetDefaultAvatar();
    // The challenged friend's data arrived.
    void LoadChallengeUser(const PackedUserData& user);
    // The location check's answer for a real-money match.
    void OnGetLocalization(bool success);
    // Stops listening for the challenged friend's data.
    void StopLoadingChallengeUser();

    PlayerMatchPanel* GetPlayerMatchPanel() const { return _playerMatchPanel.Get(); }
    InfoPanelMatch* GetInfoPanelMatch() const { return _infoPanelMatch.Get(); }
    MatchingCarousel* Carousel() const;

    void OnDestroy() override;

private:
    void ConfigurateMatchmaking(const PlayBaseModeData& matchModeData, const AmountType& potPrize,
                                const std::string& currency);
    std::string Text(const char* key, bool upper) const;
    void ShowFlag(const std::string& country);

    ZUVManager* _zuvManager = nullptr;
    UIManager* _uiManager = nullptr;
    DataManager* _dataManager = nullptr;
    LocalizationManager* _localizationManager = nullptr;
    Engine::Ref<MatchView> _matchView;
    int _multiplayer = 2;
};

}  // namespace VEDErire
