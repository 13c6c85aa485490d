/*
 * Shows the first offer in the wallet with a countdown to its end, and leads to payment or to the
 * wallet. RunLogic is the centre: Init and every wallet notice call it, and it copies the offer
 * into payment, wires the buttons, writes the texts, restarts the timer and reports the offer as
 * viewed. The answer to that report stores the returned offer, which brings a wallet notice and so
 * another pass through RunLogic; m_askedViewed keeps that pass from reporting again. When the
 * countdown runs out, the confirm button is locked.
 */
#include "Code/Offers/BonusOfferPopup.h"

#include <cstdio>
#include <utility>

#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Offers/OfferPopupCommon.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Localization/CurrencySymbols.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Utilities/TimeUtils.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

using OfferPopupCommon::Localized;
using OfferPopupCommon::Upper;

void Write(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.Get()) t->SetText(value);
}

void Show(const Engine::Ref<Engine::Text>& text, bool shown) {
    if (Engine::Text* t = text.Get()) t->gameObject()->SetActive(shown);
}

// "%g" drops trailing zeros and keeps up to six significant digits: 10.0 gives "10" and 12.5 gives
// "12.5".
std::string Plain(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

}  // namespace

// The events are static and outlive the popup, so its handlers must be gone before its memory is.
BonusOfferPopup::~BonusOfferPopup() {
    UnsucribeAll();
}

// Days, hours, minutes and seconds, with a negative time shown as zero. 93784 seconds are 1 day, 2
// hours, 3 minutes and 4 seconds and give "01 : 02 : 03 : 04". The days are not wrapped, so 100
// days take three digits.
std::string BonusOfferPopup::RemainingText(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%02lld : %02lld : %02lld : %02lld",
                  static_cast<long long>(seconds / 86400), static_cast<long long>(seconds / 3600 % 24),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return buffer;
}

void BonusOfferPopup::Init() {
    PopUp::Init();
    // Reset before RunLogic, which reads it: each Init allows one report of the offer as viewed.
    m_askedViewed = false;
    RunLogic();
    Show(timeEndsText, true);
    Show(timeEndsTimeText, true);
    Show(finishedOffer, false);
    // Has to follow RunLogic, whose ClearListeners removes the OnUnSubscribe handler that is added
    // here.
    Subscribe();
}

void BonusOfferPopup::Subscribe() {
    // Removing before adding keeps one registration per handler, however often this is called.
    EventsManager::OnWalletDataLoaded.Remove(this, &BonusOfferPopup::OnWalletDataLoaded);
    EventsManager::OnWalletDataLoaded.Add(this, &BonusOfferPopup::OnWalletDataLoaded);
    EventsManager::OnUnSubscribe.Remove(this, &BonusOfferPopup::UnsucribeAll);
    EventsManager::OnUnSubscribe.Add(this, &BonusOfferPopup::UnsucribeAll);
    m_subscribed = true;
}

void BonusOfferPopup::ClearListeners() {
    if (Engine::Button* close = closeButton.Get()) close->onClick.Clear();
    if (Engine::Button* confirm = confirmButton.Get()) confirm->onClick.Clear();
    EventsManager::OnUnSubscribe.Remove(this, &BonusOfferPopup::UnsucribeAll);
}

void BonusOfferPopup::RunLogic() {
    // RunLogic repeats on wallet notices, so the old button handlers go first; otherwise one press
    // would run several.
    ClearListeners();
    if (Engine::Button* confirm = confirmButton.Get()) confirm->SetInteractable(true);
    // Starts from an empty payment, so a wallet without offers does not leave the previous offer
    // on show.
    payment = WalletData::Payments{};
    if (dataManager && !dataManager->GetWalletData().offers.empty())
        payment = dataManager->GetWalletData().offers.front();
    if (Engine::Button* close = closeButton.Get()) {
        close->gameObject()->SetActive(true);
        close->onClick.Add(this, &BonusOfferPopup::GoBack);
    }
    // A stored card decides both the handler and the label: with one the player goes on to pay,
    // without one to the wallet. The two choices must stay in step.
    const bool cards = dataManager && !dataManager->GetPlayerData().cards.empty();
    if (Engine::Button* confirm = confirmButton.Get()) {
        if (cards)
            confirm->onClick.Add(this, &BonusOfferPopup::GoToCheckBirthDateAndPay);
        else
            confirm->onClick.Add(this, &BonusOfferPopup::GoToCheckBirthDateAndGoWallet);
    }
    buttonText =
        Localized(localizationManager, cards ? "#POP_BONUS_OFFER_PAY_NOW" : "#POPUP_BONUS_OFFER_CLAIM", true);
    // Needs payment and buttonText, so both are set above.
    Localize();
    StartTimer();
    CheckBonusViewed();
}

void BonusOfferPopup::Localize() {
    Write(headerTitleText, Localized(localizationManager, "#POPUP_BONUS_OFFER_HEADER", true));
    Write(subHeaderTitleText, Localized(localizationManager, "#POPUP_BONUS_OFFER_HEADER_SUBTITLE"));
    Write(limitedTimeOfferText, Localized(localizationManager, "#POPUP_BONUS_OFFER_TIME"));
    Write(bonusCashText, Localized(localizationManager, "#BONUS_CASH", true));
    Write(claimNowText, buttonText);
    std::string symbol;
    if (localizationManager && localizationManager->currencySymbols)
        symbol = localizationManager->currencySymbols->GetSymbol(payment.currency);
    // The symbol stands after the number here.
    std::string format = Localized(localizationManager, "#POP_BONUS_OFFER_DEPOSIT");
    const std::string amount = Plain(payment.amount) + symbol;
    // Only the first "{0}" is replaced, and a text without one stays as it is. For 10 and the
    // symbol "€", "Deposit {0}" becomes "Deposit 10€".
    if (const std::size_t at = format.find("{0}"); at != std::string::npos) format.replace(at, 3, amount);
    Write(depositText, format);
    Write(depositBonusText, Plain(payment.bonus) + symbol);
    Write(timeEndsText, Upper(Localized(localizationManager, "#TOURNAMENT_ENDS_ON")) + ": ");
    Write(finishedOffer, Localized(localizationManager, "#POP_BONUS_OFFER_FINISHED"));
}

void BonusOfferPopup::StopTimer() {
    if (currentTemporalRewardCorutine.IsRunning()) StopRoutine(currentTemporalRewardCorutine);
    currentTemporalRewardCorutine = {};
}

// Stops the running countdown first, so two routines never write the same label. An end that
// cannot be parsed leaves the offer open without a countdown, and an inactive popup starts none.
void BonusOfferPopup::StartTimer() {
    StopTimer();
    std::optional<Engine::DateTime> end = Engine::DateTime::ParseRoundTrip(payment.end);
    if (!end) {
        Log::Show("BonusOfferPopup: the offer's end is no date; no countdown", Log::LogType::WARNING);
        return;
    }
    if (!gameObject()->activeInHierarchy()) return;
    currentTemporalRewardCorutine = StartRoutine(Countdown(end->ToUniversalTime()));
}

Engine::Routine BonusOfferPopup::Countdown(Engine::DateTime end) {
    for (;;) {
        // Worked out from the clock on each pass and not counted down, so a late wake-up adds no
        // drift. The division drops fractions: with 0.9 seconds left the result is 0 and the loop
        // ends. The text is written before the test, so the last value shown is all zeros, and an
        // end already past blocks the offer on the first pass.
        const int64_t left =
            (end.ticks - Engine::DateTime::UtcNow().ticks) / Engine::DateTime::TICKS_PER_SECOND;
        Write(timeEndsTimeText, RemainingText(left));
        if (left <= 0) break;
        co_await Engine::WaitRealSeconds(1);
    }
    BlockOffer();
}

void BonusOfferPopup::BlockOffer() {
    Show(timeEndsText, false);
    Show(timeEndsTimeText, false);
    Show(finishedOffer, true);
    // The close button is left alone, so an expired offer can still be dismissed.
    if (Engine::Button* confirm = confirmButton.Get()) confirm->SetInteractable(false);
}

void BonusOfferPopup::CheckBonusViewed() {
    if (payment.viewed || m_askedViewed || !dataManager) return;
    // Set before the request goes out, because its answer can lead back here through the wallet
    // notice. A returned offer still marked as not viewed would otherwise be reported over and
    // over.
    m_askedViewed = true;
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%.0f", TimeUtils::GetUtcTimeStamp());
    Engine::Ref<BonusOfferPopup> self(this);
    dataManager->BeginBonusOffersDate(
        stamp, payment.id, payment.type,
        [self](bool success, const std::optional<WalletData::Payments>& result) {
            if (BonusOfferPopup* popup = self.Get()) popup->OnCheckBonusViewed(success, result);
        });
}

void BonusOfferPopup::OnCheckBonusViewed(bool success, const std::optional<WalletData::Payments>& result) {
    // A failed report is dropped quietly. The flag stays set, so there is no new attempt until the
    // next Init.
    if (!success || !result) return;
    Log::Show("Correct Updated Bonus Offers");
    // Raises the wallet's notice, which runs the logic again on the returned offer.
    if (dataManager) dataManager->SetSpecialOffer(&*result);
}

void BonusOfferPopup::OnWalletDataLoaded() {
    StopTimer();
    RunLogic();
}

void BonusOfferPopup::GoToWallet() {
    // Removed before the wallet opens, so wallet changes from then on no longer rebuild this
    // popup. std::any holds its own copy of the payment, which does not depend on the popup
    // staying alive.
    EventsManager::OnWalletDataLoaded.Remove(this, &BonusOfferPopup::OnWalletDataLoaded);
    PopsManager* pops = popupsManager;
    if (pops) pops->ShowWalletPopUp({std::any(payment)}, {});
    GoBack();
}

void BonusOfferPopup::GoBack() {
    StopTimer();
    EventsManager::OnWalletDataLoaded.Remove(this, &BonusOfferPopup::OnWalletDataLoaded);
    if (popupsManager) popupsManager->GoBack();
}

void BonusOfferPopup::OnDisable() {
    StopTimer();
}

// Can run twice, from the event and again from the destructor, so each step must tolerate a
// handler that is already gone.
void BonusOfferPopup::UnsucribeAll() {
    EventsManager::OnUnSubscribe.Remove(this, &BonusOfferPopup::UnsucribeAll);
    EventsManager::OnWalletDataLoaded.Remove(this, &BonusOfferPopup::OnWalletDataLoaded);
    if (Engine::Button* close = closeButton.Get()) close->onClick.Clear();
    if (Engine::Button* confirm = confirmButton.Get()) confirm->onClick.Clear();
    m_subscribed = false;
}

// A failure shows the error and leaves the popup open. A success that was not a direct payment
// changes nothing here; a direct one records the deposit and the card, runs the pending action and
// closes.
void BonusOfferPopup::TransactionComplete(bool success, const std::string&, const std::string&,
                                          bool directPayment) {
    if (!success) {
        if (popupsManager) popupsManager->ShowCriticalError(true);
        return;
    }
    if (!directPayment) return;
    if (dataManager) {
        dataManager->SetDepositDone();
        dataManager->SetLocalLastCardUsed(nickCreditCard);
    }
    // The member is emptied before the action is called, so the action cannot run a second time if
    // this method is reached again from within it.
    if (auto action = std::exchange(confirmAction, {})) action();
    GoBack();
}

Engine::Template BonusOfferPopup::MakeTemplate() {
    return Engine::Template(
        "BonusOfferPopup",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            Stretch(&root);
            auto* popup = root.AddComponent<BonusOfferPopup>();
            Engine::GameObject* panel =
                TintedBox("Panel", root.transform(), {900, 1100}, {0, 0}, {0.16f, 0.12f, 0.3f, 1});
            Engine::Transform* t = panel->transform();
            auto line = [t](const char* name, float y, int size) {
                Engine::Text* text = Label(name, t, {820, 80}, {0, y});
                text->SetFontSize(size);
                return Engine::Ref<Engine::Text>(text);
            };
            popup->headerTitleText = line("Header", 460, 56);
            popup->subHeaderTitleText = line("SubHeader", 380, 30);
            popup->limitedTimeOfferText = line("LimitedTime", 300, 30);
            popup->depositText = line("Deposit", 180, 44);
            popup->depositBonusText = line("DepositBonus", 80, 72);
            popup->bonusCashText = line("BonusCash", 0, 30);
            popup->timeEndsText = line("TimeEnds", -120, 30);
            popup->timeEndsTimeText = line("TimeEndsTime", -200, 48);
            // Lies at y -160, between the two countdown lines at -120 and -200 whose place it
            // takes when the offer ends, so it starts hidden.
            popup->finishedOffer = line("Finished", -160, 40);
            popup->finishedOffer->gameObject()->SetActive(false);
            Engine::Text* caption = nullptr;
            popup->confirmButton = TextButton("ConfirmButton", t, {480, 130}, {0, -400}, &caption);
            // Stored before the next button is built, since the same local pointer is then reused
            // for the close button's label.
            popup->claimNowText = caption;
            caption = nullptr;
            popup->closeButton = TextButton("CloseButton", t, {100, 100}, {390, 490}, &caption);
            caption->SetText("X");
        },
        true);
}

}  // namespace VEDErire
