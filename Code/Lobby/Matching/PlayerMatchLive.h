#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Code/Core/ConfigAppData.h"
#include "Code/Core/MatchRecords.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace VEDErire {

class MatchView;
class PlayerMatchPanel;

// The live panel of the matching view. This build has no video channel: the panel asks the server
// for the live match of the bet and, once it has it, hands over to the matching view's countdown.
class PlayerMatchLive : public Engine::Behaviour {
public:
    // The players of a live match; the back button stays while fewer are in the channel.
    static constexpr int PLAYER_NUMBER = 2;

    Engine::Ref<PlayerMatchPanel> _playerMatchPanel;
    Engine::Ref<Engine::Text> _prizeText, _searchingOpponentText, _counterDownText;
    Engine::Ref<Engine::GameObject> _countdownPanel;

    void Initialize(MatchView* matchView, const std::string& betID, const GameTips& gameTips,
                    std::function<void()> joinChannelAction, const AmountType& prizePot);
    // The final countdown's tick: "<size=95%><sprite name=\"clock\"> 00:" and two digits.
    void SetCountdown(int time);
    // The server's answer to the live match request; none when it failed.
    void JoinToMatchLive(const std::optional<MatchLiveBeginData>& matchData);
    // Leaves the lobby of the live match: forgets the match.
    void LeaveChannel();
    void SetActiveBackButton(bool active);
    const std::string& GetChannelName() const { return _channelName; }

    PlayerMatchPanel* GetPlayerMatchPanel() const { return _playerMatchPanel.Get(); }
    const std::optional<MatchLiveBeginData>& GetMatchBeginData() const { return _matchBeginData; }

    void OnDestroy() override;

private:
    void GoToLayoutPlay();

    Engine::Ref<MatchView> _matchView;
    std::string _betId;
    std::string _channelName;
    GameTips _gameTips;
    std::function<void()> _joinChannelAction;
    std::optional<MatchLiveBeginData> _matchBeginData;
    bool _waitingAlert = false;
};

}  // namespace VEDErire
