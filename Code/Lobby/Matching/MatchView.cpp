/*
 * Drives the screen between picking a bet and starting its game. Populate unpacks the bet and
 * prepares the normal or live panel; StartMatch runs Timer, whose end starts VersusAnimRoutine.
 * That routine requests a match on the normal path, waits until MatchReady clears
 * _isSearchingMatch, and launches the game if the network is up. A server error sets _matchError,
 * which keeps Timer from going on to the search. Callbacks that may outlive the view hold an
 * Engine::Ref and test it before use.
 */
#include "Code/Lobby/Matching/MatchView.h"

#include <cstdio>

#include "Code/Account/SocialFacade.h"
#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/ConfigAppData.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/FriendsRecords.h"
#include "Code/Core/Log.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Lobby/League/MatchingPanels.h"
#include "Code/Lobby/Matching/MatchAnalytics.h"
#include "Code/Lobby/Matching/PlayerMatch.h"
#include "Code/Lobby/Matching/PlayerMatchLive.h"
#include "Code/Lobby/MyGames/CardTexts.h"
#include "Code/Lobby/PlayFacade.h"
#include "Code/Server/ErrorManager.h"
#include "Code/Server/NetworkController.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Localization/OutsideLocationChooser.h"
#include "Code/UI/Shell/LayoutBackground.h"
#include "Code/UI/Utilities/ImageLoader.h"
#include "Code/UI/Utilities/ImageService.h"
#include "Code/UI/Widgets/FlagPlaceholder.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

using AppAccess::App;
using AppAccess::Data;
using AppAccess::Ui;

// The pointer form of any_cast gives null on a type mismatch instead of throwing, so a short list
// and a wrong type both end as nullopt. The type must match exactly: an amount passed as the int 5
// is not a float and leaves the caller's default of 0.
template <class T>
std::optional<T> Arg(const std::vector<std::any>& args, std::size_t index) {
    if (index >= args.size()) return std::nullopt;
    if (const T* value = std::any_cast<T>(&args[index])) return *value;
    return std::nullopt;
}

// %g drops trailing zeros and keeps six significant digits: 2.50 gives "2.5", 10 gives "10" and
// 1234567 gives "1.23457e+06".
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// Accepts null, so Populate can switch both panels without first asking which of them exist.
void Show(Engine::Component* component, bool active) {
    if (component) component->gameObject()->SetActive(active);
}

bool Connected(int status) {
    return status == static_cast<int>(NetworkConnection::NetworkStatus::ACTIVE);
}

}  // namespace

MatchView::MatchView() = default;
MatchView::~MatchView() = default;

// Without a localization manager the key itself is shown, unchanged by the upper flag, so the
// label is not left blank.
std::string MatchView::Text(const char* key, bool upper) const {
    ZUVManager* app = App();
    LocalizationManager* texts = app ? app->GetLocalizationManager() : nullptr;
    return texts ? texts->GetLocalizedText(key, upper) : std::string(key);
}

Engine::Color MatchView::LayoutColor(bool top) const {
    UIManager* ui = Ui();
    LayoutManager* layout = ui ? ui->layoutManager() : nullptr;
    LayoutBackground* background = layout ? layout->GetLayoutBackground() : nullptr;
    if (!background) return {0, 0, 0, 1};
    return top ? background->defaultTopColor : background->defaultBottomColor;
}

// Created on first use, which is why StopImageLoader has to test the pointer.
ImageLoader& MatchView::AvatarLoader() {
    if (!_avatarLoader) _avatarLoader = std::make_unique<ImageLoader>();
    return *_avatarLoader;
}

InfoPanelMatch* MatchView::GetInfoPanelMatch() const {
    PlayerMatch* panel = _playerMatch.Get();
    return panel ? panel->GetInfoPanelMatch() : nullptr;
}

bool MatchView::IsLive() const {
    return _matchModeData && _matchModeData->isLive;
}

// Two players is still an ordinary match: a multiplayer value of 2 gives false and 3 gives true.
// No mode data gives false.
bool MatchView::IsMultiplayerMatch() const {
    return _matchModeData && _matchModeData->multiplayer > 2;
}

// ---------------------------------------------------------------- opening

void MatchView::Subscribe() {
    // Each Remove before its Add keeps a single subscription however often this runs. A doubled
    // one would, for example, report the start of a match twice.
    ErrorManager::OnServerError.Remove(this, &MatchView::OnMatchError);
    ErrorManager::OnServerError.Add(this, &MatchView::OnMatchError);
    ZuvEvents::OnMatchReady.Remove(this, &MatchView::MatchReady);
    ZuvEvents::OnMatchReady.Add(this, &MatchView::MatchReady);
    EventsManager::OnStartMatching.Remove(this, &MatchView::StartMatching);
    EventsManager::OnStartMatching.Add(this, &MatchView::StartMatching);
    // A friend challenge shares the handler of an ordinary search, so both lock the buttons and
    // send the same events.
    EventsManager::OnStartChallenge.Remove(this, &MatchView::StartMatching);
    EventsManager::OnStartChallenge.Add(this, &MatchView::StartMatching);
    EventsManager::OnUnSubscribe.Remove(this, &MatchView::UnsubscribeAll);
    EventsManager::OnUnSubscribe.Add(this, &MatchView::UnsubscribeAll);
    UIEvents::OnViewHidden.Remove(this, &MatchView::Hidden);
    UIEvents::OnViewHidden.Add(this, &MatchView::Hidden);
}

void MatchView::Init() {
    View::Init();
    _initialized = true;
    if (PlayerMatch* match = _playerMatch.Get())
        if (Engine::Transform* vs = match->transform()->Find("PlayerMatchPanel/VS"))
            if (auto* text = vs->gameObject()->GetComponent<Engine::Text>())
                text->SetText(Text("#MATCH_VS", true));
    if (Engine::Button* back = _backButton.Get()) back->SetInteractable(true);
    // State left from an earlier match would misdirect the routines: a stale _matchError stops
    // Timer from starting the search, and a stale false in _isSearchingMatch lets
    // VersusAnimRoutine pass its wait at once.
    _matchError = false;
    _playNowTriggered = false;
    _isSearchingMatch = true;
    _errorsHandledElsewhere = false;
    // Clear drops all listeners of the back button, so GoBack is attached after it and ends up
    // there once.
    ClearListeners();
    if (Engine::Button* back = _backButton.Get()) back->onClick.Add(this, &MatchView::GoBack);
    Subscribe();
    if (UIManager* ui = Ui()) ui->HideAllUI();
    const Engine::Color bottom = LayoutColor(false);
    SetExtendTopNavigationBar(true, bottom);
    SetExtendBottomNavigationBar(true, bottom);
    MatchAnalytics::SendStartOnboardingEngagementEvent("Ob_Matchmaking");
}

void MatchView::FastInit() {
    if (UIManager* ui = Ui()) ui->HideAllUI();
}

void MatchView::ClearListeners() {
    if (Engine::Button* back = _backButton.Get()) back->onClick.Clear();
}

// The event carries the type of the view that was hidden, so other views' events are ignored.
void MatchView::Hidden(const std::string& type) {
    if (type != Type) return;
    ClearListeners();
}

// Reads its arguments by position: bet id, amount, coin, currency, the versus flag, the localized
// title and the mode data. A missing or mistyped entry takes its default, and the steps after that
// rely on _matchModeData being set.
void MatchView::Populate(const std::vector<std::any>& args) {
    // Emptied on each opening, or the "type" and "Status" pairs of earlier matches would pile up
    // in the next event.
    _eventProperties.clear();
    if (!_initialized) Init();
    DataManager* data = Data();
    if (data) data->GetPlayerData();
    populateInfo = args;

    _betId = Arg<std::string>(args, 0).value_or("");
    _amount = Arg<float>(args, 1).value_or(0);
    _coin = Arg<float>(args, 2).value_or(0);
    _currency = Arg<std::string>(args, 3).value_or("");
    _comeFromVersus = Arg<bool>(args, 4).value_or(false);
    _title = Arg<std::vector<Localization>>(args, 5).value_or(std::vector<Localization>{});
    _matchModeData = Arg<std::shared_ptr<PlayBaseModeData>>(args, 6).value_or(nullptr);
    // any_cast does not convert between a pointer to a derived type and one to its base, so a
    // caller that stored a MatchModeData pointer needs this second try.
    if (!_matchModeData)
        if (auto match = Arg<std::shared_ptr<MatchModeData>>(args, 6)) _matchModeData = *match;
    if (args.size() < 7 || !_matchModeData) {
        // A caller that left out the cell still gets a screen for its bet.
        Log::Show("MatchView: opened without the play mode data of the bet " + _betId, Log::LogType::ERROR);
        if (!_matchModeData) {
            _matchModeData = std::make_shared<MatchModeData>();
            _matchModeData->id = _betId;
            _matchModeData->fee = Fee("", _amount, _currency);
            _matchModeData->pot.leftPanelPrize = AmountType(_coin, _currency);
        }
    }
    // The cell's topic, as the play data files it.
    if (PlayFacade* facade = data ? data->GetPlayFacade() : nullptr)
        _matchModeData->topicId = facade->GetTopicId(_betId);
    ZUVManager* app = App();
    LocalizationManager* texts = app ? app->GetLocalizationManager() : nullptr;
    const std::string title = texts ? texts->OutsideChooser().Get(_title) : std::string();

    // Coming from versus, the prize is the coin argument; otherwise the pot of the mode data
    // decides and the argument is not used for it.
    const AmountType prize =
        _comeFromVersus ? AmountType(_coin, _currency) : _matchModeData->pot.leftPanelPrize;
    PlayerMatch* normal = _playerMatch.Get();
    PlayerMatchLive* live = _playerMatchLive.Get();
    Engine::Ref<MatchView> self(this);
    // Both conditions are needed: a live mode on a screen without a live panel takes the normal
    // branch.
    if (IsLive() && live) {
        _panel = live->GetPlayerMatchPanel();
        if (InfoPanelMatch* info = GetInfoPanelMatch()) Show(info, false);
        if (Engine::GameObject* background = _background.Get()) background->SetActive(false);
        Show(normal, false);
        Show(live, true);
        const ConfigAppData* config = data ? data->AppConfig() : nullptr;
        // Without a config the length is 0, so Timer ends on its first pass and goes straight to
        // the versus routine.
        _timerSeconds = config ? config->liveMatchesLobbyConfig.liveMatchesLobbyCountdown : 0;
        // The tick holds a reference to the panel alone, since Timer runs on the app manager and
        // may tick after the panel is gone.
        Engine::Ref<PlayerMatchLive> livePanel(live);
        _timerTick = [livePanel](int time) {
            if (PlayerMatchLive* panel = livePanel.Get()) panel->SetCountdown(time);
        };
        Engine::Ref<PlayerMatchPanel> panel = _panel;
        // The live panel gets StartMatch as a callback, and with it the moment at which the
        // countdown begins. The view and the panel are looked up again when it is called.
        live->Initialize(
            this, _matchModeData->id, config ? config->gameTips : GameTips(),
            [self, panel] {
                if (MatchView* view = self.Get()) view->StartMatch(panel.Get());
            },
            prize);
    } else {
        _panel = normal ? normal->GetPlayerMatchPanel() : nullptr;
        if (InfoPanelMatch* info = GetInfoPanelMatch()) Show(info, true);
        if (Engine::GameObject* background = _background.Get()) background->SetActive(true);
        _timerSeconds = TOTAL_SECONDS_TO_START;
        Engine::Ref<PlayerMatch> normalPanel(normal);
        _timerTick = [normalPanel](int time) {
            if (PlayerMatch* panel = normalPanel.Get()) panel->SetCountdown(time);
        };
        Show(normal, true);
        Show(live, false);
        if (normal) normal->Initialize(this, *_matchModeData, prize, _currency);
    }
    // Has to follow the branch above, which chooses the panel whose items are filled here.
    SetPlayerInfo(_panel.Get());
    UpdateHeader(title);
    SetGameModeByCurrency(_currency);
    SaveMatchTypeForEngagement(_currency);
}

void MatchView::SetPlayerInfo(PlayerMatchPanel* panel) {
    DataManager* data = Data();
    if (!data) return;
    const PlayerData& player = data->GetPlayerData();
    PlayerMatchItem* own = panel ? panel->Player() : nullptr;
    if (own && own->AvatarImage()) {
        // The player's own picture has its own loader, so StopImageLoader, which stops the other
        // one, does not cut this load off.
        if (!_ownAvatarLoader) _ownAvatarLoader = std::make_unique<ImageLoader>();
        _ownAvatarLoader->LoadPlayerAvatar(own->AvatarImage(), player.avatarUrl, false,
                                           player.repoAvatar.small);
    }
    ZUVManager* app = App();
    LocalizationManager* texts = app ? app->GetLocalizationManager() : nullptr;
    if (Engine::Image* flag = own ? own->FlagImage() : nullptr; flag && texts)
        if (std::optional<Engine::Sprite> sprite = texts->GetCountryFlag(player.country))
            flag->SetSprite(*sprite);
    FlagPlaceholder::Show(own ? own->FlagImage() : nullptr, player.country);
    Engine::Button* back = _backButton.Get();
    // When a friend is challenged the back button is hidden and the opponent's name is blanked
    // until the friend's data is there.
    if (data->IsChallengingFriend()) {
        if (back) back->gameObject()->SetActive(false);
        PlayerMatchItem* opponent = panel ? panel->Opponent() : nullptr;
        if (Engine::Text* name = opponent ? opponent->PlayerName() : nullptr) name->SetText("");
        if (PlayerMatch* normal = _playerMatch.Get()) {
            // Subscribed before GetAnyUserData is called below, so that an answer cannot arrive
            // before there is a listener for it.
            EventsManager::OnPackedUserLoaded.Remove(normal, &PlayerMatch::LoadChallengeUser);
            EventsManager::OnPackedUserLoaded.Add(normal, &PlayerMatch::LoadChallengeUser);
        }
        data->GetAnyUserData(data->friendIdToChallenge);
    } else if (!IsLive() && back) {
        // Brings the button back after an earlier friend challenge hid it. A live match leaves it
        // as it is.
        back->gameObject()->SetActive(true);
    }
    LocalDataManager* local = data->GetLocalData();
    const std::string name = local && local->hasTransparentSignUp() ? Text("#YOU", true) : player.nickname;
    if (Engine::Text* ownName = own ? own->PlayerName() : nullptr) ownName->SetText(name);
}

void MatchView::UpdateHeader(const std::string& title) {
    DataManager* data = Data();
    Engine::Text* header = _headerText.Get();
    if (!header) return;
    header->SetText(data && data->IsChallengingFriend() ? Text("#ACHALLENGE", false)
                                                        : CardTexts::Upper(title));
}

// Any currency other than "GG" and "ST" plays as REAL, "VID" included. Only the event type built
// in SaveMatchTypeForEngagement tells "VID" apart.
void MatchView::SetGameModeByCurrency(const std::string& currency) {
    DataManager* data = Data();
    if (!data) return;
    if (currency == "GG")
        data->gameMode = DataManager::GameMode::GG;
    else if (currency == "ST")
        data->gameMode = DataManager::GameMode::ST;
    else
        data->gameMode = DataManager::GameMode::REAL;
}

void MatchView::SaveMatchTypeForEngagement(const std::string& currency) {
    std::string type = "Real";
    if (currency == "GG")
        type = "GG";
    else if (currency == "ST")
        type = "Stars";
    else if (currency == "VID")
        type = "Video";
    // Kept until StartMatching sends it: for "ST" the "MatchInfo" event carries type "Stars"
    // followed by Status "Started".
    _eventProperties.emplace_back("type", type);
}

// ---------------------------------------------------------------- countdown and versus

void MatchView::StartMatch(PlayerMatchPanel* panel) {
    // A null panel keeps the one that Populate chose.
    if (panel) _panel = panel;
    DataManager* data = Data();
    // Only the player who sends the challenge takes this path; one who answers it has
    // respondingChallenge set. The opponent is filled in from the friends list before the
    // countdown starts.
    if (data && data->IsChallengingFriend() && !data->respondingChallenge) {
        SocialFacade* social = data->GetSocialFacade();
        const FriendsData* found = social ? social->GetFriend(data->friendIdToChallenge) : nullptr;
        PlayerMatch* normal = _playerMatch.Get();
        if (found && normal) {
            normal->SetAvatarImage(found->avatarUrl);
            // In a match of more than two players the flag and name of the single opponent item
            // are left alone.
            if (!IsMultiplayerMatch()) {
                PlayerMatchPanel* shown = _panel.Get();
                PlayerMatchItem* opponent = shown ? shown->Opponent() : nullptr;
                ZUVManager* app = App();
                LocalizationManager* texts = app ? app->GetLocalizationManager() : nullptr;
                if (Engine::Image* flag = opponent ? opponent->FlagImage() : nullptr) {
                    if (texts)
                        if (std::optional<Engine::Sprite> sprite = texts->GetCountryFlag(found->country))
                            flag->SetSprite(*sprite);
                    FlagPlaceholder::Show(flag, found->country);
                    flag->gameObject()->SetActive(true);
                }
                if (Engine::Text* name = opponent ? opponent->PlayerName() : nullptr)
                    name->SetText(found->nickname);
            }
        } else {
            if (normal) normal->SetDefaultAvatar();
            // Not a friend (any more): the countdown ends at its next check.
            _playNowTriggered = true;
        }
    }
    // A second call replaces the running countdown. Two of them would tick the same panel and each
    // start a versus routine.
    StopRoutines();
    if (ZUVManager* app = App()) _timerRoutine = app->StartRoutine(Timer(_timerSeconds, _timerTick));
}

// Only raises a flag. Timer sees it when its current wait ends, so the jump can take up to a
// second.
void MatchView::GoPlayNow() {
    if (InfoPanelMatch* info = GetInfoPanelMatch())
        if (Engine::Button* playNow = info->PlayNowButton()) playNow->SetInteractable(false);
    _playNowTriggered = true;
}

// With a value of 3 the tick gets 3, 2 and 1 a second apart, then 0, and the versus routine
// starts. The tick is taken by value, so the running countdown owns its copy and a new _timerTick
// does not change it.
Engine::Routine MatchView::Timer(int countDownValue, std::function<void(int)> tick) {
    // Runs on the app manager: the view may be gone at any wait.
    Engine::Ref<MatchView> self(this);
    co_await Engine::EndOfFrame{};
    UIEvents::Trigger_HideLoading(true);
    MatchView* view = self.Get();
    if (!view) co_return;
    int current = countDownValue;
    // Chosen once, before the loop: a flag raised during the countdown does not shorten the wait
    // already under way.
    const float step = view->_playNowTriggered ? 0.f : 1.f;
    for (;;) {
        // Looked up again on each pass, because the view may have been destroyed during the wait.
        view = self.Get();
        if (!view) co_return;
        ZUVManager* app = App();
        const bool offline = !app || app->GetNetworkConnectionStatus() == 0;
        // Any of the four conditions ends the countdown, but only a match error holds the versus
        // routine back. Being offline does not: the network check at the end of that routine
        // decides whether the game is launched.
        if (current <= 0 || view->_playNowTriggered || view->_matchError || offline) {
            if (tick) tick(0);
            if (!view->_matchError) view->_versusAnimRoutine = view->StartRoutine(view->VersusAnimRoutine());
            co_return;
        }
        if (tick) tick(current);
        co_await Engine::WaitSeconds(step);
        --current;
    }
}

// Swaps the general error handler for the challenge one. With both subscribed, a single server
// error would be handled twice.
void MatchView::SwitchToChallengeErrors() {
    ErrorManager::OnServerError.Remove(this, &MatchView::OnMatchError);
    ErrorManager::OnServerError.Remove(this, &MatchView::OnChallengeError);
    ErrorManager::OnServerError.Add(this, &MatchView::OnChallengeError);
}

Engine::Routine MatchView::VersusAnimRoutine() {
    DataManager* data = Data();
    const bool live = IsLive();
    // A normal match sends its request here, by one of three roads: challenge a friend, answer a
    // challenge or search for an opponent. A live match sends nothing yet and calls
    // StartLiveMatching after the wait.
    if (!live) {
        if (data && data->IsChallengingFriend() && !data->respondingChallenge) {
            EventsManager::StartChallenge(_betId);
            SwitchToChallengeErrors();
        } else if (data && data->respondingChallenge) {
            // Switched before the answer is sent, so that an error it causes already reaches
            // OnChallengeError.
            SwitchToChallengeErrors();
            SendChallengeResponse();
        } else {
            EventsManager::StartMatching(_betId);
        }
    }
    // After the timer panel is hidden the routine checks _isSearchingMatch once a frame.
    // MatchReady clears it when a match is found; when the player leaves instead, GoBack ends the
    // wait by stopping the routine.
    if (InfoPanelMatch* info = GetInfoPanelMatch())
        if (Engine::GameObject* timer = info->TimerPanel()) timer->SetActive(false);
    while (_isSearchingMatch) co_await Engine::NextFrame{};
    if (!_playNowTriggered)
        MatchAnalytics::SendOnboardingEngagementEvent("Ob_Matchmaking", "Completed", -1,
                                                      MatchAnalytics::MatchesPlayed(), "", "", false);
    // A normal match keeps the opponent on screen for SHOW_OPPONENT seconds, while a live one
    // moves on at once.
    if (!live)
        co_await Engine::WaitSeconds(SHOW_OPPONENT);
    else
        EventsManager::StartLiveMatching(_betId);
    Engine::Ref<MatchView> self(this);
    // The answer may come after the view is gone, hence the reference. Any status other than
    // ACTIVE launches nothing.
    CheckNetwork(App(), [self](int status) {
        MatchView* view = self.Get();
        if (view && Connected(status)) view->LaunchGame();
    });
}

void MatchView::LaunchGame() {
    // Everything but "GG" is reported as "Match_Real". A coin of 9.5 and an amount of 5 go out as
    // the texts "9.5" and "5".
    MatchAnalytics::SendMobileAnalyticsEventDict(
        _currency == "GG" ? "Match_GG" : "Match_Real",
        {{"coin", Number(_coin)}, {"amount", Number(_amount)}, {"currency", _currency}});
    ZUVManager* app = App();
    if (Dispatcher* notices = app ? app->GetDispatcher() : nullptr) notices->Invoke("stopRecordFirstTime");
    DataManager* data = Data();
    // Stored before GameStart is raised, so that its listeners find the data of this match.
    if (data) data->SetPlayData(_matchModeData);
    ZuvEvents::GameStart();
    if (ImageService* images = data ? data->GetImageService() : nullptr) images->RefreshRandomService();
}

// ---------------------------------------------------------------- answers

void MatchView::StartMatching(const std::string& /*betId*/) {
    // Runs when the search or the challenge is announced. From here the back and play-now buttons
    // no longer respond, so the player cannot leave or skip by them while the request is open.
    if (Engine::Button* back = _backButton.Get()) back->SetInteractable(false);
    if (InfoPanelMatch* info = GetInfoPanelMatch())
        if (Engine::Button* playNow = info->PlayNowButton()) playNow->SetInteractable(false);
    MatchAnalytics::SendOnboardingEngagementEvent("Ob_Matchmaking", "Completed", -1,
                                                  MatchAnalytics::MatchesPlayed(),
                                                  _playNowTriggered ? "Play Now" : "", "", false);
    _eventProperties.emplace_back("Status", "Started");
    if (AnalyticsConnector* analytics = MatchAnalytics::Connector())
        analytics->SendEngagementCustomNameWithPropertiesEvent("MatchInfo", _eventProperties, false, false);
}

void MatchView::MatchReady(bool found) {
    if (found) {
        // The normal panel is told about the opponent before the flag drops, since the versus
        // routine goes on to the launch once it sees that.
        if (!IsLive())
            if (PlayerMatch* normal = _playerMatch.Get()) normal->MatchReady(IsMultiplayerMatch());
        _isSearchingMatch = false;
        return;
    }
    // An onboarding that took the match's errors over shows its own alert instead.
    if (!_updateVersionError && !_errorsHandledElsewhere) {
        OpenError(FullLocalizedError());
        DataManager* data = Data();
        ServerDataManager* server = data ? data->ServerManager() : nullptr;
        if (ServerPlayerCalls* calls = server ? server->playerCalls() : nullptr) calls->UpdateBalance(true);
        // The alert's OK leads to AcceptError and so back off the screen. Removing first keeps it
        // to one call when failures repeat.
        UIEvents::OnAlertOk.Remove(this, &MatchView::AcceptError);
        UIEvents::OnAlertOk.Add(this, &MatchView::AcceptError);
    }
    // Cleared whichever way the test went, so the flag silences a single failure and the next one
    // shows its alert.
    _updateVersionError = false;
}

void MatchView::SendChallengeResponse() {
    EventsManager::OnChallengeResponseSent.Remove(this, &MatchView::ChallengeResponseReady);
    EventsManager::OnChallengeResponseSent.Add(this, &MatchView::ChallengeResponseReady);
    DataManager* data = Data();
    const MatchBeginData* match = data ? data->GetMatchData() : nullptr;
    if (!match) {
        Log::Show("MatchView: no received challenge to answer", Log::LogType::ERROR);
        return;
    }
    // data needs no test here: a match that is not null can only have come from it.
    data->SendChallengeResponse(match->id, true);
}

// Answers once and unsubscribes. An accepted challenge joins the road of a found opponent through
// MatchReady(true), which lets the waiting versus routine go on.
void MatchView::ChallengeResponseReady(bool accepted) {
    EventsManager::OnChallengeResponseSent.Remove(this, &MatchView::ChallengeResponseReady);
    if (!accepted) return;
    if (ZUVManager* app = App()) app->isZuvGame = true;
    MatchReady(true);
}

// Unsubscribes before showing anything, so a run of server errors opens one alert. The flag set
// first makes Timer finish without starting a search.
void MatchView::OnMatchError(const FullLocalizedError& error) {
    _matchError = true;
    ErrorManager::OnServerError.Remove(this, &MatchView::OnMatchError);
    OpenChallengeError(error);
}

void MatchView::OnChallengeError(const FullLocalizedError& error) {
    _matchError = true;
    ErrorManager::OnServerError.Remove(this, &MatchView::OnChallengeError);
    DataManager* data = Data();
    // A player answering a challenge stays until the alert is accepted, while the one who sent it
    // is taken back as soon as the alert is opened.
    if (data && data->respondingChallenge) {
        OpenChallengeError(error);
    } else if (data && data->IsChallengingFriend()) {
        OpenChallengeError(error);
        GoBack();
    }
}

// An error that demands an app update gets no alert from this view: it sets the flag that keeps
// MatchReady quiet and leaves at once. Other errors wait for the player's OK.
void MatchView::OpenChallengeError(const FullLocalizedError& error) {
    if (!IsUpdateAppRequiredError(error)) {
        OpenError(error);
        UIEvents::OnAlertOk.Remove(this, &MatchView::AcceptError);
        UIEvents::OnAlertOk.Add(this, &MatchView::AcceptError);
        return;
    }
    _updateVersionError = true;
    GoBack();
}

void MatchView::AcceptError() {
    // The OK event is shared by all alerts, so the handler is taken off first; otherwise the OK of
    // a later, unrelated alert would move the screen back too.
    UIEvents::OnAlertOk.Remove(this, &MatchView::AcceptError);
    GoBack();
}

// ---------------------------------------------------------------- leaving

void MatchView::StopRoutines() {
    // The countdown was started on the app manager and has to be stopped there, while the versus
    // routine belongs to the view and is stopped through it.
    if (_timerRoutine.IsRunning())
        if (ZUVManager* app = App()) app->StopRoutine(_timerRoutine);
    _timerRoutine = {};
}

void MatchView::StopVersusAnimation() {
    if (_versusAnimRoutine.IsRunning()) StopRoutine(_versusAnimRoutine);
    _versusAnimRoutine = {};
}

void MatchView::StopAnimations() {
    StopVersusAnimation();
}

// For a caller that shows the match's errors itself. The flag is needed besides the removal
// because MatchReady(false) reaches the view by another event and would still open an alert. Init
// sets it back.
void MatchView::RemoveErrorSubscribe() {
    ErrorManager::OnServerError.Remove(this, &MatchView::OnMatchError);
    _errorsHandledElsewhere = true;
}

void MatchView::StopImageLoader() {
    if (_avatarLoader) _avatarLoader->StopImageLoader();
}

void MatchView::GoBack() {
    // Both routines stop before any navigation, so a countdown or versus wait still running cannot
    // launch a game after the player has left.
    StopRoutines();
    StopVersusAnimation();
    SetExtendTopNavigationBar(true, LayoutColor(true));
    DataManager* data = Data();
    UIManager* ui = Ui();
    ViewsManager* views = ui ? ui->viewManager() : nullptr;
    // There are three ways out: an answered challenge returns to the previous view, a match from
    // versus only shows the surrounding UI again, and any other match hides that UI and goes back.
    if (data && data->respondingChallenge) {
        if (views) views->GoBack();
    } else if (_comeFromVersus) {
        if (ui) ui->ShowAllUI();
    } else {
        if (ui) ui->HideAllUI();
        if (views) views->GoBack();
    }
    ResetValues();
    UIEvents::OnAlertOk.Remove(this, &MatchView::GoBack);
}

// Narrower than UnsubscribeAll: the button listeners and the subscriptions to OnUnSubscribe and
// OnChallengeResponseSent stay.
void MatchView::ResetValues() {
    ZuvEvents::OnMatchReady.Remove(this, &MatchView::MatchReady);
    EventsManager::OnStartMatching.Remove(this, &MatchView::StartMatching);
    EventsManager::OnStartChallenge.Remove(this, &MatchView::StartMatching);
    ErrorManager::OnServerError.Remove(this, &MatchView::OnChallengeError);
    ErrorManager::OnServerError.Remove(this, &MatchView::OnMatchError);
}

// Also the handler of OnUnSubscribe, from which it removes itself. The alert and view-hidden
// subscriptions are kept, so an open error alert can still lead back; OnDestroy takes those off.
void MatchView::UnsubscribeAll() {
    ZuvEvents::OnMatchReady.Remove(this, &MatchView::MatchReady);
    EventsManager::OnChallengeResponseSent.Remove(this, &MatchView::ChallengeResponseReady);
    EventsManager::OnStartMatching.Remove(this, &MatchView::StartMatching);
    EventsManager::OnStartChallenge.Remove(this, &MatchView::StartMatching);
    EventsManager::OnUnSubscribe.Remove(this, &MatchView::UnsubscribeAll);
    ErrorManager::OnServerError.Remove(this, &MatchView::OnMatchError);
    ErrorManager::OnServerError.Remove(this, &MatchView::OnChallengeError);
    if (PlayerMatch* normal = _playerMatch.Get()) normal->StopLoadingChallengeUser();
    ClearListeners();
}

// Routines stop before the subscriptions go, so none is left waiting for an event this view no
// longer hears.
void MatchView::OnNetworkConnectionTurnedOff() {
    StopRoutines();
    StopVersusAnimation();
    StopImageLoader();
    UnsubscribeAll();
}

// The events are static and outlast the view, so each handler bound to it has to come off here, or
// a later event would call into a destroyed object. The base class is torn down last.
void MatchView::OnDestroy() {
    StopRoutines();
    StopImageLoader();
    UnsubscribeAll();
    UIEvents::OnAlertOk.Remove(this, &MatchView::AcceptError);
    UIEvents::OnAlertOk.Remove(this, &MatchView::GoBack);
    UIEvents::OnViewHidden.Remove(this, &MatchView::Hidden);
    View::OnDestroy();
}

}  // namespace VEDErire
