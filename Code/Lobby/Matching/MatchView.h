#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Code/Analytics/AnalyticsValue.h"
#include "Code/Core/Localization.h"
#include "Code/UI/Core/View.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace VEDErire {

class ImageLoader;
class InfoPanelMatch;
class PlayerMatch;
class PlayerMatchLive;
class PlayerMatchPanel;
struct FullLocalizedError;
struct PlayBaseModeData;

// The view "Matching" between a tap on Play and the game: the player's card against a spinning
// carousel, a short countdown, the match request, the opponent found, two seconds of versus and
// the game's start. Challenges sent to a friend and answered from a friend run through it too.
class MatchView : public View {
public:
    // The countdown of a normal match, in seconds.
    static constexpr int TOTAL_SECONDS_TO_START = 3;
    // Seconds the versus picture stays before the game starts (normal matches).
    static constexpr float SHOW_OPPONENT = 2.0f;

    Engine::Ref<Engine::Text> _headerText;
    Engine::Ref<Engine::Button> _backButton;
    Engine::Ref<PlayerMatch> _playerMatch;
    Engine::Ref<PlayerMatchLive> _playerMatchLive;
    Engine::Ref<Engine::GameObject> _background;

    // The view's template with labelled placeholder art.
    static Engine::Template PlaceholderTemplate();

    void Init() override;
    void FastInit() override;
    // [0] bet id, [1] entry fee, [2] prize, [3] prize currency, [4] opened from a play cell,
    // [5] title, [6] the play mode data.
    void Populate(const std::vector<std::any>& args) override;
    void Hidden(const std::string& type) override;
    void Localize() override {}
    void ClearListeners() override;
    void GoBack() override;
    void OnNetworkConnectionTurnedOn() override {}
    void OnNetworkConnectionTurnedOff() override;
    void OnDestroy() override;

    // Starts the countdown; the live panel's hand-over too.
    void StartMatch(PlayerMatchPanel* panel);
    // The Play Now button.
    void GoPlayNow();

    // Handlers of the match's events.
    void StartMatching(const std::string& betId);
    void MatchReady(bool found);
    void OnMatchError(const FullLocalizedError& error);
    void OnChallengeError(const FullLocalizedError& error);
    void ChallengeResponseReady(bool accepted);
    void UnsubscribeAll();
    void AcceptError();

    // What the onboarding steps use.
    InfoPanelMatch* GetInfoPanelMatch() const;
    Engine::Button* BackButton() const { return _backButton.Get(); }
    bool IsSearchingMatch() const { return _isSearchingMatch; }
    void PlayNowTriggered(bool triggered) { _playNowTriggered = triggered; }
    bool IsPlayNowTriggered() const { return _playNowTriggered; }
    ImageLoader& AvatarLoader();
    bool IsMultiplayerMatch() const;
    void StopAnimations();
    void StopVersusAnimation();
    // Stops the countdown.
    void StopRoutines();
    // The onboarding handles match errors itself: neither a server error nor a match not found
    // opens the view's error popup until the view is opened again.
    void RemoveErrorSubscribe();
    void StopImageLoader();

    // Read by tests and the onboarding.
    bool MatchError() const { return _matchError; }
    bool CountdownRunning() const { return _timerRoutine.IsRunning(); }
    bool VersusRunning() const { return _versusAnimRoutine.IsRunning(); }
    const std::string& BetId() const { return _betId; }
    // The cell's data as the view keeps it.
    const PlayBaseModeData* ModeData() const { return _matchModeData.get(); }
    const std::string& Currency() const { return _currency; }
    float Coin() const { return _coin; }
    float Amount() const { return _amount; }
    bool ComeFromVersus() const { return _comeFromVersus; }
    const AnalyticsProperties& EventProperties() const {
        return _eventProperties;
    }

    MatchView();
    ~MatchView() override;

private:
    Engine::Routine Timer(int countDownValue, std::function<void(int)> tick);
    Engine::Routine VersusAnimRoutine();
    void LaunchGame();
    void SendChallengeResponse();
    void OpenChallengeError(const FullLocalizedError& error);
    void SetPlayerInfo(PlayerMatchPanel* panel);
    void UpdateHeader(const std::string& title);
    void SetGameModeByCurrency(const std::string& currency);
    void SaveMatchTypeForEngagement(const std::string& currency);
    void ResetValues();
    void Subscribe();
    void SwitchToChallengeErrors();
    bool IsLive() const;
    std::string Text(const char* key, bool upper) const;
    Engine::Color LayoutColor(bool top) const;

    std::string _betId;
    std::string _currency;
    float _coin = 0;
    float _amount = 0;
    bool _comeFromVersus = false;
    std::shared_ptr<PlayBaseModeData> _matchModeData;
    std::vector<Localization> _title;
    bool _matchError = false;
    bool _playNowTriggered = false;
    bool _isSearchingMatch = true;
    AnalyticsProperties _eventProperties;
    // The countdown made by Populate and started by StartMatch, on the app manager.
    int _timerSeconds = TOTAL_SECONDS_TO_START;
    std::function<void(int)> _timerTick;
    Engine::RoutineHandle _timerRoutine;
    Engine::RoutineHandle _versusAnimRoutine;
    std::unique_ptr<ImageLoader> _avatarLoader;
    std::unique_ptr<ImageLoader> _ownAvatarLoader;
    bool _updateVersionError = false;
    bool _errorsHandledElsewhere = false;
    bool _initialized = false;
    Engine::Ref<PlayerMatchPanel> _panel;
};

}  // namespace VEDErire
