/*
 * Takes a typed code through redemption and shows the outcome. GoAccept checks and uppercases the
 * text, sets the _redeeming flag and asks DataManager; the answer comes back to OnRedeemCodeSent,
 * which updates balances and wallet data and then branches on the kind of code. Friend and promo
 * codes close the popup, while a bonus code keeps it open for the coin animation. Refusals end in
 * SetError with a localized message. Init wires the buttons and callbacks that ClearListeners
 * later takes off.
 */
#include "Code/Wallet/BonusCashPopup.h"

#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Localization/StringUtilities.h"
#include "Code/UI/Utilities/AppTextStyles.h"
#include "Code/UI/Widgets/BonusCashAnimationController.h"
#include "Code/Wallet/LayoutWalletHelpers.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// Changes ASCII letters and leaves every other byte alone, so multi-byte UTF-8 characters stay
// intact: "ab-1" becomes "AB-1".
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Gives the object behind a component reference, or null when the reference is empty, so the
// visibility helpers can be fed without a check at each call.
template <class T>
Engine::GameObject* ObjectOf(const Engine::Ref<T>& ref) {
    T* target = ref.Get();
    return target ? target->gameObject() : nullptr;
}

}  // namespace

// The compared strings are the server's own codes and must match exactly. A code not listed here
// falls through to the general error, so a new server code still produces a message.
const char* BonusCashPopup::ErrorKeyFor(const std::string& typeError) {
    if (typeError == "code_already_used") return "#CODE_ALREADY_USED";
    if (typeError == "max_uses_code") return "#PROMOCODE_MAX_USES";
    if (typeError == "not_active_code") return "#PROMOCODE_NOT_ACTIVE";
    if (typeError == "expired_code") return "#PROMOCODE_NO_LONGER_ACTIVE";
    if (typeError == "invalid_code") return "#PROMOCODE_NOT_EXITS";
    return "#ERROR_GENERAL";
}

void BonusCashPopup::Init() {
    PopUp::Init();
    if (!_cashAnimationController.Get())
        _cashAnimationController = gameObject()->GetComponentInChildren<BonusCashAnimationController>(true);
    if (BonusCashAnimationController* animation = _cashAnimationController.Get()) {
        // The animation keeps these callbacks, so they hold a Ref and do nothing once the popup is
        // gone.
        const Engine::Ref<BonusCashPopup> self(this);
        animation->SetCloseButton(closeButton.Get(), [self] {
            if (BonusCashPopup* popup = self.Get()) popup->GoBack();
        });
        animation->SubscribeFinishAnimation([self](bool status) {
            if (BonusCashPopup* popup = self.Get()) popup->ChangeViewElementsVisibility(status);
        });
        // Stays hidden until a bonus code has been redeemed.
        animation->gameObject()->SetActive(false);
    }
    Localize();
    if (Engine::Button* close = closeButton.Get()) {
        // Init may run more than once on the same popup; removing first keeps one tap from calling
        // the handler twice.
        close->onClick.Remove(this, &BonusCashPopup::GoBack);
        close->onClick.Add(this, &BonusCashPopup::GoBack);
    }
    if (Engine::Button* accept = _acceptButton.Get()) {
        accept->onClick.Remove(this, &BonusCashPopup::GoAccept);
        accept->onClick.Add(this, &BonusCashPopup::GoAccept);
    }
    SetError("");
    if (Engine::InputField* input = _codeInput.Get()) input->SetTextWithoutNotify("");
    const Engine::Ref<BonusCashPopup> self(this);
    m_unSubscribeListener.Listen([self] {
        if (BonusCashPopup* popup = self.Get()) popup->ClearListeners();
    });
    ChangeViewElementsVisibility(true);
}

void BonusCashPopup::Localize() {
    WalletTab::Write(_inputPlaceholder.Get(), WalletTab::Localized("#WALLET_ADD_CODE"));
    WalletTab::Write(_title.Get(), WalletTab::Localized("#POPUP_PROMO_CODE", true));
}

void BonusCashPopup::Populate(const std::vector<std::any>&) {
    SetError("");
}

void BonusCashPopup::ClearListeners() {
    m_unSubscribeListener.Stop();
    if (Engine::Button* close = closeButton.Get()) close->onClick.Remove(this, &BonusCashPopup::GoBack);
    if (Engine::Button* accept = _acceptButton.Get()) accept->onClick.Remove(this, &BonusCashPopup::GoAccept);
}

// Clears the error first so that it is not still showing when the popup is used again, then runs
// the base behaviour and lets PopsManager step back.
void BonusCashPopup::GoBack() {
    SetError("");
    PopUp::GoBack();
    if (PopsManager* pops = AppAccess::Popups()) pops->GoBack();
}

// One text drives both parts of the error display: an empty text hides the line and selects the
// normal field background, any other text shows the line and selects the error background. A
// sprite that was not set leaves the background as it is.
void BonusCashPopup::SetError(const std::string& text) {
    WalletTab::Write(_errorText.Get(), text);
    WalletTab::Show(ObjectOf(_errorText), !text.empty());
    if (Engine::Image* background = _inputBackground.Get()) {
        const std::optional<Engine::Sprite>& sprite = text.empty() ? _textNormal : _textError;
        if (sprite) background->SetSprite(*sprite);
    }
}

void BonusCashPopup::ChangeViewElementsVisibility(bool status) {
    WalletTab::Show(ObjectOf(_title), status);
    WalletTab::Show(ObjectOf(_acceptButton), status);
    WalletTab::Show(ObjectOf(_codeInput), status);
    WalletTab::Show(ObjectOf(closeButton), status);
    // Switches off just the image component, which leaves its object, and whatever sits under it,
    // active.
    if (Engine::Image* background = _backgroundImage.Get()) background->SetEnabled(status);
}

void BonusCashPopup::GoAccept() {
    // A second tap while the server is still working would send the code twice; OnRedeemCodeSent
    // clears the flag when the answer arrives.
    if (_redeeming) return;
    Engine::InputField* input = _codeInput.Get();
    const std::string typed = input ? input->text() : std::string();
    if (typed.empty()) {
        SetError(WalletTab::Localized("#EMPTY_PROMO_CODE"));
        return;
    }
    SetError("");
    _redeeming = true;
    const std::string code = Upper(typed);
    // The field shows the same uppercase code that is sent, and no change event is raised for it.
    if (input) input->SetTextWithoutNotify(code);
    // OnDisable makes the matching call with true, so the setting does not outlast the popup's
    // time on screen.
    if (BonusCashAnimationController* animation = _cashAnimationController.Get())
        animation->SubscribeChangeBalance(false);
    DataManager* data = AppAccess::Data();
    if (!data) {
        // Without DataManager the failure goes through the normal answer handler, which shows an
        // error and clears _redeeming; returning directly would leave the accept button dead.
        OnRedeemCodeSent(false, std::nullopt, "");
        return;
    }
    const Engine::Ref<BonusCashPopup> self(this);
    data->RedeemBonusCashCode(code, [self](bool success, const std::optional<RedeemCodeDataResult>& result,
                                           const std::string& typeError) {
        if (BonusCashPopup* popup = self.Get()) popup->OnRedeemCodeSent(success, result, typeError);
    });
}

void BonusCashPopup::OnRedeemCodeSent(bool success, const std::optional<RedeemCodeDataResult>& result,
                                      const std::string& typeError) {
    SetError("");
    DataManager* data = AppAccess::Data();
    // A success without a result has nothing to apply, so it is handled as a failure.
    if (success && result) {
        if (data) {
            // Only the three balances the answer carries change; stars and the rest stay.
            PlayerBalance* current = data->GetBalance();
            // Starts from a copy of the current balance so that fields outside the three assigned
            // below keep their values; with no balance yet, it starts from defaults.
            PlayerBalance balance = current ? *current : PlayerBalance{};
            const PlayerBalance redeemed = result->GetPlayerBalance(current);
            balance.real = redeemed.real;
            balance.fake = redeemed.fake;
            balance.bonus = redeemed.bonus;
            data->SetPlayerBalance(balance, false);
            WalletData wallet = data->GetWalletData();
            wallet.offers = result->offers;
            wallet.payments = result->payments;
            data->SetWalletData(wallet, true);
        }
        const Engine::Ref<BonusCashPopup> self(this);
        if (result->type == "friendShareCode") {
            if (data) data->UpdateFriendCode(*result);
            // The opener receives the whole result for a friend's code; the other kinds report
            // through OnEnteredCodeError.
            if (OnEnteredCode) OnEnteredCode(*result);
            if (self.Get()) GoBack();
        } else if (result->type == "bonusCode") {
            if (data) data->DeletingUserFriendCode();
            // "R" and "B" are shown as money with a currency symbol; any other currency type is
            // shown as a "gg" amount.
            const bool money = result->currencyType == "R" || result->currencyType == "B";
            const std::string quantity =
                money ? WalletTab::Symbol(StringUtilities::ChangeToDollar(result->currency)) +
                            WalletTab::DefaultNumber(result->amount)
                      : AppTextStyles::GetTextWithEmoji(result->amount, "gg", true, false, true);
            WalletTab::Write(_quantityText.Get(), quantity);
            if (BonusCashAnimationController* animation = _cashAnimationController.Get()) {
                animation->SetCurrencyAnimationType(result->currencyType);
                // The second argument is the balance before the redemption, real for money and
                // fake otherwise. An amount of 5 with 20 real before is passed as (5, 20).
                animation->StartAnimation(result->amount, money ? result->before.real : result->before.fake);
            }
            // In spite of the callback's name, true reports an accepted code and false an answer
            // whose type is unknown here.
            if (OnEnteredCodeError) OnEnteredCodeError(true);
        } else if (result->type == "promoCode") {
            if (data) data->UpdatePromoCode(*result);
            if (OnEnteredCodeError) OnEnteredCodeError(true);
            if (self.Get()) GoBack();
        } else if (OnEnteredCodeError) {
            OnEnteredCodeError(false);
        }
        // Sent for every successful answer, including one of an unknown type, but not for a
        // refusal.
        WalletTab::SendEvent(
            "PromoCode",
            {{"Code", result->code}, {"Type", result->type}, {"CurrencyType", result->currencyType}});
    } else {
        SetError(WalletTab::Localized(ErrorKeyFor(typeError)));
    }
    _redeeming = false;
}

void BonusCashPopup::OnDisable() {
    if (BonusCashAnimationController* animation = _cashAnimationController.Get())
        animation->SubscribeChangeBalance(true);
}

}  // namespace VEDErire
