/*
 * Runs the waiting phase of a live video match, from the permission request to the hand-over to
 * the countdown. Initialize sets the texts and the tips, then starts a routine that waits for both
 * permissions, then for the match data, and only then creates the video engine and joins the
 * channel. The engine's events come back through the handler: a joining user triggers the request
 * for the opponents' data and a second routine that waits for that data and the start time. The
 * optional match and opponents' data are the signals these routines poll, so clearing or filling
 * them steers the flow. LeaveChannel undoes the joining and clears both, and it must run before a
 * new attempt starts.
 */
#include "Code/Lobby/Matching/PlayerMatchLive.h"

#include <cstdio>

#include "Code/Constants/ViewTypes.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvAudioController.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Lobby/League/MatchingPanels.h"
#include "Code/Lobby/Matching/MatchView.h"
#include "Code/Lobby/Play/LayoutPlay.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/OutsideLocationChooser.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/Utilities/Timer.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Native/Permission.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// Accepts null, so callers can pass optional panel parts without testing them first.
void SetActive(Engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// ---------------------------------------------------------------- channel events

UserEventHandler::UserEventHandler(PlayerMatchLive* playerLiveController, DataManager* dataManager)
    : _playerLiveController(playerLiveController), _dataManager(dataManager) {}

void UserEventHandler::OnJoinChannelSuccess(const Engine::VideoChannelConnection& connection, int elapsed) {
    Log::Show("Live: joined the channel " + connection.channelId + " as " +
              std::to_string(connection.localUid) + " after " + std::to_string(elapsed) + " ms");
}

void UserEventHandler::OnRejoinChannelSuccess(const Engine::VideoChannelConnection& connection, int elapsed) {
    Log::Show("Live: joined the channel " + connection.channelId + " again after " + std::to_string(elapsed) +
              " ms");
}

// LeaveChannel removes this handler before it leaves, so it writes its own log line and does not
// rely on this event.
void UserEventHandler::OnLeaveChannel(const Engine::VideoChannelConnection& connection,
                                      const Engine::VideoChannelStats& /*stats*/) {
    Log::Show("Live: left the channel " + connection.channelId);
}

void UserEventHandler::OnClientRoleChanged(const Engine::VideoChannelConnection& /*connection*/,
                                           Engine::VideoClientRole oldRole, Engine::VideoClientRole newRole) {
    Log::Show("Live: client role " + std::to_string(static_cast<int>(oldRole)) + " -> " +
              std::to_string(static_cast<int>(newRole)));
}

void UserEventHandler::OnUplinkNetworkInfoUpdated(int targetBitrate) {
    Log::Show("Live: uplink target bit rate " + std::to_string(targetBitrate));
}

void UserEventHandler::OnDownlinkNetworkInfoUpdated(int lastmileBufferDelay) {
    Log::Show("Live: downlink buffer delay " + std::to_string(lastmileBufferDelay));
}

// Only logs: an error neither leaves the channel nor changes the panel's state.
void UserEventHandler::OnError(int code, const std::string& message) {
    Log::Show("Live: video channel error " + std::to_string(code) + ": " + message, Log::LogType::ERROR);
}

// Asks for the opponents' data first and makes the video view afterwards; the routine started by
// MakeVideoView stays idle until FindMatchOpponents has stored the answer.
void UserEventHandler::OnUserJoined(const Engine::VideoChannelConnection& connection, uint32_t uid,
                                    int /*elapsed*/) {
    // The panel may be gone by the time an event is delivered, so the reference is resolved anew
    // on each event.
    PlayerMatchLive* panel = _playerLiveController.Get();
    if (!panel) return;
    Engine::VideoChannel* engine = panel->GetEngine();
    if (engine)
        engine->SetRemoteRenderMode(uid, Engine::VideoRenderMode::Fit, Engine::VideoMirrorMode::Enabled);
    if (_dataManager) {
        // The answer can arrive after the panel is destroyed; the callback holds a reference it
        // can test instead of a raw pointer.
        Engine::Ref<PlayerMatchLive> self(panel);
        // ConfigurateAndJoin uses the match id as the channel name, so the channel name can stand
        // in for the id when no match data is held.
        const std::optional<MatchLiveBeginData>& match = panel->GetMatchBeginData();
        _dataManager->GetOpponentMatchLive(
            [self](const FindOpponentLiveData& opponents) {
                if (PlayerMatchLive* live = self.Get()) live->FindMatchOpponents(opponents);
            },
            match ? match->matchId : panel->GetChannelName());
    }
    Log::Show("Live: the user " + std::to_string(uid) + " joined the channel " + connection.channelId);
    if (engine) engine->SetParameters(PlayerMatchLive::KEEP_AUDIO_SESSION);
    panel->MakeVideoView(uid, panel->GetChannelName());
}

// Only logs; the back button reacts to the user count in OnRtcStats instead, and does not come
// back once recording has begun.
void UserEventHandler::OnUserOffline(const Engine::VideoChannelConnection& connection, uint32_t uid,
                                     Engine::VideoUserOfflineReason reason) {
    Log::Show("Live: the user " + std::to_string(uid) + " left the channel " + connection.channelId +
              " (reason " + std::to_string(static_cast<int>(reason)) + ")");
}

// With one user in the channel, 1 < 2 asks for the back button to be shown; with two, 2 < 2 is
// false and it is hidden. SetActiveBackButton has the last word.
void UserEventHandler::OnRtcStats(const Engine::VideoChannelConnection& /*connection*/,
                                  const Engine::VideoChannelStats& stats) {
    if (PlayerMatchLive* panel = _playerLiveController.Get())
        panel->SetActiveBackButton(stats.userCount < static_cast<uint32_t>(PlayerMatchLive::PLAYER_NUMBER));
}

// ---------------------------------------------------------------- the managers

DataManager* PlayerMatchLive::_dataManager() const {
    // The managers are looked up through the app object on every call, so this and the two
    // accessors below give null until Initialize has stored it. Callers must test the result.
    ZUVManager* app = _zuvManager.Get();
    return app ? app->GetDataManager() : nullptr;
}

LocalizationManager* PlayerMatchLive::_localizationManager() const {
    ZUVManager* app = _zuvManager.Get();
    return app ? app->GetLocalizationManager() : nullptr;
}

PopsManager* PlayerMatchLive::_popsManager() const {
    ZUVManager* app = _zuvManager.Get();
    return app ? app->PopsManager() : nullptr;
}

// Without a localization manager the key itself is returned, so a label shows the key rather than
// nothing.
std::string PlayerMatchLive::Localized(const std::string& key) const {
    LocalizationManager* texts = _localizationManager();
    return texts ? texts->GetLocalizedText(key) : key;
}

// For texts that carry their own translations, as the server configuration does. There is no key
// to fall back on, so the result is empty without a manager.
std::string PlayerMatchLive::Localized(const LocalizedTexts& texts) const {
    LocalizationManager* localization = _localizationManager();
    return localization ? localization->OutsideChooser().Get(texts.localizedTexts) : std::string();
}

// Null when the panel is not set or when its entry is not a live item; the cast decides, so
// callers have to test the result.
PlayerMatchLiveItem* PlayerMatchLive::Item(bool opponent) const {
    PlayerMatchPanel* panel = _playerMatchPanel.Get();
    if (!panel) return nullptr;
    return dynamic_cast<PlayerMatchLiveItem*>(opponent ? panel->Opponent() : panel->Player());
}

// Creates the surface on first use and returns the same component later, so repeated joins do not
// stack surfaces on one image.
Engine::VideoSurface* PlayerMatchLive::SurfaceOf(PlayerMatchLiveItem* item) const {
    Engine::RawImage* source = item ? item->VideoSource() : nullptr;
    if (!source) return nullptr;
    Engine::GameObject* object = source->gameObject();
    if (auto* surface = object->GetComponent<Engine::VideoSurface>()) return surface;
    auto* surface = object->AddComponent<Engine::VideoSurface>();
    surface->label = object->GetComponentInChildren<Engine::Text>(true);
    return surface;
}

// ---------------------------------------------------------------- start

void PlayerMatchLive::Initialize(MatchView* matchView, const std::string& betID, const GameTips& gameTips,
                                 std::function<void()> joinChannelAction, const AmountType& prizePot) {
    _matchView = matchView;
    _betId = betID;
    _gameTips = gameTips;
    _joinChannelAction = std::move(joinChannelAction);
    // PermissionAndJoin waits until match data exists; data left from an earlier match would end
    // that wait at once and join the old channel.
    _matchBeginData.reset();
    _opponentsData.reset();
    if (Engine::Button* back = matchView ? matchView->BackButton() : nullptr) {
        // Removing before adding keeps a single subscription when the panel is initialized again;
        // otherwise one click would call LeaveChannel twice.
        back->onClick.Remove(this, &PlayerMatchLive::LeaveChannel);
        back->onClick.Add(this, &PlayerMatchLive::LeaveChannel);
        // Hidden until the channel statistics report fewer than two users, or until
        // ConfigurateAndJoin gives up for want of an application id.
        back->gameObject()->SetActive(false);
    }
    // Has to come before the texts below: Localized reaches its manager through this reference and
    // would return bare keys.
    _zuvManager = ZUVManager::Instance();

    if (Engine::Text* searching = _searchingOpponentText.Get())
        searching->SetText(Localized("#SEARCH_OPPONENT"));
    if (Engine::Text* label = _timeLabelText.Get()) label->SetText(Localized("#TIME_TO_START"));
    const std::string waiting = Localized("#WAITING") + " ...";
    for (bool opponent : {false, true})
        if (PlayerMatchLiveItem* item = Item(opponent))
            if (Engine::Text* text = item->WaitingPlayerText()) text->SetText(waiting);
    ConfigurateLiveElements(false);

    ZuvEvents::OnBeginLiveVideoRecording.Remove(this, &PlayerMatchLive::UpdateCanvasRenderModeToRecordScreen);
    ZuvEvents::OnBeginLiveVideoRecording.Add(this, &PlayerMatchLive::UpdateCanvasRenderModeToRecordScreen);

    // Comes after ConfigurateLiveElements(false), which shows the tips panel; StartTips hides it
    // again when there are no tips.
    StartTips();

    if (Engine::Text* prize = _prizeText.Get()) {
        UIManager* ui = AppAccess::Ui();
        if (AppTextStyles* styles = ui ? ui->AppTextStyles() : nullptr)
            styles->FormatAndStylingTextPlay(prize, prizePot.amount, prizePot.currencyId, false, true, true,
                                             false);
        else
            prize->SetText(
                AppTextStyles::FormatTextByCurrency(prizePot.amount, prizePot.currencyId, true, false));
    }

    // Last, because the routine uses the bet id, the view and the app reference stored above.
    StartPermissionAndJoin();
}

// Switches between the waiting look (false) and the countdown look (true). The opponent's waiting
// panel is not touched here; WaitToStartCountDown hides it once the opponents' data is in.
void PlayerMatchLive::ConfigurateLiveElements(bool countdown) {
    PlayerMatchLiveItem* own = Item(false);
    SetActive(own ? own->WaitingPlayerPanel() : nullptr, !countdown);
    SetActive(_searchingOpponentPanel.Get(), !countdown);
    SetActive(_tipsPanel.Get(), !countdown);
    SetActive(_countdownPanel.Get(), countdown);
}

void PlayerMatchLive::SetCountdown(int time) {
    char digits[16];
    // Pads to two digits: 5 gives "00:05" and 12 gives "00:12". The buffer holds any int, sign and
    // terminator included.
    std::snprintf(digits, sizeof digits, "%02d", time);
    if (Engine::Text* counter = _counterDownText.Get())
        counter->SetText("<size=95%><sprite name=\"clock\"> 00:" + std::string(digits));
}

// ---------------------------------------------------------------- tips

void PlayerMatchLive::StartTips() {
    if (_gameTips.tips.empty()) {
        SetActive(_tipsPanel.Get(), false);
        return;
    }
    // A sequence from an earlier start would go on changing the same text next to the new one.
    _tipsAnimation.Kill();
    // One before the first entry, so the ShowNextTip call below lands on index 0.
    _gameTipIndex = -1;
    Engine::Text* text = _tipsText.Get();
    if (text) {
        // A fade that was cut short can leave the text partly transparent, so its opacity is
        // restored before the first tip.
        Engine::Color opaque = text->color();
        opaque.a = 1;
        text->SetColor(opaque);
    }
    _permissionObtained = false;
    _pauseByAskPermission = false;
    ShowNextTip();
    if (!text) return;
    // The tween may outlive the text; getter and setter go through a reference and do nothing
    // harmful when it is gone.
    Engine::Ref<Engine::Text> tip(text);
    auto getter = [tip] { return tip ? tip->color() : Engine::Color{}; };
    auto setter = [tip](Engine::Color color) {
        if (tip) tip->SetColor(color);
    };
    Engine::Ref<PlayerMatchLive> self(this);
    // One round lasts 3 s shown, 1 s fading out and 1 s fading in, so the tip changes every 5 s.
    // The callback sits between the fades, where the text is fully transparent and the swap cannot
    // be seen.
    _tipsAnimation = Engine::Tween::NewSequence();
    _tipsAnimation.AppendInterval(TIP_SECONDS)
        .Append(Engine::Tween::Fade(text, getter, setter, 0, TIP_FADE_SECONDS))
        .AppendCallback([self] {
            if (PlayerMatchLive* panel = self.Get()) panel->ShowNextTip();
        })
        .Append(Engine::Tween::Fade(text, getter, setter, 1, TIP_FADE_SECONDS))
        .SetLoops(-1)
        .SetTarget(this);
}

// Steps through the list and wraps around: with three tips the index goes -1, 0, 1, 2, 0. The list
// is chosen on each call, and the bounds test also brings the index back to 0 if the newly chosen
// list is shorter.
void PlayerMatchLive::ShowNextTip() {
    DataManager* data = _dataManager();
    const std::vector<LocalizedGameTip>& list =
        data && data->IsHotMatches ? _gameTips.hotMatchesTips : _gameTips.tips;
    // StartTips tests only the normal tips, so the hot match list can still be empty here.
    if (list.empty()) return;
    _gameTipIndex = _gameTipIndex + 1 >= static_cast<int>(list.size()) ? 0 : _gameTipIndex + 1;
    LocalizationManager* texts = _localizationManager();
    if (Engine::Text* text = _tipsText.Get())
        text->SetText(
            texts ? texts->OutsideChooser().Get(list[static_cast<std::size_t>(_gameTipIndex)].localizedTip)
                  : std::string());
}

// ---------------------------------------------------------------- permissions and join

void PlayerMatchLive::StartPermissionAndJoin() {
    // An earlier routine may still be polling for a permission or a match; left running, it would
    // join the channel a second time next to the new one.
    if (_permissionRoutine.IsRunning()) StopRoutine(_permissionRoutine);
    _permissionRoutine = StartRoutine(PermissionAndJoin());
}

// Polls once per frame at two points: first for both permissions, then for the match data. A
// refusal or a failed request does not end it; it keeps waiting until StartPermissionAndJoin
// replaces it or the panel is destroyed.
Engine::Routine PlayerMatchLive::PermissionAndJoin() {
    if (Engine::Permission::HasUserAuthorizedPermission(Engine::Permission::CAMERA)) {
        _permissionObtained = Engine::Permission::HasUserAuthorizedPermission(Engine::Permission::MICROPHONE);
        // The camera is requested even if only the microphone is missing, because
        // PermissionGranted asks for the microphone after the camera and needs both grants to set
        // its flags.
        if (!_permissionObtained) RequestPermission(Engine::Permission::CAMERA);
    } else {
        _permissionObtained = false;
        RequestPermission(Engine::Permission::CAMERA);
    }
    while (!_permissionObtained) co_await Engine::NextFrame{};

    if (DataManager* data = _dataManager()) {
        Engine::Ref<PlayerMatchLive> self(this);
        data->GetReadyMatchLive(
            [self](const std::optional<MatchLiveBeginData>& match) {
                if (PlayerMatchLive* panel = self.Get()) panel->JoinToMatchLive(match);
            },
            _betId);
    } else {
        // Takes the same path as a failed request, so the player gets the alert instead of a
        // silent wait.
        JoinToMatchLive(std::nullopt);
    }
    while (!_matchBeginData) co_await Engine::NextFrame{};
    ConfigurateAndJoin();
}

// Both kinds of refusal lead to PermissionDenied. The system dialog can outlive the panel, hence
// the tested reference in each callback.
void PlayerMatchLive::RequestPermission(const char* permission) {
    Engine::Ref<PlayerMatchLive> self(this);
    auto denied = [self](const std::string& name) {
        if (PlayerMatchLive* panel = self.Get()) panel->PermissionDenied(name);
    };
    Engine::Permission::Callbacks callbacks;
    callbacks.PermissionGranted = [self](const std::string& name) {
        if (PlayerMatchLive* panel = self.Get()) panel->PermissionGranted(name);
    };
    callbacks.PermissionDenied = denied;
    callbacks.PermissionDeniedAndDontAskAgain = denied;
    Engine::Permission::RequestUserPermission(permission, std::move(callbacks));
}

// Chains the two requests: the camera's grant asks for the microphone. After the camera alone the
// result is true && false, so PermissionAndJoin goes on waiting; the microphone's grant makes it
// true.
void PlayerMatchLive::PermissionGranted(const std::string& permission) {
    if (permission == Engine::Permission::CAMERA) {
        _cameraPermissionAndroid = true;
        RequestPermission(Engine::Permission::MICROPHONE);
    } else if (permission == Engine::Permission::MICROPHONE) {
        _microphonePermissionAndroid = true;
    }
    _permissionObtained = _cameraPermissionAndroid && _microphonePermissionAndroid;
}

// Refusal leads out of the panel: accepting the popup presses the back button, and without a popup
// manager that happens at once.
void PlayerMatchLive::PermissionDenied(const std::string& permission) {
    Log::Show("Live: the permission " + permission + " was refused", Log::LogType::WARNING);
    PopsManager* pops = _popsManager();
    if (!pops) {
        PressBackButton();
        return;
    }
    Engine::Ref<PlayerMatchLive> self(this);
    pops->ShowConfirmPopup(
        "#PERMISSIONS_REQUIRED", "#PERMISSIONS_REQUIRED_DESCRIPTION",
        [self] {
            if (PlayerMatchLive* panel = self.Get()) panel->PressBackButton();
        },
        {}, PopsManager::ACCEPT, true, false, {}, "");
}

// Storing the data is what releases PermissionAndJoin, which polls for it. An empty answer stores
// nothing and shows an alert whose OK leads to the play layout.
void PlayerMatchLive::JoinToMatchLive(const std::optional<MatchLiveBeginData>& matchData) {
    if (matchData) {
        _matchBeginData = matchData;
        return;
    }
    Log::Show("Live: no live match for the bet " + _betId, Log::LogType::ERROR);
    if (PopsManager* pops = _popsManager()) {
        // Removed first so that a second failed request does not register the handler twice.
        UIEvents::OnAlertOk.Remove(this, &PlayerMatchLive::GoToLayoutPlay);
        UIEvents::OnAlertOk.Add(this, &PlayerMatchLive::GoToLayoutPlay);
        // Remembers the open subscription, so OnDestroy can remove it if the alert was never
        // confirmed.
        _waitingAlert = true;
        pops->ShowAlertPopup("#OPS", "#ERROR_JOIN_MATCH_LIVE", PopsManager::ACCEPT, true);
    }
}

void PlayerMatchLive::GoToLayoutPlay() {
    // The alert event is shared, so the panel must unsubscribe here; otherwise the OK of any later
    // alert would send the player to the play layout again.
    UIEvents::OnAlertOk.Remove(this, &PlayerMatchLive::GoToLayoutPlay);
    _waitingAlert = false;
    UIEvents::Trigger_GoLayout(LayoutManager::LAYOUT_PLAY);
    UIEvents::Trigger_LayoutItemShown(LayoutManager::LAYOUT_PLAY);
    if (ViewsManager* views = AppAccess::Views())
        if (auto* play = dynamic_cast<LayoutPlay*>(views->GetView(ViewTypes::LAYOUT_PLAY)))
            play->ReloadView();
}

void PlayerMatchLive::ConfigurateAndJoin() {
    // Without a configured application id the stored one stays as it is, empty on the first run,
    // and the length test below stops the join.
    if (_appIdInput && _matchBeginData) {
        _appID = *_appIdInput;
        _token = _matchBeginData->agoraToken;
        _channelName = _matchBeginData->matchId;
    }
    // Needs at least 11 characters: 9 or fewer is logged as an error, exactly 10 as a warning, and
    // in both cases no engine is created.
    if (_appID.size() <= 10) {
        if (_appID.size() <= 9)
            Log::Show("Live: the video application id is missing or too short", Log::LogType::ERROR);
        else
            Log::Show("Live: the video application id is too short; the channel is not joined",
                      Log::LogType::WARNING);
        // Nothing will ever show the back button without a channel: the player must be able to leave.
        if (MatchView* view = _matchView.Get())
            if (Engine::Button* back = view->BackButton()) back->gameObject()->SetActive(true);
        return;
    }
    _rtcEngine = Engine::VideoChannel::Create();
    // Kept as a member because LeaveChannel must hand the same handler back to the engine to
    // remove it.
    _eventHandler = std::make_shared<UserEventHandler>(this, _dataManager());
    Engine::VideoChannelContext context;
    context.appId = _appID;
    context.channelProfile = Engine::VideoChannelProfile::LiveBroadcasting;
    context.audioScenario = Engine::VideoAudioScenario::GameStreaming;
    context.areaCode = Engine::VIDEO_AREA_GLOBAL;
    if (const int answer = _rtcEngine->Initialize(context); answer != Engine::VIDEO_OK)
        Log::Show("Live: the video channel did not start (" + std::to_string(answer) + ")",
                  Log::LogType::ERROR);
    // Set before JoinChannel, so the events of the join itself already reach the handler.
    _rtcEngine->InitEventHandler(_eventHandler);
    _rtcEngine->EnableAudio();
    _rtcEngine->EnableVideo();
    Engine::VideoEncoderConfiguration encoder;
    encoder.width = 480;
    encoder.height = 480;
    encoder.orientation = Engine::VideoOrientation::FixedPortrait;
    encoder.frameRate = 30;
    encoder.bitrate = 0;
    encoder.mirrorMode = Engine::VideoMirrorMode::Enabled;
    _rtcEngine->SetVideoEncoderConfiguration(encoder);
    _rtcEngine->SetChannelProfile(Engine::VideoChannelProfile::LiveBroadcasting);
    // Both players send video, so each joins as a broadcaster; an audience member could only
    // receive.
    _rtcEngine->SetClientRole(Engine::VideoClientRole::Broadcaster);

    // The token stays out of the log.
    Log::Show("Live: joining the channel " + _channelName);
    _rtcEngine->EnableAudio();
    _rtcEngine->SetParameters(KEEP_AUDIO_SESSION);
    if (const int answer = _rtcEngine->JoinChannel(_token, _channelName, "", 0); answer != Engine::VIDEO_OK)
        Log::Show("Live: joining the channel " + _channelName + " failed (" + std::to_string(answer) + ")",
                  Log::LogType::ERROR);
    // Uid 0 means the own camera here; it can be shown at once, with no opponent in the channel.
    MakeVideoView(0);
    InitLobbyWaitTimer();
}

// ---------------------------------------------------------------- surfaces and the start

void PlayerMatchLive::MakeVideoView(uint32_t uid, const std::string& channelId) {
    PlayerMatchLiveItem* item = Item(uid != 0);
    Engine::VideoSurface* surface = SurfaceOf(item);
    if (!surface) {
        Log::Show("Live: no video surface for the user " + std::to_string(uid), Log::LogType::ERROR);
        return;
    }
    if (uid == 0) {
        SetActive(item->WaitingPlayerPanel(), false);
        surface->SetForUser(0, "", Engine::VideoSourceType::PrimaryCamera);
    } else {
        StartRoutine(WaitToStartCountDown(Engine::Ref<Engine::VideoSurface>(surface), uid, channelId));
    }
    // The negative y scale turns the video picture over vertically.
    surface->transform()->SetLocalScale({1, -1, 1});
    surface->gameObject()->SetActive(true);
    surface->SetEnable(true);
}

// Surface and channel id are taken by value because the routine outlives the call that started it;
// a reference to the caller's string could dangle after the first wait. The surface is tested
// again after the wait, as it may be gone by then.
Engine::Routine PlayerMatchLive::WaitToStartCountDown(Engine::Ref<Engine::VideoSurface> surface, uint32_t uid,
                                                      std::string channelId) {
    if (MatchView* view = _matchView.Get())
        if (Engine::Button* back = view->BackButton()) back->gameObject()->SetActive(false);
    while (!_opponentsData || _opponentsData->players.empty()) co_await Engine::NextFrame{};

    ZUVManager* app = _zuvManager.Get();
    if (app) app->GameSaveScore(0);
    // Stops the lobby wait, so its popup cannot appear over the match, and the next line closes a
    // popup that is already open.
    if (Timer* timer = _timerWaitInLobby.Get()) timer->Reset();
    if (PopsManager* pops = _popsManager(); pops && pops->Current()) pops->ClosePopUp();
    PlayerMatchLiveItem* opponent = Item(true);
    SetActive(opponent ? opponent->WaitingPlayerPanel() : nullptr, false);
    if (AudioController* music = app ? app->audioManager.Get() : nullptr) music->StopMusic();
    if (Engine::VideoSurface* shown = surface.Get())
        shown->SetForUser(uid, channelId, Engine::VideoSourceType::Remote);

    // The flag keeps a second joining event from starting another recording. It also makes
    // SetActiveBackButton refuse to show the button from here on.
    if (!_isRecording) {
        ZuvEvents::BeginRecordLiveVideo();
        _isRecording = true;
    }

    DataManager* data = _dataManager();
    const std::string ownName = data ? data->GetPlayerData().nickname : std::string();
    const std::vector<PlayerLiveInfo>& players = _opponentsData->players;
    // Picks the entry that is not the own player. With the own name first and two entries it takes
    // the second; with the opponent first it takes the first. A single entry is used whatever its
    // name.
    const PlayerLiveInfo& other =
        players[0].nickname == ownName && players.size() > 1 ? players[1] : players[0];
    if (opponent) {
        LocalizationManager* texts = _localizationManager();
        std::optional<Engine::Sprite> flag = texts ? texts->GetCountryFlag(other.country) : std::nullopt;
        opponent->SetPlayerLiveInfo(other.nickname, flag.value_or(Engine::Sprite{}));
    }

    const std::string startText = _opponentsData->startCountDownTime;
    std::optional<Engine::DateTime> start = Engine::DateTime::ParseRoundTrip(startText);
    if (!start) {
        // Both players are in the channel: an unreadable time starts the countdown now.
        Log::Show("Live: unreadable start time \"" + startText + "\"; starting now", Log::LogType::ERROR);
    } else {
        // Converted to local time because it is compared with the local clock. A start time that
        // has already passed skips the wait, and the countdown begins in the same frame.
        const Engine::DateTime startLocal = start->ToLocalTime();
        while (Engine::DateTime::Now() < startLocal) co_await Engine::NextFrame{};
    }

    ConfigurateLiveElements(true);
    Log::Show("Live: the match of the channel " + _channelName + " starts");
    // Hands over to the callback given to Initialize; this panel does not count the seconds
    // itself, it only displays them through SetCountdown.
    if (_joinChannelAction) _joinChannelAction();
}

// Only stores the answer; WaitToStartCountDown notices it on its next frame. An answer with an
// empty player list keeps that routine waiting.
void PlayerMatchLive::FindMatchOpponents(const FindOpponentLiveData& opponentData) {
    _opponentsData = opponentData;
}

// ---------------------------------------------------------------- waiting in the lobby

void PlayerMatchLive::InitLobbyWaitTimer() {
    Timer* timer = _timerWaitInLobby.Get();
    if (!timer) return;
    DataManager* data = _dataManager();
    const ConfigAppData* config = data ? data->AppConfig() : nullptr;
    // Without a configuration the wait is 0 seconds, but ShowLobbyPopup returns early in that
    // case, so no popup appears.
    const float seconds =
        config ? static_cast<float>(config->liveMatchesLobbyConfig.lobbyPopupConfig.secondsToShow) : 0.f;
    Engine::Ref<PlayerMatchLive> self(this);
    // Reset first, so a running wait starts over instead of continuing.
    timer->Reset();
    timer->Execute(seconds,
                   [self] {
                       if (PlayerMatchLive* panel = self.Get()) panel->ShowLobbyPopup();
                   },
                   {});
}

// Confirm keeps the player waiting and decline leads back to play. The texts are translated here,
// since they come from the configuration and not from text keys as in PermissionDenied.
void PlayerMatchLive::ShowLobbyPopup() {
    PopsManager* pops = _popsManager();
    DataManager* data = _dataManager();
    const ConfigAppData* config = data ? data->AppConfig() : nullptr;
    if (!pops || !config) return;
    const LobbyPopupConfig& popup = config->liveMatchesLobbyConfig.lobbyPopupConfig;
    Engine::Ref<PlayerMatchLive> self(this);
    pops->ShowConfirmPopupLocalized(
        Localized(popup.title), Localized(popup.message),
        [self] {
            if (PlayerMatchLive* panel = self.Get()) panel->RemainInLobby();
        },
        {}, Localized(popup.confirmButton), true, true,
        [self] {
            if (PlayerMatchLive* panel = self.Get()) panel->GoBackToPlay();
        },
        Localized(popup.declineButton));
}

void PlayerMatchLive::RemainInLobby() {
    if (PopsManager* pops = _popsManager()) pops->ClosePopUp();
    InitLobbyWaitTimer();
    // Must come before the restart: it drops the old match data and the engine. Run afterwards, it
    // could wipe out the answer to the new request.
    LeaveChannel();
    // The restarted routine asks the server for a new live match of the bet.
    StartPermissionAndJoin();
}

void PlayerMatchLive::GoBackToPlay() {
    if (PopsManager* pops = _popsManager()) pops->ClosePopUp();
    PressBackButton();
}

// Fires the button's click event rather than calling LeaveChannel directly, so the other listeners
// of the button run as well. It does not depend on the button being visible.
void PlayerMatchLive::PressBackButton() {
    MatchView* view = _matchView.Get();
    if (Engine::Button* back = view ? view->BackButton() : nullptr) back->onClick.Invoke();
}

// ---------------------------------------------------------------- back button, pause, recording

void PlayerMatchLive::SetActiveBackButton(bool active) {
    MatchView* view = _matchView.Get();
    Engine::Button* back = view ? view->BackButton() : nullptr;
    if (!back || back->gameObject()->activeSelf() == active) return;
    // Once the recording runs, a hidden button stays hidden.
    if (active && _isRecording) return;
    back->gameObject()->SetActive(active);
}

// Going to the background while still alone counts as leaving: with permissions granted and no
// opponents' data, a pause presses the back button, which ends in LeaveChannel. Once all players
// are reported ready, a pause changes nothing here.
void PlayerMatchLive::OnApplicationPause(bool paused) {
    if (paused && !_pauseByAskPermission && _permissionObtained && !_opponentsData) {
        PressBackButton();
    } else if (_opponentsData && !_opponentsData->allPlayersReady) {
        PressBackButton();
    } else if (!paused && !_permissionObtained) {
        // The pause came from the system's permission dialog.
        _pauseByAskPermission = true;
    }
}

// Applies only to players whose data has match recording switched on. The canvas is then drawn
// through the main camera, which has to be assigned along with the mode.
void PlayerMatchLive::UpdateCanvasRenderModeToRecordScreen() {
    DataManager* data = _dataManager();
    if (!data || !data->GetPlayerData().isLiveMatchRecordingActive) return;
    UIManager* ui = AppAccess::Ui();
    Engine::Canvas* canvas = ui ? ui->canvas.Get() : nullptr;
    if (!canvas) return;
    canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(Engine::Camera::main());
}

// ---------------------------------------------------------------- leaving

void PlayerMatchLive::LeaveChannel() {
    // Cleared before the engine test, so the match is forgotten even if the channel was never
    // joined.
    _matchBeginData.reset();
    _opponentsData.reset();
    // Makes repeated calls harmless: the back button, RemainInLobby and OnDestroy can each call
    // this, and only the first call with a live engine does the teardown.
    if (!_rtcEngine) return;
    // The surfaces stop drawing before the engine that feeds them is disposed of.
    for (bool opponent : {false, true})
        if (Engine::VideoSurface* surface = SurfaceOf(Item(opponent))) surface->SetEnable(false);
    _rtcEngine->DisableAudio();
    _rtcEngine->RemoveEventHandler(_eventHandler);
    Log::Show("Live: leaving the channel " + _channelName);
    _rtcEngine->LeaveChannel();
    _rtcEngine->Dispose();
    _rtcEngine.reset();
    _eventHandler.reset();
    // Ends only a recording that was begun here, and clears the flag so that the next match can
    // record and show its back button again.
    if (_isRecording) {
        ZuvEvents::EndRecordLiveVideo();
        _isRecording = false;
    }
}

// The tween and the routines stop first, so neither works on the panel while it is taken apart;
// LeaveChannel then releases the engine if one is still open.
void PlayerMatchLive::OnDestroy() {
    _tipsAnimation.Kill();
    StopAllRoutines();
    ZuvEvents::OnBeginLiveVideoRecording.Remove(this, &PlayerMatchLive::UpdateCanvasRenderModeToRecordScreen);
    if (_waitingAlert) UIEvents::OnAlertOk.Remove(this, &PlayerMatchLive::GoToLayoutPlay);
    LeaveChannel();
}

}  // namespace VEDErire
