/*
 * Shows the wallet's first offer with its amounts, image and a ticking countdown, and opens the
 * wallet popup on it when pressed. SetUp fills the panel and, for an offer not yet viewed, asks
 * the server to begin its period, either at once on the wallet page or later through OnGoLayout.
 * For a viewed offer it starts the countdown. The routine handle, _forceExitTimer and
 * _startRoutineOnEnabled together carry that countdown across disabling and enabling.
 * CleanBeforeErasing unhooks the listeners and stops the timer before the object is destroyed.
 */
#include "Code/Offers/BonusOffersPanel.h"

#include <any>
#include <cstdio>

#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Server/ErrorManager.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Utilities/TimeUtils.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/Wallet/LayoutWalletHelpers.h"
#include "Code/Wallet/LayoutWalletSectionController.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// Points into the data manager's own list, so the result must not be kept once the offers may have
// changed. Callers fetch it anew and handle null, which stands for no data manager or no offers.
const WalletData::Payments* FirstOffer() {
    DataManager* data = AppAccess::Data();
    if (!data || data->GetWalletData().offers.empty()) return nullptr;
    return &data->GetWalletData().offers.front();
}

// Pads but never cuts: 5 gives "05", 120 gives "120". The buffer has room for the longest 64-bit
// number with its sign.
std::string TwoDigits(int64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(value));
    return text;
}

// Changes ASCII letters only, so the bytes of multi-byte UTF-8 characters in localized texts stay
// intact.
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}  // namespace

// 97445 seconds are 1 day (86400), 3 hours (10800), 4 minutes (240) and 5 seconds, giving
// "01:03:04:05"; 11045 seconds lack the day and give "03 : 04 : 05". Negative input counts as
// zero.
std::string BonusOffersPanel::RemainingText(int64_t secondsLeft) {
    if (secondsLeft < 0) secondsLeft = 0;
    const int64_t days = secondsLeft / 86400;
    const int64_t hours = secondsLeft / 3600 % 24;
    const int64_t minutes = secondsLeft / 60 % 60;
    const int64_t seconds = secondsLeft % 60;
    if (days < 1) return TwoDigits(hours) + " : " + TwoDigits(minutes) + " : " + TwoDigits(seconds);
    return TwoDigits(days) + ":" + TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

bool BonusOffersPanel::CheckSectionExistence(const WalletData& walletData) {
    if (walletData.offers.empty() || WalletTab::IsNoPayments()) return false;
    const WalletData::Payments& offer = walletData.offers.front();
    // The start only has to be present, while the end must also parse below, because the countdown
    // is computed from the end alone.
    if (offer.end.empty() || offer.start.empty()) return false;
    const std::optional<Engine::DateTime> end = Engine::DateTime::ParseRoundTrip(offer.end);
    if (!end) {
        Log::Show("BonusOffersPanel: the offer's end is no date", Log::LogType::WARNING);
        return false;
    }
    // Both sides are in UTC, so the device's time zone plays no part. An offer ending at this very
    // instant still counts as existing.
    return end->ToUniversalTime() >= Engine::DateTime::UtcNow();
}

void BonusOffersPanel::SetUpPanelSection(const WalletData& walletData) {
    if (!walletData.offers.empty()) SetUp(walletData.offers.front());
}

void BonusOffersPanel::CleanBeforeErasing() {
    ClearListeners();
    ErrorManager::OnServerError.Remove(this, &BonusOffersPanel::OnCheckBonusViewedError);
    StopTimer();
    Engine::Destroy(gameObject());
}

// Only the viewed flag is read from the argument; texts, image and end date come from FirstOffer,
// so the data manager must already hold the same offer.
void BonusOffersPanel::SetUp(const WalletData::Payments& specialPayment) {
    // Clearing first keeps a repeated set-up from registering the click handler twice, which would
    // open the popup twice per press.
    ClearListeners();
    AddListeners();
    Localize();
    LoadOfferImageFromServer();
    UIManager* ui = AppAccess::Ui();
    LayoutManager* layout = ui ? ui->layoutManager() : nullptr;
    if (layout && layout->GetActiveLayoutIndex() == WALLET_PAGE) {
        CheckBonusViewed(WALLET_PAGE);
    } else {
        // Away from the wallet page the server is not told yet; OnGoLayout does that once the
        // player gets there. Removing before adding keeps a single subscription.
        UIEvents::OnGoLayout.Remove(this, &BonusOffersPanel::OnGoLayout);
        UIEvents::OnGoLayout.Add(this, &BonusOffersPanel::OnGoLayout);
    }
    // An unviewed offer gets no countdown here, as its period is yet to be started by
    // CheckBonusViewed.
    if (specialPayment.viewed) {
        // StartTimer returns early on an inactive object, before its own stop, so an old countdown
        // has to be ended here. The flag set below then lets OnEnable start the new one.
        StopRoutineOnly();
        _forceExitTimer = true;
        StartTimer();
        _startRoutineOnEnabled = true;
    }
    // Second place among the siblings; CarouselOffersPanel puts itself at index 0.
    gameObject()->transform()->SetSiblingIndex(1);
}

// Goes through the button's onClick, so it runs whatever is registered there, as a real press
// would.
void BonusOffersPanel::ClickOfferButton() {
    if (Engine::Button* button = _acceptButton.Get()) button->onClick.Invoke();
}

// The click handler that AddListeners registers. The event is sent even when GoToOffer found no
// popup manager and opened nothing.
void BonusOffersPanel::CheckBirthDate() {
    GoToOffer();
    WalletTab::SendEvent("MoneyScreen", {{"TopOfferButton", "Pressed"}});
}

void BonusOffersPanel::GoToOffer() {
    PopsManager* pops = AppAccess::Popups();
    if (!pops) return;
    const WalletData::Payments* offer = FirstOffer();
    // The popup gets its own copy of the offer, or an empty std::any when there is none, so it
    // does not depend on the wallet list staying unchanged.
    pops->ShowWalletPopUp({offer ? std::any(*offer) : std::any()}, {});
}

void BonusOffersPanel::CheckBonusViewed(int index) {
    if (index != WALLET_PAGE) return;
    const WalletData::Payments* offer = FirstOffer();
    DataManager* data = AppAccess::Data();
    // An offer already viewed has its period running, so no second request is sent for it.
    if (!offer || offer->viewed || !data) return;
    // Removing first leaves one error subscription, however many requests are made before an
    // answer arrives.
    ErrorManager::OnServerError.Remove(this, &BonusOffersPanel::OnCheckBonusViewedError);
    ErrorManager::OnServerError.Add(this, &BonusOffersPanel::OnCheckBonusViewedError);
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%.0f", TimeUtils::GetUtcTimeStamp());
    // The answer may come after the panel is destroyed. The callback therefore holds a Ref and
    // checks it, where a raw this would dangle.
    const Engine::Ref<BonusOffersPanel> self(this);
    data->BeginBonusOffersDate(stamp, offer->id, offer->type,
                               [self](bool success, const std::optional<WalletData::Payments>& result) {
                                   if (BonusOffersPanel* panel = self.Get())
                                       panel->OnCheckBonusViewed(success, result);
                               });
}

void BonusOffersPanel::OnCheckBonusViewed(bool success, const std::optional<WalletData::Payments>& result) {
    ErrorManager::OnServerError.Remove(this, &BonusOffersPanel::OnCheckBonusViewedError);
    // On failure the stored offer stays unviewed, so a later CheckBonusViewed can ask again.
    if (!success || !result) return;
    Log::Show("Correct Updated Bonus Offers");
    // Hands the updated offer to the data manager. The countdown does not start here but in SetUp,
    // once it is given an offer marked viewed.
    if (DataManager* data = AppAccess::Data()) data->SetSpecialOffer(&*result);
}

void BonusOffersPanel::OnCheckBonusViewedError(const FullLocalizedError&) {
    ErrorManager::OnServerError.Remove(this, &BonusOffersPanel::OnCheckBonusViewedError);
}

// Ends the countdown without touching the two flags or locking the offer, since a stopped routine
// does not reach its closing steps.
void BonusOffersPanel::StopRoutineOnly() {
    if (_currentTemporalRewardCorutine.IsRunning()) StopRoutine(_currentTemporalRewardCorutine);
    _currentTemporalRewardCorutine = {};
}

void BonusOffersPanel::StartTimer() {
    const WalletData::Payments* offer = FirstOffer();
    // Returning here leaves _startRoutineOnEnabled as it was, so OnEnable can try again when the
    // object becomes active.
    if (!gameObject()->activeInHierarchy() || !offer) return;
    // Must be reset before the routine starts, or the loop in Countdown would end at once and lock
    // a running offer.
    _forceExitTimer = false;
    StopRoutineOnly();
    const std::optional<Engine::DateTime> end = Engine::DateTime::ParseRoundTrip(offer->end);
    if (!end) {
        Log::Show("BonusOffersPanel: the offer's end is no date; no countdown", Log::LogType::WARNING);
        return;
    }
    _currentTemporalRewardCorutine = StartRoutine(Countdown(end->ToUniversalTime()));
}

void BonusOffersPanel::StopTimer() {
    StopRoutineOnly();
    _forceExitTimer = true;
}

// Time left is computed from the end on every pass, not counted down, so late wake-ups add no
// drift. With 1.5 seconds left it writes 1, waits, writes 0, waits again, and then locks the
// offer.
Engine::Routine BonusOffersPanel::Countdown(Engine::DateTime end) {
    UnLockOffer();
    int64_t left = (end.ticks - Engine::DateTime::UtcNow().ticks) / Engine::DateTime::TICKS_PER_SECOND;
    while (left > 0 && !_forceExitTimer) {
        left = (end.ticks - Engine::DateTime::UtcNow().ticks) / Engine::DateTime::TICKS_PER_SECOND;
        WalletTab::Write(_timerText.Get(), RemainingText(left));
        co_await Engine::WaitRealSeconds(1);
    }
    // Reached when the time runs out or _forceExitTimer is set. Clearing _startRoutineOnEnabled
    // below keeps a finished offer from being started again at the next enabling.
    LockOffer();
    _currentTemporalRewardCorutine = {};
    _forceExitTimer = true;
    _startRoutineOnEnabled = false;
}

void BonusOffersPanel::UnLockOffer() {
    WalletTab::Show(_offerAnimation.Get(), true);
    WalletTab::Show(_shineBonusAnimation.Get(), true);
    WalletTab::Show(_blockedFilter.Get(), false);
    if (Engine::Button* button = _acceptButton.Get()) button->SetInteractable(true);
    // Best fit is off while counting, so the digits keep one size from second to second. LockOffer
    // turns it on to fit the finished message into the same field.
    if (Engine::Text* timer = _timerText.Get()) timer->SetResizeTextForBestFit(false);
}

void BonusOffersPanel::LockOffer() {
    WalletTab::Show(_offerAnimation.Get(), false);
    WalletTab::Show(_shineBonusAnimation.Get(), false);
    WalletTab::Write(_timerText.Get(), WalletTab::Localized("#POP_BONUS_OFFER_FINISHED"));
    if (Engine::Text* timer = _timerText.Get()) timer->SetResizeTextForBestFit(true);
    WalletTab::Show(_blockedFilter.Get(), true);
    if (Engine::Button* button = _acceptButton.Get()) button->SetInteractable(false);
}

// Without an offer the bonus text is a bare "+" and the deposit amount is empty.
void BonusOffersPanel::Localize() {
    const WalletData::Payments* offer = FirstOffer();
    const std::string symbol = offer ? WalletTab::Symbol(offer->currency) : std::string();
    WalletTab::Write(_endTimeText.Get(), WalletTab::Localized("#END_IN"));
    WalletTab::Write(_quantityText.Get(),
                     "+" + symbol + (offer ? WalletTab::DefaultNumber(offer->bonus) : std::string()));
    WalletTab::Write(_BonushCashText.Get(), Upper(WalletTab::Localized("#BONUS_CASH")));
    WalletTab::Write(
        _depositText.Get(),
        Upper(WalletTab::Localized(LayoutWalletSectionController::VariantName() == "v1" ? "#deposit"
                                                                                        : "#LIMITED_OFFER")));
    WalletTab::Write(_quantityDepositText.Get(),
                     symbol + (offer ? WalletTab::DefaultNumber(offer->amount) : std::string()));
    // Blanks the timer until Countdown writes to it, so SetUp has to call this before StartTimer.
    WalletTab::Write(_timerText.Get(), "");
}

void BonusOffersPanel::LoadOfferImageFromServer() {
    // With no image assigned, the one on the first button found among the children is used, as
    // happens with the placeholder, which leaves _offerImage unset.
    if (!_offerImage.Get()) {
        if (auto* button = GetComponentInChildren<Engine::Button>(true))
            _offerImage = button->GetComponent<Engine::Image>();
    }
    const WalletData::Payments* offer = FirstOffer();
    Engine::Image* image = _offerImage.Get();
    if (!offer || !image || offer->img.empty()) return;
    // The loader is created on first need and then reused by later set-ups.
    if (!_offerImgLoader) _offerImgLoader.emplace();
    _offerImgLoader->LoadImage(image, offer->img, false, "");
}

void BonusOffersPanel::AddListeners() {
    if (Engine::Button* button = _acceptButton.Get())
        button->onClick.Add(this, &BonusOffersPanel::CheckBirthDate);
}

void BonusOffersPanel::ClearListeners() {
    if (Engine::Button* button = _acceptButton.Get())
        button->onClick.Remove(this, &BonusOffersPanel::CheckBirthDate);
    // Also drops the wait for the wallet page, so SetUp must call this before it subscribes to
    // OnGoLayout.
    UIEvents::OnGoLayout.Remove(this, &BonusOffersPanel::OnGoLayout);
}

void BonusOffersPanel::OnEnable() {
    if (_startRoutineOnEnabled) StartTimer();
}

// Keeps _startRoutineOnEnabled set, so OnEnable starts a fresh countdown from the offer's end and
// the time spent hidden is accounted for.
void BonusOffersPanel::OnDisable() {
    if (!_startRoutineOnEnabled) return;
    StopRoutineOnly();
    _forceExitTimer = true;
}

// Repeats the removals of CleanBeforeErasing because the object can also be destroyed without it,
// and these events outlive the panel.
void BonusOffersPanel::OnDestroy() {
    UIEvents::OnGoLayout.Remove(this, &BonusOffersPanel::OnGoLayout);
    ErrorManager::OnServerError.Remove(this, &BonusOffersPanel::OnCheckBonusViewedError);
    StopRoutineOnly();
}

Engine::Template BonusOffersPanel::PlaceholderTemplate() {
    return Engine::Template(
        "BonusOffersPanel",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            constexpr float H = 420;
            if (Engine::RectTransform* rect = RectOf(&root)) {
                // Anchors and pivot at the top centre make the panel hang down from its parent's
                // upper edge.
                rect->SetAnchors({0.5f, 1}, {0.5f, 1});
                rect->SetPivot({0.5f, 1});
                rect->SetSizeDelta({1000, H});
            }
            root.AddComponent<Engine::Image>()->SetColor({0.36f, 0.2f, 0.55f, 1});
            auto* panel = root.AddComponent<BonusOffersPanel>();
            Engine::Transform* t = root.transform();
            const Engine::Color light{1, 1, 1, 1};
            const Engine::Color gold{0.98f, 0.78f, 0.22f, 1};
            FitLabel("Title", t, {900, 60}, {0, 170}, 40, "BONUS OFFER", gold);
            Engine::Text* caption = nullptr;
            panel->_acceptButton =
                LabelledButton("OfferImage", t, {300, 200}, {-300, 20}, {0.6f, 0.45f, 0.85f, 1},
                               "OFFER IMAGE", 28, light, &caption);
            panel->_depositText = FitLabel("Deposit", t, {300, 50}, {60, 90}, 32, "DEPOSIT", light);
            panel->_quantityDepositText = FitLabel("DepositAmount", t, {300, 70}, {60, 30}, 52, "$0", light);
            panel->_quantityText = FitLabel("Bonus", t, {260, 70}, {330, 30}, 52, "+$0", gold);
            panel->_BonushCashText = FitLabel("BonusCash", t, {260, 50}, {330, 90}, 30, "BONUS CASH", gold);
            panel->_endTimeText = FitLabel("EndIn", t, {300, 50}, {60, -100}, 30, "ENDS IN", light);
            panel->_timerText = FitLabel("Timer", t, {360, 60}, {330, -100}, 36, "00 : 00 : 00", light);
            // Two small boxes take the place of the animations, giving LockOffer and UnLockOffer
            // something to switch.
            panel->_offerAnimation = TintedBox("OfferAnimation", t, {12, 12}, {-460, 190}, gold);
            panel->_shineBonusAnimation = TintedBox("Shine", t, {12, 12}, {460, 190}, gold);
            // Has the panel's full size and is created after the other elements so that it covers
            // them. It starts inactive, and LockOffer shows it.
            Engine::GameObject* blocked = TintedBox("Blocked", t, {1000, H}, {0, 0}, {0, 0, 0, 0.55f});
            FitLabel("Label", blocked->transform(), {600, 60}, {0, 0}, 40, "OFFER FINISHED", light);
            blocked->SetActive(false);
            panel->_blockedFilter = blocked;
        },
        true);
}

}  // namespace VEDErire
