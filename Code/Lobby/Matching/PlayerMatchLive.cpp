#include "Code/Lobby/Matching/PlayerMatchLive.h"

#include <cstdio>

#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/League/MatchingPanels.h"
#include "Code/Lobby/Matching/MatchView.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

void PlayerMatchLive::Initialize(MatchView* matchView, const std::string& betID, const GameTips& gameTips,
                                 std::function<void()> joinChannelAction, const AmountType& prizePot) {
    _matchView = matchView;
    _betId = betID;
    _gameTips = gameTips;
    _joinChannelAction = std::move(joinChannelAction);
    _matchBeginData.reset();
    _channelName.clear();
    if (Engine::Button* back = matchView ? matchView->BackButton() : nullptr) {
        back->onClick.Remove(this, &PlayerMatchLive::LeaveChannel);
        back->onClick.Add(this, &PlayerMatchLive::LeaveChannel);
    }
    SetActiveBackButton(false);
    ZUVManager* manager = ZUVManager::Instance();
    LocalizationManager* texts = manager ? manager->GetLocalizationManager() : nullptr;
    if (Engine::Text* searching = _searchingOpponentText.Get())
        searching->SetText(texts ? texts->GetLocalizedText("#SEARCH_OPPONENT") : "#SEARCH_OPPONENT");
    if (Engine::GameObject* countdown = _countdownPanel.Get()) countdown->SetActive(false);
    UIManager* ui = manager ? manager->GetUIManager() : nullptr;
    if (Engine::Text* prize = _prizeText.Get()) {
        if (AppTextStyles* styles = ui ? ui->AppTextStyles() : nullptr)
            styles->FormatAndStylingTextPlay(prize, prizePot.amount, prizePot.currencyId, false, true, true,
                                             false);
        else
            prize->SetText(
                AppTextStyles::FormatTextByCurrency(prizePot.amount, prizePot.currencyId, true, false));
    }
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    if (!data) {
        JoinToMatchLive(std::nullopt);
        return;
    }
    Engine::Ref<PlayerMatchLive> self(this);
    data->GetReadyMatchLive(
        [self](const std::optional<MatchLiveBeginData>& match) {
            if (PlayerMatchLive* panel = self.Get()) panel->JoinToMatchLive(match);
        },
        betID);
}

void PlayerMatchLive::SetCountdown(int time) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", time);
    if (Engine::Text* counter = _counterDownText.Get())
        counter->SetText("<size=95%><sprite name=\"clock\"> 00:" + std::string(digits));
}

void PlayerMatchLive::JoinToMatchLive(const std::optional<MatchLiveBeginData>& matchData) {
    if (!matchData) {
        Log::Show("PlayerMatchLive: no live match for the bet " + _betId, Log::LogType::ERROR);
        ZUVManager* manager = ZUVManager::Instance();
        if (PopsManager* pops = manager ? manager->PopsManager() : nullptr) {
            UIEvents::OnAlertOk.Remove(this, &PlayerMatchLive::GoToLayoutPlay);
            UIEvents::OnAlertOk.Add(this, &PlayerMatchLive::GoToLayoutPlay);
            _waitingAlert = true;
            pops->ShowAlertPopup("#OPS", "#ERROR_JOIN_MATCH_LIVE", PopsManager::ACCEPT, true);
        }
        return;
    }
    _matchBeginData = matchData;
    // The channel is named after the match; the token is never written to the log.
    _channelName = matchData->matchId;
    Log::Show("PlayerMatchLive: joining the live match " + _channelName, Log::LogType::MESSAGE);
    if (Engine::GameObject* countdown = _countdownPanel.Get()) countdown->SetActive(true);
    if (_joinChannelAction) _joinChannelAction();
}

void PlayerMatchLive::GoToLayoutPlay() {
    UIEvents::OnAlertOk.Remove(this, &PlayerMatchLive::GoToLayoutPlay);
    _waitingAlert = false;
    UIEvents::Trigger_GoLayout(LayoutManager::LAYOUT_PLAY);
    UIEvents::Trigger_LayoutItemShown(LayoutManager::LAYOUT_PLAY);
}

void PlayerMatchLive::LeaveChannel() {
    _matchBeginData.reset();
    _channelName.clear();
}

void PlayerMatchLive::SetActiveBackButton(bool active) {
    MatchView* view = _matchView.Get();
    Engine::Button* back = view ? view->BackButton() : nullptr;
    if (back && back->gameObject()->activeSelf() != active) back->gameObject()->SetActive(active);
}

void PlayerMatchLive::OnDestroy() {
    if (_waitingAlert) UIEvents::OnAlertOk.Remove(this, &PlayerMatchLive::GoToLayoutPlay);
    LeaveChannel();
}

}  // namespace VEDErire
