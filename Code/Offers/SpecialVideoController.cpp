/*
 * Offers premium rewarded videos in a repeating cycle. The controller's timer leads to CheckShow,
 * which asks the server what to offer, and ShowAnswer then slides in the bonus button, the match
 * panel or both. A finished video is claimed from the server and ends in a refreshed balance or in
 * the start of the offered match. InitTimer or StartAfterGame sets the cycle going, and closing an
 * offer or ending its video starts the next wait through the controller that the offer keeps. The
 * match panel also reports over the Dispatcher when it comes and goes, so that the button can move
 * out of its way.
 */
#include "Code/Offers/SpecialVideoController.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "Code/Analytics/AdController.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/ConfigAppData.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/PlayFacade.h"
#include "Code/Lobby/PlayModes/MatchMode.h"
#include "Code/Server/NetworkController.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/View.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/Utilities/Chrono.h"
#include "Code/UI/Utilities/Timer.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Engine/Codec/JsonRecord.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Tween.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// Duration of the slides of both offers, in and out alike.
constexpr float MOVE_TIME = 1;

// Looked up afresh at each use; null while the app does not exist, so callers test it.
AdController* Adverts() {
    ZUVManager* app = AppAccess::App();
    return app ? app->adController() : nullptr;
}

// Points into the app's configuration and is null without one. The callers read a value at once
// and do not keep the pointer.
const PremiumAdsPopupConfig* Config() {
    DataManager* data = AppAccess::Data();
    const ConfigAppData* config = data ? data->AppConfig() : nullptr;
    return config ? &config->premiumAdsPopupConfig : nullptr;
}

// Prefers the AppTextStyles component of the UI manager, which formats the label itself; without
// it the label gets the plain text with its currency emoji.
void Amount(const Engine::Ref<Engine::Text>& label, const AmountType& amount) {
    Engine::Text* text = label.Get();
    if (!text) return;
    UIManager* ui = AppAccess::Ui();
    const AppTextStyles* styles = ui ? ui->GetComponent<AppTextStyles>() : nullptr;
    if (styles)
        styles->FormatAndStylingTextPlay(text, amount.amount, amount.currencyId, false, true, true, false);
    else
        text->SetText(AppTextStyles::GetTextWithEmoji(amount.amount, amount.currencyId, true, true, true));
}

// Falls back to the key itself, so a label still shows something when no localization is
// available.
std::string Localized(const std::string& key) {
    ZUVManager* app = AppAccess::App();
    LocalizationManager* texts = app ? app->GetLocalizationManager() : nullptr;
    return texts ? texts->GetLocalizedText(key) : key;
}

// Switches the part's whole object, not just the component; a part that is not bound is ignored.
void Show(Engine::Component* part, bool shown) {
    if (part) part->gameObject()->SetActive(shown);
}

// The countdown of an offer: its end runs the closing once (the chrono repeats it at zero).
void StartCountdown(Chrono* chrono, float seconds, std::function<void()> end) {
    // Without a chrono no countdown runs and the end action is not called, so the offer stays
    // until something else closes it.
    if (!chrono) return;
    // Shared ownership, because copies of the lambda have to see the same function: once one of
    // them empties it, it is empty for the rest.
    auto once = std::make_shared<std::function<void()>>(std::move(end));
    chrono->SetActionAfterFinish([once] {
        // Taken out and emptied before it runs, so a repeated call finds nothing to run, even one
        // made from inside the action.
        std::function<void()> run = std::move(*once);
        *once = {};
        if (run) run();
    });
    // Started after the action is set, so a span of zero, which a missing configuration gives,
    // still finds the action in place.
    chrono->SetCountDownByTimeSpan(
        std::chrono::duration_cast<Chrono::TimeSpan>(std::chrono::duration<double>(seconds)), false, true,
        false, false);
}

// Without a popup manager the alert is silently dropped.
void Alert(const char* title, const char* description, bool forceClose) {
    if (PopsManager* pops = AppAccess::Popups())
        pops->ShowAlertPopup(title, description, PopsManager::ACCEPT, forceClose);
}

// The type tells the server which of the two offers was watched, and the advert's data goes with
// it. The verdict comes back through the answer function.
void Claim(const char* type, const VideoAdInfo& info,
           std::function<void(bool, const std::optional<AmountType>&)> answer) {
    DataManager* data = AppAccess::Data();
    if (!data) return;
    RewardData reward;
    reward.rewardType = type;
    reward.data = info;
    data->SendClaimLevelReward(reward, std::move(answer), {});
}

// Once the network answers, plays the best-paying loaded video for a premium offer, which hears
// the result through its CheckAdVideoResult.
template <class Offer>
void PlayPremiumVideo(Offer* offer, bool Offer::*listening) {
    // An offer type has to supply CheckAdVideoResult and videoInfoData; its listening flag comes
    // as a pointer to member. The Ref covers an offer destroyed before the network answers.
    Engine::Ref<Offer> self(offer);
    CheckNetwork(AppAccess::App(), [self, listening](int status) {
        Offer* target = self.Get();
        AdController* adverts = Adverts();
        // Leaves the offer as it is with its button still wired, so another click tries again.
        if (!target || status != static_cast<int>(NetworkConnection::NetworkStatus::ACTIVE) || !adverts ||
            !adverts->HasAds())
            return;
        // Two clicks would otherwise subscribe twice, and one finished video would be claimed
        // twice.
        adverts->FinishedVideo.Remove(target, &Offer::CheckAdVideoResult);
        adverts->FinishedVideo.Add(target, &Offer::CheckAdVideoResult);
        target->*listening = true;
        // Asked again when the video is played, since the loaded adverts may have changed since
        // CheckShow. It is stored before the video starts because the claim sends this same
        // record.
        target->videoInfoData = adverts->GetExpensiveVideoAdInfo().value_or(VideoAdInfo{});
        adverts->WatchVideoAd(true, ScpecialVideoController::PLACEMENT,
                              target->videoInfoData.adUnitIdentifier);
    });
}

// Stops hearing the adverts and releases the blocker the video held; a video that could not play
// is told by an alert. The result, for the offer to claim a finished video.
template <class Offer>
AdController::ShowAdResult TakePremiumVideoResult(Offer* offer, bool Offer::*listening) {
    // Unsubscribing comes first, so one playing gives the offer one result.
    AdController* adverts = Adverts();
    if (adverts) adverts->FinishedVideo.Remove(offer, &Offer::CheckAdVideoResult);
    offer->*listening = false;
    UIEvents::Trigger_HideLoading(false);
    // A missing AdController counts as a failure and so raises the alert. A skipped video raises
    // none; the callers claim nothing unless the result is Finished.
    const AdController::ShowAdResult result =
        adverts ? adverts->GetShowAdResult() : AdController::ShowAdResult::Failed;
    if (result == AdController::ShowAdResult::Failed) Alert("#OPS", "#VIDEO_AD_NOT_AVAILABLE", true);
    return result;
}

}  // namespace

// ---------------------------------------------------------------- controller

float ScpecialVideoController::DefaultWaitingFreq() const {
    // Zero without a configuration. CheckShow and ShowAnswer raise it to at least MIN_WAIT_AGAIN
    // before they wait again.
    const PremiumAdsPopupConfig* config = Config();
    return config ? static_cast<float>(config->defaultWaitingFreq) : 0;
}

// How long an offer counts down before it closes itself; zero without a configuration.
float ScpecialVideoController::DisplayTime() const {
    const PremiumAdsPopupConfig* config = Config();
    return config ? static_cast<float>(config->displayTime) : 0;
}

// Schedules the next CheckShow. Reset drops the wait in progress, so the latest call wins: when a
// video ends and the offer is closed afterwards, the CLOSED_WAIT of the closing replaces the wait
// set at the video's end.
void ScpecialVideoController::InitTimer(float seconds) {
    Timer* timer = _timer.Get();
    if (!timer) return;
    timer->Reset();
    Engine::Ref<ScpecialVideoController> self(this);
    timer->Execute(
        seconds,
        [self] {
            if (ScpecialVideoController* controller = self.Get()) controller->CheckShow();
        },
        {}, 1);
}

// Replaces any wait in progress with the one configured for the time after a game.
void ScpecialVideoController::StartAfterGame() {
    const PremiumAdsPopupConfig* config = Config();
    InitTimer(config ? static_cast<float>(config->afterGameFreq) : 0);
}

// An offer may appear over five layouts and nowhere else. An open web view, no current view or a
// view of any other type postpones it.
bool ScpecialVideoController::CheckProperViews() const {
    DataManager* data = AppAccess::Data();
    if (data && data->IsWebViewOpen) return false;
    ViewsManager* views = AppAccess::Views();
    View* current = views ? views->Current() : nullptr;
    if (!current) return false;
    for (const char* proper : {ViewTypes::LAYOUT_PLAY, ViewTypes::LAYOUT_GAMES, ViewTypes::LAYOUT_WALLET,
                               ViewTypes::LAYOUT_OFFERS, ViewTypes::LAYOUT_LEAGUE})
        if (current->Type == proper) return true;
    return false;
}

void ScpecialVideoController::CheckShow() {
    AdController* adverts = Adverts();
    DataManager* data = AppAccess::Data();
    // The pointers are tested before they are used, so the order of these conditions matters. Any
    // failure schedules another attempt, since nothing else here would continue the cycle.
    if (!CheckProperViews() || !adverts || !adverts->HasAds() || !adverts->HasExpensiveVideoAds() || !data) {
        // A configuration without a wait between attempts must not check again at once, for ever.
        InitTimer(std::max(DefaultWaitingFreq(), MIN_WAIT_AGAIN));
        return;
    }
    // The best-paying loaded advert goes to the server as JSON, and the answer depends on the
    // server alone: it names the offers to show, if any.
    videoInfoData = adverts->GetExpensiveVideoAdInfo().value_or(VideoAdInfo{});
    Engine::Ref<ScpecialVideoController> self(this);
    data->CheckToShowVideoRewardButton(Engine::Json::ToJson(videoInfoData),
                                       [self](const ServerMiscCallsJson::PremiumVideoRewardAnswer& answer) {
                                           if (ScpecialVideoController* controller = self.Get())
                                               controller->ShowAnswer(answer);
                                       });
}

void ScpecialVideoController::ShowAnswer(const ServerMiscCallsJson::PremiumVideoRewardAnswer& answer) {
    // The two flags are independent, so both offers may appear from one answer. The wait restarts
    // here when neither is offered; otherwise the offer restarts it. With just the bonus offered,
    // no timer is set until the button closes or its video ends.
    if (answer.hasToOfferPremiumAd)
        if (SpecialVideoButton* button = _specialVideoButton.Get())
            button->ShowButtonWithAd(answer.reward, this);
    if (answer.hasToOfferPremiumAdMatch)
        if (SpecialVideoMatch* match = _specialVideoMatch.Get())
            match->ShowButtonWithAd(answer.premiumMatch, this);
    if (!answer.hasToOfferPremiumAd && !answer.hasToOfferPremiumAdMatch)
        InitTimer(std::max(DefaultWaitingFreq(), MIN_WAIT_AGAIN));
}

// ---------------------------------------------------------------- bonus button

void SpecialVideoButton::Start() {
    // Both messages tell the button that another panel has come or gone. The listeners stay while
    // the button is hidden, so it already has the right height when it next slides in.
    if (Dispatcher* dispatcher = AppAccess::AppDispatcher()) {
        dispatcher->AddListener(ScpecialVideoController::SHOW_HOT_MATCHES_PANEL, this,
                                &SpecialVideoButton::ShowHotMatchesPanel);
        dispatcher->AddListener(ScpecialVideoController::SHOW_PREMIUM_AD_MATCH_PANEL, this,
                                &SpecialVideoButton::ShowPremiumAdMatchPanel);
    }
    if (Engine::Button* close = _closeButton.Get())
        close->onClick.Add(this, &SpecialVideoButton::CloseButton);
    // Read before the first slide moves the button; ShowButton later returns to this x.
    _initialPosition = transform()->localPosition();
    gameObject()->SetActive(false);
}

void SpecialVideoButton::OnDestroy() {
    // The events outlive the button, so whatever Start, a video or a pending claim subscribed is
    // removed here; otherwise they would call into a destroyed object.
    if (Dispatcher* dispatcher = AppAccess::AppDispatcher()) {
        dispatcher->RemoveListener(ScpecialVideoController::SHOW_HOT_MATCHES_PANEL, this,
                                   &SpecialVideoButton::ShowHotMatchesPanel);
        dispatcher->RemoveListener(ScpecialVideoController::SHOW_PREMIUM_AD_MATCH_PANEL, this,
                                   &SpecialVideoButton::ShowPremiumAdMatchPanel);
    }
    if (AdController* adverts = Adverts())
        adverts->FinishedVideo.Remove(this, &SpecialVideoButton::CheckAdVideoResult);
    if (m_waitingForBalance)
        EventsManager::OnBalanceLoaded.Remove(this, &SpecialVideoButton::OnBalanceUpdatedAnimation);
}

void SpecialVideoButton::ShowButtonWithAd(const AmountType& reward, ScpecialVideoController* controller) {
    // Kept so that closing the button or ending its video can start the controller's next wait.
    _controller = controller;
    Amount(_amountText, reward);
    if (Engine::Text* description = _descriptionText.Get()) description->SetText("BONUS CASH");
    Engine::Ref<SpecialVideoButton> self(this);
    // Running out of time closes the button in the same way as its close button does.
    StartCountdown(_chrono.Get(), controller ? controller->DisplayTime() : 0, [self] {
        if (SpecialVideoButton* button = self.Get()) button->CloseButton();
    });
    ShowButton();
}

void SpecialVideoButton::ShowButton() {
    // Despite its name, _normalSprite is a colour: it tints the image of the watch button.
    if (Engine::Button* watch = _watchVideoButton.Get())
        if (auto* image = watch->GetComponent<Engine::Image>()) image->SetColor(_normalSprite);
    Show(_amountText.Get(), true);
    Show(_descriptionText.Get(), true);
    Show(_descriptionSpecialText.Get(), false);
    _showButton = true;
    Engine::Transform* t = transform();
    // The height is kept as it stands, because MovePanel may have changed it while the button was
    // hidden. The slide changes x alone, from OFF_SCREEN_X to the remembered x.
    const Engine::Vector3 at = t->localPosition();
    t->SetLocalPosition({OFF_SCREEN_X, at.y, at.z});
    Engine::Tween::LocalMove(t, {_initialPosition.x, at.y, at.z}, MOVE_TIME).SetEase(Engine::Ease::OutExpo);
    gameObject()->SetActive(true);
    if (Engine::Button* watch = _watchVideoButton.Get()) {
        // This runs at each showing, so the old listener goes first; without that, a second
        // showing would make one click ask for two videos.
        watch->onClick.Clear();
        watch->onClick.Add(this, &SpecialVideoButton::ShowVideo);
    }
}

void SpecialVideoButton::CloseButton() {
    // The close button and the countdown can both ask during the same slide. The first wins, and
    // the flag falls when the slide ends so that the next showing can be closed again.
    if (justOnceClose) return;
    justOnceClose = true;
    Engine::Transform* t = transform();
    const Engine::Vector3 at = t->localPosition();
    Engine::Ref<SpecialVideoButton> self(this);
    Engine::Tween::LocalMove(t, {OFF_SCREEN_X, at.y, at.z}, MOVE_TIME)
        .SetEase(Engine::Ease::InExpo)
        .OnComplete([self] {
            // The next wait begins when the button has left, not when the closing was asked for,
            // so the slide does not eat into it.
            SpecialVideoButton* button = self.Get();
            if (!button) return;
            if (ScpecialVideoController* controller = button->_controller.Get())
                controller->InitTimer(ScpecialVideoController::CLOSED_WAIT);
            button->gameObject()->SetActive(false);
            button->justOnceClose = false;
        });
}

void SpecialVideoButton::ShowVideo() {
    PlayPremiumVideo(this, &SpecialVideoButton::m_listening);
}

void SpecialVideoButton::CheckAdVideoResult() {
    // A finished video hides the button at once, without a slide, and claims the reward. After a
    // skipped or failed one the button stays until it is closed or its countdown ends.
    _showButton = false;
    if (TakePremiumVideoResult(this, &SpecialVideoButton::m_listening) ==
        AdController::ShowAdResult::Finished) {
        gameObject()->SetActive(false);
        Engine::Ref<SpecialVideoButton> self(this);
        Claim(RewardData::PREMIUM_REWARDED_AD_POPUP, videoInfoData,
              [self](bool ok, const std::optional<AmountType>& amount) {
                  if (SpecialVideoButton* button = self.Get()) button->ResponseClaimReward(ok, amount);
              });
    }
    // Done for every result, with the configured wait instead of the CLOSED_WAIT that a closing
    // uses.
    if (ScpecialVideoController* controller = _controller.Get())
        controller->InitTimer(controller->DefaultWaitingFreq());
}

// The amount in the answer is ignored; what the player sees comes from the balance loaded
// afterwards.
void SpecialVideoButton::ResponseClaimReward(bool success, const std::optional<AmountType>&) {
    if (!success) {
        Alert("#ERROR", "#ERROR_GENERAL", false);
        return;
    }
    UIManager* ui = AppAccess::Ui();
    LayoutManager* layout = ui ? ui->layoutManager() : nullptr;
    // Has to come before the refresh, so that the animation still knows the old balance to start
    // from.
    if (CoinsBar* bar = layout ? layout->GetCoinsBar() : nullptr) bar->SaveLastBalanceForAnimation();
    // Two claims answered before the balance arrives share one subscription, so the animation
    // plays once. It is added before UpdateBalance so that the load is not missed.
    if (!m_waitingForBalance) {
        m_waitingForBalance = true;
        EventsManager::OnBalanceLoaded.Add(this, &SpecialVideoButton::OnBalanceUpdatedAnimation);
    }
    DataManager* data = AppAccess::Data();
    ServerDataManager* server = data ? data->ServerManager() : nullptr;
    if (ServerPlayerCalls* calls = server ? server->playerCalls() : nullptr) calls->UpdateBalance(true);
}

// Serves one balance load and then unsubscribes; otherwise any later load would play the reward
// animation again.
void SpecialVideoButton::OnBalanceUpdatedAnimation() {
    if (m_waitingForBalance)
        EventsManager::OnBalanceLoaded.Remove(this, &SpecialVideoButton::OnBalanceUpdatedAnimation);
    m_waitingForBalance = false;
    UIManager* ui = AppAccess::Ui();
    LayoutManager* layout = ui ? ui->layoutManager() : nullptr;
    if (CoinsBar* bar = layout ? layout->GetCoinsBar() : nullptr) bar->AnimateBalance(true, true, {});
    // Fetches the missions again after the reward.
    if (DataManager* data = AppAccess::Data()) data->GetMissions();
}

// Both listeners store their flag and let MovePanel weigh the two together, so the messages may
// come in any order.
void SpecialVideoButton::ShowHotMatchesPanel(bool showing) {
    _isHotMatchesPanelShowing = showing;
    MovePanel();
}

void SpecialVideoButton::ShowPremiumAdMatchPanel(bool showing) {
    _isPremiumAdMatchPanelShowing = showing;
    MovePanel();
}

void SpecialVideoButton::MovePanel() {
    Engine::Transform* t = transform();
    const Engine::Vector3 at = t->localPosition();
    // The match panel takes precedence over the hot matches. With both showing the height is
    // Y_WITH_MATCH_PANEL; when the match panel goes it becomes Y_WITH_HOT_MATCHES, and with
    // neither Y_ALONE. The x is kept as it stands.
    const float y = _isPremiumAdMatchPanelShowing ? Y_WITH_MATCH_PANEL
                    : _isHotMatchesPanelShowing   ? Y_WITH_HOT_MATCHES
                                                  : Y_ALONE;
    t->SetLocalPosition({at.x, y, at.z});
}

// ---------------------------------------------------------------- match panel

void SpecialVideoMatch::Start() {
    if (Engine::Button* close = _closeButton.Get()) close->onClick.Add(this, &SpecialVideoMatch::CloseButton);
    // The resting place is remembered before ShowPanel first moves the panel below it; just its y
    // is used later.
    _initialPosition = transform()->localPosition();
    gameObject()->SetActive(false);
    // Removed before it is added, so that the panel hears the event once.
    UIEvents::OnShowGamesPanel.Remove(this, &SpecialVideoMatch::HidePanel);
    UIEvents::OnShowGamesPanel.Add(this, &SpecialVideoMatch::HidePanel);
    Localize();
}

void SpecialVideoMatch::OnDestroy() {
    // UIEvents and the AdController outlive the panel, so both subscriptions end with it.
    UIEvents::OnShowGamesPanel.Remove(this, &SpecialVideoMatch::HidePanel);
    if (AdController* adverts = Adverts())
        adverts->FinishedVideo.Remove(this, &SpecialVideoMatch::CheckAdVideoResult);
}

void SpecialVideoMatch::Localize() {
    // Writes one localized text and skips a label that is not bound. The three entry titles share
    // a key because they belong to two alternative layouts.
    auto write = [](const Engine::Ref<Engine::Text>& label, const char* key) {
        if (Engine::Text* text = label.Get()) text->SetText(Localized(key));
    };
    write(_prizeTitleText, "#REWARD");
    write(_oldEntryTitleText, "#PLAY_ITEM_ENTRY");
    write(_entryTitleText, "#PLAY_ITEM_ENTRY");
    write(_entryTitleTextOnlyGG, "#PLAY_ITEM_ENTRY");
    write(_watchVideoText, "#PLAY");
    write(_freeEntryVideoText, "#FREE_ENTRY");
}

void SpecialVideoMatch::ShowButtonWithAd(const ServerMiscCallsJson::PremiumVideoMatchAnswer& match,
                                         ScpecialVideoController* controller) {
    _controller = controller;
    // The new entry goes to both of its labels; the choice of layout further down decides which
    // one is seen.
    Amount(_entryAmountext, match.newEntry);
    Amount(_entryAmountextOnlyGG, match.newEntry);
    Amount(_oldEntryAmountext, match.oldEntry);
    Amount(_prizeAmountext, match.prize);
    // Gives two lines, for eight players the emoji with 8 and below it the localized word.
    if (Engine::Text* players = _numberPlayersText.Get())
        players->SetText(AppTextStyles::GetEmoji("players", 90, false) +
                         std::to_string(match.numberOfPlayers) + "\n" + Localized("#PLAYERS"));
    Engine::Ref<SpecialVideoMatch> self(this);
    StartCountdown(_chrono.Get(), controller ? controller->DisplayTime() : 0, [self] {
        if (SpecialVideoMatch* panel = self.Get()) panel->CloseButton();
    });
    // Remembered for ResponseClaimReward, which looks the match up again once the claim is
    // answered.
    _matchIdToPlay = match.betId;
    // The currency of the old entry picks the layout. For "GG" the new entry stands alone in its
    // own labels; for any other currency the old entry is shown crossed out with the new one
    // beside it.
    const bool onlyGG = match.oldEntry.currencyId == "GG";
    Show(_entryTitleTextOnlyGG.Get(), onlyGG);
    Show(_entryAmountextOnlyGG.Get(), onlyGG);
    Show(_oldEntryTitleText.Get(), !onlyGG);
    Show(_oldEntryAmountext.Get(), !onlyGG);
    Show(_crossImage.Get(), !onlyGG);
    Show(_entryTitleText.Get(), !onlyGG);
    Show(_entryAmountext.Get(), !onlyGG);
    // Comes last, so the panel slides in with its texts and layout already in place.
    ShowPanel();
}

void SpecialVideoMatch::ShowPanel() {
    _showPanel = true;
    Engine::Transform* t = transform();
    const Engine::Vector3 at = t->localPosition();
    // Slides in vertically: x stays, and y runs from OFF_SCREEN_Y to the remembered height.
    t->SetLocalPosition({at.x, OFF_SCREEN_Y, at.z});
    Engine::Tween::LocalMove(t, {at.x, _initialPosition.y, at.z}, MOVE_TIME).SetEase(Engine::Ease::OutExpo);
    gameObject()->SetActive(true);
    if (Engine::Button* watch = _watchVideoButton.Get()) {
        watch->onClick.Clear();
        watch->onClick.Add(this, &SpecialVideoMatch::ShowVideo);
    }
    // SpecialVideoButton listens to this and changes its height for the panel.
    if (Dispatcher* dispatcher = AppAccess::AppDispatcher())
        dispatcher->Invoke(ScpecialVideoController::SHOW_PREMIUM_AD_MATCH_PANEL, true);
    // From here on CloseButton takes effect.
    isPanelShowing = true;
}

// The argument is ignored, so the panel closes whether the event says true or false. The watch
// button is cleared first so that no video can be started during the slide; ShowPanel wires it
// again.
void SpecialVideoMatch::HidePanel(bool) {
    if (Engine::Button* watch = _watchVideoButton.Get()) watch->onClick.Clear();
    CloseButton();
}

void SpecialVideoMatch::CloseButton() {
    // The event behind HidePanel can also arrive when no panel is up. Without the second test that
    // would start a slide and replace the controller's wait with CLOSED_WAIT.
    if (justOnceClose || !isPanelShowing) return;
    justOnceClose = true;
    Engine::Transform* t = transform();
    const Engine::Vector3 at = t->localPosition();
    Engine::Ref<SpecialVideoMatch> self(this);
    Engine::Tween::LocalMove(t, {at.x, OFF_SCREEN_Y, at.z}, MOVE_TIME)
        .SetEase(Engine::Ease::InExpo)
        .OnComplete([self] {
            // The panel counts as showing until the slide is over. Then the next wait begins, the
            // object is hidden, and the bonus button is told that it may move back.
            SpecialVideoMatch* panel = self.Get();
            if (!panel) return;
            if (ScpecialVideoController* controller = panel->_controller.Get())
                controller->InitTimer(ScpecialVideoController::CLOSED_WAIT);
            panel->gameObject()->SetActive(false);
            panel->justOnceClose = false;
            if (Dispatcher* dispatcher = AppAccess::AppDispatcher())
                dispatcher->Invoke(ScpecialVideoController::SHOW_PREMIUM_AD_MATCH_PANEL, false);
            panel->isPanelShowing = false;
        });
}

void SpecialVideoMatch::ShowVideo() {
    PlayPremiumVideo(this, &SpecialVideoMatch::m_listening);
}

// Unlike the bonus, a finished video leads into a game, so the loading screen covers the time
// until the claim is answered.
void SpecialVideoMatch::CheckAdVideoResult() {
    _showPanel = false;
    if (TakePremiumVideoResult(this, &SpecialVideoMatch::m_listening) ==
        AdController::ShowAdResult::Finished) {
        // Gone at once: the match starts next.
        gameObject()->SetActive(false);
        UIEvents::Trigger_ShowLoading();
        Engine::Ref<SpecialVideoMatch> self(this);
        Claim(RewardData::PREMIUM_REWARDED_AD_MATCH_POPUP, videoInfoData,
              [self](bool ok, const std::optional<AmountType>& amount) {
                  if (SpecialVideoMatch* panel = self.Get()) panel->ResponseClaimReward(ok, amount);
              });
    }
    // Runs for every result, so the cycle goes on after a skipped or failed video too.
    if (ScpecialVideoController* controller = _controller.Get())
        controller->InitTimer(controller->DefaultWaitingFreq());
}

namespace {

// Searches the AllCompetitions section for the cell with this bet id and returns the first one
// found. The result is null when the data, the facade, the section or the id is missing, and empty
// cells are passed over.
std::shared_ptr<PlayBaseMode> CompetitionCell(const std::string& betId) {
    DataManager* data = AppAccess::Data();
    PlayFacade* facade = data ? data->GetPlayFacade() : nullptr;
    if (!facade) return nullptr;
    const auto section = facade->SectionsData.find(PlaySectionType::AllCompetitions);
    if (section == facade->SectionsData.end()) return nullptr;
    for (const std::shared_ptr<PlayBaseMode>& cell : section->second.Cells)
        if (cell && cell->GetBetID() == betId) return cell;
    return nullptr;
}

}  // namespace

void SpecialVideoMatch::ResponseClaimReward(bool success, const std::optional<AmountType>&) {
    // Takes back the loading screen raised by CheckAdVideoResult. It comes before the branches, so
    // a refused claim releases it as well.
    UIEvents::Trigger_HideLoading(false);
    if (!success) {
        Alert("#ERROR", "#ERROR_GENERAL", false);
        return;
    }
    std::shared_ptr<PlayBaseMode> cell = CompetitionCell(_matchIdToPlay);
    // The cast gives null both for a cell that was not found and for one of another mode, so the
    // single test below covers both.
    auto match = std::dynamic_pointer_cast<MatchMode>(cell);
    if (!match) {
        Engine::Debug::LogWarning("SpecialVideoMatch: the offered match is no longer in the play list");
        return;
    }
    // Set before the match starts, so that it is in place for whatever the start reads.
    if (DataManager* data = AppAccess::Data()) data->IsHotMatches = true;
    match->PlayWithoutValidation();
}

// Works from the id passed in rather than _matchIdToPlay and starts a cell of any mode through its
// ordinary Play. An id that is not found does nothing.
void SpecialVideoMatch::ResponseClaimRewardMatch(bool success, const std::string& matchId) {
    UIEvents::Trigger_HideLoading(false);
    if (!success) {
        Alert("#ERROR", "#ERROR_GENERAL", false);
        return;
    }
    Engine::Debug::Log("REWARD CLAIMED: GOING TO PLAY VIDEO MATCH");
    if (std::shared_ptr<PlayBaseMode> cell = CompetitionCell(matchId)) cell->Play();
}

// ---------------------------------------------------------------- placeholder

Engine::Template ScpecialVideoController::PlaceholderTemplate() {
    return Engine::Template(
        "SpecialVideoController",
        [](Engine::GameObject& root) {
            WidgetBuild::Stretch(&root);
            auto* controller = root.AddComponent<ScpecialVideoController>();
            // InitTimer does nothing without this timer, so the whole cycle depends on it.
            controller->_timer = root.AddComponent<Timer>();

            // Placed at Y_ALONE, the height MovePanel gives when no other panel shows. Start takes
            // this x as the resting place for the slides.
            Engine::GameObject* buttonObject =
                WidgetBuild::TintedBox("SpecialVideoButton", root.transform(), {300, 300},
                                       {380, SpecialVideoButton::Y_ALONE}, {0.10f, 0.12f, 0.20f, 0.95f});
            auto* button = buttonObject->AddComponent<SpecialVideoButton>();
            // One pointer serves the captions of all the buttons below; each TextButton call
            // overwrites it, so a caption is set right after its button is made.
            Engine::Text* caption = nullptr;
            button->_watchVideoButton = WidgetBuild::TextButton("WatchButton", buttonObject->transform(),
                                                                {260, 120}, {0, -70}, &caption);
            caption->SetText("");
            button->_amountText =
                WidgetBuild::FitLabel("Amount", buttonObject->transform(), {260, 70}, {0, 60}, 44, "BONUS");
            button->_descriptionText = WidgetBuild::FitLabel("Description", buttonObject->transform(),
                                                             {260, 50}, {0, 10}, 28, "BONUS CASH");
            button->_descriptionSpecialText = WidgetBuild::FitLabel(
                "SpecialDescription", buttonObject->transform(), {260, 50}, {0, 10}, 28, "");
            Engine::Text* time =
                WidgetBuild::FitLabel("Countdown", buttonObject->transform(), {260, 50}, {0, 120}, 28, "");
            // The chrono sits on the object of the countdown label.
            button->_chrono = time->gameObject()->AddComponent<Chrono>();
            button->_closeButton = WidgetBuild::TextButton("CloseButton", buttonObject->transform(), {60, 60},
                                                           {130, 130}, &caption);
            caption->SetText("X");
            controller->_specialVideoButton = button;

            // The y of -600 becomes the height that ShowPanel slides up to, as Start reads it from
            // here.
            Engine::GameObject* panelObject = WidgetBuild::TintedBox(
                "SpecialVideoMatch", root.transform(), {1000, 420}, {0, -600}, {0.10f, 0.16f, 0.28f, 0.95f});
            auto* match = panelObject->AddComponent<SpecialVideoMatch>();
            match->_watchVideoPanel = panelObject;
            Engine::Transform* p = panelObject->transform();
            match->_prizeTitleText =
                WidgetBuild::FitLabel("PrizeTitle", p, {300, 50}, {-320, 140}, 30, "REWARD");
            match->_prizeAmountext = WidgetBuild::FitLabel("PrizeAmount", p, {300, 80}, {-320, 80}, 48, "");
            match->_numberPlayersText = WidgetBuild::FitLabel("Players", p, {260, 120}, {-320, -80}, 30, "");
            match->_oldEntryTitleText =
                WidgetBuild::FitLabel("OldEntryTitle", p, {260, 50}, {0, 140}, 30, "ENTRY");
            match->_oldEntryAmountext =
                WidgetBuild::FitLabel("OldEntryAmount", p, {260, 70}, {0, 80}, 40, "");
            // A bar 8 high at the same place as the old amount, so it strikes that amount through.
            match->_crossImage = WidgetBuild::Picture("Cross", p, {240, 8}, {0, 80});
            match->_crossImage->SetColor({0.9f, 0.2f, 0.2f, 1});
            match->_entryTitleText = WidgetBuild::FitLabel("EntryTitle", p, {260, 50}, {0, 10}, 30, "ENTRY");
            match->_entryAmountext = WidgetBuild::FitLabel("EntryAmount", p, {260, 70}, {0, -50}, 40, "");
            // These labels lie between the old entry's and the new entry's, at heights 60 and 0,
            // and would overlap them. ShowButtonWithAd shows one set at a time.
            match->_entryTitleTextOnlyGG =
                WidgetBuild::FitLabel("EntryTitleGG", p, {260, 50}, {0, 60}, 30, "ENTRY");
            match->_entryAmountextOnlyGG =
                WidgetBuild::FitLabel("EntryAmountGG", p, {260, 70}, {0, 0}, 40, "");
            match->_freeEntryVideoText =
                WidgetBuild::FitLabel("FreeEntry", p, {300, 50}, {320, 140}, 30, "FREE ENTRY");
            match->_watchVideoButton =
                WidgetBuild::TextButton("WatchButton", p, {300, 130}, {320, 20}, &caption);
            // Kept now, because the close button's caption replaces the pointer a few lines on.
            // Localize later writes to this label.
            match->_watchVideoText = caption;
            caption->SetText("PLAY");
            Engine::Text* countdown = WidgetBuild::FitLabel("Countdown", p, {300, 50}, {320, -120}, 28, "");
            match->_chrono = countdown->gameObject()->AddComponent<Chrono>();
            match->_closeButton = WidgetBuild::TextButton("CloseButton", p, {70, 70}, {460, 170}, &caption);
            caption->SetText("X");
            controller->_specialVideoMatch = match;
        },
        true);
}

}  // namespace VEDErire
