/*
 * Runs the daily rewards popup: a row of day items, the claim of today's reward and the deposit
 * offer that some rewards carry. SetRewards starts Opening, which sets up each item and keeps the
 * loading screen until their pictures have settled; then BecomeVisible fades the popup in. A tap
 * runs the item's GetReward, which calls back into ShowAnimation to send the claim and then starts
 * the effect. The reply leads to Closing, to the deposit panel or to an error. m_opening marks one
 * opening, so late replies are dropped, and GoBack ends it.
 */
#include "Code/Offers/DailyRewardsPopUp.h"

#include <algorithm>
#include <cctype>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/ConfigAppData.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Storage/InvariantText.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Offers/DailyRewardClaimEffects.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Utilities/ExternalLinkOpener.h"
#include "Code/UI/Utilities/ImageLoader.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Motion/Animator.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ColorUtility.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// The cast to unsigned char is needed because toupper is undefined for negative values, which a
// plain char may hold for bytes above 127.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Null while a link of the chain is missing. Callers look the bar up anew each time and check it,
// so none is kept across a wait.
CoinsBar* Bar() {
    ZUVManager* app = ZUVManager::Instance();
    UIManager* ui = app ? app->GetUIManager() : nullptr;
    LayoutManager* layout = ui ? ui->layoutManager() : nullptr;
    return layout ? layout->GetCoinsBar() : nullptr;
}

// Without an app or analytics the event is dropped silently; the claim or refusal goes on
// regardless.
void SendDailyEvent(AnalyticsProperties properties) {
    ZUVManager* app = ZUVManager::Instance();
    if (AnalyticsConnector* analytics = app ? app->analytics() : nullptr)
        analytics->SendEngagementCustomNameWithPropertiesEvent(DailyRewardsPopUp::ANALYTICS_EVENT,
                                                               std::move(properties), false, false);
}

// One amount other than zero is enough: a deposit of 20 with the rest at 0 is an offer, while all
// zeros make a plain award. ShowAnimation chooses the reply path by this.
bool IsOffer(const Awards& award) {
    return award.offer.real != 0 || award.offer.deposit != 0 || award.offer.gg != 0 || award.offer.stars != 0;
}

}  // namespace

// ---------------------------------------------------------------- day item

DailyRewardPopUpItem::~DailyRewardPopUpItem() = default;

// Null, hidden animators and unknown trigger names are skipped, so callers can pass whatever
// Ref::Get gives them.
void DailyRewardPopUpItem::Trigger(Engine::Animator* animator, const char* trigger) {
    // The item animations are art of the scene: a placeholder item has none to trigger.
    if (animator && animator->gameObject()->activeInHierarchy() && animator->HasParameter(trigger))
        animator->SetTrigger(trigger);
}

// Joins the three amounts with plus signs, each in its own colour tag, in the order gg, stars,
// real. The label must support rich text, or the tags show as plain text.
std::string DailyRewardPopUpItem::BundleText(const List& list) const {
    using Engine::ColorUtility;
    return "<color=#" + ColorUtility::ToHtmlStringRGBA(_ggColor) + ">" + list.ggText + "</color> + <color=#" +
           ColorUtility::ToHtmlStringRGBA(_starsColor) + ">" + list.starsText + "</color> + <color=#" +
           ColorUtility::ToHtmlStringRGBA(_moneyColor) + ">" + list.realText + "</color>";
}

// Switches all three groups on each call, so exactly the chosen look is visible whatever was shown
// before.
void DailyRewardPopUpItem::ShowLook(Look look) {
    m_look = look;
    if (Engine::GameObject* g = _unlocked.group.Get()) g->SetActive(look == Look::Unlocked);
    if (Engine::GameObject* g = _locked.group.Get()) g->SetActive(look == Look::Locked);
    if (Engine::GameObject* g = _collected.group.Get()) g->SetActive(look == Look::Collected);
}

// Fills the item for one opening and may be called again for the next. The callbacks are stored
// first because the picture request at the end reports through _callbackWhenSet.
void DailyRewardPopUpItem::SetDailyReward(const Awards& award, bool interactable,
                                          std::function<void(const Awards&)> callback, int day,
                                          std::function<void(bool)> callbackWhenSet) {
    _id = award;
    _interactable = interactable;
    _callbackPopUp = std::move(callback);
    _day = day;
    _callbackWhenSet = std::move(callbackWhenSet);
    ZUVManager* app = ZUVManager::Instance();
    LocalizationManager* localization = app ? app->GetLocalizationManager() : nullptr;
    // A localized word "Day" and day 3 give "DAY 3"; without a localization manager the key itself
    // is shown.
    const std::string label =
        Upper(localization ? localization->GetLocalizedText(DAY_KEY) : std::string(DAY_KEY)) + " " +
        InvariantText::FromInt(day);
    // The collected look is left out, since it is built without a day label.
    for (LookGroup* look : {&_unlocked, &_locked})
        if (Engine::Text* text = look->dayLabel.Get()) text->SetText(label);
    if (Engine::Button* button = _button.Get()) {
        button->onClick.Clear();
        button->onClick.Add(this, &DailyRewardPopUpItem::GetReward);
    }
    // Off by default and switched on again only for the unlocked look, so a reused item does not
    // keep the glow of an earlier day.
    if (Engine::GameObject* back = _backEffect.Get()) back->SetActive(false);
    // The order of the tests matters. A collected day that is not today's shows as collected,
    // another day that is not today's as locked, and today's day shows as locked once collected.
    // What remains is today's open reward.
    if (award.collected && !interactable) {
        ShowLook(Look::Collected);
    } else if (!interactable) {
        ShowLook(Look::Locked);
        if (Engine::Text* text = _locked.prizeText.Get()) text->SetText(award.quantityText);
    } else if (award.collected) {
        ShowLook(Look::Locked);
        if (Engine::Text* text = _locked.prizeText.Get()) text->SetText(award.quantityText);
    } else {
        ShowLook(Look::Unlocked);
        // Drawn after its siblings, so the wider back effect is not covered by neighbouring days.
        transform()->SetAsLastSibling();
        if (Engine::GameObject* back = _backEffect.Get()) back->SetActive(true);
        if (Engine::Text* text = _unlocked.prizeText.Get())
            // A first day that is not a bundle has no bundle texts to join: it shows its amount.
            text->SetText(day == SPECIAL_DAY && award.type == "list" ? BundleText(award.list)
                                                                     : award.quantityText);
    }
    // Created on first use and then kept, so OnDisable has the same loader to stop.
    if (!_imageLoader) _imageLoader = std::make_unique<ImageLoader>();
    // The picture may arrive after the item has gone, so both callbacks go through a Ref and check
    // it first.
    Engine::Ref<DailyRewardPopUpItem> self(this);
    _imageLoader->LoadImageByCache(
        award.image,
        [self](const Engine::Sprite& sprite) {
            DailyRewardPopUpItem* item = self.Get();
            if (!item) return;
            for (LookGroup* look : {&item->_unlocked, &item->_locked, &item->_collected})
                if (Engine::Image* image = look->prizeImage.Get()) image->SetSprite(sprite);
            // The function is copied before the call, so it stays alive even if the call leads to
            // new callbacks being set on this item.
            if (auto settled = item->_callbackWhenSet) settled(true);
        },
        [self] {
            DailyRewardPopUpItem* item = self.Get();
            if (!item) return;
            // A failed picture also reports, because the popup waits for a report per day and
            // would otherwise stay on the loading screen.
            if (auto settled = item->_callbackWhenSet) settled(false);
        });
}

void DailyRewardPopUpItem::ItemAnimationIn() {
    if (Engine::CanvasGroup* group = _group.Get()) group->SetAlpha(1);
    Trigger(_animator.Get(), "AnimIn");
}

void DailyRewardPopUpItem::ItemAnimationOut() {
    Trigger(_animator.Get(), "AnimOut");
}

// Claims today's reward, or shakes the padlock on other days. The callback sends the claim before
// the effect starts; the effect does not wait for the reply.
void DailyRewardPopUpItem::GetReward() {
    if (!_interactable) {
        Trigger(_lock.Get(), "LockMovement");
        return;
    }
    SendDailyEvent({{"Day", InvariantText::FromInt(_day)}, {"Status", "Claimed"}});
    // Cleared before the callback, so a second tap reaches the padlock branch instead of sending
    // another claim.
    _interactable = false;
    // The award and the callback are copied, so the rest of this method does not depend on the
    // members staying unchanged during the call.
    const Awards award = _id;
    if (auto callback = _callbackPopUp) callback(award);
    Trigger(_animator.Get(), "Select");
    // This day is claimed like the others but plays no caption effect.
    if (_day == NO_EFFECT_DAY) return;
    // The popup's effect: the shown bundle text for a bundle, else the amount.
    std::string caption = InvariantText::FromFloat(award.quantity);
    // The label already holds the bundle text with its colour tags, so it is reused rather than
    // built again.
    if (award.type == "list")
        if (Engine::Text* text = _unlocked.prizeText.Get()) caption = text->text();
    Engine::Image* image = _unlocked.prizeImage.Get();
    Engine::Transform* parent = transform()->parent();
    DailyRewardsPopUp* popup = nullptr;
    // The item holds no pointer to its popup, so it climbs the parents until one has the popup
    // component. Reaching the root without a match means no effect.
    for (Engine::Transform* up = parent; up && !popup; up = up->parent())
        popup = up->gameObject()->GetComponent<DailyRewardsPopUp>();
    if (popup) popup->NewAnimation(caption, image ? image->sprite() : nullptr, award.type);
}

// Hides the padlock during the claim effect; OnDisable shows it again for the next opening.
void DailyRewardPopUpItem::DisableLock() {
    if (Engine::Animator* padlock = _lock.Get()) padlock->gameObject()->SetActive(false);
}

// Picks the effect by day number: none, the special one, or the normal one for the remaining days.
void DailyRewardPopUpItem::GetRewardAnimation() {
    if (_day == NO_EFFECT_DAY) return;
    if (_day == SPECIAL_DAY) {
        if (DailyRewardSpecialAnim* special = _specialAnim.Get()) special->Animate(this);
        return;
    }
    if (DailyRewardNormalAnim* normal = _normalAnim.Get()) normal->Animate(this);
}

// Stopping the loader keeps a picture still on its way from being delivered to a hidden item.
void DailyRewardPopUpItem::OnDisable() {
    if (_imageLoader) _imageLoader->StopImageLoader();
    if (Engine::Animator* padlock = _lock.Get()) padlock->gameObject()->SetActive(true);
}

// ---------------------------------------------------------------- popup

std::string DailyRewardsPopUp::Localized(const std::string& key, bool upper) const {
    const std::string text = localizationManager ? localizationManager->GetLocalizedText(key) : key;
    return upper ? Upper(text) : text;
}

// Fades the popup as a whole through the canvas group on its root; does nothing when there is
// none.
void DailyRewardsPopUp::SetAlpha(float alpha) {
    if (auto* group = GetComponent<Engine::CanvasGroup>()) group->SetAlpha(alpha);
}

// The flag pairs each hide with one show, so the several ways out can all call this without hiding
// a loading screen that this popup did not raise.
void DailyRewardsPopUp::HideLoading() {
    if (!m_loading) return;
    m_loading = false;
    UIEvents::Trigger_HideLoading(false);
}

void DailyRewardsPopUp::Init() {
    PopUp::Init();
    // Transparent from the start: the popup is active while the pictures load, and BecomeVisible
    // fades it in.
    SetAlpha(0);
    ZUVManager* app = ZUVManager::Instance();
    // A missing app or missing settings counts as a version with payments.
    _isNoPaymentsVersion =
        app && app->Settings() && app->Settings()->Value.BuildType == BUILD_TYPE::NoPayments;
    if (Engine::GameObject* deposit = m_panelDeposit.Get()) deposit->SetActive(false);
    // The title is a localized picture; the placeholder shows its text.
    if (Engine::Text* title = _titleText.Get()) title->SetText(Localized(TITLE, true));
    if (Engine::Button* close = closeButton.Get()) {
        close->onClick.Clear();
        // Until a claim opens the deposit panel, closing the popup means refusing the reward.
        close->onClick.Add(this, &DailyRewardsPopUp::RefuseReward);
    }
}

void DailyRewardsPopUp::SetRewards(const std::vector<Awards>& awards, const std::string& selected) {
    // A repeated call is ignored while the popup is up. Before that, a second call stops the
    // running routines and starts over under a new opening number.
    if (m_isVisible) return;
    ++m_opening;
    _selected = selected;
    StopAllRoutines();
    StartRoutine(Opening(awards));
}

// Takes the awards by value, so the routine does not depend on the caller's list staying alive.
Engine::Routine DailyRewardsPopUp::Opening(std::vector<Awards> awards) {
    const std::optional<int32_t> today = InvariantText::ToInt(_selected);
    // The selected index counts from 0 and the reported day from 1: "2" gives day 3, and a text
    // that is no number gives day 1.
    _activeDayForCloseButton = today ? *today + 1 : 1;
    if (Engine::Button* close = closeButton.Get()) close->gameObject()->SetActive(true);
    if (DailyRewardNewAnimations* gradient = m_gradientPanel.Get()) {
        gradient->gameObject()->SetActive(false);
        gradient->transform()->SetAsLastSibling();
    }
    if (Engine::GameObject* full = _fullPanel.Get()) full->SetActive(true);
    // A restart during loading keeps the loading screen that is already up, so shows and hides
    // stay paired.
    if (!m_loading) {
        UIEvents::Trigger_ShowLoading();
        m_loading = true;
    }
    // Reset before the items are set up, since a picture may settle while the loop below is still
    // running.
    days = 0;
    _waitAnimation = false;
    for (auto& item : rewardItems)
        if (DailyRewardPopUpItem* day = item.Get())
            if (Engine::CanvasGroup* group = day->_group.Get()) group->SetAlpha(0);
    // The check for an empty list is separate because zero awards for zero items would pass the
    // first test, and then no item would ever report. Surplus awards are ignored.
    if (awards.size() < rewardItems.size() || rewardItems.empty()) {
        // One award per day is needed; with fewer the days never settle, so leave with an error.
        Engine::Debug::LogWarning(
            "DailyRewardsPopUp: " + InvariantText::FromInt(static_cast<int32_t>(awards.size())) +
            " awards for " + InvariantText::FromInt(static_cast<int32_t>(rewardItems.size())) + " days");
        LeaveWithError();
        co_return;
    }
    const int opening = m_opening;
    Engine::Ref<DailyRewardsPopUp> self(this);
    for (std::size_t i = 0; i < rewardItems.size(); ++i) {
        DailyRewardPopUpItem* item = rewardItems[i].Get();
        if (!item) continue;
        // The index is compared as text, so "0" makes the first item today's, while the item
        // itself is told day i + 1.
        item->SetDailyReward(
            awards[i], InvariantText::FromInt(static_cast<int32_t>(i)) == _selected,
            [self](const Awards& award) {
                if (DailyRewardsPopUp* popup = self.Get()) popup->ShowAnimation(award);
            },
            static_cast<int>(i) + 1,
            [self, opening](bool loaded) {
                // Reports from another opening must not count, or the popup would appear before
                // its own pictures are ready.
                if (DailyRewardsPopUp* popup = self.Get(); popup && popup->m_opening == opening)
                    popup->QuitLoading(loaded);
            });
    }
    co_await Engine::NextFrame{};
    if (CoinsBar* bar = Bar()) bar->ShowOnTop();
    // Set only after the wait for a frame; from here on SetRewards is ignored until the popup
    // closes.
    m_isVisible = true;
}

// Counts loaded and failed pictures alike. The test for equality lets the popup appear once, on
// the last report: with seven items, the seventh.
void DailyRewardsPopUp::QuitLoading(bool) {
    ++days;
    if (days != static_cast<int>(rewardItems.size())) return;
    HideLoading();
    StartRoutine(BecomeVisible());
}

// One second from one alpha to the other: from 1 to 0, t = 0.25 gives 0.75. The cap on t makes the
// last step set exactly the end value.
Engine::Routine DailyRewardsPopUp::FadeAlpha(float from, float to) {
    for (float t = 0;;) {
        co_await Engine::EndOfFrame{};
        t = std::min(1.f, t + Engine::Time::deltaTime());
        SetAlpha(from + (to - from) * t);
        if (t >= 1) break;
    }
}

Engine::Routine DailyRewardsPopUp::BecomeVisible() {
    co_await Engine::NextFrame{};
    gameObject()->SetActive(true);
    if (Engine::Image* title = _titleImage.Get()) title->transform()->SetLocalScale({0, 0, 0});
    if (Engine::GameObject* full = _fullPanel.Get()) {
        // Closing shrinks this panel to nothing, so its full size has to be put back before it is
        // shown again.
        full->transform()->SetLocalScale({1, 1, 1});
        _scaleAnimation = Engine::Tween::Scale(full->transform(), 1.f, 1.f)
                              .SetEase(Engine::Ease::OutBounce)
                              .SetTarget(full);
    }
    // Started without waiting for it, so the fade runs while the days come in one after another.
    StartRoutine(FadeAlpha(0, 1));
    DailyRewardPopUpItem* today = nullptr;
    for (auto& ref : rewardItems) {
        DailyRewardPopUpItem* item = ref.Get();
        if (!item) continue;
        item->ItemAnimationIn();
        // Remembers the day shown as unlocked; when today's reward is already collected there is
        // none, and the highlight below is skipped.
        if (item->CurrentLook() == DailyRewardPopUpItem::Look::Unlocked) today = item;
        co_await Engine::WaitSeconds(0.2f);
    }
    if (!today) co_return;
    // The item may go away during the wait, so it is held by a Ref and looked up again afterwards.
    Engine::Ref<DailyRewardPopUpItem> highlighted(today);
    co_await Engine::WaitSeconds(1);
    if (DailyRewardPopUpItem* item = highlighted.Get()) {
        item->transform()->SetLocalScale({1, 1, 1});
        if (Engine::GameObject* group = item->_unlocked.group.Get())
            group->transform()->SetLocalScale({1, 1, 1});
        if (Engine::Animator* animator = item->_animator.Get(); animator && animator->HasParameter("Anim"))
            animator->SetTrigger("Anim");
    }
}

// Sends the claim for the tapped day. Offers and plain awards share the request, but the reply
// opens the deposit panel for the one and closes the popup for the other.
void DailyRewardsPopUp::ShowAnimation(const Awards& award) {
    if (!dataManager) return;
    // Done before the request, because the bar has to hold the old balance until the claim is
    // settled.
    if (CoinsBar* bar = Bar()) bar->SaveLastBalanceForAnimation();
    const bool offer = IsOffer(award);
    // An offer is kept for the panel that the reply opens. A plain award hides the close button
    // instead, so the player cannot refuse a reward whose claim is under way.
    if (offer)
        _currentAward = award;
    else if (Engine::Button* close = closeButton.Get())
        close->gameObject()->SetActive(false);
    const int opening = m_opening;
    Engine::Ref<DailyRewardsPopUp> self(this);
    dataManager->SendClaimReward(
        [self, opening, offer](const std::optional<ResponseClaimData>& reply) {
            DailyRewardsPopUp* popup = self.Get();
            // GoBack and OnDisable also raise m_opening, so a reply that comes after the popup was
            // closed does nothing.
            if (!popup || popup->m_opening != opening) return;
            if (offer)
                popup->OpenPanelDeposit(reply);
            else
                popup->ClaimCallback(reply);
        },
        false, ServerLoyaltyCalls::RouletteData{});
}

void DailyRewardsPopUp::NewAnimation(const std::string& reward, const Engine::Sprite* sprite,
                                     const std::string& type) {
    // The gradient panel is switched on first, as the caption and the copies are its children and
    // would not be seen on an inactive panel.
    ActiveFade();
    if (DailyRewardNewAnimations* gradient = m_gradientPanel.Get()) gradient->Animate(reward, sprite, type);
}

void DailyRewardsPopUp::ActiveFade() {
    for (auto& item : rewardItems)
        if (DailyRewardPopUpItem* day = item.Get()) day->DisableLock();
    if (DailyRewardNewAnimations* gradient = m_gradientPanel.Get()) gradient->gameObject()->SetActive(true);
}

void DailyRewardsPopUp::FailedClaim() {
    // A claim the server did not grant is no success: no effect, no offer panel, the bar free again.
    if (CoinsBar* bar = Bar()) bar->SetCanUpdateBalance(true);
    Engine::Debug::LogWarning("DailyRewardsPopUp: the daily reward claim was not granted");
    LeaveWithError();
}

// The way out for bad data and failed claims. The error is requested after the close, so the
// GoBack inside it is meant for this popup and not for the alert.
void DailyRewardsPopUp::LeaveWithError() {
    HideLoading();
    if (DailyRewardNewAnimations* gradient = m_gradientPanel.Get()) gradient->gameObject()->SetActive(false);
    PopsManager* pops = popupsManager;
    ClosePopup();
    if (pops) pops->ShowDefaultError();
}

void DailyRewardsPopUp::ClaimCallback(const std::optional<ResponseClaimData>& reply) {
    // No reply at all and a reply with another message are treated the same.
    if (!reply || reply->message != ResponseClaimData::SUCCESS) {
        FailedClaim();
        return;
    }
    // Tells Closing to leave time for the effect and to animate the new balance.
    _waitAnimation = true;
    StartRoutine(Closing());
}

// Closes in two modes. After a claim it waits for the effect and lets the balance fly in; after a
// refusal it only reloads the balance. Both then send the days out, shrink and fade the panel, and
// hand over to ClosePopup.
Engine::Routine DailyRewardsPopUp::Closing() {
    if (_waitAnimation) {
        co_await Engine::WaitSeconds(2);
        // The bar was frozen at the claim: the new balance flies in as coins once it has come.
        auto handler = std::make_shared<Engine::Event<>::Id>();
        *handler = EventsManager::OnBalanceLoaded.Add([handler] {
            EventsManager::OnBalanceLoaded.Remove(*handler);
            if (CoinsBar* bar = Bar()) bar->AnimateBalance(true, true, {});
        });
        DataManager* data = dataManager;
        ServerDataManager* server = data ? data->ServerManager() : nullptr;
        // Requested after the handler is in place, so a quick answer still starts the animation.
        if (ServerPlayerCalls* calls = server ? server->playerCalls() : nullptr) calls->UpdateBalance(true);
        co_await Engine::WaitSeconds(1);
        _waitAnimation = false;
    } else {
        DataManager* data = dataManager;
        ServerDataManager* server = data ? data->ServerManager() : nullptr;
        if (ServerPlayerCalls* calls = server ? server->playerCalls() : nullptr) calls->UpdateBalance(true);
    }
    // The days leave in reverse order, 0.2 s apart: five items take one second.
    for (auto it = rewardItems.rbegin(); it != rewardItems.rend(); ++it) {
        if (DailyRewardPopUpItem* item = it->Get()) item->ItemAnimationOut();
        co_await Engine::WaitSeconds(0.2f);
    }
    if (popupsManager) popupsManager->FadeOutBackground();
    if (DailyRewardNewAnimations* gradient = m_gradientPanel.Get()) gradient->gameObject()->SetActive(false);
    if (Engine::GameObject* full = _fullPanel.Get())
        _scaleAnimation = Engine::Tween::Scale(full->transform(), 0.f, 1.f)
                              .SetEase(Engine::Ease::OutBounce)
                              .SetTarget(full);
    {
        // Waited for, unlike the fade on opening. It lasts as long as the shrinking, so the popup
        // is not closed before both are done.
        Engine::Routine fade = FadeAlpha(1, 0);
        co_await std::move(fade);
    }
    m_isVisible = false;
    if (CoinsBar* bar = Bar()) bar->QuitOnTop();
    // The item animations may leave other scales behind; the next opening has to start from full
    // size.
    for (auto& item : rewardItems)
        if (DailyRewardPopUpItem* day = item.Get()) day->transform()->SetLocalScale({1, 1, 1});
    ClosePopup();
}

// Turns a granted offer into a payment for the wallet and swaps the day panel for the deposit
// panel.
void DailyRewardsPopUp::OpenPanelDeposit(const std::optional<ResponseClaimData>& reply) {
    if (!reply || reply->message != ResponseClaimData::SUCCESS) {
        FailedClaim();
        return;
    }
    // No coins fly on this path, so the bar is released here instead of after an animation.
    if (CoinsBar* bar = Bar()) bar->SetCanUpdateBalance(true);
    const Offer& offer = _currentAward.offer;
    // Starts from a blank payment, so nothing from an earlier offer is carried into this one.
    _payment = WalletData::Payments{};
    _payment.amount = static_cast<float>(offer.deposit);
    _payment.bonus = offer.real;
    // The id comes from the reply and not from the award, so the payment can only be filled once
    // the claim has succeeded.
    _payment.id = reply->playerPromoId;
    _payment.currency = offer.currency;
    _payment.type = "S";
    if (Engine::Button* close = closeButton.Get()) {
        close->gameObject()->SetActive(true);
        // The reward is claimed by now, so the close button must no longer send a refusal; it just
        // closes the popup.
        close->onClick.Clear();
        close->onClick.Add(this, &DailyRewardsPopUp::ClosePopup);
    }
    if (Engine::GameObject* full = _fullPanel.Get()) full->SetActive(false);
    if (Engine::GameObject* deposit = m_panelDeposit.Get()) deposit->SetActive(true);
    if (Engine::Button* button = m_depositButton.Get()) {
        button->onClick.Clear();
        // A version without payments cannot lead to the wallet, so the same button opens the store
        // link of the full version.
        if (_isNoPaymentsVersion) {
            if (Engine::Text* text = m_depositButtonText.Get())
                text->SetText(Localized("#DOWNLOAD_FULL_VERSION", false));
            button->onClick.Add(this, &DailyRewardsPopUp::OpenFullVersion);
        } else {
            if (Engine::Text* text = m_depositButtonText.Get())
                text->SetText(Localized("#DEPOSIT_DAILYREWARD", true));
            button->onClick.Add(this, &DailyRewardsPopUp::GoToDeposits);
        }
    }
    if (Engine::Text* text = m_titleDepositDeposit.Get())
        text->SetText(Localized("#DEPOSIT_DAILYREWARD", true));
    if (Engine::Text* text = m_titleDepositQuantity.Get()) text->SetText(Upper(offer.depositText));
    if (Engine::Text* text = m_titleDepositAnd.Get()) text->SetText(Localized("#AND_DAILYREWARD", true));
    if (Engine::Text* text = m_titleDepositWin.Get()) text->SetText(Localized("#WIN_DAILYREWARD", true));
    if (Engine::Text* text = m_giftTickets.Get()) text->SetText(offer.starsText);
    if (Engine::Text* text = m_giftBonushCash.Get()) text->SetText(offer.realText);
    if (Engine::Text* text = m_giftGG.Get()) text->SetText(offer.ggText);
}

void DailyRewardsPopUp::GoToDeposits() {
    PopsManager* pops = popupsManager;
    // The wallet takes this popup's place; only the balance bar and the state are put back.
    m_isVisible = false;
    if (CoinsBar* bar = Bar()) bar->QuitOnTop();
    // Cleared before the wallet opens, so a late tap cannot act on a popup that is being replaced.
    if (Engine::Button* close = closeButton.Get()) close->onClick.Clear();
    GoToWallet();
    // If this popup is still the current one after the wallet was requested, it closes itself.
    if (pops && pops->Current() == this) ClosePopup();
}

void DailyRewardsPopUp::GoToWallet() {
    if (popupsManager) popupsManager->ShowWalletPopUp({std::any(_payment)}, {});
}

void DailyRewardsPopUp::OpenFullVersion() {
    DataManager* data = dataManager;
    const ConfigAppData* config = data ? data->AppConfig() : nullptr;
    if (!config) return;
    // Reached only when the app configuration is available; without it the tap has no effect.
    ExternalLinkOpener::Open(config->fullVersionStoreUrl);
}

void DailyRewardsPopUp::RefuseReward() {
    SendDailyEvent({{"DayRefused", InvariantText::FromInt(_activeDayForCloseButton)}, {"Status", "Refused"}});
    // The listener is removed at once, so a second tap during the closing animation does not
    // refuse twice.
    if (Engine::Button* close = closeButton.Get())
        close->onClick.Remove(this, &DailyRewardsPopUp::RefuseReward);
    // The result is ignored: the popup closes whether or not the refusal reached the server.
    if (dataManager) dataManager->SendRefuseReward([](bool) {});
    if (CoinsBar* bar = Bar()) bar->QuitOnTop();
    // Selects the short branch of Closing, as there is no claim effect to wait for.
    _waitAnimation = false;
    StartRoutine(Closing());
}

// The bar leaves the top layer before the popup goes, for those paths that have not done it yet.
void DailyRewardsPopUp::ClosePopup() {
    if (CoinsBar* bar = Bar()) bar->QuitOnTop();
    GoBack();
}

// All state is settled before the manager is called, and nothing of the popup is touched after
// that call. The raised m_opening turns away pictures and claim replies that are still on their
// way.
void DailyRewardsPopUp::GoBack() {
    HideLoading();
    if (Engine::Button* close = closeButton.Get()) close->onClick.Clear();
    ++m_opening;
    PopsManager* pops = popupsManager;
    m_isVisible = false;
    if (pops) pops->GoBack();
}

// Covers a popup that is hidden without GoBack. If both run, m_opening goes up twice, which does
// no harm because it is only compared for equality.
void DailyRewardsPopUp::OnDisable() {
    HideLoading();
    m_isVisible = false;
    ++m_opening;
}

void DailyRewardsPopUp::PopUpCancel() {
    UIEvents::OnAlertOk.Remove(this, &DailyRewardsPopUp::OpenWithdrawView);
}

void DailyRewardsPopUp::OpenWithdrawView() {
    UIEvents::OnAlertOk.Remove(this, &DailyRewardsPopUp::OpenWithdrawView);
}

Engine::Template DailyRewardsPopUp::MakeTemplate() {
    return Engine::Template(
        "DailyRewardsPopup",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            Stretch(&root);
            auto* popup = root.AddComponent<DailyRewardsPopUp>();
            // SetAlpha looks for this group on the popup's own object; without it the fades would
            // have no effect.
            root.AddComponent<Engine::CanvasGroup>();
            Engine::GameObject* full =
                TintedBox("FullPanel", root.transform(), {960, 1300}, {0, 0}, {0.12f, 0.14f, 0.26f, 1});
            popup->_fullPanel = full;
            popup->_titleImage = Picture("TitleImage", full->transform(), {700, 140}, {0, 560});
            popup->_titleImage->SetColor({0.9f, 0.7f, 0.2f, 1});
            popup->_titleText = Label("Title", popup->_titleImage->transform(), {700, 140});
            popup->_titleText->SetFontSize(56);
            popup->_titleText->SetText("DAILY REWARD");
            for (int i = 0; i < DAYS; ++i) {
                // The first four days sit at x -330, -110, 110 and 330. The second row is centred
                // on index 5, so indices 4, 5 and 6 sit at -220, 0 and 220.
                const float x = static_cast<float>(i < 4 ? (i - 1.5f) * 220.f : (i - 5) * 220.f);
                const float y = i < 4 ? 220.f : -180.f;
                Engine::GameObject* itemObject =
                    Element("Day" + std::to_string(i + 1), full->transform(), {200, 340}, {x, y});
                auto* item = itemObject->AddComponent<DailyRewardPopUpItem>();
                item->_group = itemObject->AddComponent<Engine::CanvasGroup>();
                item->_backEffect = TintedBox("BackEffect", itemObject->transform(), {230, 370}, {0, 0},
                                              {1, 0.9f, 0.4f, 0.6f});
                // Builds one of the three looks of a day. They have the same size and place, and
                // ShowLook decides which is seen; a look without a day label gets a fixed
                // "COLLECTED" text instead.
                auto makeLook = [&](const char* name, Engine::Color color, bool dayLabel) {
                    DailyRewardPopUpItem::LookGroup look;
                    Engine::GameObject* group =
                        TintedBox(name, itemObject->transform(), {200, 340}, {0, 0}, color);
                    look.group = group;
                    look.prizeImage = Picture("Prize", group->transform(), {120, 120}, {0, 30});
                    look.prizeText = Label("PrizeText", group->transform(), {190, 80}, {0, -100});
                    look.prizeText->SetFontSize(26);
                    // Needed for the colour tags that BundleText writes.
                    look.prizeText->SetSupportRichText(true);
                    if (dayLabel) {
                        look.dayLabel = Label("DayLabel", group->transform(), {190, 50}, {0, 135});
                        look.dayLabel->SetFontSize(28);
                    } else {
                        Label("Collected", group->transform(), {190, 50}, {0, 135})->SetText("COLLECTED");
                    }
                    return look;
                };
                item->_unlocked = makeLook("Unlocked", {0.2f, 0.55f, 0.3f, 1}, true);
                item->_locked = makeLook("Locked", {0.3f, 0.3f, 0.36f, 1}, true);
                item->_collected = makeLook("CollectedLook", {0.18f, 0.18f, 0.2f, 1}, false);
                Engine::GameObject* padlock =
                    TintedBox("Lock", itemObject->transform(), {50, 50}, {70, 140}, {0.8f, 0.8f, 0.8f, 1});
                Label("LockLabel", padlock->transform(), {50, 50})->SetText("L");
                item->_lock = padlock->AddComponent<Engine::Animator>();
                Engine::GameObject* buttonObject = Element("Button", itemObject->transform(), {200, 340});
                auto* hit = buttonObject->AddComponent<Engine::Image>();
                // Fully transparent: the picture only gives the button an area to hit, over
                // whichever look is shown below it.
                hit->SetColor({0, 0, 0, 0});
                item->_button = buttonObject->AddComponent<Engine::Button>();
                item->_button->SetTargetGraphic(hit);
                item->_normalAnim = itemObject->AddComponent<DailyRewardNormalAnim>();
                item->_specialAnim = itemObject->AddComponent<DailyRewardSpecialAnim>();
                // The order of this list is the order of the days, since Opening matches awards to
                // items by index.
                popup->rewardItems.push_back(item);
            }
            Engine::GameObject* gradient =
                TintedBox("GradientPanel", root.transform(), {1080, 1920}, {0, 0}, {0, 0, 0, 0.55f});
            auto* effect = gradient->AddComponent<DailyRewardNewAnimations>();
            effect->_rewardText = Label("RewardText", gradient->transform(), {900, 140}, {0, 200});
            effect->_rewardText->SetFontSize(64);
            effect->_rewardText->SetSupportRichText(true);
            effect->_imageExample = Picture("ImageExample", gradient->transform(), {120, 120}, {0, 200});
            popup->m_gradientPanel = effect;
            // Inactive until a claim; ActiveFade switches it on.
            gradient->SetActive(false);

            Engine::GameObject* deposit =
                TintedBox("DepositPanel", root.transform(), {900, 1000}, {0, 0}, {0.1f, 0.2f, 0.35f, 1});
            popup->m_panelDeposit = deposit;
            popup->m_titleDepositDeposit = Label("TitleDeposit", deposit->transform(), {800, 70}, {0, 380});
            popup->m_titleDepositQuantity = Label("TitleQuantity", deposit->transform(), {800, 90}, {0, 300});
            popup->m_titleDepositQuantity->SetFontSize(64);
            popup->m_titleDepositAnd = Label("TitleAnd", deposit->transform(), {800, 70}, {0, 220});
            popup->m_titleDepositWin = Label("TitleWin", deposit->transform(), {800, 70}, {0, 150});
            popup->m_giftTickets = Label("GiftTickets", deposit->transform(), {260, 80}, {-280, 0});
            popup->m_giftBonushCash = Label("GiftBonusCash", deposit->transform(), {260, 80}, {0, 0});
            popup->m_giftGG = Label("GiftGG", deposit->transform(), {260, 80}, {280, 0});
            Engine::Text* caption = nullptr;
            popup->m_depositButton =
                TextButton("DepositButton", deposit->transform(), {420, 120}, {0, -330}, &caption);
            popup->m_depositButtonText = caption;
            deposit->SetActive(false);

            caption = nullptr;
            // A child of the root and not of the day panel, so it stays available when the deposit
            // panel takes that panel's place.
            popup->closeButton =
                TextButton("CloseButton", root.transform(), {100, 100}, {430, 620}, &caption);
            caption->SetText("X");
        },
        true);
}

}  // namespace VEDErire
