/*
 * Carries a press on a match card to the matching view. Play splits on the fee currency: videos go
 * through the popup, other fees through the validator, and both roads meet in GoToMatching. There
 * a plain match opens the view directly, while a friend challenge may pass an interstitial before
 * OnHideInterstitial opens it. Actions handed to other screens are made by Step.
 */
#include "Code/Lobby/PlayModes/MatchMode.h"

#include <cmath>
#include <utility>

#include "Code/Analytics/AdController.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Offers/SeeVideosPopUp.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Utilities/Validator.h"
#include "Engine/Core/Log.h"

namespace VEDErire {
namespace {

UIManager* Ui() {
    ZUVManager* manager = ZUVManager::Instance();
    return manager ? manager->GetUIManager() : nullptr;
}

}  // namespace

MatchMode::MatchMode(std::shared_ptr<MatchModeData> data, PlaySectionType sectionType)
    : PlayBaseMode(std::move(data)), SectionType(sectionType) {}

std::string MatchMode::GetPlayers() const {
    return "2";
}

// With a shared owner the action holds a strong reference until it is released; without one it
// holds a bare this, and the mode must then outlive the action.
std::function<void()> MatchMode::Step(void (MatchMode::*step)()) {
    if (std::shared_ptr<PlayBaseMode> owner = weak_from_this().lock()) {
        auto self = std::static_pointer_cast<MatchMode>(owner);
        return [self, step] { ((*self).*step)(); };
    }
    return [this, step] { (this->*step)(); };
}

void MatchMode::Play() {
    ZUVManager* manager = ZUVManager::Instance();
    if (Data().fee.currency == CURRENCY_VIDEOS) {
        const float videos = GetEntry().amount;
        // A whole number from 0 up passes: 3 and 0 go on, while 2.5 and -1 are logged and end the
        // play.
        if (videos != std::floor(videos) || videos < 0) {
            Engine::Debug::LogError("MatchMode: a video entry needs a whole number of videos, not " +
                                    PlainText(videos));
            return;
        }
        UIManager* ui = Ui();
        PopsManager* pops = ui ? ui->popsManager() : nullptr;
        if (!pops) {
            Engine::Debug::LogWarning("MatchMode: no lobby to show the videos in");
            return;
        }
        // The popup has to be open before Current() can return it and take the callback; the
        // number of videos follows last.
        pops->OpenPopup(PopupTypes::SEE_VIDEOS, true, true);
        if (auto* videos = dynamic_cast<SeeVideosPopUp*>(pops->Current()))
            videos->_callback = Step(&MatchMode::GoMatchAfterVideos);
        pops->Populate({PlainText(GetEntry().amount)});
        return;
    }
    Validator* validator = manager ? manager->GetValidator() : nullptr;
    if (!validator) {
        Engine::Debug::LogWarning("MatchMode: no entry checks outside the lobby");
        return;
    }
    // The two actions differ: the one-click purchase goes straight on, while the second is Play
    // itself and runs the checks afresh.
    const Validator::ValidationResponse answer =
        validator->ValidatePlay(Data().fee.currency, Data().fee.amount,
                                Step(&MatchMode::PlayFromOneClickPayment), Step(&MatchMode::Play));
    // Any other answer has opened its own prompt already.
    if (answer == Validator::ValidationResponse::ALL_OK) GoToMatching();
}

void MatchMode::PlayWithoutValidation() {
    GoToMatching();
}

void MatchMode::PlayFromOneClickPayment() {
    GoToMatching();
}

void MatchMode::GoMatchAfterVideos() {
    GoToMatching();
}

void MatchMode::GoToMatching() {
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    // No data manager counts as no challenge.
    if (!data || !data->IsChallengingFriend()) {
        UIManager* ui = Ui();
        if (ViewsManager* views = ui ? ui->viewManager() : nullptr)
            views->OpenMatching(Data().id, Data().fee.amount, Data().pot.leftPanelPrize.amount,
                                Data().pot.leftPanelPrize.currencyId, true, Data().title, playBaseModeData);
        return;
    }
    if (data->GetWalletData().seasonPass.active) {
        OnHideInterstitial();
        return;
    }
    // manager is not null here, since data came from it.
    AdController* adverts = manager->adController();
    if (!adverts || !adverts->HasAds()) {
        // No advert can come to close: the challenge goes on at once, as with a season pass.
        OnHideInterstitial();
        return;
    }
    // Subscribed before the advert is asked for, so that its closing cannot come before the
    // subscription.
    adverts->SubscribeInterstitialHide(Step(&MatchMode::OnHideInterstitial));
    adverts->WatchInterstitial(CHALLENGE_PLACEMENT);
}

void MatchMode::OnHideInterstitial() {
    UIManager* ui = Ui();
    if (ViewsManager* views = ui ? ui->viewManager() : nullptr)
        views->OpenNewMatching(Data().id, Data().fee.amount, Data().pot.leftPanelPrize.amount,
                               Data().pot.leftPanelPrize.currencyId, true, Data().title, playBaseModeData);
}

}  // namespace VEDErire
