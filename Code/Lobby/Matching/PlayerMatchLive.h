#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Code/Core/ConfigAppData.h"
#include "Code/Core/MatchRecords.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Motion/Tween.h"
#include "Engine/Native/VideoChannel.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace VEDErire {

class DataManager;
class LocalizationManager;
class MatchView;
class PlayerMatchLive;
class PlayerMatchLiveItem;
class PlayerMatchPanel;
class PopsManager;
class Timer;
class ZUVManager;

// The video channel's events for the live panel. The channel delivers them on the main loop, so
// the handler calls the panel directly.
class UserEventHandler final : public Engine::VideoChannelEventHandler {
public:
    UserEventHandler(PlayerMatchLive* playerLiveController, DataManager* dataManager);

    void OnJoinChannelSuccess(const Engine::VideoChannelConnection& connection, int elapsed) override;
    void OnRejoinChannelSuccess(const Engine::VideoChannelConnection& connection, int elapsed) override;
    void OnLeaveChannel(const Engine::VideoChannelConnection& connection,
                        const Engine::VideoChannelStats& stats) override;
    void OnClientRoleChanged(const Engine::VideoChannelConnection& connection,
                             Engine::VideoClientRole oldRole, Engine::VideoClientRole newRole) override;
    void OnUplinkNetworkInfoUpdated(int targetBitrate) override;
    void OnDownlinkNetworkInfoUpdated(int lastmileBufferDelay) override;
    void OnError(int code, const std::string& message) override;
    // The opponent: its stream fitted and mirrored, the opponents' state asked for, its surface made.
    void OnUserJoined(const Engine::VideoChannelConnection& connection, uint32_t uid, int elapsed) override;
    void OnUserOffline(const Engine::VideoChannelConnection& connection, uint32_t uid,
                       Engine::VideoUserOfflineReason reason) override;
    // The back button stays while the channel holds fewer than both players.
    void OnRtcStats(const Engine::VideoChannelConnection& connection,
                    const Engine::VideoChannelStats& stats) override;

private:
    Engine::Ref<PlayerMatchLive> _playerLiveController;
    DataManager* _dataManager;
};

// The live panel of the matching view: asks for the camera and the microphone, obtains the live
// match and its channel token, joins the match's video channel as a broadcaster, shows the own
// camera and then the opponent's, rotates game tips while waiting, offers to leave after the
// configured wait, and hands over to the matching view's countdown at the server's start time.
class PlayerMatchLive : public Engine::Behaviour {
public:
    // The players of a live match; the back button stays while fewer are in the channel.
    static constexpr int PLAYER_NUMBER = 2;
    static constexpr int MAX_PERMISSIONS_ATTEMPTS = 3;
    // Tips: shown this long, then faded out and the next faded in.
    static constexpr float TIP_SECONDS = 3.f;
    static constexpr float TIP_FADE_SECONDS = 1.f;
    // The service parameter that keeps the audio session alive while the app changes it.
    static constexpr const char* KEEP_AUDIO_SESSION = "{\"che.audio.keep.audiosession\":true}";

    // The video service's application id (a build setting; see LiveVideoSettings).
    std::optional<std::string> _appIdInput;
    Engine::Ref<PlayerMatchPanel> _playerMatchPanel;
    Engine::Ref<Engine::Text> _prizeText, _searchingOpponentText;
    Engine::Ref<Engine::GameObject> _searchingOpponentPanel, _tipsPanel;
    Engine::Ref<Engine::Text> _tipsText;
    Engine::Ref<Engine::GameObject> _countdownPanel;
    Engine::Ref<Engine::Text> _timeLabelText, _counterDownText;
    Engine::Ref<Timer> _timerWaitInLobby;

    // The panel's template with labelled placeholder art, built under the matching view's root.
    static PlayerMatchLive* BuildPlaceholder(Engine::Transform* parent);

    void Initialize(MatchView* matchView, const std::string& betID, const GameTips& gameTips,
                    std::function<void()> joinChannelAction, const AmountType& prizePot);
    // The final countdown's tick: "<size=95%><sprite name=\"clock\"> 00:" and two digits.
    void SetCountdown(int time);
    // The server's answer to the opponents' state of the live match.
    void FindMatchOpponents(const FindOpponentLiveData& opponentData);
    // The server's answer to the live match request; none when it failed.
    void JoinToMatchLive(const std::optional<MatchLiveBeginData>& matchData);
    // Leaves the video channel and forgets the match; on the back button and at destruction.
    void LeaveChannel();
    void SetActiveBackButton(bool active);
    const std::string& GetChannelName() const { return _channelName; }
    // The own camera (uid 0) or the opponent's stream.
    void MakeVideoView(uint32_t uid, const std::string& channelId = {});

    PlayerMatchPanel* GetPlayerMatchPanel() const { return _playerMatchPanel.Get(); }
    const std::optional<MatchLiveBeginData>& GetMatchBeginData() const { return _matchBeginData; }
    Engine::VideoChannel* GetEngine() const { return _rtcEngine.get(); }

    // Read by tests.
    const std::optional<FindOpponentLiveData>& OpponentsData() const { return _opponentsData; }
    bool PermissionObtained() const { return _permissionObtained; }
    bool IsRecording() const { return _isRecording; }
    int GameTipIndex() const { return _gameTipIndex; }

    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    Engine::Routine PermissionAndJoin();
    Engine::Routine WaitToStartCountDown(Engine::Ref<Engine::VideoSurface> surface, uint32_t uid,
                                         std::string channelId);
    void StartPermissionAndJoin();
    void RequestPermission(const char* permission);
    void PermissionGranted(const std::string& permission);
    void PermissionDenied(const std::string& permission);
    void ConfigurateAndJoin();
    void ConfigurateLiveElements(bool countdown);
    void StartTips();
    void ShowNextTip();
    void InitLobbyWaitTimer();
    void ShowLobbyPopup();
    void RemainInLobby();
    void GoBackToPlay();
    void GoToLayoutPlay();
    void PressBackButton();
    void UpdateCanvasRenderModeToRecordScreen();
    PlayerMatchLiveItem* Item(bool opponent) const;
    Engine::VideoSurface* SurfaceOf(PlayerMatchLiveItem* item) const;
    std::string Localized(const std::string& key) const;
    std::string Localized(const LocalizedTexts& texts) const;
    DataManager* _dataManager() const;
    LocalizationManager* _localizationManager() const;
    PopsManager* _popsManager() const;

    std::string _appID;
    // Never written to the log.
    std::string _token;
    std::string _channelName;
    std::shared_ptr<Engine::VideoChannel> _rtcEngine;
    std::shared_ptr<UserEventHandler> _eventHandler;
    std::function<void()> _joinChannelAction;
    bool _permissionObtained = false;
    bool _cameraPermissionAndroid = false;
    bool _microphonePermissionAndroid = false;
    bool _pauseByAskPermission = false;
    Engine::Ref<ZUVManager> _zuvManager;
    Engine::Ref<MatchView> _matchView;
    std::optional<MatchLiveBeginData> _matchBeginData;
    std::optional<FindOpponentLiveData> _opponentsData;
    std::string _betId;
    int _gameTipIndex = -1;
    GameTips _gameTips;
    Engine::Sequence _tipsAnimation;
    bool _isRecording = false;
    bool _waitingAlert = false;
    Engine::RoutineHandle _permissionRoutine;
};

}  // namespace VEDErire
