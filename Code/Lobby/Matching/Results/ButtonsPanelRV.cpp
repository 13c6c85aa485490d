/*
 * Decides which buttons the result screen offers for a finished match and carries out what they
 * do. SetUp copies the match, shows or hides buttons by the bet's currency and type, then binds
 * the handlers. Handlers work on that copy and lead to a new match, back to the lobby, to a replay
 * or to an advert that doubles the spins. Answers from popups, adverts and the server arrive
 * later, so their callbacks hold a Ref to the panel and do nothing once it is gone. UnsubscribeAll
 * undoes the event and network subscriptions.
 */
#include "Code/Lobby/Matching/Results/ButtonsPanelRV.h"

#include <cmath>

#include "Code/Analytics/AdController.h"
#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Analytics/RewardData.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/Matching/Results/AnimPanelRV.h"
#include "Code/Lobby/Matching/Results/ResultRecord.h"
#include "Code/Lobby/Matching/ResultsView.h"
#include "Code/Lobby/MyGames/CardTexts.h"
#include "Code/Lobby/MyGames/SeeVideosCallback.h"
#include "Code/Lobby/Play/LayoutPlay.h"
#include "Code/Lobby/Replays/ReplayButton.h"
#include "Code/Server/NetworkController.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/UI/Animations/NumberCountingAnimation.h"
#include "Code/UI/Animations/SequentialAnimation.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/Converters.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/Utilities/Validator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

constexpr const char* NETWORK_OFF = "networkConnectionTurnedOff";

// A GameObject is switched directly, any other component through the object that holds it. The
// choice is made at compile time, so each type compiles only the call it needs. Unset targets are
// skipped.
template <class T>
void Show(const Engine::Ref<T>& target, bool show) {
    if (T* t = target.Get()) {
        if constexpr (std::is_same_v<T, Engine::GameObject>)
            t->SetActive(show);
        else
            t->gameObject()->SetActive(show);
    }
}

void Write(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}

// Without an analytics connector the press goes unreported and the button's action still runs.
void Analytics(const char* key) {
    ZUVManager* app = ZUVManager::Instance();
    if (AnalyticsConnector* analytics = app ? app->analytics() : nullptr)
        analytics->SendEngagementEventWithProperty("ResultScreen", key, "Pressed", false, false);
}

Dispatcher* PlatformNotices() {
    ZUVManager* app = ZUVManager::Instance();
    return app ? app->GetDispatcher() : nullptr;
}

// Removes only this panel's handler before adding it again, so repeated set-ups give one call per
// click and handlers of others stay.
void Bind(const Engine::Ref<Engine::Button>& button, ButtonsPanelRV* panel, void (ButtonsPanelRV::*action)()) {
    if (Engine::Button* b = button.Get()) {
        b->onClick.Remove(panel, action);
        b->onClick.Add(panel, action);
    }
}

// Fills the view only when it is the one that opened (a build without it keeps the result screen).
void OpenReplay(ViewsManager* views, const char* type, const std::vector<std::any>& args) {
    views->OpenView(type, true, true);
    if (views->CurrentType() != type) return;
    if (View* view = views->Current()) view->Populate(args);
}

}  // namespace

// The match is not const because the bet type may be filled in here and written back to the
// caller's record. The copy has to be taken before the buttons are arranged, since every later
// step reads it.
void ButtonsPanelRV::SetUp(MatchEndData& match, bool fromGames, SequentialAnimation* resultWinAnimation) {
    ZUVManager* app = ZUVManager::Instance();
    viewsManager = AppAccess::Views();
    dataManager = AppAccess::Data();
    validator = app ? app->GetValidator() : nullptr;
    localizationManager = app ? app->GetLocalizationManager() : nullptr;
    comeFromGames = fromGames;
    _resultWinAnimation = resultWinAnimation;
    matchEndData = match;
    Localize();
    // Only some of the cases in SetPositionAndHeightPanel show this panel, so it starts hidden to
    // drop the state of an earlier match.
    Show(twoButtonsPanel, false);
    SetPositionAndHeightPanel();
    // Brings the layout up to date at once, now that the buttons have been switched.
    Engine::Canvas::ForceUpdateCanvases();
    AddListeners();
    // The replay set-up may have given the bet its type: the shared record sees it too.
    match.bet.type = matchEndData.bet.type;
    // Removed first so that a second SetUp does not subscribe twice.
    EventsManager::OnUnSubscribe.Remove(this, &ButtonsPanelRV::UnsubscribeAll);
    EventsManager::OnUnSubscribe.Add(this, &ButtonsPanelRV::UnsubscribeAll);
}

void ButtonsPanelRV::Localize() {
    Write(m_playAgain, CardTexts::Localized("#POP_GAME_RESULT_PLAY_AGAIN_BUTTON_TEXT", false));
    if (ReplayButton* replay = replayButton.Get()) replay->SetText(ResultRecord::Upper("#REPLAY_VIEWS_TITLE"));
    // One upper-cased text serves three buttons, which keeps their captions the same.
    const std::string next = ResultRecord::Upper("#NEXT");
    Write(m_smallHome, next);
    Write(m_homeChallenge, next);
    Write(m_next, next);
    Write(_doubleSpinsText, ResultRecord::Upper("#DOUBLE_SPINS"));
}

// The first matching case wins, in this order: video entry, GG entry, onboarding bet, then the
// bet's type. A GG bet that is also an onboarding bet is therefore handled as GG. The double spins
// button starts hidden, and only the GG case can show it.
void ButtonsPanelRV::SetPositionAndHeightPanel() {
    SetDoubleSpinsButton(false);
    const BetDefinition& bet = matchEndData.bet;
    const std::string& entry = bet.entry.currencyId;
    if (entry == BetDefinition::CURRENCY_ID_VIDEO) {
        ShowPlayAgain(matchEndData.showPlayAgainButton);
        Show(_nextButton, true);
        return;
    }
    if (entry == BetDefinition::CURRENCY_ID_GG) {
        ShowPlayAgain(false);
        // The doubling offer takes the place of the next button. It needs the record's flag and a
        // match just played; the same match opened from the games list gets next instead.
        if (matchEndData.showVideoRewardMultiplierButton && !comeFromGames) {
            Show(_nextButton, false);
            Show(twoButtonsPanel, true);
            SetDoubleSpinsButton(true);
            return;
        }
        SetDoubleSpinsButton(false);
        Show(_nextButton, true);
        return;
    }
    if (bet.isOnBoarding) {
        ShowPlayAgain(false);
        Show(_nextButton, true);
        return;
    }
    // Upper-cased so that the letter case in the record does not decide the branch.
    const std::string type = CardTexts::Upper(bet.type);
    if (type == REAL_MONEY) {
        SetupRealMoney();
    } else if (type == FAKE_MONEY) {
        ShowPlayAgain(false);
        Show(homeButton, false);
        Show(challengeHomeButton, false);
        Show(_nextButton, true);
    } else if (type == BetDefinition::CURRENCY_ID_STAR) {
        Show(_nextButton, true);
    }
}

// Next is hidden in both cases. With chl set, play again and home are hidden too; otherwise home
// is shown in any case and play again follows the record's flag.
void ButtonsPanelRV::SetupRealMoney() {
    if (matchEndData.chl) {
        ShowPlayAgain(false);
        Show(homeButton, false);
    } else {
        ShowPlayAgain(matchEndData.showPlayAgainButton);
        Show(homeButton, true);
        Show(twoButtonsPanel, true);
    }
    Show(_nextButton, false);
}

void ButtonsPanelRV::ShowPlayAgain(bool show) {
    Show(playAgainButton, show);
}

void ButtonsPanelRV::DisablePlayAgainButton() {
    ShowPlayAgain(false);
}

void ButtonsPanelRV::SetDoubleSpinsButton(bool show) {
    Show(_doubleSpinsButton, show);
}

// Runs on each SetUp, so every handler is removed before it is added. The double spins button is
// cleared completely, while the others lose only this panel's handler.
void ButtonsPanelRV::AddListeners() {
    Bind(playAgainButton, this, &ButtonsPanelRV::GoToPlayAgain);
    Bind(homeButton, this, &ButtonsPanelRV::GoToGameLayout);
    Bind(_nextButton, this, &ButtonsPanelRV::GoToGameLayout);
    Bind(challengeHomeButton, this, &ButtonsPanelRV::GoToGameLayout);
    if (Engine::Button* spins = _doubleSpinsButton.Get()) {
        spins->onClick.Clear();
        spins->onClick.Add(this, &ButtonsPanelRV::WatchVideoToDoubleSpins);
    }
    // Also fills in an empty bet type, which SetUp copies back to the caller's record afterwards.
    SettingUpReplayButton();
    if (ReplayButton* replay = replayButton.Get()) {
        replay->RemoveListener(this, &ButtonsPanelRV::GoToReplay);
        replay->AddListener(this, &ButtonsPanelRV::GoToReplay);
    }
    if (Dispatcher* notices = PlatformNotices()) {
        notices->RemoveListener(NETWORK_OFF, this, &ButtonsPanelRV::OnNetworkLostConnection);
        notices->AddListener(NETWORK_OFF, this, &ButtonsPanelRV::OnNetworkLostConnection);
        // Remembers that there is something to undo, so UnsubscribeAll goes to the dispatcher only
        // after a real subscription.
        _listeningNetwork = true;
    }
}

// Can run more than once, from the event and again from OnDestroy: the flag skips the dispatcher
// the second time.
void ButtonsPanelRV::UnsubscribeAll() {
    if (_listeningNetwork)
        if (Dispatcher* notices = PlatformNotices())
            notices->RemoveListener(NETWORK_OFF, this, &ButtonsPanelRV::OnNetworkLostConnection);
    _listeningNetwork = false;
    EventsManager::OnUnSubscribe.Remove(this, &ButtonsPanelRV::UnsubscribeAll);
}

void ButtonsPanelRV::OnDestroy() {
    UnsubscribeAll();
}

void ButtonsPanelRV::SettingUpReplayButton() {
    BetDefinition& bet = matchEndData.bet;
    // An empty type is derived from the entry fee, and if that gives nothing the bet counts as a
    // video bet. This comes before the test for a replay button because the type is needed even
    // without one.
    if (bet.type.empty()) {
        bet.type = BetDefinition::GetBetType({bet.entry}).potType;
        if (bet.type.empty()) bet.type = BetDefinition::CURRENCY_ID_VIDEO;
    }
    ReplayButton* replay = replayButton.Get();
    if (!replay) return;
    replay->SetActive(true);
    // Without an app config the default value of ConfigAppData supplies the platform currency.
    const std::string platform = dataManager && dataManager->AppConfig() ? dataManager->AppConfig()->platformCurrency
                                                                          : ConfigAppData{}.platformCurrency;
    const Player* own = ResultRecord::Own(matchEndData);
    // A replay is offered only if all four hold: a real money bet, an entry currency that converts
    // to the platform's, no onboarding bet, and an entry for the player, whose video the button
    // needs. In all other cases the button is hidden.
    if (bet.type == REAL_MONEY && StringUtilities::ChangeToDollar(bet.entry.currencyId) == platform &&
        !bet.isOnBoarding && own) {
        replay->SetCurrentMatchID(matchEndData.id);
        replay->SetVideoURL(own->video);
        if (comeFromGames)
            replay->CheckIfIsAvailable();
        else
            replay->CheckIfIsAvailableRecursive();
        return;
    }
    replay->SetActive(false);
}

// Only clears the flag: the rain ends when its routine next tests it, and items already falling
// are left alone.
void ButtonsPanelRV::StopRain() {
    if (ResultsView* view = GetComponentInParent<ResultsView>(true))
        if (AnimPanelRV* rain = view->animPanelRV.Get()) rain->Anim = false;
}

// Goes through the obstacles in order: a waiting match ends in an alert, a video bet has to pass
// the videos popup, and any other bet is put to the validator. Only then does matching open.
void ButtonsPanelRV::GoToPlayAgain() {
    Analytics("PlayAgain");
    StopRain();
    ZUVManager* app = ZUVManager::Instance();
    PopsManager* pops = app ? app->PopsManager() : nullptr;
    if (matchEndData.waiting) {
        if (pops) pops->ShowAlertPopup("#WAITING_MATCHES_TITLE", "#WAITING_COMPLETED_MATCHES", "#ACCEPT", false);
        return;
    }
    const BetDefinition& bet = matchEndData.bet;
    if (CardTexts::Upper(bet.type) == BetDefinition::CURRENCY_ID_VIDEO) {
        if (!pops) return;
        pops->OpenPopup(PopupTypes::SEE_VIDEOS, true, true);
        // The popup can outlive this panel, so the callback holds a Ref and does nothing once the
        // panel is destroyed. Matching for a video bet opens from this callback, not from the
        // click itself.
        if (auto* videos = dynamic_cast<ISeeVideosCallback*>(pops->GetPopup(PopupTypes::SEE_VIDEOS)))
            videos->SetSeeVideosCallback([self = Engine::Ref<ButtonsPanelRV>(this)] {
                if (ButtonsPanelRV* panel = self.Get()) panel->GoMatchAfterVideos();
            });
        pops->Populate({Converters::NumberLocalizedAutodecimals(bet.entry.amount)});
        return;
    }
    // Any answer but ALL_OK ends the click here; the callback handed to the validator can still
    // open matching later. Without a validator the match opens directly.
    if (validator) {
        Engine::Ref<ButtonsPanelRV> self(this);
        const auto answer = validator->ValidatePlay(bet.currency, bet.amount, [self] {
            if (ButtonsPanelRV* panel = self.Get()) panel->PlayAgainFromOneClick();
        });
        if (answer != Validator::ValidationResponse::ALL_OK) return;
    }
    GoMatchAfterVideos();
}

// Common end of every way to play again. The bet's total is passed as the prize, and the bet
// itself goes along as a shared copy that does not depend on this panel.
void ButtonsPanelRV::OpenMatching(float fee, const std::string& currency, bool comeFromVersus) {
    ViewsManager* views = viewsManager ? viewsManager : AppAccess::Views();
    if (!views) return;
    const BetDefinition& bet = matchEndData.bet;
    views->OpenMatching(bet.id, fee, bet.total, currency, comeFromVersus, bet.title,
                        std::make_shared<MatchModeData>(bet));
}

void ButtonsPanelRV::GoMatchAfterVideos() {
    const BetDefinition& bet = matchEndData.bet;
    // The entry fee stands in for a missing amount: amount 0 with an entry of 2.5 gives 2.5, while
    // amount 5 gives 5. The currency falls back separately, when its own string is empty.
    const float fee = bet.amount == 0 ? bet.entry.amount : bet.amount;
    const std::string currency = bet.currency.empty() ? bet.entry.currencyId : bet.currency;
    OpenMatching(fee, currency, false);
}

// Uses the very amount and currency that ValidatePlay was given, without falling back to the entry
// fee.
void ButtonsPanelRV::PlayAgainFromOneClick() {
    OpenMatching(matchEndData.bet.amount, matchEndData.bet.currency, comeFromGames);
}

// Shared by the next, home and challenge home buttons; comeFromGames alone decides where it leads.
// The animation and the rain are stopped before the view closes.
void ButtonsPanelRV::GoToGameLayout() {
    if (SequentialAnimation* win = _resultWinAnimation.Get()) win->StopAnimations();
    if (dataManager) dataManager->AllowBannersSafeArea = true;
    Analytics("Next");
    StopRain();
    if (ViewsManager* views = viewsManager ? viewsManager : AppAccess::Views()) views->ForceClose();
    if (comeFromGames) {
        UIEvents::Trigger_GoLayout(LayoutManager::LAYOUT_GAMES);
        UIEvents::Trigger_LayoutItemShown(LayoutManager::LAYOUT_GAMES);
        return;
    }
    // Has to be set before the layout changes and before the play tab is asked for its animations,
    // since the flag tells it that prizes are to be shown.
    if (dataManager) dataManager->SetShowPrizesPlayAnimation(true);
    UIEvents::Trigger_GoLayout(LayoutManager::LAYOUT_PLAY);
    UIEvents::Trigger_LayoutItemShown(LayoutManager::LAYOUT_PLAY);
    // The draw is read from the record's own result, not from the player's entry in it.
    const bool drawn = matchEndData.result == MatchEndData::MATCH_RESULT_DRAWN;
    Log::ShowColor("ButtonsPanelRV  matchEndData " + matchEndData.result, Log::Red);
    Log::ShowColor(std::string("ButtonsPanelRV  matchEndData is drawn ") + (drawn ? "True" : "False"), Log::Red);
    ViewsManager* views = viewsManager ? viewsManager : AppAccess::Views();
    // The cast gives null if the view is missing or of another type; the layout has changed by
    // then and only the tab's refresh is skipped.
    if (auto* play = dynamic_cast<LayoutPlay*>(views ? views->GetView(ViewTypes::LAYOUT_PLAY) : nullptr)) {
        play->LoadBattleCupsData(drawn);
        play->CheckShowLayoutPlayAnimations();
    }
}

// Sets the same flag as GoToGameLayout without any press, and likewise only for a match just
// played.
void ButtonsPanelRV::OnNetworkLostConnection() {
    if (!comeFromGames && dataManager) dataManager->SetShowPrizesPlayAnimation(true);
}

void ButtonsPanelRV::WatchVideoToDoubleSpins() {
    // Disabled before the advert starts, so a second tap cannot start another one.
    // CheckAdVideoResult enables it again when the advert was skipped.
    if (Engine::Button* spins = _doubleSpinsButton.Get()) spins->SetInteractable(false);
    ZUVManager* app = ZUVManager::Instance();
    AdController* adverts = app ? app->adController() : nullptr;
    if (!adverts) return;
    // Removed first so that one finished advert gives one call, even if an earlier attempt left
    // its handler in place.
    adverts->FinishedVideo.Remove(this, &ButtonsPanelRV::CheckAdVideoResult);
    adverts->FinishedVideo.Add(this, &ButtonsPanelRV::CheckAdVideoResult);
    adverts->WatchVideoAd(false, SPINS_ADVERT, "");
}

void ButtonsPanelRV::CheckAdVideoResult() {
    ZUVManager* app = ZUVManager::Instance();
    Engine::Ref<ButtonsPanelRV> self(this);
    // The answer can come after the panel or the manager has gone, so both are looked up again
    // inside the callback instead of being captured as plain pointers.
    CheckNetwork(app, [self](int) {
        ButtonsPanelRV* panel = self.Get();
        ZUVManager* manager = ZUVManager::Instance();
        AdController* adverts = manager ? manager->adController() : nullptr;
        if (!panel || !adverts) return;
        // The handler serves one advert only; if it stayed, a later advert watched elsewhere would
        // claim these spins again.
        adverts->FinishedVideo.Remove(panel, &ButtonsPanelRV::CheckAdVideoResult);
        switch (adverts->GetShowAdResult()) {
            case AdController::ShowAdResult::Failed:
                if (PopsManager* pops = manager->PopsManager())
                    pops->ShowAlertPopup("#OPS", "#VIDEO_AD_NOT_AVAILABLE", "#ACCEPT", true);
                break;
            case AdController::ShowAdResult::Skipped:
                if (Engine::Button* spins = panel->_doubleSpinsButton.Get()) spins->SetInteractable(true);
                break;
            // Watching to the end only sends the claim, tied to this match by its id. The doubled
            // number is shown after the server has accepted it, in ResponseClaimReward.
            case AdController::ShowAdResult::Finished: {
                DataManager* data = panel->dataManager ? panel->dataManager : AppAccess::Data();
                if (!data) break;
                RewardData reward;
                reward.rewardType = RewardData::VIDEO_MULTIPLIER_SPINS;
                reward.matchId = panel->matchEndData.id;
                data->SendClaimLevelReward(
                    reward,
                    [self](bool success, const std::optional<AmountType>& amount) {
                        if (ButtonsPanelRV* again = self.Get()) again->ResponseClaimReward(success, amount);
                    },
                    {});
                break;
            }
        }
    });
}

// A refused claim shows an alert and changes nothing else. An accepted one plays the animation,
// asks for the new balance and records the extra spins in the last match.
void ButtonsPanelRV::ResponseClaimReward(bool success, const std::optional<AmountType>& reward) {
    ZUVManager* app = ZUVManager::Instance();
    if (!success) {
        if (PopsManager* pops = app ? app->PopsManager() : nullptr)
            pops->ShowAlertPopup("#ERROR", "#ERROR_GENERAL", "#ACCEPT", false);
        return;
    }
    DoubleSpinsAnimation();
    DataManager* data = dataManager ? dataManager : AppAccess::Data();
    if (!data) return;
    if (ServerDataManager* server = data->ServerManager())
        if (ServerPlayerCalls* calls = server->playerCalls()) calls->UpdateBalance(true);
    if (const MatchEndData* last = data->GetLastMatchEndData()) {
        // The stored record is read-only here, so a copy is changed and handed back.
        MatchEndData changed = *last;
        // The fraction is cut off, not rounded: 12.9 becomes 12. A success without an amount
        // counts as 0.
        changed.extraSpins = reward ? static_cast<int32_t>(std::trunc(reward->amount)) : 0;
        data->SetLastMatchEndData(&changed);
    }
}

void ButtonsPanelRV::DoubleSpinsAnimation() {
    // A bet without a prize for position 1 has nothing to double.
    const std::vector<AmountType> first = matchEndData.bet.GetFirstPrizeByPosition(1);
    if (first.empty()) return;
    // The counter is searched for in the whole scene, not among this panel's fields. If there is
    // none, only the animation is dropped and the claim still stands.
    auto* count = Engine::FindObjectOfType<NumberCountingAnimation>();
    if (!count) return;
    const AmountType& prize = first.front();
    // Passes the doubled prize first and the plain prize second: for a prize of 10 that is 20 and
    // 10.
    count->ConfigureAnimation(prize.amount * 2, prize.amount, AppTextStyles::GetEmojiByCurrency(prize.currencyId, false),
                              true, DOUBLE_SPINS_SECONDS);
    count->ExecuteAnimation(true);
}

// A match that has not ended opens the simple replay with the player's own video. An ended one
// opens the full replay with all players, the prize and its currency.
void ButtonsPanelRV::GoToReplay() {
    Analytics("Replay");
    StopRain();
    ViewsManager* views = viewsManager ? viewsManager : AppAccess::Views();
    ZUVManager* app = ZUVManager::Instance();
    if (!views || !app) return;
    // Without settings the game counts as not landscape.
    const bool landscape = app->Settings() && app->Settings()->Value.GameOrientation == ORIENTATION::LANDSCAPE;
    const Player* own = ResultRecord::Own(matchEndData);
    if (!ResultRecord::Ended(matchEndData)) {
        // The player's video is all the simple replay receives, so without an entry for the player
        // nothing is opened.
        if (!own) return;
        OpenReplay(views, landscape ? ViewTypes::SIMPLE_REPLAY_LANDSCAPE : ViewTypes::SIMPLE_REPLAY_PORTRAIT,
                   {std::string(own->video)});
        return;
    }
    const BetDefinition& bet = matchEndData.bet;
    // A duel shows the bet's total in the bet's currency. With more than two players the first
    // prize for position 1 replaces both values, so amount and currency stay a pair.
    float amount = bet.total;
    std::string currency = bet.currency;
    if (matchEndData.players.size() > 2) {
        // A bet without a prize for position 1 shows no prize.
        const std::vector<AmountType> first = bet.GetFirstPrizeByPosition(1);
        amount = first.empty() ? 0 : first.front().amount;
        currency = first.empty() ? std::string() : first.front().currencyId;
    }
    OpenReplay(views, landscape ? ViewTypes::REPLAY_PORTRAIT : ViewTypes::REPLAY_LANDSCAPE,
               {matchEndData.players, amount, currency});
}

}  // namespace VEDErire
